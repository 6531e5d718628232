#pragma once
// A state that steps its controller itself after a finish: to the designer's
// state when _customNextState is set, else to the next one. A
// non-interactable one with a custom next state passes straight through on
// entering. The forward controller does not step after it.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class BaseStateToNextState : public BaseState {
public:
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;

    bool _customNextState = false;
    int _customNextStateNumber = 0;
};

}  // namespace level
