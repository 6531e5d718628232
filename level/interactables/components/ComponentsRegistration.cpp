/*
 * Fills the given registry with view components and controllers of the interactables, each under a
 * string equal to its class name. It makes no component itself; it only ties names to types. All
 * entries but Lamp go through RegisterComponentOnce, which covers injection as well. The only
 * state is the registry passed in, so a repeated call on the same one replaces nothing.
 */
#include "level/interactables/components/ComponentsRegistration.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/controllers/DroppableProducingBuilding.h"
#include "level/interactables/components/controllers/LadderPlaceStateController.h"
#include "level/interactables/components/controllers/RandomStateController.h"
#include "level/interactables/components/counters/StorageCounter.h"
#include "level/interactables/components/counters/StorageCounterInstaller.h"
#include "level/interactables/components/counters/TextStorageCounter.h"
#include "level/interactables/components/counters/TextStorageCounterInstaller.h"
#include "level/interactables/components/counters/TradeCounter.h"
#include "level/interactables/components/counters/TradeCounterInstaller.h"
#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/components/counters/WoodpileCounterComponent.h"
#include "level/interactables/components/counters/WorkerCounter.h"
#include "level/interactables/components/counters/WorkerCounterInstaller.h"
#include "level/interactables/components/animation/SkeletonAnimationDelay.h"
#include "level/interactables/components/animation/SkeletonAnimationIdleController.h"
#include "level/interactables/components/animation/SkeletonAnimationIdleWithAudioController.h"
#include "level/interactables/components/animation/SkeletonAnimationIdleWithSignController.h"
#include "level/interactables/components/animation/SkeletonAnimationOffset.h"
#include "level/interactables/components/animation/SkeletonAnimationPlayAndHideController.h"
#include "level/interactables/components/lamps/Lamp.h"
#include "level/interactables/components/queue/CameraAccumulatesQueueComponent.h"
#include "level/interactables/components/small/DisableNotification.h"
#include "level/interactables/components/small/GameCanvasFullScreenComponent.h"
#include "level/interactables/components/small/PeriodicForwardAnimator.h"
#include "level/interactables/components/small/ReverseTransformComponent.h"
#include "level/interactables/components/sounds/AudioOnEnableComponent.h"
#include "level/interactables/components/sounds/PhonecallAudioComponent.h"
#include "level/interactables/components/sounds/TrashcanShakingAudioComponent.h"
#include "level/interactables/components/stateicon/BuildingStateIcon.h"
#include "level/interactables/components/stateicon/BuildingStateIconInstaller.h"
#include "level/interactables/components/workericons/WorkerIcon.h"
#include "level/interactables/components/workericons/WorkerIconController.h"
#include "level/interactables/components/workericons/WorkerIconControllerInstaller.h"
#include "level/interactables/handlers/consumers/ConsumersChecker.h"
#include "level/interactables/kinds/queue/QueueAccumulateStateController.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/ComponentRegistration.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"

namespace level {

using platform::di::RegisterComponentOnce;

// Has to run before scene documents that use these names are loaded. A new component needs its
// header included above and a line here. The strings are keys that documents refer to, so a class
// can be renamed in code while its string stays, but changing a string breaks the documents that
// still use the old one.
void RegisterInteractableViewComponents(platform::engine::ComponentRegistry& registry) {
    // The template argument picks the class and the string picks the name. The compiler does not
    // compare the two, so a copied line with only one half changed would build and tie the name to
    // the wrong class.
    RegisterComponentOnce<RandomStateController>(registry, "RandomStateController");
    RegisterComponentOnce<LadderPlaceStateController>(registry, "LadderPlaceStateController");
    RegisterComponentOnce<DroppableProducingBuilding>(registry, "DroppableProducingBuilding");
    // Comes from the handlers folder and not from components, but is entered here with the rest.
    RegisterComponentOnce<ConsumersChecker>(registry, "ConsumersChecker");
    RegisterComponentOnce<CameraAccumulatesQueueComponent>(registry, "CameraAccumulatesQueueComponent");
    RegisterComponentOnce<WorkerIcon>(registry, "WorkerIcon");
    RegisterComponentOnce<WorkerIconController>(registry, "WorkerIconController");
    // An installer is a component with a name of its own. Registering the controller does not
    // bring it in, so both lines are needed; the same holds for the counters and the state icon
    // below.
    RegisterComponentOnce<WorkerIconControllerInstaller>(registry, "WorkerIconControllerInstaller");
    RegisterComponentOnce<WorkerCounter>(registry, "WorkerCounter");
    RegisterComponentOnce<WorkerCounterInstaller>(registry, "WorkerCounterInstaller");
    RegisterComponentOnce<StorageCounter>(registry, "StorageCounter");
    RegisterComponentOnce<StorageCounterInstaller>(registry, "StorageCounterInstaller");
    RegisterComponentOnce<TextStorageCounter>(registry, "TextStorageCounter");
    RegisterComponentOnce<TextStorageCounterInstaller>(registry, "TextStorageCounterInstaller");
    RegisterComponentOnce<TradeCounter>(registry, "TradeCounter");
    RegisterComponentOnce<TradeCounterInstaller>(registry, "TradeCounterInstaller");
    // The truck and woodpile counters have no installer entry beside them, unlike the counters
    // above.
    RegisterComponentOnce<TruckCounterComponent>(registry, "TruckCounterComponent");
    RegisterComponentOnce<WoodpileCounterComponent>(registry, "WoodpileCounterComponent");
    RegisterComponentOnce<BuildingStateIcon>(registry, "BuildingStateIcon");
    RegisterComponentOnce<BuildingStateIconInstaller>(registry, "BuildingStateIconInstaller");
    // The three idle controllers are separate entries, because a document picks the variant by its
    // full name.
    RegisterComponentOnce<SkeletonAnimationIdleController>(registry, "SkeletonAnimationIdleController");
    RegisterComponentOnce<SkeletonAnimationIdleWithAudioController>(registry, "SkeletonAnimationIdleWithAudioController");
    RegisterComponentOnce<SkeletonAnimationIdleWithSignController>(registry, "SkeletonAnimationIdleWithSignController");
    RegisterComponentOnce<SkeletonAnimationDelay>(registry, "SkeletonAnimationDelay");
    RegisterComponentOnce<SkeletonAnimationOffset>(registry, "SkeletonAnimationOffset");
    RegisterComponentOnce<SkeletonAnimationPlayAndHideController>(registry, "SkeletonAnimationPlayAndHideController");
    // The lamp controller constructs its lamps; the container must not.
    if (!registry.Contains("Lamp")) registry.Register<Lamp>("Lamp");
    // From here on the injecting form is used again. The Contains test gives Lamp the same
    // once-only behaviour that the helper gives the others; a component that relies on the
    // container to construct it must not be entered the way Lamp is.
    RegisterComponentOnce<AudioOnEnableComponent>(registry, "AudioOnEnableComponent");
    RegisterComponentOnce<PhonecallAudioComponent>(registry, "PhonecallAudioComponent");
    RegisterComponentOnce<TrashcanShakingAudioComponent>(registry, "TrashcanShakingAudioComponent");
    RegisterComponentOnce<DisableNotification>(registry, "DisableNotification");
    RegisterComponentOnce<GameCanvasFullScreenComponent>(registry, "GameCanvasFullScreenComponent");
    RegisterComponentOnce<PeriodicForwardAnimator>(registry, "PeriodicForwardAnimator");
    // No name occurs twice in this list, so the order of the lines does not matter and a new entry
    // may go anywhere. Its name must be unused, since a second entry under a taken name is
    // ignored.
    RegisterComponentOnce<ReverseTransformComponent>(registry, "ReverseTransformComponent");
}

}  // namespace level
