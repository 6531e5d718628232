/*
 * Picks the view's facing each frame from the animation state: front while staying, along the
 * movement vector while moving, and left as it was in other states.
 */
#include "level/workers/kinds/additional/AdditionalWorkerAnimationController.h"

#include "level/workers/worker/IAIViewController.h"

namespace level {

void AdditionalWorkerAnimationController::Tick() {
    if (_currentState == EAIAnimationState::Staying) {
        _workerFacade.GetViewController().SetDirection(eDirection::Bottom);
    } else if (_currentState == EAIAnimationState::Moving) {
        const platform::engine::Vector2 move = _workerMovementController.GetMoveVector();
        SetDirection(move.x, move.y);
    }
}

}  // namespace level
