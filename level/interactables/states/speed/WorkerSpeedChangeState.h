#pragma once
// Slows (or speeds) the workers on the ways from its interactable to each
// end point: every waypoint of those ways but the interactable's own gets
// SpeedMultiplier, and the effects play there. Normally the change holds
// from entering until a worker has served the interactable; with
// InverseBehavior serving it makes the change, which then stays.
//
// Protocol: Enter listens to the game's pause (once, until the object is
// destroyed; leaving keeps it) to pause and resume the effects. A way is the
// first one a depth-first walk over ConnectedWayPoints meets, not the
// shortest. ResetSpeed gives back only what this state wrote: a waypoint
// another speed state still covers keeps that state's value.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace platform::engine {
class ParticleSystem;
}

namespace level {

class WayPoint;

class WorkerSpeedChangeState : public BaseState {
public:
    // Designer.
    std::vector<platform::engine::ObjectRef<platform::engine::ParticleSystem>> Effects;
    bool InverseBehavior = false;
    float SpeedMultiplier = 0.4f;
    std::vector<platform::engine::ObjectRef<WayPoint>> EndPoints;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    void Dispose();

    void ApplySpeed();
    void ResetSpeed();
    // The way from `from` to `target` into `found` (target first, `from`
    // left out), as the recursive depth-first walk finds it, on an explicit
    // stack. `visited` keeps the waypoints seen, across calls too.
    static bool FindWay(WayPoint* from, WayPoint* target, std::vector<WayPoint*>& found,
                        std::vector<WayPoint*>& visited);

    const std::vector<std::vector<platform::engine::ObjectRef<WayPoint>>>& GetPathways() const { return _pathways; }

protected:
    void OnDestroy() override;

private:
    void OnGamePauseChanged(bool paused);

    std::vector<std::vector<platform::engine::ObjectRef<WayPoint>>> _pathways;
    platform::engine::ObjectRef<WayPoint> _startPoint;
    platform::signals::SubscriptionToken _pauseChanged;
    bool _isPauseSubscribed = false;
};

}  // namespace level
