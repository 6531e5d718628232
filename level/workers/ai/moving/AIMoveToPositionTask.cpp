/*
 * Starts a walk to a fixed point, then leaves the movement to the controller and watches it until
 * it is idle.
 */
#include "level/workers/ai/moving/AIMoveToPositionTask.h"

#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AIMoveToPositionTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    aiFacade.GetMovementController().MoveTo(_target, _inclusive);
    aiFacade.GetAnimationController().SetState(EAIAnimationState::Moving, false);
    aiFacade.GetAnimationController().SetMoveType(_moveType);
}

bool AIMoveToPositionTask::Tick(IAIFacade& aiFacade) { return !aiFacade.GetMovementController().IsMoving(); }

void AIMoveToPositionTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    // Needed when the step is stopped early: the controller would otherwise still hold the
    // unfinished walk.
    aiFacade.GetMovementController().Reset();
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
