/*
 * Hands the walk to the movement controller in Start, polls it in Tick and resets it in Stop.
 */
#include "level/workers/ai/moving/AIMoveToObjectTask.h"

#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AIMoveToObjectTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    aiFacade.GetAnimationController().SetState(EAIAnimationState::Moving, false);
    aiFacade.GetAnimationController().SetMoveType(_moveType);
    // A target destroyed before the walk began leaves nothing to walk to.
    if (platform::engine::SceneObject* target = _target.Get()) {
        aiFacade.GetMovementController().MoveTo(*target, _inclusive);
    }
}

// When Start found no target and the controller is idle, this ends the step on the first Tick.
bool AIMoveToObjectTask::Tick(IAIFacade& aiFacade) { return !aiFacade.GetMovementController().IsMoving(); }

void AIMoveToObjectTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    // Stop can come in mid-walk, so the controller is reset before the worker is set to staying.
    aiFacade.GetMovementController().Reset();
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
