/*
 * Stateless helpers that AI steps share: some move, turn or animate the worker through its facade,
 * others find where its target is. A target's position is looked up in order of preference, from
 * its current state to its scene object to the zero vector.
 */
#include "level/workers/ai/AIStepHelpers.h"

#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/states/base/IState.h"
#include "platform/engine/objects/SceneObject.h"

namespace level::ai_steps {

using platform::engine::Vector3;

platform::engine::SceneObject* WorkerObject(IAIFacade& facade) {
    // The cast looks at the concrete class behind the facade, which must also derive from
    // Component.
    auto* component = dynamic_cast<platform::engine::Component*>(&facade);
    return component != nullptr ? &component->gameObject() : nullptr;
}

void PlaceWorker(IAIFacade& facade, float x, float y) {
    if (platform::engine::SceneObject* object = WorkerObject(facade)) {
        const float z = object->transform().position().z;
        object->transform().SetPosition({x, y, z});
    }
}

void TurnToward(IAIFacade& facade, const Vector3& point) {
    const Vector3 from = facade.GetViewController().GetPosition();
    // The offset is passed on without normalising: from (2, 1) to (5, 5) it is (3, 4).
    facade.GetAnimationController().SetDirection(point.x - from.x, point.y - from.y);
}

void SetWorking(IAIFacade& facade, float interactionType) {
    facade.GetAnimationController().SetState(EAIAnimationState::Working, false);
    facade.GetAnimationController().SetInteractAnimation(interactionType);
}

void SetStaying(IAIFacade& facade) { facade.GetAnimationController().SetState(EAIAnimationState::Staying, false); }

Vector3 TargetObjectPosition(IInteractableTarget& target) {
    platform::engine::SceneObject* object = target.GetGameObject();
    // Zero can also be a real position, so the caller cannot tell a missing object from the
    // result.
    return object != nullptr ? object->transform().position() : Vector3::zero();
}

Vector3 TargetStatePosition(IInteractableTarget& target) {
    if (auto* controller = dynamic_cast<IStateController*>(&target)) {
        if (IState* state = controller->GetCurrentState()) return state->GetPosition();
    }
    return TargetObjectPosition(target);
}

}  // namespace level::ai_steps
