#pragma once
// Binds the level's content check (created with the container, initialised
// when it starts). The scene checked is the one the container's scene
// context sits in; a driver that fills a container of its own hands the
// level scene in (without either, the active scene is checked).

#include "platform/di/Installer.h"
#include "platform/engine/scene/Scene.h"

namespace level {

class LevelContentCheckInstaller : public platform::di::Installer {
public:
    LevelContentCheckInstaller() = default;
    explicit LevelContentCheckInstaller(platform::engine::Scene levelScene) : _levelScene(levelScene) {}

    void InstallBindings() override;

private:
    platform::engine::Scene _levelScene;
};

}  // namespace level
