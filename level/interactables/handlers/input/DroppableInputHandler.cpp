/*
 * Picks one of two tap paths by the target's drop state at the moment of the press.
 */
#include "level/interactables/handlers/input/DroppableInputHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/tasks/manager/TaskManager.h"

namespace level {

void DroppableInputHandler::OnInputDown(const app::InputDownSignal& signal) {
    if (_droppableTarget == nullptr || !_droppableTarget->IsDroppableState()) {
        InputHandler::OnInputDown(signal);
        return;
    }
    // This path bypasses the base OnInputDown, so the input and object checks must be made here,
    // before the hammer is cancelled.
    if (!CheckAbilityInput() || !CheckGameObject(signal.GameObject.Get())) return;
    CancelHammer();
    if (_taskManager != nullptr) _taskManager->TryPushRedropTask(*_stateController);
}

void DroppableInputHandler::OnInputOver(const app::InputOverSignal&) {}

}  // namespace level
