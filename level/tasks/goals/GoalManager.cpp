/*
 * Turns the level's goal definitions into goals and follows them until none is open. BuildGoals
 * reads the definitions, creates each goal through the factory of its kind and hands it to
 * RegisterGoal, which stores it and announces it. Progress signals then reach
 * OnGoalProgressUpdated, which shrinks _currentGoals and announces the win once that list is
 * empty. The raw pointers in _currentGoals, _allGoals and _countedFromMap point into _ownedGoals,
 * which is never shrunk here, so they stay valid as long as the manager lives.
 */
#include "level/tasks/goals/GoalManager.h"

#include "app/flow/GameSignals.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "level/tasks/goals/GoalCount.h"
#include "core/logging/LogSystem.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/workers/worker/IWorker.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <functional>

namespace level {

GoalManager::GoalManager(platform::signals::SignalBus& signalBus, LevelSettingsManager& levelSettingsManager,
                         GoalCountFactory& goalCountFactory, GoalEventFactory& goalEventFactory,
                         GoalTaskFactory& goalTaskFactory, InteractableManager* interactableManager,
                         save::ISaveManager* saveManager, app::IGameStateSource* gameManager,
                         online::IRemoteSettingsManager* remoteSettingsManager, meta::IEconomicSystem* economicSystem,
                         GoalAudioHandler* audioHandler, ILevelResourceSources* resourceSources)
    : _goalCountFactory(goalCountFactory),
      _goalEventFactory(goalEventFactory),
      _goalTaskFactory(goalTaskFactory),
      _interactableManager(interactableManager),
      _signalBus(signalBus),
      _gameManager(gameManager),
      _saveManager(saveManager),
      _levelSettingsManager(levelSettingsManager),
      _economicSystem(economicSystem),
      _remoteSettingsManager(remoteSettingsManager),
      _audioHandler(audioHandler),
      _resourceSources(resourceSources) {}

GoalManager::~GoalManager() = default;

void GoalManager::Initialize() {
    // Settings that were ready before this call may have been announced already, so they are built
    // here instead of waiting for the signal. If the signal still comes, _built turns it into a
    // no-op.
    if (_levelSettingsManager.IsInitialized()) BuildGoals();
    _signalBus.Subscribe<LevelSettingsInitializedSignal>(this, &GoalManager::OnLevelSettingsInitialized);
    _signalBus.Subscribe<GoalProgressUpdatedPtr>(this, &GoalManager::OnGoalProgressUpdated);
    _signalBus.Subscribe<HighlightGoalsSignal>(this, &GoalManager::HighlighterGoal);
    _signalBus.Subscribe<WorkerMovingToHomeSignal>(this, &GoalManager::OnWorkerMovingToHome);
    _signalBus.Subscribe<WorkerMovedToHomeSignal>(this, &GoalManager::OnWorkerMovedToHome);
    _subscribed = true;
}

void GoalManager::Dispose() {
    // Ends the wait for the load first, so no state change can start a recount on goals that are
    // being disposed.
    _gameStateChanged.Reset();
    _countedFromMap.clear();
    // Without a completed Initialize there is nothing to unsubscribe, and a second Dispose skips
    // this part too.
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<LevelSettingsInitializedSignal>(this, &GoalManager::OnLevelSettingsInitialized);
        _signalBus.TryUnsubscribe<GoalProgressUpdatedPtr>(this, &GoalManager::OnGoalProgressUpdated);
        _signalBus.TryUnsubscribe<HighlightGoalsSignal>(this, &GoalManager::HighlighterGoal);
        _signalBus.TryUnsubscribe<WorkerMovingToHomeSignal>(this, &GoalManager::OnWorkerMovingToHome);
        _signalBus.TryUnsubscribe<WorkerMovedToHomeSignal>(this, &GoalManager::OnWorkerMovedToHome);
    }
    // The goals are disposed but stay owned, so pointers handed out through the goal lists do not
    // dangle until the manager itself is destroyed.
    for (auto& goal : _ownedGoals) {
        if (auto* disposable = dynamic_cast<platform::di::IDisposable*>(goal.get())) disposable->Dispose();
    }
}

void GoalManager::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal&) { BuildGoals(); }

void GoalManager::BuildGoals() {
    // A reload of the settings during the level must not add the goals twice.
    if (_built) return;
    _built = true;
    const LevelSettings& settings = _levelSettingsManager.GetLevelSettings();
    save::ISaveStorage* profile = _saveManager ? _saveManager->GetActiveStorage() : nullptr;
    const save::ELevelType levelType = profile ? profile->GetTypeLevel() : save::ELevelType::Current;
    const int level = _levelSettingsManager.GetCurrentLevel();
    // The remote settings get the level's own list as an argument and their answer is used in its
    // place; without them the level's list is taken as it is.
    const std::vector<std::string> definitions =
        _remoteSettingsManager ? _remoteSettingsManager->GetLevelGoals(level, settings.GoalDefinitions, levelType)
                               : settings.GoalDefinitions;
    std::vector<std::string> faults;
    // Stays an empty function when no resource sources are bound, which the reader gets as "no
    // check possible". The lambda copies the pointer, so it does not depend on this manager.
    std::function<bool(EResourceType)> given;
    if (_resourceSources != nullptr) {
        given = [sources = _resourceSources](EResourceType type) { return sources->IsGivenOnLevel(type); };
    }
    const std::vector<GoalDefinition> read = GoalDefinitionReader::Read(definitions, level, &faults, given);
    // No goal could ever complete: the level must not open unwinnable.
    if (definitions.empty()) faults.push_back("it defines no goal");
    if (!faults.empty()) {
        // Each fault once, naming the file to mend: the level loading turns
        // them into its refusal; without anyone to hear them they are logged.
        const std::string& file = _levelSettingsManager.GetLevelSettingsFile();
        // With no file name, level 7 and an empty list, the reason reads "the record of level 7:
        // it defines no goal".
        const std::string source = file.empty() ? "the record of level " + std::to_string(level) : file;
        for (const std::string& fault : faults) {
            const std::string reason = source + ": " + fault;
            if (_signalBus.ListenerCount<app::LevelLoadFailedSignal>() > 0) {
                _signalBus.Fire(app::LevelLoadFailedSignal{reason});
            } else {
                core::LogSystem::Error("[GoalManager] Level " + std::to_string(level) + ": " + reason +
                                       "; the level cannot be played.");
            }
        }
    }
    // Runs even after faults were reported: whatever could be read still becomes a goal.
    for (const GoalDefinition& definition : read) {
        GoalTargets targets = FindTargets(definition.TargetTags);
        switch (definition.Kind) {
            case GoalDefinition::EKind::Event:
                // An event goal written without a count gets 0; unlike a count goal it has no map
                // total to fall back on.
                RegisterGoal(_goalEventFactory.Create(definition.Event, definition.Icon, definition.Count.value_or(0),
                                                      definition.Multiplier, std::move(targets), definition.Hidden));
                break;
            case GoalDefinition::EKind::Count: {
                // A written count wins, even 0. Otherwise the map is asked now, and during loading
                // that answer may be too low, which is why the goal is noted below for a second
                // count.
                const int count = definition.Count ? *definition.Count : ProvidedOnMap(definition.Resource);
                std::unique_ptr<IGoal> goal = _goalCountFactory.Create(std::move(targets), count, definition.Resource,
                                                                       definition.Icon, definition.Multiplier,
                                                                       definition.Hidden);
                if (!definition.Count) {
                    // Only a GoalCount can be given a new total later. Any other kind the factory
                    // makes, such as the menu's, keeps the number taken above. The pointer is
                    // taken before RegisterGoal moves the goal away, and it survives the move
                    // because only the ownership changes hands.
                    if (auto* counted = dynamic_cast<GoalCount*>(goal.get())) {
                        _countedFromMap.push_back(counted);
                    }
                }
                RegisterGoal(std::move(goal));
                break;
            }
            case GoalDefinition::EKind::Task:
                RegisterGoal(_goalTaskFactory.Create(std::move(targets), definition.Icon, definition.Multiplier,
                                                     definition.Hidden));
                break;
        }
    }
    if (_countedFromMap.empty()) return;
    // Goals are built while the level loads, before its objects register:
    // the map's count is taken again as the load ends.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::LevelLoading &&
        _signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) {
                // The first change to a state other than LevelLoading ends the wait, whichever
                // state it is.
                if (signal == nullptr || signal->NewGameState == save::GameState::LevelLoading) return;
                CountFromMap();
            });
    } else {
        CountFromMap();
    }
}

// Gives the noted count goals their total from the map. The subscription is dropped and the list
// emptied before the first total is set, so a later state change cannot count again.
void GoalManager::CountFromMap() {
    _gameStateChanged.Reset();
    const auto goals = std::move(_countedFromMap);
    _countedFromMap.clear();
    for (GoalCount* goal : goals) goal->SetTotalCount(ProvidedOnMap(goal->GetResourceType()));
}

// Collects targets tag by tag, in the order the tags are written, from one scan of the map
// entities. Entities that are no IGoalTarget are passed over, and a tag that matches nothing adds
// nothing. A tag listed twice adds its targets twice.
GoalTargets GoalManager::FindTargets(const std::vector<std::string>& tags) const {
    GoalTargets targets;
    if (tags.empty()) return targets;
    const auto entities = platform::engine::Object::FindObjectsOfType<MapEntity>();
    for (const std::string& tag : tags) {
        for (MapEntity* entity : entities) {
            auto* target = dynamic_cast<IGoalTarget*>(entity);
            if (target != nullptr && target->GetGoalTag() == tag) targets.push_back(target);
        }
    }
    return targets;
}

// Sums the stacks of one resource over all registered interactables that provide resources. Stacks
// of 3 and 2 of the asked type beside 4 of another give 5. Without an interactable manager the
// result is 0.
int GoalManager::ProvidedOnMap(EResourceType resourceType) const {
    int total = 0;
    if (_interactableManager == nullptr) return total;
    for (IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
        auto* provider = dynamic_cast<Game::Interfaces::IResourceProvider*>(interactable);
        if (provider == nullptr) continue;
        for (const auto& stack : provider->GetProvidedResources()) {
            if (stack.ResourceType == resourceType) total += stack.ResourceCount;
        }
    }
    return total;
}

// The raw pointer has to be taken before the move empties the unique_ptr. The signal goes out
// last, so a listener that looks at the goal lists already finds the new goal there.
void GoalManager::RegisterGoal(std::unique_ptr<IGoal> goal) {
    IGoal* raw = goal.get();
    _ownedGoals.push_back(std::move(goal));
    _currentGoals.push_back(raw);
    _allGoals.push_back(raw);
    _signalBus.Fire(GoalCreatedSignal{raw});
}

bool GoalManager::RemoveTargetFromGoals(IGoalTarget* target) {
    if (target == nullptr) return false;
    // Works on a copy: removing a target may make a goal report progress, and
    // OnGoalProgressUpdated would then erase from _currentGoals in the middle of the loop.
    const auto open = _currentGoals;
    for (IGoal* goal : open) {
        // Stops at the first open goal that accepts the removal, so one call takes the target from
        // one goal at most. Menu goals throw here.
        if (goal->RemoveTarget(target->GetGameObject())) return true;
    }
    return false;
}

int GoalManager::GetPredictedCoinReward() const {
    return _economicSystem ? _economicSystem->CurrentEconomy().CoinSettings.CoinsPerLevel : 0;
}

void GoalManager::HighlighterGoal() {
    // Only open goals are highlighted. The copy keeps the loop valid if a notified target changes
    // the open list.
    const auto open = _currentGoals;
    for (IGoal* goal : open) {
        for (IGoalTarget* target : goal->GetGoalTargets()) {
            if (auto* controller = dynamic_cast<IPlayerNotifyController*>(target)) controller->NotifyHighlightGoal();
        }
    }
}

// Sorts a progress report into three cases: still incomplete plays the update sound, newly
// complete closes the goal, and complete but no longer open is ignored.
void GoalManager::OnGoalProgressUpdated(const GoalProgressUpdatedPtr& signal) {
    IGoal* goal = signal->Goal;
    if (goal == nullptr) return;
    if (!goal->IsComplete()) {
        if (_audioHandler != nullptr) _audioHandler->GoalUpdated();
        return;
    }
    const auto open = std::find(_currentGoals.begin(), _currentGoals.end(), goal);
    // Completed once already: the win must not start again.
    if (open == _currentGoals.end()) return;
    // Erased before the signal, so listeners see the open list without this goal. The emptiness
    // check comes after it: a goal registered by a listener in the meantime keeps the win from
    // being announced.
    _currentGoals.erase(open);
    _signalBus.Fire(GoalCompleteSignal{goal});
    if (_audioHandler != nullptr) _audioHandler->GoalCompleted();
    if (_currentGoals.empty()) _signalBus.Fire(AllGoalsCompletedSignal{});
}

// Compares the citizens on their way home with the sum of the open goals' current counts. With
// goals at 2 and 1, the third walking citizen stops the timer, and a fourth fires the stop again.
// The worker is added before the comparison, so it counts itself.
void GoalManager::OnWorkerMovingToHome(const WorkerMovingToHomeSignal& signal) {
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (signal.Worker == nullptr || signal.Worker->GetWorkerType() != EWorkerType::Citizen) return;
    int missing = 0;
    for (IGoal* goal : _currentGoals) missing += goal->GetCurrentCount();
    _runningWorkers.emplace_back(signal.Worker);
    if (static_cast<int>(_runningWorkers.size()) >= missing) _signalBus.Fire(LevelTimerStopSignal{true});
}

// Takes an arrived worker out of the walking list, so it no longer counts towards stopping the
// timer. Workers that were never recorded, being no citizens or having set off outside Gameplay,
// are not found and change nothing.
void GoalManager::OnWorkerMovedToHome(const WorkerMovedToHomeSignal& signal) {
    const auto found = std::find_if(_runningWorkers.begin(), _runningWorkers.end(),
                                    [&](const WeakTarget<IWorker>& worker) { return worker.Is(signal.Worker); });
    if (found != _runningWorkers.end()) _runningWorkers.erase(found);
}

}  // namespace level
