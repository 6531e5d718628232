/*
 * Counts finished interactions and picks the state that follows each of them. Explicit state
 * numbers go through CheckedSetState with this object and the state's name, while the plain exit
 * uses NextState.
 */
#include "level/interactables/states/flow/RepeatState.h"

#include "level/interactables/states/flow/CheckedSetState.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void RepeatState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("RepeatCount", RepeatCount);
    fields.Field("_repeatStateNumber", _repeatStateNumber);
    fields.Field("_customNextState", _customNextState);
    fields.Field("_customNextStateNumber", _customNextStateNumber);
}

void RepeatState::Enter() {
    BaseState::Enter();
    if (_customNextState && !Interactable) {
        CheckedSetState(*_stateController, _customNextStateNumber, gameObject(), "RepeatState");
    }
}

void RepeatState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    ++_currentRepeatCount;
    // With RepeatCount 3, finishes 1 and 2 go back to _repeatStateNumber and the third leaves.
    // With RepeatCount 0 the first finish already leaves, since 1 >= 0.
    if (_currentRepeatCount >= RepeatCount && !_customNextState) {
        _stateController->NextState();
        return;
    }
    const int target = _currentRepeatCount < RepeatCount ? _repeatStateNumber : _customNextStateNumber;
    CheckedSetState(*_stateController, target, gameObject(), "RepeatState");
}

}  // namespace level
