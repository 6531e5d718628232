#pragma once
// A state whose finished work switches other interactables: each target in
// list order goes to _customState when that is 0 or more, else one state on.
// The state's own controller is not moved by it. An empty target entry, or
// an index the target does not have, is logged with the state's scene path
// and that target is left alone.

#include "level/interactables/states/base/BaseState.h"

#include <vector>

namespace level {

class StateController;

class SwitchTargetState : public BaseState {
public:
    // Designer.
    int _customState = -1;
    std::vector<StateController*> _targets;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
