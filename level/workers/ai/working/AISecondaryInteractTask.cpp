/*
 * Runs the inherited countdown with the worker turned to the target's object and in the working
 * pose; the target serves only as a direction.
 */
#include "level/workers/ai/working/AISecondaryInteractTask.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AISecondaryInteractTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    // Reads the multiplier that CountDown and LastTime use from here on.
    StartCountdown();
    if (IInteractableTarget* target = _target.Get()) {
        ai_steps::TurnToward(aiFacade, ai_steps::TargetObjectPosition(*target));
    }
    ai_steps::SetWorking(aiFacade, _interactionType);
}

bool AISecondaryInteractTask::Tick(IAIFacade&) { return CountDown(); }

void AISecondaryInteractTask::Stop(IAIFacade& aiFacade) { StopWork(aiFacade); }

}  // namespace level
