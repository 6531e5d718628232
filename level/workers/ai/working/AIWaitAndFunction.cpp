/*
 * Runs a step whose Tick never reports completion, so it lasts until something else calls Stop,
 * which ends the hiding begun in Start.
 */
#include "level/workers/ai/working/AIWaitAndFunction.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/worker/IAIFacade.h"

namespace level {

void AIWaitAndFunction::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionStarted();
    aiFacade.GetViewController().SetVisibility(false);
}

void AIWaitAndFunction::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    // Calling an empty std::function throws, so a step built without an end action skips the call.
    if (_endAction) _endAction(aiFacade);
    aiFacade.GetViewController().SetVisibility(true);
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionFinished(1);
}

}  // namespace level
