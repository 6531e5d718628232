/*
 * Keeps a bar for each running task it accepts, fed by ordinary task status signals and by those
 * of the building upgrade effect. A record holds its task weakly and uses the raw pointer for
 * lookup, so Tick and the handlers that read tasks call DropGone before they dereference that
 * pointer. Tick fills the bars, while a sub-level change only switches their visibility, so a
 * hidden bar keeps its progress.
 */
#include "ui/hud/bars/workers/InteractionBarManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/manager/WorkerManager.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/workers/FXUpgradeBuildingSignal.h"

namespace ui {

void InteractionBarManager::Initialize() {
    _signalBus.Subscribe<level::TaskStatusChangedSignal>(this, &InteractionBarManager::OnTaskStatusChanged);
    _signalBus.Subscribe<level::SubLevelChangedSignal>(this, &InteractionBarManager::OnSubLevelChanged);
    // This signal is declared only in some scenes, so the subscription depends on the declaration,
    // and Dispose makes the same check.
    if (_signalBus.IsDeclared<FXUpgradeBuildingSignal>()) {
        _signalBus.Subscribe<FXUpgradeBuildingSignal>(this, &InteractionBarManager::OnFXTaskStatusChanged);
    }
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &InteractionBarManager::OnGameStateChanged);
    _signalBus.Subscribe<level::TaskRemovedSignal>(this, &InteractionBarManager::OnTaskRemoved);
}

void InteractionBarManager::Dispose() {
    _signalBus.TryUnsubscribe<level::TaskStatusChangedSignal>(this, &InteractionBarManager::OnTaskStatusChanged);
    _signalBus.TryUnsubscribe<level::SubLevelChangedSignal>(this, &InteractionBarManager::OnSubLevelChanged);
    if (_signalBus.IsDeclared<FXUpgradeBuildingSignal>()) {
        _signalBus.TryUnsubscribe<FXUpgradeBuildingSignal>(this, &InteractionBarManager::OnFXTaskStatusChanged);
    }
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &InteractionBarManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<level::TaskRemovedSignal>(this, &InteractionBarManager::OnTaskRemoved);
}

// Bars of tasks that are gone, or whose target is gone, are never read again.
void InteractionBarManager::DropGone() {
    _currentBars.DropDead();
    // The index moves on only past a kept record: a removal shortens the list, so the same index
    // must be tested again.
    for (std::size_t i = 0; i < _currentBars.Entries().size();) {
        const auto& entry = _currentBars.Entries()[i];
        // The lock keeps the task alive while its target is looked up.
        std::shared_ptr<level::Task> task = entry.Key.lock();
        if (task != nullptr && task->FindTarget() != nullptr) {
            ++i;
            continue;
        }
        // entry refers into the list that changes here, so it must not be read after this call.
        _currentBars.Remove(entry.Raw);
    }
}

void InteractionBarManager::OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal) {
    DropGone();
    level::Task* task = signal.Task.get();
    if (task == nullptr) return;
    level::ITaskTarget* target = task->FindTarget();
    auto* taskState = dynamic_cast<level::ITaskStateProvider*>(target);
    // The cast of a null target is null too, so this one test also covers a task without a target,
    // and target can be used freely below.
    if (taskState == nullptr || !taskState->IsAllWorkersAtOnce()) return;
    switch (signal.ETaskStatus) {
        case level::ETaskStatus::Finished:
        case level::ETaskStatus::Cancelled: _currentBars.Remove(task); return;
        case level::ETaskStatus::Running: {
            float time = 1.0f;
            if (auto* balance = dynamic_cast<level::IBalanceSettingsProvider*>(target)) {
                // A provider may also return no settings; the default time then stays.
                if (auto settings = balance->GetBalanceSettings()) time = settings->InteractionTime;
            }
            _currentBars.Remove(task);  // a second Running restarts the bar
            // Checked after the removal, so a restart with no usable time does not leave the old
            // bar behind. Written as a negation, the test also rejects NaN.
            if (!(time > 0)) return;
            // Tick takes its rate from the task's total multiplier, not from the 1.0 given here: a
            // time of 4 seconds at a multiplier of 2 is filled in 2 seconds.
            auto& entry = _currentBars.Spawn(std::weak_ptr<level::Task>(signal.Task), task, BarTiming{time, time, 1.0f},
                                             target);
            // Set in both directions, because a reused bar may still be transparent from its last
            // task.
            ToggleBar(*entry.Bar, target->GetSubLevelType() == _subLevelManager.GetSubLevelType());
            return;
        }
        default: return;
    }
}

void InteractionBarManager::OnFXTaskStatusChanged(const FXUpgradeBuildingSignal& signal) {
    DropGone();
    level::Task* task = signal.Task.get();
    if (task == nullptr) return;
    switch (signal.Status) {
        case level::ETaskStatus::Finished: _currentBars.Remove(task); return;
        case level::ETaskStatus::Running: {
            level::ITaskTarget* target = task->FindTarget();
            // No old bar can remain after this return, since DropGone has already removed records
            // whose task has no target.
            if (target == nullptr) return;
            // The time comes from the task itself, so the target needs neither balance settings
            // nor the all-workers-at-once rule.
            const float time = task->GetCreateTime();
            _currentBars.Remove(task);  // a second Running restarts the bar
            auto& entry = _currentBars.Spawn(std::weak_ptr<level::Task>(signal.Task), task, BarTiming{time, time, 1.0f},
                                             target);
            ToggleBar(*entry.Bar, target->GetSubLevelType() == _subLevelManager.GetSubLevelType());
            return;
        }
        default: return;
    }
}

void InteractionBarManager::OnTaskRemoved(const level::TaskRemovedSignal& signal) {
    DropGone();
    _currentBars.Remove(signal.Task.get());
}

void InteractionBarManager::Tick() {
    if (!BarAdvancesNow(kAdvance, _gamePauseManager.IsPaused(), _gameManager.GetCurrentState())) return;
    DropGone();
    _currentBars.Advance(platform::engine::Time::deltaTime(), kFill, [](const Bars::Entry& entry) {
        // The cast is valid because DropGone has just confirmed that the tasks live. The
        // multiplier is read anew on each advance, so a change acts at once: a 0.02 second step at
        // multiplier 3 counts as 0.06.
        return static_cast<const level::Task*>(entry.Raw)->GetTotalMultiplier();
    });
}

void InteractionBarManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    if (IsLevelEnd(signal->NewGameState)) _currentBars.Clear();
    if (_workerManager != nullptr && (signal->NewGameState == save::GameState::PreGameplay ||
                                      signal->NewGameState == save::GameState::Gameplay)) {
        // Runs in both states, so the worker count is read again when Gameplay begins. The cast
        // gives the null the pool's argument type; with no target the bars are not placed.
        _currentBars.Warm(static_cast<int>(_workerManager->GetAllWorkersOnAllSubLevel().size()),
                          static_cast<level::ITaskTarget*>(nullptr));
    }
}

void InteractionBarManager::OnSubLevelChanged(const level::SubLevelChangedSignal& signal) {
    DropGone();
    for (auto& entry : _currentBars.Entries()) {
        const auto* task = static_cast<const level::Task*>(entry.Raw);
        // DropGone guarantees a target here. The sub-level is taken from the signal, so the result
        // does not depend on whether the manager has already switched.
        ToggleBar(*entry.Bar, task->FindTarget()->GetSubLevelType() == signal.SubLevelType);
    }
}

// Touches visibility only; the record and its timing stay, so a bar shown again has the right
// fill.
void InteractionBarManager::ToggleBar(InteractionBar& bar, bool flag) {
    if (flag) {
        bar.Visible();
    } else {
        bar.Unvisible();
    }
}

// The pointer serves only as a lookup key and is not dereferenced here; null means the task has no
// bar.
InteractionBar* InteractionBarManager::BarOf(const level::Task* task) {
    auto* entry = _currentBars.Find(task);
    return entry != nullptr ? entry->Bar : nullptr;
}

}  // namespace ui
