#pragma once
// The walking state of a moving object: on entry it asks its controller for
// the next waypoint; GoToPoint walks the object there at Speed units a
// second and reports the arrival with the controller's CompleteMoving. A
// stand-in: the walk is a straight move, not a walk on the graph.

#include "level/interactables/kinds/movers/IMovementProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/tween/Tween.h"

namespace level {

class MovingState : public BaseState, public IMovementProvider {
public:
    // Designer.
    float Speed = 1.0f;

    void Enter() override;
    void Exit() override;
    void GoToPoint(WayPoint* wayPoint) override;
    void CompleteMoving(WayPoint* wayPoint) override { (void)wayPoint; }
    bool IsWalking() const { return _walk.IsActive(); }
    void ReadFields(const nlohmann::json& fields) override;

private:
    platform::tween::Tween _walk;
};

}  // namespace level
