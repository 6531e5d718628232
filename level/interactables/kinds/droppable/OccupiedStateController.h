#pragma once
// A target that a spawning state reserves (Occupied) and releases (Freed)
// through its current occupied state. Without such a state it counts as
// occupied.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/flow/OccupiedState.h"

namespace level {

class OccupiedStateController : public ForwardStateController {
public:
    bool IsOccupied() {
        auto* state = StateAs<OccupiedState>();
        return state == nullptr || state->IsOccupied();
    }
    void Occupied() {
        if (auto* state = StateAs<OccupiedState>()) state->Occupied();
    }
    void Freed() {
        if (auto* state = StateAs<OccupiedState>()) state->Freed();
    }
};

}  // namespace level
