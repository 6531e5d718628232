#pragma once
// Project-context installer of the developer 'hide UI' handler: declares
// DevHideUISignal and binds DevModeUIHandler, made when the container is built.

#include "devtools/DevHideUISignal.h"
#include "devtools/DevModeUIHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace devtools {

class DevModeUIHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<DevHideUISignal>();
        Container().BindInterfacesAndSelfTo<DevModeUIHandler>().AsSingle().NonLazy();
    }
};

}  // namespace devtools
