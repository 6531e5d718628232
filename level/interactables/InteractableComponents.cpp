/*
 * Ties component names to the classes that implement them, by filling the registry it is handed.
 * Nearly all entries go through one helper that also prepares the class for injection; the state
 * machine is registered directly, and the remaining controller kinds are added by a separate
 * function at the end. The long include list is needed because the registration templates work on
 * complete classes, including those that Construct steps take. The code keeps no state of its own,
 * so what is registered lives entirely in the given registry.
 */
#include "level/interactables/InteractableComponents.h"

#include "level/interactables/buildings/CustomWorkerBuilding.h"
#include "level/interactables/buildings/DinosaurHungryBuilding.h"
#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/controller/InteractableInstaller.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/forward/ActorStateController.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/KindComponents.h"
#include "level/interactables/input/HighStrikerInputHandler.h"
#include "level/interactables/input/InputHandler.h"
#include "level/interactables/small/LampController.h"
#include "level/interactables/small/ManyTapStateAnimationHandler.h"
#include "level/interactables/small/SpawnTargetResourcesController.h"
#include "level/interactables/small/TimerLampController.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/base/BaseStateToNextState.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/interactables/states/manytap/EffectForeachTapState.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/interactables/states/production/PostProductionState.h"
#include "level/interactables/states/production/ProductionFinishedState.h"
#include "level/interactables/states/production/ProductionState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/ticket/RestoreableTicketState.h"
#include "level/interactables/states/supervan/SuperVan.h"
#include "level/interactables/states/switch/SwitchRestoreableState.h"
#include "level/interactables/states/tap/TapableState.h"
#include "level/interactables/states/tap/TapableSwitchState.h"
#include "level/interactables/states/production/WaitResourceState.h"
#include "level/interactables/InjectionDeps.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/fsm/StateMachineComponent.h"

namespace level {
using platform::di::RegisterComponentOnce;

// To add a component, include its header above and add a line here. The text is the name that
// documents use, so renaming a class must not silently change it: data that holds the old name
// would no longer find its component. Apart from "StateMachine", each name written here equals its
// class name.
void RegisterInteractableComponents(platform::engine::ComponentRegistry& registry) {
    RegisterComponentOnce<InteractableInstaller>(registry, "InteractableInstaller");
    RegisterComponentOnce<StateController>(registry, "StateController");
    RegisterComponentOnce<ForwardStateController>(registry, "ForwardStateController");
    RegisterComponentOnce<ActorStateController>(registry, "ActorStateController");
    RegisterComponentOnce<WorkerBuilding>(registry, "WorkerBuilding");
    RegisterComponentOnce<CustomWorkerBuilding>(registry, "CustomWorkerBuilding");
    RegisterComponentOnce<DinosaurHungryBuilding>(registry, "DinosaurHungryBuilding");
    RegisterComponentOnce<InputHandler>(registry, "InputHandler");
    RegisterComponentOnce<HighStrikerInputHandler>(registry, "HighStrikerInputHandler");
    RegisterComponentOnce<SpawnTargetResourcesController>(registry, "SpawnTargetResourcesController");
    RegisterComponentOnce<LampController>(registry, "LampController");
    RegisterComponentOnce<TimerLampController>(registry, "TimerLampController");
    RegisterComponentOnce<ManyTapStateAnimationHandler>(registry, "ManyTapStateAnimationHandler");
    // The general states are entries in their own right next to the more special ones, so an
    // object can carry a plain BaseState. An entry stands for exactly one class: TapableState does
    // not cover TapableSwitchState, and a new state class needs its own line.
    RegisterComponentOnce<BaseState>(registry, "BaseState");
    RegisterComponentOnce<TapableState>(registry, "TapableState");
    RegisterComponentOnce<TapableSwitchState>(registry, "TapableSwitchState");
    RegisterComponentOnce<BaseStateToNextState>(registry, "BaseStateToNextState");
    RegisterComponentOnce<RepeatState>(registry, "RepeatState");
    RegisterComponentOnce<EffectForeachTapState>(registry, "EffectForeachTapState");
    RegisterComponentOnce<AnimationAfterInteractState>(registry, "AnimationAfterInteractState");
    RegisterComponentOnce<CustomReturnState>(registry, "CustomReturnState");
    RegisterComponentOnce<SwitchRestoreableState>(registry, "SwitchRestoreableState");
    RegisterComponentOnce<SuperVan>(registry, "SuperVan");
    RegisterComponentOnce<CooldownState>(registry, "CooldownState");
    RegisterComponentOnce<ManyTapState>(registry, "ManyTapState");
    RegisterComponentOnce<ManyInteractState>(registry, "ManyInteractState");
    RegisterComponentOnce<AccumulatorState>(registry, "AccumulatorState");
    RegisterComponentOnce<WaitResourceState>(registry, "WaitResourceState");
    RegisterComponentOnce<ProductionState>(registry, "ProductionState");
    RegisterComponentOnce<PostProductionState>(registry, "PostProductionState");
    RegisterComponentOnce<ProductionFinishedState>(registry, "ProductionFinishedState");
    RegisterComponentOnce<RestoreableTicketState>(registry, "RestoreableTicketState");
    // This one bypasses the helper and uses the registry's own Register, so the check for an
    // existing name has to be written out. It keeps an earlier "StateMachine" entry in place and
    // lets this function run again on the same registry.
    if (!registry.Contains("StateMachine")) registry.Register<platform::fsm::StateMachineComponent>("StateMachine");
    // Passes on the same registry, so the controller kinds declared in KindComponents.h become
    // available through this single call too.
    RegisterControllerKindComponents(registry);
}

}  // namespace level
