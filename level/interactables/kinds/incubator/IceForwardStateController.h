#pragma once
// Ice that freezes the spot of an object on the walk graph: once FreezingTime
// seconds have run out (its timer at 0 or less; at once with IsFrozenOnStart)
// it shows itself and blocks the spot until the player has tapped it away
// (its many-tap state completed), then waits to freeze again. A spot being
// worked on freezes 2 seconds later; a spot whose way from the workers' home
// is already blocked at 5 or more points never starts its timer. When nothing
// stands at the spot any more the ice steps on and reports the spot as
// thawed. It runs every frame in every game state but not while paused.

#include "level/interactables/forward/ForwardStateController.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

class BuildingManager;

class IceForwardStateController : public ForwardStateController {
public:
    using InjectBase = ForwardStateController;

    // Designer.
    bool IsCooldown = true;
    bool IsFrozenOnStart = false;
    float FreezingTime = 0;

    void Construct(BuildingManager& buildingManager) { _buildingManager = &buildingManager; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    void Frost();
    void Unfrost();
    void OnPathChanged();
    bool IsFrozen() const { return _isFrozen; }
    float GetTimeout() const { return _timeout; }

protected:
    void OnStart() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    // Live objects standing on the waypoint.
    std::vector<platform::engine::SceneObject*> AttachedObjects() const;
    void FireFrozen(bool flag);

    float _timeout = 0;
    bool _isThreePointBlockedBefore = false;
    bool _isFrozen = false;
    BuildingManager* _buildingManager = nullptr;
    platform::signals::SubscriptionToken _pathChanged;
};

}  // namespace level
