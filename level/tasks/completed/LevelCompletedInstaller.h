#pragma once
// Binds LevelCompletedManager once, a single made when the context is built.

#include "level/tasks/completed/LevelCompletedManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace level {

class LevelCompletedInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<LevelCompletedManager>().AsSingle().NonLazy(); }
};

}  // namespace level
