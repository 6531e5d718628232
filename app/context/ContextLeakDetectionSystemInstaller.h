#pragma once
// Makes ContextLeakDetectionSystem at once in the project-wide context.

#include "app/context/ContextLeakDetectionSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class ContextLeakDetectionSystemInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().BindInterfacesAndSelfTo<ContextLeakDetectionSystem>().AsSingle().NonLazy();
    }
};

}  // namespace app
