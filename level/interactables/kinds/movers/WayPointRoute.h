#pragma once
// The designer's list of waypoints an object travels, one per finished task,
// and the index of the next one.

#include <vector>

namespace level {

class WayPoint;

struct WayPointRoute {
    std::vector<WayPoint*> _wayPoints;
    int _currentWayPoint = 0;

    int Count() const { return static_cast<int>(_wayPoints.size()); }
    bool HasNext() const { return _currentWayPoint < Count(); }
    // nullptr past the end.
    WayPoint* Next() const { return HasNext() && _currentWayPoint >= 0 ? _wayPoints[_currentWayPoint] : nullptr; }
};

}  // namespace level
