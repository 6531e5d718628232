/*
 * Answers the win sequence's questions by asking the level's managers anew on each call, so no
 * level value is cached here and a later call can give a different answer. ChangeState and
 * PlayWinEffect are the two calls that act on the level; the other methods are const. Managers
 * given by reference are used without a test, while those given by pointer may be null and are
 * tested where they are used, each with its own fallback.
 */
#include "level/tasks/win/WinScene.h"

#include "app/flow/GameManager.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IAIMovementController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

namespace level {

// Nothing here is owned except the effect string, so the managers and the exit target must outlive
// this object.
WinScene::WinScene(app::GameManager& gameManager, LevelSettingsManager& levelSettings, TimeManager& timeManager,
                   WorkerManager& workerManager, BuildingManager& buildingManager, SubLevelManager* subLevelManager,
                   platform::engine::SceneObject* exitTarget, std::string winEffect,
                   fx::FXFlyingGoalManager* flyingGoals, fx::FXPlayer* fxPlayer)
    : _gameManager(gameManager),
      _levelSettings(levelSettings),
      _timeManager(timeManager),
      _workerManager(workerManager),
      _buildingManager(buildingManager),
      _subLevelManager(subLevelManager),
      _exitTarget(exitTarget),
      _winEffect(std::move(winEffect)),
      _fxFlyingGoalManager(flyingGoals),
      _fxPlayer(fxPlayer) {}

save::GameState WinScene::GetCurrentState() const { return _gameManager.GetCurrentState(); }

void WinScene::ChangeState(save::GameState state) { _gameManager.ChangeState(state); }

// The caller gets a list of its own, which later changes to the settings do not reach.
std::vector<int> WinScene::GetCustomLevels() const { return _gameManager.GetGameSettings().CustomLevels; }

int WinScene::GetCurrentLevel() const { return _levelSettings.GetCurrentLevel(); }

int WinScene::GetHard() const { return _levelSettings.GetLevelSettings().Hard; }

int WinScene::GetRestTime() const { return _timeManager.GetRestTime(); }

float WinScene::GetFullTime() const { return _timeManager.GetFullTime(); }

bool WinScene::IsStar() const { return _timeManager.IsStar(); }

std::vector<IWorker*> WinScene::GetAllWorkersOnAllSubLevel() const { return _workerManager.GetAllWorkersOnAllSubLevel(); }

std::vector<IWorker*> WinScene::GetAllWorkers(ESubLevelType subLevel) const { return _workerManager.GetAllWorkers(subLevel); }

bool WinScene::IsBetweenSubLevel(const IWorker& worker) const {
    // Only the common worker walks between floors.
    auto* facade = dynamic_cast<WorkerFacade*>(const_cast<IWorker*>(&worker));
    // The cast gives null for other kinds of worker, which then count as not between floors. The
    // null test must stay first, as the right side dereferences the facade.
    return facade != nullptr && facade->GetMovementController().IsBetweenSubLevel();
}

ESubLevelType WinScene::GetCurrentSubLevel() const {
    // Without a sub-level manager the answer is Main, so the result can still be passed to
    // GetAllWorkers or GetHomeObject.
    return _subLevelManager != nullptr ? _subLevelManager->GetSubLevelType() : ESubLevelType::Main;
}

platform::engine::SceneObject* WinScene::GetHomeObject(EWorkerType type, ESubLevelType subLevel) const {
    IWorkerProviderBuilding* home = _buildingManager.GetBuildingForWorkerType(type, subLevel);
    // The lookup may find no home, so the pointer is tested before its object's address is taken.
    return home != nullptr ? &home->GetGameObject() : nullptr;
}

bool WinScene::IsFlyingGoalsInProgress() const {
    return _fxFlyingGoalManager != nullptr && _fxFlyingGoalManager->IsInProgress();
}

std::string WinScene::GetActiveSceneName() const { return platform::engine::Scenes::GetActiveScene().name(); }

void WinScene::PlayWinEffect(const platform::engine::Vector3& position, float lifeTime) {
    if (_fxPlayer == nullptr) return;
    _fxPlayer->Play(_winEffect, position, lifeTime);
}

}  // namespace level
