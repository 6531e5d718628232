/*
 * Places a carried object at its next waypoint and counts the drops; the last drop advances this
 * object and possibly the one standing there. Finished work does not advance the portable state,
 * since ReleasePoint does that.
 */
#include "level/interactables/kinds/movers/PortableStateController.h"

#include "level/interactables/states/portable/PortableState.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"

namespace level {

void PortableStateController::ReleasePoint() {
    WayPoint* next = Next();
    _wayPoint = next;
    if (next != nullptr) transform().SetPosition(next->transform().position());
    AttachToPath();
    ++_currentWayPoint;
    // Equality makes the step happen once: with three waypoints the third release triggers it and
    // later ones do not. An empty route goes from 0 to 1 and misses it.
    if (_currentWayPoint != Count()) return;
    NextState();
    if (next == nullptr) return;
    StateController* standing = nullptr;
    for (const auto& handle : next->ConnectedGameObjects) {
        auto* object = handle.Get();
        // Skips dead handles and this object, which has just attached itself here. The search ends
        // at the first other object, even if it has no controller.
        if (object == nullptr || object == &gameObject()) continue;
        standing = object->GetComponent<StateController>();
        break;
    }
    if (standing == nullptr) {
        platform::log::Debug::Log("[Pelcor] no object stands at the last waypoint of " + gameObject().name());
        return;
    }
    if (auto* forward = dynamic_cast<ForwardStateController*>(standing)) forward->NextState();
}

void PortableStateController::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    if (StateAs<PortableState>() != nullptr) return;
    ForwardStateController::OnInteractionFinished(1);
}

void PortableStateController::OnFireworkRocketHit() {
    ForwardStateController::OnFireworkRocketHit();
    // Detached before ReleasePoint overwrites _wayPoint. The hit thus counts as a drop at the next
    // waypoint, and the state initialised afterwards may already be the following one.
    DetachFromPath();
    ReleasePoint();
    if (IState* state = CurrentState()) state->Init();
}

void PortableStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("_wayPoints", _wayPoints);
}

}  // namespace level
