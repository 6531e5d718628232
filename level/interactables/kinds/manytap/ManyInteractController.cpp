/*
 * Passes each finished interaction to the current state, then lets that state's result decide
 * between stepping on, resetting and waiting.
 */
#include "level/interactables/kinds/manytap/ManyInteractController.h"

#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"

namespace level {

void ManyInteractController::OnInteractionFinished(int multiplier) {
    // The state handles the interaction first, so the checks below see its result; other kinds of
    // state step on at once.
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
    auto* manyInteract = StateAs<ManyInteractState>();
    if (manyInteract == nullptr) {
        NextState();
    } else if (manyInteract->IsEndInteraction()) {
        if (manyInteract->IsCompleted()) {
            NextState();
        } else {
            manyInteract->ResetState();
        }
    }
    BonusRecheck::Hammer(*_signalBus);
}

}  // namespace level
