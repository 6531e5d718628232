#pragma once
// Declares BackButtonPressedSignal and makes BackButtonHandler at once, under
// its lifecycle interfaces and its own type.

#include "app/pause/BackButtonHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace app {

class BackButtonHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<BackButtonPressedSignal>();
        Container().BindInterfacesAndSelfTo<BackButtonHandler>().AsSingle().NonLazy();
    }
};

}  // namespace app
