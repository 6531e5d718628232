/*
 * Walks an object along its route, with _currentWayPoint as the index of the next target.
 * NextWaypoint frees the graph and starts the walk through the current state's IMovementProvider,
 * and CompleteMoving attaches the object and picks the next state.
 */
#include "level/interactables/kinds/movers/MovingStateController.h"

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void MovingStateController::LeaveGraph() {
    std::vector<WayPoint*> points = _pathGraph->GetWayPoints(&gameObject());
    // The graph is asked first, so an attachment that _wayPoint does not record is released too.
    if (!points.empty()) _pathGraph->ToggleGameObjectAttachment(points.front(), &gameObject(), false);
    DetachFromPath();
}

void MovingStateController::NextWaypoint() {
    LeaveGraph();
    if (HasNext()) GoToPoint(_wayPoints[_currentWayPoint]);
    // Advanced at departure, so on arrival HasNext already speaks of the waypoint after this one.
    ++_currentWayPoint;
}

void MovingStateController::GoToPoint(WayPoint* wayPoint) {
    DetachFromPath();
    if (auto* mover = StateAs<IMovementProvider>()) mover->GoToPoint(wayPoint);
    // Recorded at once but attached in Arrive, so the target is not blocked during the walk.
    _wayPoint = wayPoint;
}

void MovingStateController::Arrive(WayPoint* wayPoint) {
    for (IState* state : States) {
        if (auto* base = dynamic_cast<BaseState*>(state)) base->Init();
    }
    if (auto* mover = StateAs<IMovementProvider>()) mover->CompleteMoving(wayPoint);
    _wayPoint = wayPoint;
    AttachToPath();
}

void MovingStateController::CompleteMoving(WayPoint* wayPoint) {
    Arrive(wayPoint);
    // With two waypoints, the first arrival returns to state 0 and the second steps on.
    if (HasNext()) {
        SetState(0);
    } else {
        NextState();
    }
}

void MovingStateController::OnInteractionFinished(int multiplier) {
    if (auto* manyTap = StateAs<ManyTapState>()) {
        manyTap->OnInteractionFinished(multiplier);
        // While the many-tap state still has work left, the finish stays with it and the forward
        // step is skipped.
        if (manyTap->IsInteractaion()) {
            DetachFromPath();
            return;
        }
    }
    ForwardStateController::OnInteractionFinished(multiplier);
    DetachFromPath();
}

void MovingStateController::OnFireworkRocketHit() {
    // A route A, B, C becomes C with the counter at 0, before the base handles the hit. Routes of
    // one or no waypoint keep their list.
    if (_wayPoints.size() > 1) _wayPoints.erase(_wayPoints.begin(), _wayPoints.end() - 1);
    _currentWayPoint = 0;
    ForwardStateController::OnFireworkRocketHit();
}

void MovingStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("_wayPoints", _wayPoints);
}

}  // namespace level
