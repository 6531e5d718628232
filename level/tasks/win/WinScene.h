#pragma once
// The running level as the win sequence reads it: the game manager's state
// and custom levels, the level settings, the level timer, the workers and
// their homes, the flying goal icons and the effect player. The exit target
// ("ExitTarget"), the flying goal icons and the effect player are optional:
// without them workers of custom levels stay, nothing is waited for and no
// firework plays (nor with an empty "WinEffect" template).

#include "level/tasks/win/IWinScene.h"
#include "platform/di/Inject.h"

#include <string>

namespace app {
class GameManager;
}
namespace fx {
class FXFlyingGoalManager;
class FXPlayer;
}  // namespace fx

namespace level {

class BuildingManager;
class LevelSettingsManager;
class SubLevelManager;
class TimeManager;
class WorkerManager;

class WinScene final : public IWinScene {
public:
    using Inject =
        platform::di::Inject<app::GameManager&, LevelSettingsManager&, TimeManager&, WorkerManager&, BuildingManager&,
                             SubLevelManager*, platform::di::Id<"ExitTarget", platform::engine::SceneObject*>,
                             platform::di::Id<"WinEffect", std::string>,
                             fx::FXFlyingGoalManager*, fx::FXPlayer*>;
    WinScene(app::GameManager& gameManager, LevelSettingsManager& levelSettings, TimeManager& timeManager,
             WorkerManager& workerManager, BuildingManager& buildingManager, SubLevelManager* subLevelManager,
             platform::engine::SceneObject* exitTarget, std::string winEffect,
             fx::FXFlyingGoalManager* flyingGoals, fx::FXPlayer* fxPlayer);

    save::GameState GetCurrentState() const override;
    void ChangeState(save::GameState state) override;
    std::vector<int> GetCustomLevels() const override;
    int GetCurrentLevel() const override;
    int GetHard() const override;
    int GetRestTime() const override;
    float GetFullTime() const override;
    bool IsStar() const override;
    std::vector<IWorker*> GetAllWorkersOnAllSubLevel() const override;
    std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const override;
    bool IsBetweenSubLevel(const IWorker& worker) const override;
    ESubLevelType GetCurrentSubLevel() const override;
    platform::engine::SceneObject* GetHomeObject(EWorkerType type, ESubLevelType subLevel) const override;
    platform::engine::SceneObject* GetExitTarget() const override { return _exitTarget; }
    bool IsFlyingGoalsInProgress() const override;
    std::string GetActiveSceneName() const override;
    void PlayWinEffect(const platform::engine::Vector3& position, float lifeTime) override;

private:
    app::GameManager& _gameManager;
    LevelSettingsManager& _levelSettings;
    TimeManager& _timeManager;
    WorkerManager& _workerManager;
    BuildingManager& _buildingManager;
    SubLevelManager* _subLevelManager;
    platform::engine::SceneObject* _exitTarget;
    std::string _winEffect;
    fx::FXFlyingGoalManager* _fxFlyingGoalManager;
    fx::FXPlayer* _fxPlayer;
};

}  // namespace level
