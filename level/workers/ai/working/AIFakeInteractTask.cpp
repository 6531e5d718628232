/*
 * Plays the working animation until the countdown drops below zero, then Stop returns the worker
 * to staying; the target serves only to choose the direction the worker faces.
 */
#include "level/workers/ai/working/AIFakeInteractTask.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/ai/AIStepHelpers.h"
#include "platform/engine/host/Time.h"

namespace level {

void AIFakeInteractTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    if (IInteractableTarget* target = _target.Get()) {
        ai_steps::TurnToward(aiFacade, ai_steps::TargetObjectPosition(*target));
    }
    ai_steps::SetWorking(aiFacade, _interactionType);
}

bool AIFakeInteractTask::Tick(IAIFacade&) {
    _timeout -= platform::engine::Time::deltaTime();
    // Strictly below zero: a timeout of 0 ends on the first Tick with a positive frame time.
    return _timeout < 0.0f;
}

void AIFakeInteractTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
