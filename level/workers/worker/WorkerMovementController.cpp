/*
 * Moves the worker's transform toward the waypoint its path seeker names, and tells the seeker
 * when that waypoint is reached. MoveTo and Reset just pass the order to the seeker; the walking,
 * the teleports and the record of the latest and previous waypoints happen in Tick, so that record
 * changes no sooner than the next tick that is not held by a pause.
 */
#include "level/workers/worker/WorkerMovementController.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/paths/PathSeeker.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <cmath>

namespace level {

using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {
// Leaves z out, so a difference in depth cannot keep a worker from arriving.
float StepPlanarDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

WorkerMovementController::WorkerMovementController(PathSeeker& pathSeeker, platform::engine::Transform& transform,
                                                   app::GamePauseManager& gamePauseManager,
                                                   app::IGameStateSource& gameManager, WorkerFacade& workerFacade,
                                                   save::ISaveManager* saveManager, float speed, float epsilon)
    : _epsilon(epsilon),
      _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _pathSeeker(pathSeeker),
      _saveManager(saveManager),
      _speed(speed),
      _transform(transform),
      _workerFacade(workerFacade),
      _isExpired([](const WorkerSpeedMultiplier& m) { return m.timeLimited && m.time <= 0.0f; }) {}

// Groups 2, 3 and 4 give 1.25, 1.5 and 2; another group, or no active storage, gives 1.
float WorkerMovementController::LevelGroupFactor() const {
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const std::uint64_t revision = storage != nullptr ? storage->Data.Revision() : 0;
    // The storage is compared as well as the revision, because two storages may stand at the same
    // revision number.
    if (_groupKnown && storage == _groupStorage && revision == _groupRevision) return _groupFactor;
    float factor = 1.0f;
    if (storage != nullptr) {
        switch (static_cast<int>(storage->GetLevelGroup())) {
            case 2: factor = 1.25f; break;
            case 3: factor = 1.5f; break;
            case 4: factor = 2.0f; break;
            default: break;
        }
    }
    _groupStorage = storage;
    // Reading may repair the stored group, which is a change of its own.
    _groupRevision = storage != nullptr ? storage->Data.Revision() : 0;
    _groupKnown = true;
    _groupFactor = factor;
    return factor;
}

// With a base speed of 1, level group 3 and a movement multiplier of 2 this gives 1 x 1.5 x 2 = 3.
// The waypoint's own factor is not in it; Tick applies that.
float WorkerMovementController::GetSpeed() const {
    return _speed * LevelGroupFactor() * _workerFacade.GetMovementMultiplier();
}

// Clears the seeker alone: the latest, previous and teleport waypoints stay as they were.
void WorkerMovementController::Reset() { _pathSeeker.Reset(); }

void WorkerMovementController::MoveTo(platform::engine::SceneObject& target, bool inclusive) {
    _pathSeeker.SetTarget(target, inclusive);
}

void WorkerMovementController::MoveTo(const Vector3& target, bool inclusive) { _pathSeeker.SetTarget(target, inclusive); }

// Tells whether a waypoint is left, not whether the worker moves now: it stays true during a
// pause.
bool WorkerMovementController::IsMoving() const { return _pathSeeker.GetCurrentWayPoint() != nullptr; }

// From (1, 1) to a waypoint at (4, 5) the difference is (3, 4) with length 5, giving (0.6, 0.8).
// With no waypoint, or standing exactly on it, the result is zero, which also avoids dividing by
// zero.
Vector2 WorkerMovementController::GetMoveVector() const {
    WayPoint* wayPoint = _pathSeeker.GetCurrentWayPoint();
    if (wayPoint == nullptr) return Vector2(0, 0);
    Vector3 from = _transform.position();
    Vector3 to = wayPoint->transform().position();
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    float length = std::hypot(dx, dy);
    if (length <= 0.0f) return Vector2(0, 0);
    return Vector2(dx / length, dy / length);
}

// The teleport point is recorded on success only, so a failed try leaves the earlier one in place.
bool WorkerMovementController::TryTeleport(WayPoint* wayPoint) {
    if (wayPoint == nullptr || !wayPoint->TryTeleporting(_workerFacade)) return false;
    _latestTeleportPoint = wayPoint;
    return true;
}

void WorkerMovementController::Tick() {
    if (_gamePauseManager.IsPaused() && _gameManager.GetCurrentState() != save::GameState::Victory &&
        !_isBetweenSubLevel) {
        return;
    }
    WayPoint* wayPoint = _pathSeeker.GetCurrentWayPoint();
    if (wayPoint != nullptr) {
        if (wayPoint != _latestWayPoint) {
            _previousWayPoint = _latestWayPoint;
            _latestWayPoint = wayPoint;
            NoteLatestWayPointChanged();
        }
        Vector3 position = _transform.position();
        // Already at the waypoint before walking: complete it and go on to the next in the same
        // tick. The path may end here, hence the second null check below.
        if (StepPlanarDistance(position, wayPoint->transform().position()) < _epsilon) {
            _pathSeeker.CompleteWayPoint();
            wayPoint = _pathSeeker.GetCurrentWayPoint();
            TryTeleport(wayPoint);
        }
        if (wayPoint != nullptr) {
            Vector3 target = wayPoint->transform().position();
            // Read again, since a teleport just above may have moved the worker.
            position = _transform.position();
            float step = GetSpeed() * platform::engine::Time::deltaTime() * wayPoint->SpeedMultiplier;
            float distance = StepPlanarDistance(position, target);
            // At speed 2 and a frame of 0.05 s the step is 0.1: a worker at (0, 0) heading for
            // (0.3, 0.4) comes to (0.06, 0.08). When the step covers the distance it lands exactly
            // on the target, and what is left of the step is dropped, not spent on the next
            // waypoint.
            if (distance <= step || distance <= 0.0f) {
                position.x = target.x;
                position.y = target.y;
            } else {
                position.x += (target.x - position.x) / distance * step;
                position.y += (target.y - position.y) / distance * step;
            }
            _transform.SetPosition(position);
            if (StepPlanarDistance(position, target) < _epsilon) {
                // A fast worker may reach a waypoint in the frame it left the
                // one before: a teleport must see the waypoint it reached.
                if (wayPoint != _latestWayPoint) {
                    _previousWayPoint = _latestWayPoint;
                    _latestWayPoint = wayPoint;
                }
                TryTeleport(wayPoint);
                _pathSeeker.CompleteWayPoint();
            }
        }
    }
    // Time-limited multipliers.
    bool anyExpired = false;
    // Runs after the move and also without a path. A multiplier with 0.01 s left in a 0.02 s frame
    // still speeds up this tick's step, then counts as expired in the same pass.
    for (WorkerSpeedMultiplier& multiplier : _workerFacade.GetAllSpeedMultipliers()) {
        if (multiplier.timeLimited && multiplier.time > 0.0f) multiplier.time -= platform::engine::Time::deltaTime();
        if (multiplier.timeLimited && multiplier.time <= 0.0f) anyExpired = true;
    }
    // Removal waits until the loop is over, because it would change the list being walked.
    if (anyExpired) _workerFacade.RemoveSpeedMultiplier(_isExpired);
}

}  // namespace level
