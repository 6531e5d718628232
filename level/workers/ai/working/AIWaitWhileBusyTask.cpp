/*
 * Polls the producer on each tick to decide when the step is done, while Stop performs the same
 * clean-up whether the producer ran empty or the step was cut short.
 */
#include "level/workers/ai/working/AIWaitWhileBusyTask.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IProducingProvider.h"
#include "level/workers/worker/IAIFacade.h"

namespace level {

void AIWaitWhileBusyTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionStarted();
    aiFacade.GetViewController().SetVisibility(false);
}

bool AIWaitWhileBusyTask::Tick(IAIFacade&) {
    IProducingProvider* provider = _producingProvider.Get();
    // A producer that is missing or destroyed counts as finished; otherwise the step would wait
    // for ever.
    return provider == nullptr || provider->IsEmpty();
}

void AIWaitWhileBusyTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    if (IProducingProvider* provider = _producingProvider.Get()) provider->SetEmpty();
    aiFacade.GetViewController().SetVisibility(true);
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionFinished(1);
}

}  // namespace level
