/*
 * Implements how the cancel commands undo their order and when they lapse. Task and Hold commands
 * go through the task manager by way of the task's target, while the other undoable kinds free the
 * worker directly. The timed kinds share one expiry helper, called from Tick, which lowers their
 * flag and announces the change on the bus.
 */
#include "level/tasks/cancel/CancelCommand.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/manager/ITaskCancelControl.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace level {

namespace {

float Now() { return platform::engine::Time::realtimeSinceStartup(); }

// Expires once: true when the flag was just lowered.
bool Expire(platform::signals::SignalBus& bus, float referenceTime, bool& isPossible) {
    // The comparison is strict: with a reference time of 100, the command is still possible at 110
    // and lapses on the first tick after it. Once the flag is down this returns early, so the
    // signal fires only once.
    if (!isPossible || !(Now() - referenceTime > CancelCommand::kExpirySeconds)) return false;
    // Lowered before the signal, so a listener that asks IsPossible already gets false.
    isPossible = false;
    bus.Fire(meta::UpdateBonusSignal{core::BonusType::CancelTask});
    return true;
}

void CancelTaskOf(const std::shared_ptr<Task>& task, const TaskCancelServices& services) {
    ITaskTarget* target = task->FindTarget();
    // With the target gone nothing is cancelled, and no cancellation is reported to analytics
    // either.
    if (target == nullptr) return;
    services.TaskManager().TryCancelTask(*target, true);
    if (services.GameAnalytics != nullptr) {
        // Level 0 is reported when there is no analytics context.
        const int level = services.AnalyticsGlobalContext != nullptr ? services.AnalyticsGlobalContext->GetCurrentLevel() : 0;
        services.GameAnalytics->TaskCancelled(level);
    }
}

}  // namespace

CancelCommand::CancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker)
    : _signalBus(signalBus), _worker(worker) {}

void CancelCommand::FreeWorker() {
    IWorker* worker = _worker.Get();
    if (worker == nullptr) return;
    // The work is dropped before the announcement, so listeners looking for a free worker do not
    // meet one still holding its old task.
    worker->CancelTask();
    _signalBus.Fire(WorkerFreeSignal{worker});
}

TaskCancelCommand::TaskCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker,
                                     std::shared_ptr<Task> task, TaskCancelServices services)
    : CancelCommand(signalBus, worker), _currentTask(std::move(task)), _services(std::move(services)) {}

// A task that ended with its target has nothing left to undo.
bool TaskCancelCommand::IsPossible() {
    // This kind has no time limit; only the task itself can rule it out, by ignoring cancels or by
    // having ended.
    return _currentTask == nullptr || (!_currentTask->IsIgnoreCancel() && !_currentTask->IsEnded());
}

void TaskCancelCommand::Execute() {
    if (_currentTask != nullptr) CancelTaskOf(_currentTask, _services);
}

MoveCancelCommand::MoveCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker)
    : CancelCommand(signalBus, worker), _createTime(Now()) {}

void MoveCancelCommand::Tick() { Expire(_signalBus, _createTime, _isPossible); }

HoldCancelCommand::HoldCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker,
                                     std::shared_ptr<Task> task, TaskCancelServices services)
    : CancelCommand(signalBus, worker), _currentTask(std::move(task)), _services(std::move(services)) {}

bool HoldCancelCommand::IsPossible() { return _currentTask == nullptr || (_isPossible && !_currentTask->IsEnded()); }

void HoldCancelCommand::Execute() {
    if (_currentTask != nullptr) CancelTaskOf(_currentTask, _services);
}

void HoldCancelCommand::Tick() {
    // Time counts from the task's creation, not the command's: a command made 4 seconds after its
    // task has about 6 seconds left.
    if (_currentTask != nullptr) Expire(_signalBus, _currentTask->GetCreateTime(), _isPossible);
}

AdditionalWorkerCancelCommand::AdditionalWorkerCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker)
    : CancelCommand(signalBus, worker), _createTime(Now()) {}

void AdditionalWorkerCancelCommand::Tick() { Expire(_signalBus, _createTime, _isPossible); }

}  // namespace level
