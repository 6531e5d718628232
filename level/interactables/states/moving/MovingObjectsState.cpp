/*
 * Runs one Move per tick, in play or in pause ticks, toward a world point fixed on entry. Move
 * first waits for the path, then steps either the state's own object or the live handles in
 * _objects, and calls Finish once the deciding object is within kArrivalDistance. The pause signal
 * reaches Move through _isPaused, which stops both the waiting and the stepping.
 */
#include "level/interactables/states/moving/MovingObjectsState.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/moving/MoveStep.h"
#include "level/workers/view/WorkerView.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace level {

using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {

constexpr float kArrivalDistance = 0.01f;

float PlanarDistance(const Vector3& position, const Vector2& target) {
    return Vector2::Distance({position.x, position.y}, target);
}

}  // namespace

void MovingObjectsState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("MoveOnEnter", MoveOnEnter);
    fields.Field("ToNextStateAfterMove", ToNextStateAfterMove);
    fields.Field("_targetPoint", _targetPoint);
    fields.Field("_speed", _speed);
    fields.Field("_workerView", _workerView);
    fields.Field("ObjectsToMove", ObjectsToMove);
}

void MovingObjectsState::Enter() {
    BaseState::Enter();
    _worldTargetPoint = WorldTargetPoint(transform(), _targetPoint);
    if (_workerView != nullptr) _workerView->SetDirection(eDirection::Bottom);
    _isMoving = MoveOnEnter;
    // Rebuilt on every entry, so handles from an earlier visit don't pile up. Missing entries are
    // logged with their index and left out.
    _objects.clear();
    for (std::size_t i = 0; i < ObjectsToMove.size(); ++i) {
        if (ObjectsToMove[i] == nullptr) {
            core::LogSystem::Error("[MovingObjectsState] ObjectsToMove[" + std::to_string(i) + "] is missing: " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
            continue;
        }
        _objects.emplace_back(ObjectsToMove[i]);
    }
    // Subscribes once and stays subscribed after the state is left, until OnDestroy, so _isPaused
    // is already current on a later entry.
    if (!_subscribed && _signalBus != nullptr && _signalBus->IsDeclared<app::GamePauseChangedSignal>()) {
        _signalBus->Subscribe<app::GamePauseChangedSignal>(this, &MovingObjectsState::OnGamePauseChanged);
        _subscribed = true;
    }
}

void MovingObjectsState::OnDestroy() {
    if (_subscribed && _signalBus != nullptr) {
        _signalBus->TryUnsubscribe<app::GamePauseChangedSignal>(this, &MovingObjectsState::OnGamePauseChanged);
    }
    _subscribed = false;
    BaseState::OnDestroy();
}

void MovingObjectsState::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) { _isPaused = signal.Flag; }

void MovingObjectsState::Tick() {
    BaseState::Tick();
    Move();
}

void MovingObjectsState::PauseTick() {
    BaseState::PauseTick();
    Move();
}

void MovingObjectsState::Move() {
    if (_isPaused) return;
    if (!_isMoving) {
        _isMoving = IsPathAvailable();
        return;
    }
    const Vector3 target{_worldTargetPoint.x, _worldTargetPoint.y, 0.0f};
    const float dt = platform::engine::Time::deltaTime();
    // Tests the designer's list, not _objects: a list with only missing entries must not fall back
    // to moving the state's own object.
    if (ObjectsToMove.empty()) {
        auto& own = transform();
        if (PlanarDistance(own.position(), _worldTargetPoint) >= kArrivalDistance) {
            FaceTarget();
            own.SetPosition(StepTowards(own.position(), target, _speed, dt));
        } else {
            Finish();
        }
        return;
    }
    // A list whose entries are all missing has nothing to wait for.
    platform::engine::SceneObject* first = _objects.empty() ? nullptr : _objects.front().Get();
    // The first live entry decides for the whole list. If it is destroyed on the way, its handle
    // gives null and the move finishes at once.
    if (first == nullptr || PlanarDistance(first->transform().position(), _worldTargetPoint) < kArrivalDistance) {
        Finish();
        return;
    }
    FaceTarget();
    for (auto& handle : _objects) {
        platform::engine::SceneObject* object = handle.Get();
        if (object == nullptr) continue;
        auto& moved = object->transform();
        // Objects that reach the target before the first one stay put while the rest catch up.
        if (PlanarDistance(moved.position(), _worldTargetPoint) >= kArrivalDistance) {
            moved.SetPosition(StepTowards(moved.position(), target, _speed, dt));
        }
    }
}

void MovingObjectsState::Finish() {
    // Cleared before NextState, which may leave or re-enter this state.
    _isMoving = false;
    if (ToNextStateAfterMove) _stateController->NextState();
}

void MovingObjectsState::FaceTarget() {
    if (_workerView == nullptr) return;
    // The facing is measured from GetPosition(), not from the listed objects. A zero direction,
    // when that point is on the target, gives BottomRight.
    const Vector3 direction = PlanarDirection(GetPosition(), {_worldTargetPoint.x, _worldTargetPoint.y, 0.0f});
    _workerView->SetDirection(DirectionOf(direction.x, direction.y));
}

}  // namespace level
