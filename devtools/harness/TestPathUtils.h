#pragma once
// Small walk graphs for path checks: waypoints made, linked and blocked by
// hand, and one fixed graph of eight waypoints:
//
//   name  position     linked to   blocked
//   "0"   (0, 0, 0)    1
//   "1"   (1, 0, 0)    0, 2, 3
//   "2"   (2, 1, 0)    1, 4, 6     yes
//   "3"   (2, -1, 0)   1, 4
//   "4"   (3, 0, 0)    3, 2, 5     yes
//   "5"   (4, 0, 0)    4
//   "6"   (2, 2, 0)    2
//   "7"   (10, 10, 0)  (none)

#include "platform/engine/transform/Vector3.h"

#include <string>
#include <vector>

namespace level {
class WayPoint;
}

namespace devtools {

class TestPathUtils {
public:
    // A new scene object of that name at that position with a new waypoint.
    static level::WayPoint& CreateWayPoint(const platform::engine::Vector3& position, const std::string& name);
    // Links both ways; linking twice adds the links twice.
    static void ConnectWayPoints(level::WayPoint& a, level::WayPoint& b);
    // An empty object now stands on the waypoint, so searches treat it as occupied.
    static void BlockWayPoint(level::WayPoint& wayPoint);
    // The fixed graph above, in name order.
    static std::vector<level::WayPoint*> GetTestWayPoints();
};

}  // namespace devtools
