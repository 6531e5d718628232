/*
 * Passes the end of one interactable's work on to the state controllers of others. The base finish
 * runs first, then the targets are handled one by one, so a bad entry costs only its own switch
 * and the rest still move.
 */
#include "level/interactables/states/switchable/SwitchTargetState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <string>

namespace level {

void SwitchTargetState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_customState", _customState);
    fields.Field("_targets", _targets);
}

void SwitchTargetState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        StateController* target = _targets[i];
        if (target == nullptr) {
            core::LogSystem::Error("SwitchTargetState: target " + std::to_string(i) + " is empty on " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
            continue;
        }
        // The sign is tested before the upper bound, so a negative index never reaches SetState.
        // With _customState 2, a target of 3 states goes to its last one, while a target of 2
        // states is logged.
        if (_customState < 0) {
            target->NextState();
        } else if (_customState >= target->GetStatesCount()) {
            core::LogSystem::Error("SwitchTargetState: state " + std::to_string(_customState) + " is past the " +
                                   std::to_string(target->GetStatesCount()) + " states of target " +
                                   std::to_string(i) + " on " + core::GameObjectExtensions::GetScenePath(gameObject()));
        } else {
            target->SetState(_customState);
        }
    }
}

}  // namespace level
