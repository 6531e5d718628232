/*
 * Runs a counted-down piece of work and tells the target how it went. Tick reports the finish
 * itself and records it in _normalStop. Stop reads that flag to choose between a cancel and the
 * boost effect, then leaves the rest to StopWork.
 */
#include "level/workers/ai/working/AIInteractTask.h"

#include "level/interactables/providers/IFXSettingsProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AIInteractTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    StartCountdown();
    // Cleared so that a step started again and then cut short is reported as cancelled.
    _normalStop = false;
    IInteractableTarget* target = _target.Get();
    if (target != nullptr) ai_steps::TurnToward(aiFacade, ai_steps::TargetStatePosition(*target));
    ai_steps::SetWorking(aiFacade, _interactionType);
    if (target != nullptr) target->OnInteractionStarted();
}

bool AIInteractTask::Tick(IAIFacade&) {
    if (!CountDown()) return false;
    // Set before the target is told, so a Stop reached from inside that call already counts as a
    // normal end.
    _normalStop = true;
    if (IInteractableTarget* target = _target.Get()) target->OnInteractionFinished(1);
    return true;
}

void AIInteractTask::Stop(IAIFacade& aiFacade) {
    IInteractableTarget* target = _target.Get();
    if (!_normalStop) {
        if (target != nullptr) target->OnInteractionCancelled();
    } else if (_multiplier > 1.0f && target != nullptr) {
        // Only a multiplier above 1 gets here: 1.5 shows the effect, exactly 1 does not. A
        // target's own effect position is preferred over its object's position.
        auto* fx = dynamic_cast<IFXSettingsProvider*>(target);
        aiFacade.GetViewController().ShowBoosterEffect(fx != nullptr ? fx->GetFXPosition()
                                                                      : ai_steps::TargetObjectPosition(*target));
    }
    StopWork(aiFacade);
}

}  // namespace level
