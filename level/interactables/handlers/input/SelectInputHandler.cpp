/*
 * Splits an accepted tap by whether a hammer is armed: without one it may push a low-priority
 * task, with one it may apply the bonus and pushes no task here.
 */
#include "level/interactables/handlers/input/SelectInputHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IIgnoreBonusProvider.h"
#include "level/tasks/manager/TaskManager.h"

namespace level {

void SelectInputHandler::OnInputDown(const app::InputDownSignal& signal) {
    if (!IsInputAccepted(signal.GameObject.Get()) || _isDraged) return;
    if (!_isStartHammerBonus) {
        CancelHammer();
        if (_stateController->IsInteractable() && _taskManager != nullptr &&
            _taskManager->CheckTaskNotDuplicated(*_stateController)) {
            _taskManager->TryPushTask(*_stateController, ETaskPriority::Low, false);
        }
        return;
    }
    // A controller that is an IIgnoreBonusProvider decides by its own answer alone;
    // IsAvailableBonus is asked only of the others.
    if (auto* ignore = dynamic_cast<IIgnoreBonusProvider*>(_stateController)) {
        if (!ignore->IsIgnoreHammerBonus()) ApplyBonus();
    } else if (_stateController->IsAvailableBonus()) {
        ApplyBonus();
    }
}

}  // namespace level
