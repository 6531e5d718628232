/*
 * A pass-through state: entering it acts once on another interactable, then moves its own
 * controller on.
 */
#include "level/interactables/states/flow/FinishedTargetObjectState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/flow/CheckedSetState.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void FinishedTargetObjectState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_targetObject", _targetObject);
    fields.Field("_customTargetState", _customTargetState);
}

void FinishedTargetObjectState::Enter() {
    BaseState::Enter();
    if (StateController* target = _targetObject.Get()) {
        // Zero is a valid state index, so a negative value is what selects finishing the target's
        // interaction instead.
        if (_customTargetState >= 0) {
            CheckedSetState(*target, _customTargetState, gameObject(), "FinishedTargetObjectState");
        } else {
            target->OnInteractionFinished(1);
        }
    } else {
        core::LogSystem::Error("[FinishedTargetObjectState] No target object on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    // Runs after a missing target or a refused index too, so bad level data does not hold this
    // interactable here. It comes last because it moves the controller on from this state.
    _stateController->NextState();
}

}  // namespace level
