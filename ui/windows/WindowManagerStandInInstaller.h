#pragma once
// Binds the stand-in common window manager (LocalWindowManager, also as
// IWindowManager) and the two window-manager mirrors, empty, as singles,
// until the window framework installs its own.

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "ui/windows/LocalWindowManager.h"
#include "ui/windows/WindowManagerMirrors.h"

namespace ui {

class WindowManagerStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<IWindowManager, LocalWindowManager>().To<LocalWindowManager>().AsSingle();
        Container().Bind<MenuWindowManagerMirror>().AsSingle();
        Container().Bind<GameWindowManagerMirror>().AsSingle();
    }
};

}  // namespace ui
