/*
 * Binds two menu pages, each as one instance made at once and bound to the container's start and
 * disposal interfaces. The home page is a component already on the root object, with its screen
 * and chests bound beside it; the coming-soon page is built from a prefab and parented under the
 * sub-canvas.
 */
#include "ui/menu/tabs/HomeTabWindowInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/HomeScreenInstaller.h"
#include "ui/menu/chests/HomePageChests.h"
#include "ui/menu/tabs/HomeTabWindow.h"

namespace ui {

void HomeTabWindowInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.Bind<HomeTabWindow, platform::di::IInitializable, platform::di::IDisposable>().FromComponentOnRoot().AsSingle().NonLazy();
    HomeScreenInstaller::BindHomeScreen(c, HomeScreenInstaller::Scope::Children);
    BindHomePageChests(c);
}

void ComingSoonTabWindowInstaller::InstallBindings() {
    Container()
        .Bind<ComingSoonTabWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(ComingSoonTabWindowPrefab))
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            // With no UISubCanvas to resolve, the parent is null and no child is looked up.
            UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
            return canvas != nullptr ? canvas->gameObject().Find(HomeTabWindowInstaller::kTabsPath) : nullptr;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
