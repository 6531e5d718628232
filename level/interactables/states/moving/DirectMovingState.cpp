/*
 * Each Tick moves the controller's object one step toward a world point fixed on entry. _isMoving
 * and _isArrived split the ticks into waiting, travelling and resting. ToggleBlocked attaches the
 * controller's object to the listed waypoints or detaches it, and runs at each change between
 * these phases. Init must come first, since without a controller neither the movement nor the
 * blocking does anything.
 */
#include "level/interactables/states/moving/DirectMovingState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/moving/MoveStep.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/WorkerView.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"

#include <string>

namespace level {

using platform::engine::Vector2;
using platform::engine::Vector3;

void DirectMovingState::Construct(IPathGraph& pathGraph) { _pathGraph = &pathGraph; }

void DirectMovingState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_blockWayPointWhileMoving", _blockWayPointWhileMoving);
    fields.Field("MoveOnEnter", MoveOnEnter);
    fields.Field("ToNextStateAfterMove", ToNextStateAfterMove);
    fields.Field("NeedReinitAllState", NeedReinitAllState);
    fields.Field("_targetPoint", _targetPoint);
    fields.Field("_speed", _speed);
    fields.Field("_workerView", _workerView);
}

void DirectMovingState::Init() {
    BaseState::Init();
    _controller = dynamic_cast<StateController*>(&_stateController.Get());
    // The loop runs to its end, so the first Init that finds gaps logs each missing index; later
    // ones stay silent.
    if (!_reportedMissing) {
        for (std::size_t i = 0; i < _blockWayPointWhileMoving.size(); ++i) {
            if (_blockWayPointWhileMoving[i] != nullptr) continue;
            _reportedMissing = true;
            core::LogSystem::Error("[DirectMovingState] _blockWayPointWhileMoving[" + std::to_string(i) + "] is missing: " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
        }
    }
}

void DirectMovingState::Enter() {
    BaseState::Enter();
    _worldTargetPoint = WorldTargetPoint(transform(), _targetPoint);
    if (_workerView != nullptr) _workerView->SetDirection(eDirection::Bottom);
    _isArrived = false;
    _isMoving = MoveOnEnter;
    if (_isMoving) ToggleBlocked(true);
}

void DirectMovingState::Exit() {
    // Detaching first covers a state that is left while waiting or travelling.
    ToggleBlocked(false);
    BaseState::Exit();
}

void DirectMovingState::ToggleBlocked(bool flag) {
    if (_pathGraph == nullptr || _controller == nullptr) return;
    // The graph ignores a toggle that changes nothing, so a blocked waypoint costs no signal.
    for (WayPoint* point : _blockWayPointWhileMoving) {
        if (point != nullptr) _pathGraph->ToggleGameObjectAttachment(point, &_controller->gameObject(), flag);
    }
}

void DirectMovingState::Tick() {
    BaseState::Tick();
    if (_isArrived || _controller == nullptr) return;
    if (!_isMoving) {
        // The waypoints are blocked even if the path isn't available yet, and the first step comes
        // on the next tick at the earliest.
        _isMoving = IsPathAvailable();
        ToggleBlocked(true);
        return;
    }
    auto& moving = _controller->transform();
    const Vector3 target{_worldTargetPoint.x, _worldTargetPoint.y, 0.0f};
    // At speed 5 and a frame of 0.02 s a step is 0.1 long, so from 0.05 away StepTowards lands on
    // the target and the following tick takes the arrival branch.
    if (Vector2::Distance({moving.position().x, moving.position().y}, _worldTargetPoint) > 0.01f) {
        if (_workerView != nullptr) {
            const Vector3 direction = PlanarDirection(moving.position(), target);
            _workerView->SetDirection(DirectionOf(direction.x, direction.y));
        }
        moving.SetPosition(StepTowards(moving.position(), target, _speed, platform::engine::Time::deltaTime()));
        return;
    }
    _isMoving = false;
    _isArrived = true;
    // The flags are settled and the waypoints freed before NextState, which may leave this state.
    ToggleBlocked(false);
    if (!ToNextStateAfterMove) return;
    if (NeedReinitAllState) {
        // Every state of the controller is initialised again, this one included, before the
        // advance.
        for (IState* state : _controller->States) {
            if (state != nullptr) state->Init();
        }
    }
    _controller->NextState();
}

}  // namespace level
