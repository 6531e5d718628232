/*
 * Answers a DeadlockSignal by passing the target's requirement through the ResourceManager and
 * pushing the result back into it in the same call.
 */
#include "level/tasks/deadlock/DeadlockHandler.h"

#include "level/tasks/deadlock/DeadlockSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

namespace level {

void DeadlockHandler::Initialize() {
    _signalBus.Subscribe<DeadlockSignal>(this, &DeadlockHandler::OnDeadlock);
    _subscribed = true;
}

void DeadlockHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<DeadlockSignal>(this, &DeadlockHandler::OnDeadlock);
}

void DeadlockHandler::OnDeadlock(const DeadlockSignal& signal) {
    // The target in the signal is null by default, and without one there is no requirement to work
    // from.
    if (signal.DeadlockTarget == nullptr) return;
    platform::log::Debug::LogWarning("Deadlock founded, pushing resources.");
    _resourceManager.Push(
        _resourceManager.GetNecessaryResourceStackToComplete(signal.DeadlockTarget->GetRequireResourceStack()));
}

}  // namespace level
