/*
 * Replaces fixed state steps with jumps to indices that Initialize looks up from the designer's
 * references. Finished work and arrivals both choose the next state by how much of the route is
 * left.
 */
#include "level/interactables/kinds/movers/CustomMovingStateController.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>

namespace level {

int CustomMovingStateController::IndexOf(const BaseState* state) const {
    // An absent reference gives -1, the same result as a state that is not in the list.
    if (state == nullptr) return -1;
    for (int i = 0; i < static_cast<int>(States.size()); ++i) {
        if (dynamic_cast<BaseState*>(States[i]) == state) return i;
    }
    return -1;
}

void CustomMovingStateController::Initialize() {
    MovingStateController::Initialize();
    FirstLoopStateIndex = IndexOf(FirstLoopState);
    MovingStateIndex = IndexOf(MovingState);
    ExitStateIndex = IndexOf(ExitState);
}

void CustomMovingStateController::NextWaypoint() {
    LeaveGraph();
    // The index is capped while the counter keeps growing: with three waypoints the targets are 0,
    // 1, 2, then 2 again.
    if (!_wayPoints.empty()) GoToPoint(_wayPoints[std::min(_currentWayPoint, Count() - 1)]);
    ++_currentWayPoint;
}

void CustomMovingStateController::OnInteractionFinished(int multiplier) {
    MovingStateController::OnInteractionFinished(multiplier);
    // The base call has just detached the object, so it must take its waypoint again unless its
    // current state is about to walk it away.
    if (StateAs<IMovementProvider>() == nullptr) AttachToPath();
    // With FirstLoopState absent the index is -1, so the loop applies from state 0 on.
    if (_currentWayPoint <= Count() - 1 && _currentState >= FirstLoopStateIndex) SetState(MovingStateIndex);
}

void CustomMovingStateController::CompleteMoving(WayPoint* wayPoint) {
    Arrive(wayPoint);
    if (HasNext()) {
        NextState();
    } else {
        // Without an ExitState this is -1 + 1, which leads to state 0.
        SetState(ExitStateIndex + 1);
    }
}

void CustomMovingStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    MovingStateController::DescribeFields(fields);
    fields.Field("FirstLoopState", FirstLoopState);
    fields.Field("MovingState", MovingState);
    fields.Field("ExitState", ExitState);
}

}  // namespace level
