#pragma once
// What several step kinds do to their worker: face a point, start working.

#include "level/workers/worker/IAIFacade.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

class IInteractableTarget;

namespace ai_steps {

// The worker's scene object (the object of its facade component); nullptr
// for a facade that is no component.
platform::engine::SceneObject* WorkerObject(IAIFacade& facade);
// Moves the worker's object in the plane, keeping its z.
void PlaceWorker(IAIFacade& facade, float x, float y);

// Animation direction toward the point, in the plane, from the drawn position.
void TurnToward(IAIFacade& facade, const platform::engine::Vector3& point);
// Working, then the working animation of the interaction type.
void SetWorking(IAIFacade& facade, float interactionType);
void SetStaying(IAIFacade& facade);
// The target's scene object position; zero once it is gone.
platform::engine::Vector3 TargetObjectPosition(IInteractableTarget& target);
// The current state's position when the target is a state controller with
// a current state, else the target's object position.
platform::engine::Vector3 TargetStatePosition(IInteractableTarget& target);

}  // namespace ai_steps
}  // namespace level
