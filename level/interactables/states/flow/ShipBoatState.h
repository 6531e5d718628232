#pragma once
// A boat: entering can move the interactable to a new waypoint (detached
// from the old one first when the state keeps it attached), after which the
// level hears StateChangedGlobalSignal naming this controller. Citizens and
// flooded workers that reach it take a seat by their skin name.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>

namespace level {

class SkeletonAnimationShipBoatHandler;
class WayPoint;

struct ShipBoatSettings {
    bool IsNewAttachPointOnEnter = false;
    platform::engine::ObjectRef<WayPoint> NewWayPoint;
};

class ShipBoatState : public BaseState {
public:
    // Designer.
    level::ShipBoatSettings ShipBoatSettings;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    // A boat without passengers (level art) logs and seats no one.
    void Passenger(const std::string& passenger);

protected:
    void Awake() override;

private:
    platform::engine::ObjectRef<SkeletonAnimationShipBoatHandler> _animationShipBoatHandler;
};

}  // namespace level
