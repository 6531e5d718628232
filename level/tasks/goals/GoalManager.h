#pragma once
// Owns the goals of the level being played.
//
// Protocol:
// - Initialize builds the goals when the level settings are already there,
//   then subscribes; a LevelSettingsInitializedSignal builds them otherwise.
//   Goals are built once per manager: a further announcement of the settings
//   (a reload) adds nothing. Dispose unsubscribes and disposes the goals.
// - Completion is found only on a goal's progress report. A goal leaves the
//   open list once; a goal that completes again after that (a count goal
//   whose stock dipped) is not reported again, so AllGoalsCompletedSignal
//   fires at most once.
// - A definition that cannot be read (GoalDefinitionReader; where
//   ILevelResourceSources is bound, a count goal for a resource nothing of
//   the level gives is one), or a list with
//   none at all, is a broken level: each fault, naming the settings file and
//   the goal line, is fired as LevelLoadFailedSignal where someone listens
//   (the level loading goes back to the menu), else logged, so the level is
//   not opened winnable with goals ignored, or not at all. The readable
//   goals are still built.
// - Citizens walking home: once as many are walking as events are missing in
//   all open goals (in Gameplay), the level timer stops.

#include "app/flow/IGameStateSource.h"
#include "level/tasks/goals/GoalDefinitionReader.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/goals/ILevelResourceSources.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "level/tasks/highlight/GoalAudioHandler.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/ISaveManager.h"

#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class GoalCount;
struct LevelSettingsInitializedSignal;

class GoalManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<platform::signals::SignalBus&, LevelSettingsManager&, GoalCountFactory&,
                             GoalEventFactory&, GoalTaskFactory&, InteractableManager*, save::ISaveManager*,
                             app::IGameStateSource*, online::IRemoteSettingsManager*, meta::IEconomicSystem*,
                             GoalAudioHandler*, ILevelResourceSources*>;
    GoalManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager,
                GoalCountFactory& goalCountFactory, GoalEventFactory& goalEventFactory,
                GoalTaskFactory& goalTaskFactory, InteractableManager* interactableManager,
                save::ISaveManager* saveManager, app::IGameStateSource* gameManager,
                online::IRemoteSettingsManager* remoteSettingsManager, meta::IEconomicSystem* economicSystem,
                GoalAudioHandler* audioHandler = nullptr, ILevelResourceSources* resourceSources = nullptr);
    ~GoalManager() override;

    void Initialize() override;
    void Dispose() override;

    const std::vector<IGoal*>& CurrentGoals() const { return _currentGoals; }
    std::vector<IGoal*> GetCurrentGoals() const { return _currentGoals; }
    const std::vector<IGoal*>& GetAllGoals() const { return _allGoals; }
    // Takes ownership; the goal is disposed with the manager.
    void RegisterGoal(std::unique_ptr<IGoal> goal);
    bool RemoveTargetFromGoals(IGoalTarget* target);
    int GetPredictedCoinReward() const;
    void HighlighterGoal();

private:
    void BuildGoals();
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    void OnGoalProgressUpdated(const GoalProgressUpdatedPtr& signal);
    void OnWorkerMovingToHome(const WorkerMovingToHomeSignal& signal);
    void OnWorkerMovedToHome(const WorkerMovedToHomeSignal& signal);
    GoalTargets FindTargets(const std::vector<std::string>& tags) const;
    int ProvidedOnMap(EResourceType resourceType) const;
    void CountFromMap();

    std::vector<IGoal*> _allGoals;
    std::vector<IGoal*> _currentGoals;
    std::vector<WeakTarget<IWorker>> _runningWorkers;
    GoalCountFactory& _goalCountFactory;
    GoalEventFactory& _goalEventFactory;
    GoalTaskFactory& _goalTaskFactory;
    InteractableManager* _interactableManager;
    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource* _gameManager;
    save::ISaveManager* _saveManager;
    LevelSettingsManager& _levelSettingsManager;
    meta::IEconomicSystem* _economicSystem;
    online::IRemoteSettingsManager* _remoteSettingsManager;
    GoalAudioHandler* _audioHandler;
    ILevelResourceSources* _resourceSources;
    std::vector<std::unique_ptr<IGoal>> _ownedGoals;
    bool _built = false;
    // Count goals written without a count: they ask for what the map gives,
    // known only once the load has registered the map's objects.
    std::vector<GoalCount*> _countedFromMap;
    platform::signals::SubscriptionToken _gameStateChanged;
    bool _subscribed = false;
};

}  // namespace level
