#pragma once
// A line of customer interactables served one after the other at a target
// point. The customers wait one behind the other along the queue's path;
// the queue's own states decide when the first is served (state
// NumberInteractState advances it), when it leaves and the next walks up
// (state NumberMoveState). While the queue's state is an AccumulatorState
// the player delivers what the customer's current state costs; a complete
// delivery finishes the queue's interaction and the queue steps on.
//
// Protocol: Initialize builds the path, places the customers and serves the
// first; Start advances the queue itself. Every own state change runs
// AfterChangeState. Moves are tween sequences that pause with the game;
// while a customer moves, the designer's waypoints are blocked by attaching
// the customer to them.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/queue/IQueueProvider.h"
#include "level/interactables/kinds/queue/QueuePoint.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

#include <deque>
#include <vector>

namespace level {

class QueueAccumulateController : public StateController, public IQueueProvider {
public:
    // Designer.
    std::vector<StateController*> ChildrenControllers;
    // Relative to the object, from the back of the queue to its exit.
    std::vector<platform::engine::Vector3> PathPoints{platform::engine::Vector3{}, platform::engine::Vector3{}};
    platform::engine::Vector3 TargetPoint;
    int NumberMoveState = 0;
    int NumberInteractState = 3;
    std::vector<WayPoint*> _blockedPointBeforeController;
    std::vector<WayPoint*> _blockedPointAfterController;
    // Straight moves at constant speed instead of the path with the default ease.
    bool WithoutAcceleration = false;
    float MoveSpeedMultiplier = 1.0f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    void OnInteractionFinished(int multiplier) override;
    void OnFireworkRocketHit() override;
    std::vector<platform::engine::Vector3> GetQueuePath() override;

    int GetNearestIndex(const platform::engine::Vector3& position) const;
    std::vector<platform::engine::Vector3> GetPath(int startIndex, int endIndex) const;
    const std::vector<QueuePoint>& GetInternalPath() const { return _internalPath; }
    const QueuePoint& GetTargetQueuePoint() const { return _targetPoint; }
    StateController* GetCurrentController() const { return _currentController.Get(); }

protected:
    void OnStart() override;
    void OnDestroyed() override;
    virtual void AfterChangeState();
    // While the queue's state accumulates: the customer steps on and the
    // accumulator collects what its new state costs.
    void ServeAccumulator();
    // Positions of the points after the target point.
    std::vector<platform::engine::Vector3> LeavingPath() const;
    // The next waiting customer, taken out of the list; nullptr when none is left.
    StateController* TakeNextCustomer();
    void ToggleAttachment(StateController& customer, const std::vector<WayPoint*>& points, bool flag);

    std::vector<QueuePoint> _internalPath;
    std::vector<platform::tween::Sequence> _sequences;
    platform::engine::ObjectRef<StateController> _currentController;
    QueuePoint _targetPoint;

private:
    void MoveOff(StateController& customer);
    void MoveUp(StateController& customer);

    platform::signals::SubscriptionToken _pauseChanged;
};

}  // namespace level
