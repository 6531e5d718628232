/*
 * Adds one more action to the Stop of two timed works: after the base class has stopped the work,
 * the hungry provider is told that its own interaction is finished.
 */
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/ai/working/AIInteractHungryTask.h"
#include "level/workers/ai/working/AISecondaryInteractHungryTask.h"
#include "level/workers/kinds/IHungryProvider.h"

namespace level {

namespace {

// The cast yields null for a missing provider and for one that is no interactable; both are
// skipped.
void FinishProvider(IHungryProvider* provider) {
    if (auto* target = dynamic_cast<IInteractableTarget*>(provider)) target->OnInteractionFinished(1);
}

}  // namespace

void AIInteractHungryTask::Stop(IAIFacade& aiFacade) {
    AIInteractTask::Stop(aiFacade);
    // Runs after a cancelled work as well as after a completed one.
    FinishProvider(_hungryProvider.Get());
}

void AISecondaryInteractHungryTask::Stop(IAIFacade& aiFacade) {
    AISecondaryInteractTask::Stop(aiFacade);
    FinishProvider(_provider.Get());
}

}  // namespace level
