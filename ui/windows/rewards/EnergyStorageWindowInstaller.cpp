/*
 * Binds the page as one non-lazy instance and gives it two memory pools whose objects are parented
 * inside that page. The parent of pooled objects is found by a callback that resolves the page
 * from the same container, so the pools depend on the page while the page takes them as Lazy,
 * which breaks the circle. A wrong layout path ends in a DiException that names the path.
 */
#include "ui/windows/rewards/EnergyStorageWindowInstaller.h"

// Complete types of what the page and its rows take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/access/GameAccessManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/IClansManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/windows/rewards/IEnergyAds.h"
#include "ui/menu/tabs/TabsManager.h"

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// Called by both pools for their parent. It resolves the page, so it must not run while the page
// is still being constructed.
SceneObject* PageContent(DiContainer& container) {
    SceneObject* content = container.Resolve<EnergyStorageWindow>().gameObject().Find(EnergyStorageWindowInstaller::kContentPath);
    if (content == nullptr) {
        throw platform::di::DiException(std::string("EnergyStorageWindowInstaller: the page has no \"") +
                                        EnergyStorageWindowInstaller::kContentPath + "\"");
    }
    return content;
}

}  // namespace

void EnergyStorageWindowInstaller::InstallBindings() {
    DiContainer& c = Container();
    // The two interfaces are bound to the same single instance, so whoever collects initializables
    // or disposables from the container gets this page and not a second one.
    c.Bind<EnergyStorageWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.Window))
        .UnderTransform([](DiContainer& container) -> SceneObject* {
            UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
            // A missing canvas is tolerated and leaves the page without a parent, while a canvas
            // lacking the child is treated as a broken layout and throws.
            if (canvas == nullptr) return nullptr;
            SceneObject* parent = canvas->gameObject().Find(kTabsPath);
            if (parent == nullptr) {
                throw platform::di::DiException(std::string("EnergyStorageWindowInstaller: UISubCanvas has no \"") +
                                                kTabsPath + "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
    c.BindMemoryPool<EnergyStorageListItem::Pool>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.ListItem))
        .UnderTransform(&PageContent);
    c.BindMemoryPool<EnergyStoragePromoItem::Pool>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(_layouts.PromoItem))
        .UnderTransform(&PageContent);
}

}  // namespace ui
