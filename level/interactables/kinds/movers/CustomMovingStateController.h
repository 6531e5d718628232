#pragma once
// A mover that loops through named states while it walks: after a finished
// work past FirstLoopState it goes back to MovingState while waypoints
// remain, and after the last waypoint it jumps past ExitState. Past the end
// of its route it walks to the last waypoint again.

#include "level/interactables/kinds/movers/MovingStateController.h"

namespace level {

class BaseState;

class CustomMovingStateController : public MovingStateController {
public:
    // Designer references to three of the object's states; each may be absent.
    BaseState* FirstLoopState = nullptr;
    BaseState* MovingState = nullptr;
    BaseState* ExitState = nullptr;
    int FirstLoopStateIndex = -1;
    int MovingStateIndex = -1;
    int ExitStateIndex = -1;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    void CompleteMoving(WayPoint* wayPoint) override;
    void NextWaypoint() override;

private:
    int IndexOf(const BaseState* state) const;
};

}  // namespace level
