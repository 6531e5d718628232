/*
 * Signals only raise a flag; Tick acts on it at most once per timer pulse, and CheckForDeadlock
 * does the search. The search gives up early where the map may still change by itself, then
 * collects the resource types that usable targets can provide, and last walks the targets that can
 * be worked on now. One target that can be done, or that only waits for producible resources, ends
 * it without a signal. Otherwise a target blocked by a resource nobody provides is announced
 * through DeadlockSignal.
 */
#include "level/tasks/deadlock/DeadlockManager.h"

#include "app/flow/GameSignals.h"
#include "core/text/EnumInfo.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/interactables/providers/IResourceProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/tasks/deadlock/DeadlockSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/worker/IWorker.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace level {

DeadlockManager::DeadlockManager(platform::signals::SignalBus& signalBus, app::IGameStateSource& gameManager,
                                 InteractableManager& interactableManager, TaskManager& taskManager,
                                 ITaskWorkers& workerManager, LevelSettingsManager* levelSettingsManager,
                                 save::ISaveManager* saveManager)
    : _signalBus(signalBus),
      _gameManager(gameManager),
      _interactableManager(interactableManager),
      _taskManager(taskManager),
      _workerManager(workerManager),
      _levelSettingsManager(levelSettingsManager),
      _saveManager(saveManager) {}

void DeadlockManager::Initialize() {
    _signalBus.Subscribe<PathChangedSignal>(this, &DeadlockManager::OnSituationChanged);
    _signalBus.Subscribe<ResourceChangedSignal>(this, &DeadlockManager::OnSituationChanged);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &DeadlockManager::OnGameStateChanged);
    _signalBus.Subscribe<TaskRemovedSignal>(this, &DeadlockManager::OnTaskRemovedSignal);
    _subscribed = true;
    // Without a save manager or an active profile the level counts as 0, which is on the ignore
    // list, so checking is off. The level is read only here; a later change of it in the profile
    // does not alter _isWorking.
    save::ISaveStorage* profile = _saveManager ? _saveManager->GetActiveStorage() : nullptr;
    const int level = profile ? profile->GetCurrentLevel() : 0;
    _isWorking = std::find(_ignoreLevels.begin(), _ignoreLevels.end(), level) == _ignoreLevels.end();
}

void DeadlockManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<PathChangedSignal>(this, &DeadlockManager::OnSituationChanged);
    _signalBus.TryUnsubscribe<ResourceChangedSignal>(this, &DeadlockManager::OnSituationChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &DeadlockManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<TaskRemovedSignal>(this, &DeadlockManager::OnTaskRemovedSignal);
}

void DeadlockManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal && signal->NewGameState == save::GameState::Gameplay) _isNeedToCheck = true;
}

void DeadlockManager::Tick() {
    if (!_isWorking) return;
    // The pulse is ticked first, so a check that becomes pending waits for the next whole second.
    if (!_timer.Tick()) return;
    // The flag stays set while a task is running, so the check is put off to a later pulse and not
    // dropped.
    if (!_isNeedToCheck || _taskManager.IsHaveAnyRunningTasks()) return;
    CheckForDeadlock();
    // Cleared after the check, so a request raised while the check runs is cleared with the old
    // one, and the next check needs a new signal.
    _isNeedToCheck = false;
}

bool DeadlockManager::LacksWorkers(ITaskTarget& target) const {
    auto* provider = dynamic_cast<ITaskStateProvider*>(&target);
    if (provider == nullptr || !provider->IsAllWorkersAtOnce()) return false;
    // Counts workers of the target's type over all sublevels, without asking whether they are
    // busy. A target that needs 3 at once lacks workers when 2 are registered, but not when 3 are.
    // Targets that do not need all of them at once have already left with false, whatever the
    // number of workers.
    int count = 0;
    for (ESubLevelType subLevel : core::EnumValues<ESubLevelType>()) {
        for (IWorker* worker : _workerManager.GetAllWorkers(subLevel)) {
            if (worker->GetWorkerType() == target.GetWorkerType()) ++count;
        }
    }
    return count < target.GetWorkerCount();
}

bool DeadlockManager::IsNotCausingDeadlock(EResourceType type) const {
    return std::find(_notCausingDeadlockResources.begin(), _notCausingDeadlockResources.end(), type) !=
           _notCausingDeadlockResources.end();
}

void DeadlockManager::CheckForDeadlock() {
    // Asked again here because the state may have changed since the flag was raised, and because
    // this method is public and can be called without Tick.
    if (_gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    for (IWorker* worker : _workerManager.GetAllWorkers(ESubLevelType::Main)) {
        // What a worker still carries may change what can be afforded, so no verdict is given yet.
        // Only workers of the main sublevel are looked at.
        if (worker->IsContainsResources()) return;
    }
    // A copy: a signal fired below may change the registry.
    const std::vector<IInteractableTarget*> interactables = _interactableManager.GetInteractableTargets();
    for (IInteractableTarget* interactable : interactables) {
        if (auto* controller = dynamic_cast<StateController*>(interactable)) {
            // A controller with no current state passes, since dynamic_cast of a null pointer
            // gives null.
            if (dynamic_cast<AnimationAfterInteractState*>(controller->CurrentState()) != nullptr) return;
        }
        if (dynamic_cast<IMovingProvider*>(interactable) != nullptr) return;
    }

    // Holds types without amounts: a single stack is enough for its type to count as producible.
    // Neither the path to the provider nor its own cost is asked about, so the set leans towards
    // finding no deadlock.
    std::set<EResourceType> producible;
    for (IInteractableTarget* interactable : interactables) {
        if (dynamic_cast<ClampedButtonController*>(interactable) != nullptr) return;
        if (!interactable->IsAvailableForDeadlockManager() ||
            !interactable->IsInteractableOrWorkingForDeadlockManager())
            continue;
        auto* target = dynamic_cast<ITaskTarget*>(interactable);
        if (target == nullptr || LacksWorkers(*target)) continue;
        if (auto* provider = dynamic_cast<Game::Interfaces::IResourceProvider*>(interactable)) {
            for (const ResourceStack& stack : provider->GetProvidedResourcesForDeadlockManager())
                producible.insert(stack.ResourceType);
        }
    }

    // Each later blocked target replaces the earlier one, so the last in the order of the list is
    // the one announced.
    ITaskTarget* candidate = nullptr;
    EResourceType missing{};
    for (IInteractableTarget* interactable : interactables) {
        if (!interactable->IsInteractable()) continue;
        auto* target = dynamic_cast<ITaskTarget*>(interactable);
        // Stricter than the pass above: the target must be open to work now, have its workers and
        // be reachable. Targets that fail this neither prove nor rule out a deadlock.
        if (target == nullptr || LacksWorkers(*target) || !_taskManager.CheckPathAvailable(*target)) continue;
        // One target that can be paid for now shows that the level can go on, even if earlier ones
        // were noted as blocked.
        if (_taskManager.CheckRequireResources(*target)) return;
        auto* consumer = dynamic_cast<IResourceConsumer*>(interactable);
        // A reachable target whose requirement is not met has to be a consumer, as its list of
        // resources is needed below; any other kind ends the check with an exception.
        if (consumer == nullptr) throw std::bad_cast();
        bool found = false;
        for (const ResourceStack& stack : consumer->GetConsumedResources()) {
            // Suppose a target consumes Powerblock and a second type that is not exempt.
            // Powerblock is skipped as exempt; if the second type is not in producible, it becomes
            // the missing one. If it is, nothing is found and the whole check ends without a
            // signal.
            if (producible.contains(stack.ResourceType) || IsNotCausingDeadlock(stack.ResourceType)) continue;
            candidate = target;
            missing = stack.ResourceType;
            found = true;
            break;
        }
        // It becomes possible once its resources are produced.
        if (!found) return;
    }
    // Still null when no target got through the conditions above, for instance with an empty list;
    // there is then nothing to name in a signal.
    if (candidate == nullptr) return;

    const int level =
        _levelSettingsManager && _levelSettingsManager->IsInitialized() ? _levelSettingsManager->GetCurrentLevel() : 0;
    _signalBus.Fire(DeadlockSignal{missing, level, candidate});
    platform::engine::SceneObject* object = candidate->GetGameObject();
    platform::log::Debug::LogWarning("Deadlock founded, can't provide resource " +
                                     std::string(core::EnumName(missing)) + " for target " +
                                     (object ? object->name() : std::string("<gone>")));
}

}  // namespace level
