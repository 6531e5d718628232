#pragma once
// A many-tap state whose every tap moves each of its target interactables on
// one state; once complete it can move its own controller too (to the next
// state, or to _nextStateAfterComplete when that is 0 or more).

#include "level/interactables/states/manytap/ManyTapState.h"

#include <vector>

namespace level {

class StateController;

class SwitchTargetByManyTapState : public ManyTapState {
public:
    // Designer.
    std::vector<StateController*> _targets;
    bool _onNextStateAfterComplete = false;
    int _nextStateAfterComplete = -1;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Interact() override;
};

}  // namespace level
