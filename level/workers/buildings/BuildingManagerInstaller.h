/*
 * Binds a single BuildingManager in the container and has it created eagerly instead of on first
 * request.
 */
#pragma once

#include "level/workers/buildings/BuildingManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace level {

class BuildingManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().Bind<BuildingManager>().AsSingle().NonLazy(); }
};

}  // namespace level
