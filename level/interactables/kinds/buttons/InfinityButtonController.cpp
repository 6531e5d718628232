/*
 * Asks for the bonus recheck after each finished press, then either steps on or notifies the
 * listeners.
 */
#include "level/interactables/kinds/buttons/InfinityButtonController.h"

#include "level/interactables/kinds/BonusRecheck.h"

namespace level {

void InfinityButtonController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    BonusRecheck::HammerAndFireworks(*_signalBus);
    // The press that steps into the last state does not reach InvokePress here.
    if (!IsLastState()) {
        NextState();
    } else {
        InvokePress();
    }
}

}  // namespace level
