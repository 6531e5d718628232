/*
 * Finishes a press in fixed order; listeners may call Complete, so the flag is read last.
 */
#include "level/interactables/kinds/buttons/ButtonController.h"

namespace level {

void ButtonController::OnInteractionFinished(int multiplier) {
    ForwardStateController::OnInteractionFinished(multiplier);
    InvokePress();
    if (!_isCompleted) Return();
}

}  // namespace level
