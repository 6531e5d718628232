/*
 * Moves an interactable through the waypoint list held by a path seeker and turns its view towards
 * the next waypoint. Construct picks the movement provider and the transform to move, and creates
 * the seeker; until then GoToPoint, CompleteMoving and Tick do nothing of their own. GoToPoint
 * hands the seeker a stop, and Tick consumes its waypoints as the object reaches them. The
 * clearance answer is cached per pair of waypoint and stop, and OnPathChanged drops it. Both
 * signal subscriptions are guarded by flags, which Dispose clears.
 */
#include "level/interactables/states/moving/MovingState.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/kinds/movers/MovingStateController.h"
#include "level/interactables/states/moving/MoveStep.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/WorkerView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace level {

using platform::engine::Vector3;

void MovingState::Construct(IPathGraph& pathGraph, IMovementProvider* movementProvider, WorkerView* workerView) {
    _pathGraph = &pathGraph;
    platform::engine::Transform* parent = transform().parent();
    if (parent != nullptr) _movingStateController = parent->gameObject().GetComponent<MovingStateController>();
    _movementProvider = movementProvider != nullptr ? movementProvider : _movingStateController;
    // The provider is the interactable's own component: its object is what moves.
    if (auto* component = dynamic_cast<platform::engine::Component*>(_movementProvider)) {
        _transform = &component->transform();
    } else {
        _transform = parent != nullptr ? parent : &transform();
    }
    _pathSeeker = std::make_unique<PathSeeker>(pathGraph, *_transform);
    // A view set as a field wins over the injected one, and the component on this object is the
    // last resort. Face and Tick accept having none.
    if (_workerView == nullptr) _workerView = workerView;
    if (_workerView == nullptr) _workerView = GetComponent<WorkerView>();
    _animations = GetComponentsInChildren<platform::engine::Animator>(true);
    // The flag keeps a second Construct from subscribing twice, and Dispose removes only what was
    // really subscribed. A bus that does not declare the signal leaves the flag false.
    if (!_subscribed && _signalBus != nullptr && _signalBus->IsDeclared<app::GamePauseChangedSignal>()) {
        _signalBus->Subscribe<app::GamePauseChangedSignal>(this, &MovingState::OnGamePauseChanged);
        _subscribed = true;
    }
    if (!_pathSubscribed && _signalBus != nullptr && _signalBus->IsDeclared<PathChangedSignal>()) {
        _signalBus->Subscribe<PathChangedSignal>(this, &MovingState::OnPathChanged);
        _pathSubscribed = true;
    }
}

void MovingState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_epsilon", _epsilon);
    fields.Field("Speed", Speed);
    fields.Field("_workerView", _workerView);
}

// Can run more than once: with both flags cleared, a later call unsubscribes nothing. Afterwards
// IsWayClear no longer uses its cache, because it also tests _pathSubscribed.
void MovingState::Dispose() {
    if (_signalBus != nullptr) {
        if (_subscribed) _signalBus->TryUnsubscribe<app::GamePauseChangedSignal>(this, &MovingState::OnGamePauseChanged);
        if (_pathSubscribed) _signalBus->TryUnsubscribe<PathChangedSignal>(this, &MovingState::OnPathChanged);
    }
    _subscribed = false;
    _pathSubscribed = false;
}

void MovingState::OnDestroy() {
    Dispose();
    BaseState::OnDestroy();
}

void MovingState::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    // Resuming sets speed 1, not the speed an animator had before the pause. Only the animators
    // gathered in Construct are reached.
    for (auto* animator : _animations) animator->SetSpeed(signal.Flag ? 0.0f : 1.0f);
}

void MovingState::Enter() {
    // No base entry: a walker has no idle loop, sound or path attachment of its own.
    if (_movingStateController != nullptr) {
        _movingStateController->NextWaypoint();
    } else {
        core::LogSystem::Error("[MovingState] no MovingStateController on the parent of " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    }
}

void MovingState::GoToPoint(WayPoint* wayPoint) {
    if (_pathSeeker == nullptr) return;
    if (wayPoint == nullptr) {
        core::LogSystem::Error("[MovingState] a leg without a stop: " + core::GameObjectExtensions::GetScenePath(gameObject()));
    } else {
        _pathSeeker->SetTarget(wayPoint->transform().position(), true);
    }
    // A null stop is stored too. IsWayClear then gets index -1 for it and answers false, so the
    // object waits instead of walking on towards the seeker's earlier target.
    _targetWayPoint = wayPoint;
}

void MovingState::CompleteMoving(WayPoint* wayPoint) {
    (void)wayPoint;
    // Only the seeker is emptied; the target and latest waypoints stay readable through their
    // getters until the next leg replaces them.
    if (_pathSeeker != nullptr) _pathSeeker->Reset();
}

void MovingState::Face(const Vector3& direction) {
    if (_workerView != nullptr) _workerView->SetDirection(DirectionOf(direction.x, direction.y));
}

bool MovingState::IsWayClear(WayPoint* from) {
    // Without the change signal nothing says when to ask again: ask every time.
    if (_clearKnown && _pathSubscribed && from == _clearFrom && _targetWayPoint == _clearTo) return _clear;
    const int fromIndex = _pathGraph->GetWayPointIndex(from);
    const int toIndex = _targetWayPoint != nullptr ? _pathGraph->GetWayPointIndex(_targetWayPoint) : -1;
    // A negative index means the graph does not know the waypoint, and IsPathOk is then not
    // called. With from at 3 and no stop, toIndex is -1 and the cached answer is false.
    _clear = fromIndex >= 0 && toIndex >= 0 && _pathGraph->IsPathOk(fromIndex, toIndex);
    _clearFrom = from;
    _clearTo = _targetWayPoint;
    _clearKnown = true;
    return _clear;
}

void MovingState::Tick() {
    BaseState::Tick();
    if (_pathSeeker == nullptr) return;
    WayPoint* current = _pathSeeker->GetCurrentWayPoint();
    // This repeats on each tick until a new leg gives the seeker a waypoint, so the provider must
    // cope with repeated reports. The missing-provider error is logged just once.
    if (current == nullptr) {
        if (_movementProvider != nullptr) {
            _movementProvider->CompleteMoving(_latestWayPoint);
        } else if (!_reportedNoProvider) {
            _reportedNoProvider = true;
            core::LogSystem::Error("[MovingState] no movement provider for " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
        }
        return;
    }
    if (!IsWayClear(current)) {
        if (_workerView != nullptr) _workerView->SetDirection(eDirection::Bottom);
        return;
    }
    _latestWayPoint = current;
    auto& moving = *_transform;
    // Drops a waypoint the object already stands on, so this tick's step goes to the following
    // one. With the default _epsilon, 0.009 units away counts as reached and 0.01 does not. The
    // waypoint has to be read again, as the last one leaves null.
    if (Vector3::Distance2D(moving.position(), current->transform().position()) < _epsilon) {
        _pathSeeker->CompleteWayPoint();
        current = _pathSeeker->GetCurrentWayPoint();
    }
    if (current != nullptr) {
        const Vector3 target = current->transform().position();
        moving.SetPosition(StepTowards(moving.position(), target, Speed, platform::engine::Time::deltaTime()));
        // Arrival is tested again after the step, so Face below already looks at the next
        // waypoint. When this was the last one, the provider hears of it on the next tick.
        if (Vector3::Distance2D(moving.position(), target) < _epsilon) _pathSeeker->CompleteWayPoint();
    }
    WayPoint* next = _pathSeeker->GetCurrentWayPoint();
    Face(next != nullptr ? PlanarDirection(moving.position(), next->transform().position()) : Vector3{});
}

}  // namespace level
