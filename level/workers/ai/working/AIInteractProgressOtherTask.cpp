/*
 * Sends "other" beats to a target until the progress check passes or the target is gone. Start
 * decides once whether there is anything to do, and that choice, kept in _forceExit, also steers
 * Tick and Stop.
 */
#include "level/workers/ai/working/AIInteractProgressOtherTask.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/ai/AIStepHelpers.h"

namespace level {

// The reference can still be held while its game object is already null, so both are tested.
bool AIInteractProgressOtherTask::TargetGone() const {
    IInteractableTarget* target = _target.Get();
    return target == nullptr || target->GetGameObject() == nullptr;
}

void AIInteractProgressOtherTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    if (Passed()) {
        _forceExit = true;
        return;
    }
    if (!TargetGone()) ai_steps::TurnToward(aiFacade, ai_steps::TargetObjectPosition(*_target.Get()));
    ai_steps::SetWorking(aiFacade, _interactionType);
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionStarted();
}

bool AIInteractProgressOtherTask::Tick(IAIFacade&) {
    if (_forceExit || Passed() || TargetGone()) return true;
    _target.Get()->OnInteractionProcessed("other");
    // Asked again because the beat itself may complete the progress; the step then ends in this
    // same frame.
    return Passed();
}

void AIInteractProgressOtherTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
    // _forceExit keeps the callback silent for a step that never began work, even if the check has
    // turned false since.
    if (!Passed() && !_forceExit && _callback) _callback(aiFacade);
}

}  // namespace level
