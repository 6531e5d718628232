#pragma once
// Walks one worker along its path: every frame a straight move toward the
// path seeker's current waypoint at GetSpeed (times the waypoint's own
// factor), never past it; a reached waypoint is completed and may teleport
// the worker. Also counts down the worker's time-limited speed multipliers.
// Nothing moves or counts down while the game is paused, except in Victory
// and while the worker passes between sub-levels.

#include "level/workers/worker/IAIMovementController.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "platform/di/ITickable.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/paths/PathSeeker.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Transform.h"
#include "save/ISaveManager.h"

#include <cstdint>

namespace platform::engine {
class Transform;
}
namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace level {

class PathSeeker;
class WorkerFacade;

class WorkerMovementController : public platform::di::ITickable, public IAIMovementController {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable, IAIMovementController>;
    using Inject = platform::di::Inject<PathSeeker&, platform::engine::Transform&, app::GamePauseManager&,
                                        app::IGameStateSource&, WorkerFacade&, save::ISaveManager*,
                                        platform::di::Id<"Speed", float>, platform::di::Id<"Epsilon", float>>;
    WorkerMovementController(PathSeeker& pathSeeker, platform::engine::Transform& transform,
                             app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                             WorkerFacade& workerFacade, save::ISaveManager* saveManager, float speed, float epsilon);

    void Tick() override;

    void Reset() override;
    void MoveTo(platform::engine::SceneObject& target, bool inclusive) override;
    void MoveTo(const platform::engine::Vector3& target, bool inclusive) override;
    bool IsMoving() const override;
    WayPoint* GetLatestWayPoint() const override { return _latestWayPoint; }
    WayPoint* GetPreviousWayPoint() const override { return _previousWayPoint; }
    platform::engine::Vector2 GetMoveVector() const override;
    void SetBetweenSubLevel(bool value) override { _isBetweenSubLevel = value; }
    bool IsBetweenSubLevel() const override { return _isBetweenSubLevel; }

    // Base speed x level-group factor x the worker's movement multiplier.
    // The level group's factor is kept while the profile stands unchanged
    // (the worker choice asks every worker's speed for every open task each
    // frame); any write to the profile has it read again at the next call.
    float GetSpeed() const;
    WayPoint* GetLatestTeleportWayPoint() const { return _latestTeleportPoint; }
    float GetEpsilon() const { return _epsilon; }

private:
    bool TryTeleport(WayPoint* wayPoint);
    float LevelGroupFactor() const;

    float _epsilon;
    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;
    PathSeeker& _pathSeeker;
    save::ISaveManager* _saveManager;
    float _speed;
    platform::engine::Transform& _transform;
    WayPoint* _latestWayPoint = nullptr;
    WayPoint* _previousWayPoint = nullptr;
    WayPoint* _latestTeleportPoint = nullptr;
    bool _isBetweenSubLevel = false;
    WorkerFacade& _workerFacade;
    const WorkerSpeedMultiplierPredicate _isExpired;
    mutable const save::ISaveStorage* _groupStorage = nullptr;
    mutable std::uint64_t _groupRevision = 0;
    mutable bool _groupKnown = false;
    mutable float _groupFactor = 1.0f;
};

}  // namespace level
