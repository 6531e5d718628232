#pragma once
// With _occupy, entering marks _occupiedState (a place on another
// interactable) as occupied. A missing place is logged; nothing is marked.

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

class OccupiedState;

class DinosaurHungryState : public BaseState {
public:
    // Designer.
    bool _occupy = false;
    platform::engine::ObjectRef<OccupiedState> _occupiedState;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;
};

}  // namespace level
