#pragma once
// Moves the whole interactable in a straight line to a target point (an
// offset of the state object), keeping the listed waypoints blocked while it
// waits and travels, then optionally advances the interactable.
//
// Protocol: Init takes the controller; Enter computes the world target,
// faces Bottom and, with MoveOnEnter, blocks the waypoints and sets off.
// Otherwise each tick blocks them and takes the interactable's path
// availability as the start signal. On arrival it frees them and rests:
// later ticks change nothing and fire nothing until it is entered again.
// Exit frees them too, so a state left mid-way keeps no waypoint blocked.
// It stands still whenever the controller gives it the pause tick.

#include "level/interactables/states/base/BaseState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/view/WorkerView.h"
#include "platform/engine/transform/Vector2.h"

#include <vector>

namespace level {

class StateController;
class WayPoint;

class DirectMovingState : public BaseState {
public:
    using InjectBase = BaseState;

    // Designer.
    std::vector<WayPoint*> _blockWayPointWhileMoving;
    bool MoveOnEnter = false;
    bool ToNextStateAfterMove = false;
    bool NeedReinitAllState = false;
    platform::engine::Vector2 _targetPoint;
    float _speed = 5.0f;
    WorkerView* _workerView = nullptr;

    void Construct(IPathGraph& pathGraph);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Init() override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    // A refused task gives no feedback.
    void NotifyPathBlocked() override {}

    bool IsMoving() const { return _isMoving; }
    bool IsArrived() const { return _isArrived; }
    const platform::engine::Vector2& GetWorldTargetPoint() const { return _worldTargetPoint; }

private:
    void ToggleBlocked(bool flag);

    IPathGraph* _pathGraph = nullptr;
    platform::engine::Vector2 _worldTargetPoint;
    bool _isMoving = false;
    bool _isArrived = false;
    bool _reportedMissing = false;
    StateController* _controller = nullptr;
};

}  // namespace level
