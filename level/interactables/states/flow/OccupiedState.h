#pragma once
// A place a runner can occupy. The runner-spawning state (through the
// occupied controller) and the hungry-dinosaur state call Occupied and
// Freed; the flag survives entries, only Freed clears it. With
// WaitForOccupied the state refuses taps and, on the first tick in which it
// is occupied, moves its interactable on.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class OccupiedState : public BaseState {
public:
    // Designer.
    bool WaitForOccupied = false;

    void Occupied() { _isOccupied = true; }
    void Freed() { _isOccupied = false; }
    bool IsOccupied() const { return _isOccupied; }
    bool IsInteractable() override { return !WaitForOccupied && BaseState::IsInteractable(); }
    void Tick() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    bool _isOccupied = false;
};

}  // namespace level
