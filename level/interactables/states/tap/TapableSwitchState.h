#pragma once
// A tap state that switches its controller to the designer's state index
// (NextState) when tapped; the forward controller does not step after it.

#include "level/interactables/states/tap/TapableState.h"

namespace level {

class TapableSwitchState : public TapableState {
public:
    int NextState = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnInteractionFinished(int multiplier) override {
        TapableState::OnInteractionFinished(multiplier);
        _stateController->SetState(NextState);
    }
};

}  // namespace level
