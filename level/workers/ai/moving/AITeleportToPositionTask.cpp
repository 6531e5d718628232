/*
 * Moves the worker from Stop alone, so it stays where it was until the step is stopped.
 */
#include "level/workers/ai/moving/AITeleportToPositionTask.h"

#include "level/workers/ai/AIStepHelpers.h"

namespace level {

void AITeleportToPositionTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::PlaceWorker(aiFacade, _target.x, _target.y);
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
