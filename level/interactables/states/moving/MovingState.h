#pragma once
// Walks a whole interactable along the waypoint graph, one leg at a time.
//
// Protocol: its MovingStateController owns the stops. Entering calls the
// controller's NextWaypoint, which starts a leg with GoToPoint; each tick
// (in play only) walks the path seeker's waypoints at Speed and, once the
// seeker has none left, reports CompleteMoving with the last waypoint taken
// to the movement provider; the controller answers with CompleteMoving on
// this state (which resets the seeker) and moves on. While the way to the
// leg's stop is not clear it waits facing Bottom. Its animators stand still
// while the game is paused.

#include "level/interactables/kinds/movers/IMovementProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/workers/paths/PathSeeker.h"
#include "level/workers/view/WorkerView.h"

#include <memory>
#include <vector>

namespace app {
struct GamePauseChangedSignal;
}
namespace platform::engine {
class Animator;
class Transform;
}  // namespace platform::engine

namespace level {

class MovingStateController;

class MovingState : public BaseState, public IMovementProvider {
public:
    using InjectBase = BaseState;

    float _epsilon = 0.01f;
    // Designer: world units per second.
    float Speed = 1.0f;
    // Designer or container; empty: the view on the state object itself.
    WorkerView* _workerView = nullptr;

    // Without a bound movement provider the controller on the parent object
    // stands in for it (interactables composed by the plain installer).
    void Construct(IPathGraph& pathGraph, IMovementProvider* movementProvider, WorkerView* workerView);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Tick() override;
    bool IsShowingHint() override { return false; }
    bool IsShowingOutline() override { return false; }

    void GoToPoint(WayPoint* wayPoint) override;
    void CompleteMoving(WayPoint* wayPoint) override;
    void Dispose();

    WayPoint* GetTargetWayPoint() const { return _targetWayPoint; }
    WayPoint* GetLatestWayPoint() const { return _latestWayPoint; }
    const PathSeeker* GetPathSeeker() const { return _pathSeeker.get(); }

protected:
    void OnDestroy() override;

private:
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);
    void OnPathChanged() { _clearKnown = false; }
    void Face(const platform::engine::Vector3& direction);
    // Whether the way from `from` to the leg's stop is clear; the answer is
    // kept until the graph's attachments change (PathChangedSignal), since a
    // graph query after a move re-reads every waypoint's position.
    bool IsWayClear(WayPoint* from);

    std::vector<platform::engine::Animator*> _animations;
    WayPoint* _latestWayPoint = nullptr;
    IMovementProvider* _movementProvider = nullptr;
    MovingStateController* _movingStateController = nullptr;
    IPathGraph* _pathGraph = nullptr;
    std::unique_ptr<PathSeeker> _pathSeeker;
    platform::engine::Transform* _transform = nullptr;
    WayPoint* _targetWayPoint = nullptr;
    bool _subscribed = false;
    bool _pathSubscribed = false;
    bool _reportedNoProvider = false;
    WayPoint* _clearFrom = nullptr;
    WayPoint* _clearTo = nullptr;
    bool _clear = false;
    bool _clearKnown = false;
};

}  // namespace level
