/*
 * Lets taps on a many-interaction state drive the worker. The constructor looks up that state,
 * Start turns the worker and opens the interaction on the target, Tick watches the state for taps
 * and for its end, and Stop closes the interaction.
 */
#include "level/workers/ai/working/AIFastInteractTask.h"

#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/states/manyinteract/ManyInteractState.h"
#include "level/workers/ai/AIStepHelpers.h"

namespace level {

// The state is taken when the step is built, not when it starts, so a later change of the
// controller's current state is not followed. It stays null for a null target, for one that is no
// state controller and for a current state of another kind.
AIFastInteractTask::AIFastInteractTask(float interactionType, IInteractableTarget* target)
    : _interactionType(interactionType), _target(target) {
    if (auto* controller = dynamic_cast<IStateController*>(target)) {
        _state = dynamic_cast<ManyInteractState*>(controller->GetCurrentState());
    }
}

void AIFastInteractTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    IInteractableTarget* target = _target.Get();
    if (target != nullptr) ai_steps::TurnToward(aiFacade, ai_steps::TargetObjectPosition(*target));
    ai_steps::SetWorking(aiFacade, _interactionType);
    if (target != nullptr) target->OnInteractionStarted();
}

bool AIFastInteractTask::Tick(IAIFacade& aiFacade) {
    ManyInteractState* state = _state.Get();
    if (state == nullptr) return false;
    if (state->Tapping()) aiFacade.GetAnimationController().SetState(EAIAnimationState::Working, false);
    return state->IsEndInteraction();
}

void AIFastInteractTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionFinished(1);
}

}  // namespace level
