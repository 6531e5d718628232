#pragma once
// Something that walks an object to a waypoint and reports the arrival.

namespace level {

class WayPoint;

class IMovementProvider {
public:
    virtual ~IMovementProvider() = default;
    virtual void GoToPoint(WayPoint* wayPoint) = 0;
    virtual void CompleteMoving(WayPoint* wayPoint) = 0;
};

}  // namespace level
