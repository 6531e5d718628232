/*
 * Sets up the project-wide reward effects from a record of template names. Component registration
 * and the signals come first, then the pool and the manager of the droppable items, and last the
 * optional sub-installers. The templates are loaded while the bindings are being installed.
 */
#include "fx/effects/project/ProjectEffectsInstaller.h"

#include "app/async/AsyncManager.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/effects/CanvasChild.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/chestitems/FXChestItemInstaller.h"
#include "fx/effects/likes/FXFlyingIconManagerInstaller.h"
#include "fx/effects/likes/FXLikeManagerInstaller.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "fx/effects/winstars/FXWinStarInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"

namespace fx {

void ProjectEffectsInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());

    c.DeclareSignal<UIDisplayEffectRegisterSignal>();
    c.DeclareSignal<UIDisplayEffectUnregisterSignal>();
    const ProjectEffectsInstallerSettings& settings = Settings();
    // This is the one required name: the pool below cannot be bound without its template, so an
    // empty setting ends the installation with an exception.
    if (settings.FXDroppableTemplate.empty()) {
        throw platform::di::DiException("installer \"ProjectEffectsInstaller\": FXDroppableTemplate names no template");
    }
    c.BindMemoryPool<FXDroppableItem::Pool>()
        .WithInitialSize(kDroppablePoolSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(settings.FXDroppableTemplate))
        .UnderTransform([](platform::di::DiContainer& container) {
            return CanvasChild(container, "UI2022/Pools/FX/DroppableItems");
        });
    c.BindInterfacesAndSelfTo<FXDroppableItemManager>().AsSingle().NonLazy();
    // From here on an empty name only skips its own installer. Settings that name the droppable
    // template and Like, for example, install the likes and leave out the icons, stars and chest
    // items.
    if (!settings.Like.empty()) c.Install<FXLikeManagerInstaller>(platform::engine::Template::Load(settings.Like));
    if (!settings.Icon.empty()) c.Install<FXFlyingIconManagerInstaller>(platform::engine::Template::Load(settings.Icon));
    if (!settings.Star.empty()) c.Install<FXWinStarInstaller>(platform::engine::Template::Load(settings.Star));
    if (!settings.FXChestTemplate.empty()) {
        c.Install<FXChestItemInstaller>(platform::engine::Template::Load(settings.FXChestTemplate));
    }
}

}  // namespace fx
