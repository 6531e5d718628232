#pragma once
// Returns its interactable to _repeatStateNumber after each finished
// interaction until RepeatCount of them are done, then leaves: to the next
// state, or with _customNextState to _customNextStateNumber. The count runs
// over the whole level (entering again does not reset it). Entered while not
// Interactable, a state with a custom next state jumps there at once.
//
// The forward controller does not step after this state; it decides alone.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class RepeatState : public BaseState {
public:
    // Designer.
    int RepeatCount = 0;
    int _repeatStateNumber = 0;
    bool _customNextState = false;
    int _customNextStateNumber = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;

private:
    int _currentRepeatCount = 0;
};

}  // namespace level
