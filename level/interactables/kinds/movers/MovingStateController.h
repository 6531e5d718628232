#pragma once
// An object that walks, one tap at a time, along its waypoint list: a
// finished work in state 0 steps it into its moving state, which calls
// NextWaypoint and walks; at the waypoint CompleteMoving attaches it there
// and returns it to state 0 while waypoints remain, or steps it past the
// moving state after the last. A firework rocket shortens the route to its
// final waypoint.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/movers/IMovementProvider.h"
#include "level/interactables/kinds/movers/WayPointRoute.h"

namespace level {

class MovingStateController : public ForwardStateController, public IMovementProvider, protected WayPointRoute {
public:
    using WayPointRoute::_currentWayPoint;
    using WayPointRoute::_wayPoints;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnInteractionFinished(int multiplier) override;
    void OnFireworkRocketHit() override;
    void GoToPoint(WayPoint* wayPoint) override;
    void CompleteMoving(WayPoint* wayPoint) override;
    virtual void NextWaypoint();

protected:
    // Re-initialises the states, tells the moving state and attaches at the waypoint.
    void Arrive(WayPoint* wayPoint);
    void LeaveGraph();
};

}  // namespace level
