/*
 * Fills the given component registry with the types that effect templates and scene documents
 * refer to by string. The render and interface animation sets come in through their own
 * registration functions, then the effect components follow one by one, each under a string equal
 * to its class name. Nothing is stored here: the registry passed in is the only thing changed, so
 * the function can run again over the same registry from another installer.
 */
#include "fx/effects/RegisterEffectComponents.h"

#include "app/cameras/InterfaceCamera.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/effects/chestitems/FXChestItem.h"
#include "fx/effects/goals/FXFlyingGoal.h"
#include "fx/effects/likes/FXFlyingIcon.h"
#include "fx/effects/likes/FXLike.h"
#include "fx/effects/player/FXPlayable.h"
#include "fx/effects/player/LoopFXPlayable.h"
#include "fx/effects/player/MovementFXPlayable.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/IAudioLoader.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/resources/FXDust.h"
#include "fx/effects/rockets/FXAim.h"
#include "fx/effects/rockets/FXFireworkRocket.h"
#include "fx/effects/resources/FXFloatingResource.h"
#include "fx/effects/resources/FXNegativeFloatingResource.h"
#include "fx/effects/resources/FXQuickResourcesBox.h"
#include "fx/effects/resources/FXSwirlImageEffect.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/winstars/FXWinStar.h"
#include "platform/anim/SkeletonGraphic.h"
#include "fx/effects/boosters/FXAdditionalWorker.h"
#include "fx/effects/outline/FXOutline.h"
#include "fx/effects/signs/FXCancelTask.h"
#include "fx/effects/tasks/FXTaskMarkerFailed.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/render/TrailRenderer.h"
#include "platform/signals/SignalBus.h"

namespace fx {

// A new effect component that a template should carry needs its own line here and its header
// included above, because the registration template is instantiated with the concrete type.
void RegisterEffectComponents(platform::engine::ComponentRegistry& registry) {
    platform::render::RegisterRenderComponents(registry);
    platform::anim::RegisterAnimInterfaceComponents(registry);
    // Registered on its own, next to the set added by the call above; the once variant keeps an
    // existing entry if the name is already there.
    platform::di::RegisterComponentOnce<platform::anim::SkeletonAnimation>(registry, "SkeletonAnimation");
    // The string is the key that documents are matched by, and it is independent of the C++ name.
    // Renaming the class alone changes nothing for existing templates, while changing the string
    // breaks those that still use the old one.
    platform::di::RegisterComponentOnce<FXPlayable>(registry, "FXPlayable");
    platform::di::RegisterComponentOnce<LoopFXPlayable>(registry, "LoopFXPlayable");
    platform::di::RegisterComponentOnce<MovementFXPlayable>(registry, "MovementFXPlayable");
    platform::di::RegisterComponentOnce<FXDroppableItem>(registry, "FXDroppableItem");
    platform::di::RegisterComponentOnce<FXWinStar>(registry, "FXWinStar");
    platform::di::RegisterComponentOnce<FXLike>(registry, "FXLike");
    platform::di::RegisterComponentOnce<FXFlyingIcon>(registry, "FXFlyingIcon");
    platform::di::RegisterComponentOnce<FXChestItem>(registry, "FXChestItem");
    // The pool in FXAdditionalWorkerInstaller gives its objects this same text as their name, but
    // that is only an object name and is not looked up here.
    platform::di::RegisterComponentOnce<FXAdditionalWorker>(registry, "FXAdditionalWorker");
    platform::di::RegisterComponentOnce<FXOutline>(registry, "FXOutline");
    platform::di::RegisterComponentOnce<FXFlyingGoal>(registry, "FXFlyingGoal");
    platform::di::RegisterComponentOnce<FXDroppableResource>(registry, "FXDroppableResource");
    platform::di::RegisterComponentOnce<FXDust>(registry, "FXDust");
    platform::di::RegisterComponentOnce<FXFloatingResource>(registry, "FXFloatingResource");
    platform::di::RegisterComponentOnce<FXNegativeFloatingResource>(registry, "FXNegativeFloatingResource");
    platform::di::RegisterComponentOnce<FXQuickResourcesBox>(registry, "FXQuickResourcesBox");
    platform::di::RegisterComponentOnce<FXSwirlImageEffect>(registry, "FXSwirlImageEffect");
    platform::di::RegisterComponentOnce<FXFireworkRocket>(registry, "FXFireworkRocket");
    platform::di::RegisterComponentOnce<FXAim>(registry, "FXAim");
    platform::di::RegisterComponentOnce<FXCancelTask>(registry, "FXCancelTask");
    platform::di::RegisterComponentOnce<FXTaskMarkerFailed>(registry, "FXTaskMarkerFailed");
}

}  // namespace fx
