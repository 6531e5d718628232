/*
 * Holds the worker at a button until the producer reports empty. Start opens the interaction and
 * turns the worker, Tick polls the producer, and Stop settles the worker, the producer and the
 * target in that order.
 */
#include "level/workers/ai/working/AIPressingButtonTask.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IProducingProvider.h"
#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AIPressingButtonTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    IInteractableTarget* target = _target.Get();
    if (target != nullptr) {
        target->OnInteractionStarted();
        ai_steps::TurnToward(aiFacade, ai_steps::TargetObjectPosition(*target));
    }
    ai_steps::SetWorking(aiFacade, kPressAnimation);
}

bool AIPressingButtonTask::Tick(IAIFacade&) {
    IProducingProvider* provider = _producingProvider.Get();
    // A producer that is gone ends the step, as it can no longer report empty.
    return provider == nullptr || provider->IsEmpty();
}

void AIPressingButtonTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
    // Also reached when the step is stopped early, so the producer is emptied in that case too,
    // before the target hears of the finish.
    if (IProducingProvider* provider = _producingProvider.Get()) provider->SetEmpty();
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionFinished(1);
}

}  // namespace level
