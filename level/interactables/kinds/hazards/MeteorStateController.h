#pragma once
// A meteor that stays hidden and off the walk graph until its landing spot
// is free (or, with IsTrigger, its Trigger object's state no longer holds the
// way), then falls onto the spot from above and to the right, blocking its
// waypoint from the start of the fall until the player has tapped it away
// (its many-tap state completed). It runs every frame, paused or not.

#include "level/interactables/forward/ForwardStateController.h"
#include "platform/tween/Sequence.h"

namespace level {

class MeteorStateController : public ForwardStateController {
public:
    // Designer.
    bool IsTrigger = false;
    float DelayFalling = 0;
    float TimeFalling = 1.5f;
    StateController* Trigger = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    bool IsFalling() const { return _falling; }
    const platform::engine::Vector3& GetLandingPoint() const { return _startPos; }

protected:
    void Tick() override;

private:
    bool IsSpotTaken() const;
    void Falling();

    platform::engine::Vector3 _startPos;
    bool _falling = false;
    platform::tween::Sequence _fall;
};

}  // namespace level
