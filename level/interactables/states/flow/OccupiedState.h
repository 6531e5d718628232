#pragma once
// A state with an occupied flag that a spawning state sets and clears. With
// WaitForOccupied it refuses taps and moves the object on as soon as it is
// occupied.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class OccupiedState : public BaseState {
public:
    // Designer.
    bool WaitForOccupied = false;

    void Occupied();
    void Freed() { _isOccupied = false; }
    bool IsOccupied() const { return _isOccupied; }
    bool IsInteractable() override { return !WaitForOccupied && BaseState::IsInteractable(); }
    void ReadFields(const nlohmann::json& fields) override;

private:
    bool _isOccupied = false;
};

}  // namespace level
