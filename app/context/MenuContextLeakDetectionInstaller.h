#pragma once
// Binds the menu context's leak marker as a single made at once.

#include "app/context/MenuContextLeakDetection.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class MenuContextLeakDetectionInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().Bind<MenuContextLeakDetection>().AsSingle().NonLazy(); }
};

}  // namespace app
