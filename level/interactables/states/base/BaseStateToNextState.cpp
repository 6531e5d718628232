/*
 * Both overrides let BaseState finish its own work first and touch the controller last, so a
 * change of state comes after everything the base does on entering or finishing.
 */
#include "level/interactables/states/base/BaseStateToNextState.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void BaseStateToNextState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_customNextState", _customNextState);
    fields.Field("_customNextStateNumber", _customNextStateNumber);
}

void BaseStateToNextState::Enter() {
    BaseState::Enter();
    // While Interactable is true the state stays current, and OnInteractionFinished makes the jump
    // instead.
    if (_customNextState && !Interactable) _stateController->SetState(_customNextStateNumber);
}

void BaseStateToNextState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    if (_customNextState) {
        _stateController->SetState(_customNextStateNumber);
    } else {
        _stateController->NextState();
    }
}

}  // namespace level
