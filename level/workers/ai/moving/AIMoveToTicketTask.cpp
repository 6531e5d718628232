/*
 * Walks to a point through the movement controller while Tick also measures the distance left.
 * Coming near fires the callback but does not end the step; that waits for the controller to stop.
 */
#include "level/workers/ai/moving/AIMoveToTicketTask.h"

#include "level/workers/ai/AIStepHelpers.h"

namespace level {

using platform::engine::Vector3;

void AIMoveToTicketTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    aiFacade.GetMovementController().MoveTo(_target, _inclusive);
    aiFacade.GetAnimationController().SetState(EAIAnimationState::Moving, false);
    aiFacade.GetAnimationController().SetMoveType(_moveType);
}

bool AIMoveToTicketTask::Tick(IAIFacade& aiFacade) {
    if (!_isClose && Vector3::Distance2D(aiFacade.GetViewController().GetPosition(), _target) < _distance) {
        // Set before the call, so the callback runs at most once per task, even if the worker
        // leaves the range and returns.
        _isClose = true;
        if (_callback) _callback();
    }
    return !aiFacade.GetMovementController().IsMoving();
}

void AIMoveToTicketTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    aiFacade.GetMovementController().Reset();
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
