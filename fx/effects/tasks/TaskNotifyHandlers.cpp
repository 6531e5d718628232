/*
 * Passes the outcome of task creation on to the target: a created task leads to its start
 * reaction, a failed one to its failure reaction with a reason. Both handlers subscribe in
 * Initialize and keep the subscriptions in tokens. Both look for the reaction with a dynamic_cast,
 * so a target without that interface is passed over silently.
 */
#include "fx/effects/tasks/TaskFailedNotifyHandler.h"
#include "fx/effects/tasks/TaskStartNotifyHandler.h"

#include "level/interactables/providers/ETaskFailedReason.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"

namespace fx {

void TaskStartNotifyHandler::Initialize() {
    _token = _signalBus.Subscribe<level::TaskCreatedSignal>(
        [this](const level::TaskCreatedSignal& signal) { OnTaskCreated(signal); });
}

void TaskStartNotifyHandler::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    if (signal.Task == nullptr) return;
    // If FindTarget yields null, the cast does too, so one test covers both a missing target and
    // one that cannot react.
    if (auto* notify = dynamic_cast<level::IPlayerNotifyController*>(signal.Task->FindTarget())) {
        notify->NotifyStartTask();
    }
}

void TaskFailedNotifyHandler::Initialize() {
    using level::ETaskFailedReason;
    // Each signal type has its own slot in _tokens, so a fifth signal needs a larger array as
    // well. The lambdas capture nothing, because Notify is static.
    _tokens[0] = _signalBus.Subscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(
        [](const level::TaskCreationFailedNotEnoughFreeWorkersSignal& s) {
            Notify(s.TaskTarget, ETaskFailedReason::NotEnoughFreeWorkers);
        });
    _tokens[1] = _signalBus.Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        [](const level::TaskCreationFailedNotEnoughResourcesSignal& s) {
            Notify(s.TaskTarget, ETaskFailedReason::NotEnoughResources);
        });
    _tokens[2] = _signalBus.Subscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(
        [](const level::TaskCreationFailedNotEnoughWorkersSignal& s) {
            Notify(s.TaskTarget, ETaskFailedReason::NotEnoughWorkers);
        });
    _tokens[3] = _signalBus.Subscribe<level::TaskCreationFailedPathBlockedSignal>(
        [](const level::TaskCreationFailedPathBlockedSignal& s) { Notify(s.TaskTarget, ETaskFailedReason::PathBlocked); });
}

void TaskFailedNotifyHandler::Dispose() {
    for (auto& token : _tokens) token.Reset();
}

void TaskFailedNotifyHandler::Notify(level::ITaskTarget* target, level::ETaskFailedReason reason) {
    // A cast of null gives null, so a signal that carries no target ends here without a reaction.
    if (auto* notify = dynamic_cast<level::IPlayerNotifyController*>(target)) notify->NotifyFailedTask(reason);
}

}  // namespace fx
