/*
 * Drives a target's progress with one "primary" beat per Tick and lets the caller's check decide
 * when it is complete. Stop asks the check anew, so the outcome follows the progress at that
 * moment and not the way the step ended.
 */
#include "level/workers/ai/working/AIInteractProgressPrimaryTask.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AIInteractProgressPrimaryTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    IInteractableTarget* target = _target.Get();
    if (target != nullptr) ai_steps::TurnToward(aiFacade, ai_steps::TargetObjectPosition(*target));
    ai_steps::SetWorking(aiFacade, _interactionType);
    if (target != nullptr) target->OnInteractionStarted();
}

bool AIInteractProgressPrimaryTask::Tick(IAIFacade&) {
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionProcessed("primary");
    // Checked after the beat, so progress completed by this beat ends the step without another
    // frame. An empty check never passes.
    return Passed();
}

void AIInteractProgressPrimaryTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
    if (Passed()) {
        if (_callbackSuccess) _callbackSuccess(aiFacade);
        // The target is looked up after the success callback has run, since that call may have
        // removed it.
        if (IInteractableTarget* target = _target.Get()) target->OnInteractionFinished(1);
    } else if (_callbackFail) {
        _callbackFail(aiFacade);
    }
}

}  // namespace level
