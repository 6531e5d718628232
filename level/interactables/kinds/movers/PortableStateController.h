#pragma once
// An object that workers carry from waypoint to waypoint: its portable
// state's pipeline takes it to GetNextWaypoint and calls ReleasePoint where
// the worker puts it down. After the last waypoint it steps on, and so does
// the first object with a forward controller standing there.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/movers/WayPointRoute.h"

namespace level {

class PortableStateController : public ForwardStateController, protected WayPointRoute {
public:
    using WayPointRoute::_currentWayPoint;
    using WayPointRoute::_wayPoints;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnInteractionFinished(int multiplier) override;
    void OnFireworkRocketHit() override;
    WayPoint* GetNextWaypoint() const { return Next(); }
    void ReleasePoint();
};

}  // namespace level
