/*
 * Subscribes to the bonus-start signal in the constructor and withdraws in Dispose, which has to
 * run before destruction because the bus is handed a pointer to this object.
 */
#include "level/tasks/manager/TaskCancelHandler.h"

#include "meta/economy/BonusSignals.h"
#include "platform/signals/SignalBus.h"

namespace level {

TaskCancelHandler::TaskCancelHandler(platform::signals::SignalBus& signalBus, TaskManager& taskManager)
    : _signalBus(signalBus), _taskManager(taskManager) {
    _signalBus.Subscribe<meta::StartBonusSignal>(this, &TaskCancelHandler::OnStartBonus);
}

void TaskCancelHandler::Dispose() {
    _signalBus.TryUnsubscribe<meta::StartBonusSignal>(this, &TaskCancelHandler::OnStartBonus);
}

}  // namespace level
