// The state controller's steps that reach the task system, the sub-level
// manager and the level scripts' comics context.

#include "level/interactables/controller/StateController.h"

#include "level/interactables/providers/ETaskFailedReason.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/Task.h"
#include "platform/signals/SignalBus.h"
#include "story/comics/ComicsSignals.h"

#include <memory>

namespace level {

// The signal carries the first worker of the task that targets this controller. Nothing is fired
// when the level has no task manager, when no task exists for this target, or when that task has
// no worker yet.
void StateController::FireComicsContext() {
    if (_taskManager == nullptr) return;
    auto task = _taskManager->GetTaskForTarget(*this);
    IWorker* first = task != nullptr ? task->GetFirstWorker() : nullptr;
    if (first == nullptr) return;
    _signalBus->TryFire(story::WorkerComicsContextSignal{first});
}

namespace {

// The sub-level manager's registry may not exist in every build of the level.
template <class Manager>
void RegisterIn(Manager& manager, StateController& controller, bool add) {
    // The requires test depends on the template parameter, so a manager type without this pair of
    // calls still compiles and the function does nothing. Both calls must exist for either to be
    // used.
    if constexpr (requires { manager.Register(controller); manager.Unregister(controller); }) {
        if (add) {
            manager.Register(controller);
        } else {
            manager.Unregister(controller);
        }
    }
}

template <class Manager>
ESubLevelType ShownIn(const Manager& manager) {
    // A manager that cannot tell its sub-level is taken as showing Main.
    if constexpr (requires { manager.GetSubLevelType(); }) {
        return manager.GetSubLevelType();
    } else {
        return ESubLevelType::Main;
    }
}

}  // namespace

void StateController::RegisterWithSubLevels() { RegisterIn(*_subLevelManager, *this, true); }

void StateController::UnregisterFromSubLevels() {
    if (_subLevelManager != nullptr) RegisterIn(*_subLevelManager, *this, false);
}

ESubLevelType StateController::ShownSubLevel() const { return ShownIn(*_subLevelManager); }

bool StateController::IsNotEnoughResources(ETaskFailedReason reason) {
    return reason == ETaskFailedReason::NotEnoughResources;
}

bool StateController::CancelTask() {
    // Having nothing to cancel counts as success, so false can only come from the task manager's
    // own answer for an existing task.
    if (_taskManager == nullptr || _taskManager->GetTaskForTarget(*this) == nullptr) return true;
    return _taskManager->TryCancelTask(*this, true);
}

void StateController::ApplyHammerBonus(float multiplier) {
    // The provider is reached through the current state, so it takes the full multiplier before
    // OnInteractionFinished, which in a forward controller may step to another state.
    if (auto* provider = StateAs<IHammerBonusProvider>()) provider->ApplyHammerBonus(multiplier);
    if (_taskManager != nullptr) _taskManager->TryCancelTask(*this, true);
    // The cast drops the fraction: a multiplier of 2.5 reaches the provider as 2.5 but finishes
    // the interaction with 2.
    OnInteractionFinished(static_cast<int>(multiplier));
    if (_taskManager != nullptr) {
        // Listeners of task status changes hear of a finished task for this target.
        auto task = std::make_shared<Task>(*this, ResourceStacks{}, 0.0f, ETaskPriority::Low, false, ETaskType::Sync);
        // The target's own task was asked to cancel above, so a new task with no resources is
        // built just to carry the Finished status.
        _taskManager->SetTaskStatus(task, ETaskStatus::Finished);
    }
}

}  // namespace level
