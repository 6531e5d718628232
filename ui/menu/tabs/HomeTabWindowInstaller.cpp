#include "ui/menu/tabs/HomeTabWindowInstaller.h"

#include "platform/di/DiContainer.h"
#include "ui/menu/HomeScreenInstaller.h"
#include "ui/menu/tabs/HomeTabWindow.h"

namespace ui {

void HomeTabWindowInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<HomeTabWindow, platform::di::IInitializable, platform::di::IDisposable>().FromComponentOnRoot().AsSingle().NonLazy();
    HomeScreenInstaller::BindHomeScreen(c, HomeScreenInstaller::Scope::Children);
}

void ComingSoonTabWindowInstaller::InstallBindings() {
    Container()
        .Bind<ComingSoonTabWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentOnRoot()
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
