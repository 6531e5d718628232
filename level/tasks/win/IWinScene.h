#pragma once
// What the win sequence reads of and asks from the running level beyond its
// signals, windows, profile, economy and completion record: game state,
// level data, timer readings, workers, goal icons and the firework effect.

#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/transform/Vector3.h"
#include "save/enums/GameState.h"

#include <string>
#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace level {

class IWinScene {
public:
    virtual ~IWinScene() = default;

    virtual save::GameState GetCurrentState() const = 0;
    virtual void ChangeState(save::GameState state) = 0;
    // The current level group's custom levels, whose workers leave by the exit.
    virtual std::vector<int> GetCustomLevels() const = 0;

    virtual int GetCurrentLevel() const = 0;
    virtual int GetHard() const = 0;

    virtual int GetRestTime() const = 0;
    virtual float GetFullTime() const = 0;
    virtual bool IsStar() const = 0;

    virtual std::vector<IWorker*> GetAllWorkersOnAllSubLevel() const = 0;
    virtual std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const = 0;
    virtual bool IsBetweenSubLevel(const IWorker& worker) const = 0;
    virtual ESubLevelType GetCurrentSubLevel() const = 0;
    // The home building's object for the worker type on the sub-level, or nullptr.
    virtual platform::engine::SceneObject* GetHomeObject(EWorkerType type, ESubLevelType subLevel) const = 0;
    virtual platform::engine::SceneObject* GetExitTarget() const = 0;

    virtual bool IsFlyingGoalsInProgress() const = 0;
    virtual std::string GetActiveSceneName() const = 0;
    virtual void PlayWinEffect(const platform::engine::Vector3& position, float lifeTime) = 0;
};

}  // namespace level
