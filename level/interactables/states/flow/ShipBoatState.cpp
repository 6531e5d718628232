/*
 * Relocates a boat to another waypoint on entry and hands arriving passengers to the animation
 * handler found among its children. The handler is looked up once in Awake and reused by each
 * Passenger call.
 */
#include "level/interactables/states/flow/ShipBoatState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipBoatHandler.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void ShipBoatState::Awake() {
    BaseState::Awake();
    _animationShipBoatHandler = GetComponentInChildren<SkeletonAnimationShipBoatHandler>(true);
}

// A free overload for the settings record, which lets the visitor descend into it as a nested
// field.
void DescribeFields(platform::engine::FieldVisitor& fields, ShipBoatSettings& record) {
    fields.Field("IsNewAttachPointOnEnter", record.IsNewAttachPointOnEnter);
    fields.Field("NewWayPoint", record.NewWayPoint);
}

void ShipBoatState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    // Inside the class this name means the member, which hides the struct of the same name; the
    // header therefore spells the type level::ShipBoatSettings.
    fields.Field("ShipBoatSettings", ShipBoatSettings);
}

void ShipBoatState::Enter() {
    BaseState::Enter();
    if (!ShipBoatSettings.IsNewAttachPointOnEnter || _signalBus == nullptr) return;
    WayPoint* point = ShipBoatSettings.NewWayPoint.Get();
    if (point == nullptr) {
        core::LogSystem::Error("[ShipBoatState] No new waypoint for the boat on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // Detaching comes before SetWayPoint, while the path controller still refers to the old
    // waypoint.
    if (PathSettings.Attached) _pathController->DetachFromPath();
    _pathController->SetWayPoint(point);
    // Listeners look at the controller that changed; an empty one would tell them nothing.
    _signalBus->TryFire(StateChangedGlobalSignal{dynamic_cast<StateController*>(&_stateController.Get())});
}

void ShipBoatState::Passenger(const std::string& passenger) {
    // The reference is resolved on each call, so a handler destroyed since Awake ends in the error
    // below.
    if (SkeletonAnimationShipBoatHandler* handler = _animationShipBoatHandler.Get()) {
        handler->PassengerInBoat(passenger);
        return;
    }
    core::LogSystem::Error("[ShipBoatState] No passengers on " + core::GameObjectExtensions::GetScenePath(gameObject()));
}

}  // namespace level
