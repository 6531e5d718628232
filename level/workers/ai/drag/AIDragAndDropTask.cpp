/*
 * Carries a worker in a straight line, one step per Tick, by setting its scene object's position
 * directly, without the movement controller. Tick reports the end once the view is close enough to
 * the target.
 */
#include "level/workers/ai/drag/AIDragAndDropTask.h"

#include "level/workers/ai/AIStepHelpers.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"

namespace level {

using platform::engine::Vector3;

void AIDragAndDropTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    aiFacade.GetAnimationController().SetState(EAIAnimationState::Moving, false);
}

bool AIDragAndDropTask::Tick(IAIFacade& aiFacade) {
    // The worker given at construction is the one carried; the caller's worker stands in when none
    // was given.
    IAIFacade& carried = _aiFacade != nullptr ? *_aiFacade : aiFacade;
    auto* worker = dynamic_cast<IWorker*>(&carried);
    const float multiplier = worker != nullptr ? worker->GetMovementMultiplier() : 1.0f;
    if (platform::engine::SceneObject* object = ai_steps::WorkerObject(carried)) {
        const Vector3 position = object->transform().position();
        const Vector3 target(_targetPosition.x, _targetPosition.y, position.z);
        // At speed 2, multiplier 1.5 and a frame of 0.1 s the step is at most 0.3 units;
        // MoveTowards does not overshoot.
        const Vector3 next =
            Vector3::MoveTowards(position, target, _speed * multiplier * platform::engine::Time::deltaTime());
        object->transform().SetPosition({next.x, next.y, position.z});
    }
    // The test is strict, so an epsilon of 0 would never end the carry.
    return Vector3::Distance2D(carried.GetViewController().GetPosition(), _targetPosition) < _epsilon;
}

void AIDragAndDropTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    ai_steps::SetStaying(aiFacade);
}

}  // namespace level
