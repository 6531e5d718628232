/*
 * Lets the current tap state handle a finished interaction before the base class may step the
 * object on.
 */
#include "level/interactables/kinds/manytap/ManyTapController.h"

#include "level/interactables/states/manytap/FinishTargetTapState.h"
#include "level/interactables/states/manytap/ManyTapState.h"

namespace level {

void ManyTapController::OnInteractionFinished(int multiplier) {
    // This branch always returns, so such a state is never stepped on from here.
    if (auto* finishTarget = StateAs<FinishTargetTapState>()) {
        if (finishTarget->IsInteractaion()) finishTarget->OnInteractionFinished(multiplier);
        return;
    }
    if (auto* manyTap = StateAs<ManyTapState>()) {
        manyTap->OnInteractionFinished(multiplier);
        if (manyTap->IsInteractaion()) return;
    }
    ForwardStateController::OnInteractionFinished(multiplier);
}

}  // namespace level
