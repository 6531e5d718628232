#pragma once
// The current game state, as the input managers read it. GameManagerStateSource
// answers it from the project's GameManager; tests give a fixed source.

#include "save/enums/GameState.h"

namespace app {

class GameStateEntity;

class IGameStateSource {
public:
    virtual ~IGameStateSource() = default;
    virtual save::GameState GetCurrentState() const = 0;
    // The state before the current one (Empty until the first change).
    virtual save::GameState GetPreviousState() const { return save::GameState::Empty; }
    // The object of the current state (its arguments), or nullptr.
    virtual GameStateEntity* GetCurrentStateEntity() const { return nullptr; }
};

}  // namespace app
