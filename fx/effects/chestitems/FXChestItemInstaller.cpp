/*
 * Wires the chest reward effect into its container: the effect components are registered first,
 * then the pool that builds items from the template is bound, then the manager.
 */
#include "fx/effects/chestitems/FXChestItemInstaller.h"

#include "fx/effects/CanvasChild.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/chestitems/FXChestItem.h"
#include "fx/effects/chestitems/FXChestItemManager.h"
#include "app/access/GameAccessManager.h"
#include "app/async/AsyncManager.h"
#include "core/text/ILocalizationSystem.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace fx {

void FXChestItemInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXChestItem::Pool>()
        .WithInitialSize(kPoolSize)
        .FromComponentInNewPrefab(ChestItemTemplate)
        .UnderTransform([](platform::di::DiContainer& container) { return CanvasChild(container, "FXChest"); })
        .NonLazy();
    // The manager takes the pool by reference, so the pool binding above must exist in this
    // container when the manager is made.
    c.Bind<FXChestItemManager>().AsSingle().NonLazy();
}

}  // namespace fx
