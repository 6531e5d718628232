/*
 * Moves the object between its two states with SetState, from button presses and cancels, and asks
 * for the bonus recheck after each move.
 */
#include "level/interactables/kinds/buttons/ReturnSteeringStateController.h"

#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"

namespace level {

void ReturnSteeringStateController::Initialize() {
    SteeringStateController::Initialize();
    for (ButtonController* button : Buttons) {
        if (auto* clamped = dynamic_cast<ClampedButtonController*>(button)) {
            // The action keeps a raw pointer to this object, which must still exist whenever the
            // button invokes it.
            clamped->SubscrubeCancel(ButtonAction{this, 1, [this](IButton& b) { Cancel(b); }});
        }
    }
}

// One press of any button is enough, and the button is neither completed nor returned here.
void ReturnSteeringStateController::Click(IButton& button) {
    (void)button;
    SetState(1);
    BonusRecheck::HammerAndFireworks(*_signalBus);
}

void ReturnSteeringStateController::Cancel(IButton& button) {
    button.Return();
    SetState(0);
    BonusRecheck::HammerAndFireworks(*_signalBus);
}

}  // namespace level
