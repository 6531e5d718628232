/*
 * Ties component types to the names that scene documents and templates use for them. A single
 * function makes a run of independent calls on the registry it is given, controller kinds first
 * and state kinds last, and keeps no state of its own. In each call the string is the contract
 * with the data and the template argument is the class behind it, so renaming a class must leave
 * the string as it is unless the data changes too.
 */
#include "level/interactables/kinds/KindComponents.h"

#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/buttons/ReturnSteeringStateController.h"
#include "level/interactables/kinds/buttons/RuneStonesController.h"
#include "level/interactables/kinds/buttons/SelectStateController.h"
#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "level/interactables/kinds/hazards/MeteorStateController.h"
#include "level/interactables/kinds/hazards/StarfallStateController.h"
#include "level/interactables/kinds/incubator/IceForwardStateController.h"
#include "level/interactables/kinds/incubator/IncubatorController.h"
#include "level/interactables/kinds/incubator/ThermalForwardStateController.h"
#include "level/interactables/kinds/molehills/Geyser.h"
#include "level/workers/manager/WorkerManager.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "ui/hud/cancel/ICancelButtonManager.h"
#include "platform/di/DiContainer.h"
#include "level/interactables/kinds/buttons/FinalAnimationStateController.h"
#include "level/interactables/kinds/buttons/FinalAnimationSteeringStateController.h"
#include "level/interactables/kinds/buttons/InfinityButtonController.h"
#include "level/interactables/kinds/buttons/MapBridgeController.h"
#include "level/interactables/kinds/buttons/MapTrigger.h"
#include "level/interactables/kinds/buttons/SteeringStateController.h"
#include "level/interactables/kinds/cooldown/CooldownStateController.h"
#include "level/interactables/kinds/cooldown/LoopManyTapStateController.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/interactables/kinds/droppable/OccupiedStateController.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/kinds/droppable/ResourceTapProviderStateSwitch.h"
#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"
#include "level/interactables/kinds/manytap/ManyInteractController.h"
#include "level/interactables/kinds/manytap/ManyTapController.h"
#include "level/interactables/kinds/manytap/PiranhaHole.h"
#include "level/interactables/kinds/manytap/TigerStateController.h"
#include "level/interactables/kinds/molehills/Molehills.h"
#include "level/interactables/kinds/movers/CustomMovingStateController.h"
#include "level/interactables/kinds/movers/FlyingStateController.h"
#include "level/interactables/kinds/movers/MovingStateController.h"
#include "level/interactables/kinds/movers/PortableStateController.h"
#include "level/interactables/kinds/production/ProducingBuilding.h"
#include "level/interactables/kinds/production/ProductionBuildingController.h"
#include "level/interactables/kinds/production/ResourceBuilding.h"
#include "level/interactables/kinds/production/ResourceBuildingWithWorker.h"
#include "level/interactables/kinds/queue/QueueAccumulateController.h"
#include "level/interactables/kinds/queue/QueueAccumulateStateController.h"
#include "level/interactables/kinds/rotation/RotationController.h"
#include "level/interactables/kinds/rotation/RotationControllerWithCounter.h"
#include "level/interactables/kinds/storage/FarmTruckStateController.h"
#include "level/interactables/kinds/storage/StorageBuilding.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/kinds/storage/SwitchingBuilding.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "level/interactables/kinds/storage/TruckStateController.h"
#include "level/interactables/kinds/storage/WoodpileStateController.h"
#include "level/interactables/states/manytap/FinishTargetTapState.h"
#include "level/interactables/states/moving/MovingState.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/portable/PortableState.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/interactables/states/providers/ResourceTapProviderStateSwitchable.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/interactables/states/switchable/SwitchableState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/interactables/InjectionDeps.h"
#include "platform/di/ComponentRegistration.h"

namespace level {
using platform::di::RegisterComponentOnce;

// Calling this again on the same registry is harmless, because a name already present is skipped;
// for the same reason a type registered earlier under one of these names stays in force. The names
// below are all different, so the order of the lines decides nothing. A new kind needs its header
// included above and a line here.
void RegisterControllerKindComponents(platform::engine::ComponentRegistry& registry) {
    // Countdowns.
    RegisterComponentOnce<CooldownStateController>(registry, "CooldownStateController");
    // Grouped with the countdowns and not with the many-tap kinds further down, in line with the
    // directory of its header.
    RegisterComponentOnce<LoopManyTapStateController>(registry, "LoopManyTapStateController");
    // Buttons and their listeners.
    RegisterComponentOnce<ButtonController>(registry, "ButtonController");
    RegisterComponentOnce<InfinityButtonController>(registry, "InfinityButtonController");
    // One of the two button types that ButtonListenerController is instantiated for. A listener
    // with three triggers in its "Buttons" field finishes its interaction on the third press, as
    // its count goes 1, 2, 3 and then equals the size of the list.
    RegisterComponentOnce<MapTrigger>(registry, "MapTrigger");
    RegisterComponentOnce<MapBridgeController>(registry, "MapBridgeController");
    RegisterComponentOnce<SteeringStateController>(registry, "SteeringStateController");
    RegisterComponentOnce<FinalAnimationStateController>(registry, "FinalAnimationStateController");
    RegisterComponentOnce<FinalAnimationSteeringStateController>(registry, "FinalAnimationSteeringStateController");
    // Builds on ButtonController but needs its own name, because the two behave differently once
    // pressed: the plain button returns to state 0 right after its listeners ran, while this one
    // stays in state 1 until the interaction finishes.
    RegisterComponentOnce<ClampedButtonController>(registry, "ClampedButtonController");
    RegisterComponentOnce<ReturnSteeringStateController>(registry, "ReturnSteeringStateController");
    RegisterComponentOnce<RuneStonesController>(registry, "RuneStonesController");
    RegisterComponentOnce<SelectStateController>(registry, "SelectStateController");
    // Falling hazards.
    RegisterComponentOnce<StarfallStateController>(registry, "StarfallStateController");
    RegisterComponentOnce<MeteorStateController>(registry, "MeteorStateController");
    // Incubator, ice and thermal.
    RegisterComponentOnce<IncubatorController>(registry, "IncubatorController");
    RegisterComponentOnce<IceForwardStateController>(registry, "IceForwardStateController");
    RegisterComponentOnce<ThermalForwardStateController>(registry, "ThermalForwardStateController");
    // The header of this kind lies under molehills and that of EventItemTap, next, under
    // droppable. The groups here only help the reader and have no effect on registration.
    RegisterComponentOnce<Geyser>(registry, "Geyser");
    RegisterComponentOnce<EventItemTap>(registry, "EventItemTap");
    // Rotation puzzles.
    RegisterComponentOnce<RotationController>(registry, "RotationController");
    // The name begins with the whole name of the entry above, so data must spell it out in full to
    // get the kind with the counter.
    RegisterComponentOnce<RotationControllerWithCounter>(registry, "RotationControllerWithCounter");
    // Drop targets and tap drops.
    RegisterComponentOnce<DroppableStateController>(registry, "DroppableStateController");
    // SeveralWorkerInstaller takes its controller from the object's root as exactly this type, so
    // a root using that installer has to carry this component. It is also bound as
    // IWorkerHandlerProvider there, an interface the class must keep.
    RegisterComponentOnce<SeveralWorkerStateController>(registry, "SeveralWorkerStateController");
    // This is the controller; OccupiedState, near the end of the function, is a state. Both can be
    // named in data, and neither name stands in for the other.
    RegisterComponentOnce<OccupiedStateController>(registry, "OccupiedStateController");
    RegisterComponentOnce<ResourceTap>(registry, "ResourceTap");
    // Differs from the state ResourceTapProviderStateSwitchable only in the ending of its name.
    // Mixing up the two strings would put a controller where a state is expected.
    RegisterComponentOnce<ResourceTapProviderStateSwitch>(registry, "ResourceTapProviderStateSwitch");
    // Many taps and the tiger.
    RegisterComponentOnce<ManyTapController>(registry, "ManyTapController");
    RegisterComponentOnce<ManyInteractController>(registry, "ManyInteractController");
    RegisterComponentOnce<PiranhaHole>(registry, "PiranhaHole");
    RegisterComponentOnce<TigerStateController>(registry, "TigerStateController");
    RegisterComponentOnce<Molehills>(registry, "Molehills");
    // Movers.
    RegisterComponentOnce<FlyingStateController>(registry, "FlyingStateController");
    RegisterComponentOnce<MovingStateController>(registry, "MovingStateController");
    RegisterComponentOnce<CustomMovingStateController>(registry, "CustomMovingStateController");
    // PortableInstaller binds the root's component of this type as the controller, so this entry
    // is what lets scene data put it there by name.
    RegisterComponentOnce<PortableStateController>(registry, "PortableStateController");
    // Buildings.
    RegisterComponentOnce<ResourceBuilding>(registry, "ResourceBuilding");
    RegisterComponentOnce<ProducingBuilding>(registry, "ProducingBuilding");
    RegisterComponentOnce<ResourceBuildingWithWorker>(registry, "ResourceBuildingWithWorker");
    // Not to be confused with ProducingBuilding above: the names are close, but they are two
    // classes with two headers.
    RegisterComponentOnce<ProductionBuildingController>(registry, "ProductionBuildingController");
    // Queues.
    RegisterComponentOnce<QueueAccumulateController>(registry, "QueueAccumulateController");
    // Only the word "State" separates this name from the previous one. Each string must stay with
    // its own class, since a swap would still compile and build the wrong controller from the
    // data.
    RegisterComponentOnce<QueueAccumulateStateController>(registry, "QueueAccumulateStateController");
    // Storage, switching, traders and trucks.
    RegisterComponentOnce<StorageBuilding>(registry, "StorageBuilding");
    // StorageBuilding and StorageStateController are likewise separate kinds, and an object gets
    // the one its data names.
    RegisterComponentOnce<StorageStateController>(registry, "StorageStateController");
    RegisterComponentOnce<SwitchingBuilding>(registry, "SwitchingBuilding");
    RegisterComponentOnce<TraderStateController>(registry, "TraderStateController");
    RegisterComponentOnce<TruckStateController>(registry, "TruckStateController");
    RegisterComponentOnce<FarmTruckStateController>(registry, "FarmTruckStateController");
    RegisterComponentOnce<WoodpileStateController>(registry, "WoodpileStateController");
    // The state kinds these controllers bring.
    RegisterComponentOnce<FinishTargetTapState>(registry, "FinishTargetTapState");
    // States are components as well, found by InteractableInstaller on the root and below, and
    // their hierarchy order gives their index. If the root holds none and three children hold one
    // each, they become 0, 1 and 2, and a button's Return, which sets state 0, selects the first
    // child's. Reordering the children in the data therefore changes which state a number means.
    RegisterComponentOnce<MovingState>(registry, "MovingState");
    RegisterComponentOnce<OccupiedState>(registry, "OccupiedState");
    RegisterComponentOnce<PortableState>(registry, "PortableState");
    RegisterComponentOnce<ResourceProviderState>(registry, "ResourceProviderState");
    RegisterComponentOnce<ResourceTapProviderStateSwitchable>(registry, "ResourceTapProviderStateSwitchable");
    RegisterComponentOnce<ResourceTapState>(registry, "ResourceTapState");
    // Registering a controller does not register the states it works with, so each state kind has
    // a line of its own.
    RegisterComponentOnce<SwitchableState>(registry, "SwitchableState");
}

}  // namespace level
