#pragma once
// Acts on another interactable when entered, then moves its own on: sets the
// other one to _customTargetState, or (below 0) finishes its interaction.
// A missing target or an index the target lacks is logged and skipped; the
// own interactable still moves on, so the level's flow goes on.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

class StateController;

class FinishedTargetObjectState : public BaseState {
public:
    // Designer.
    platform::engine::ObjectRef<StateController> _targetObject;
    int _customTargetState = -1;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
};

}  // namespace level
