/*
 * Turns an accepted press into a new task or the cancelling of the present one, with the task
 * manager's duplicate check as the switch.
 */
#include "level/interactables/handlers/input/ClampedButtonInputHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/Task.h"
#include "platform/signals/SignalBus.h"

namespace level {

void ClampedButtonInputHandler::OnInputDown(const app::InputDownSignal& signal) {
    if (!IsInputAccepted(signal.GameObject.Get())) return;
    CancelHammer();
    // Fired before the interactable check, so the drag ends even when no task follows.
    if (_isDraged) _signalBus->Fire(app::WorkerDropedSignal{});
    if (!_stateController->IsInteractable() || _taskManager == nullptr) return;
    if (!_taskManager->CheckTaskNotDuplicated(*_stateController)) {
        // The mark is lifted before TryCancelTask, so that it can't hold the cancel back.
        if (auto task = _taskManager->GetTaskForTarget(*_stateController)) task->SetIgnoreCancel(false);
        _taskManager->TryCancelTask(*_stateController, true);
        return;
    }
    _taskManager->TryPushTask(*_stateController, ETaskPriority::Low, false);
}

}  // namespace level
