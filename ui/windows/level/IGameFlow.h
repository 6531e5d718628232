#pragma once
// The game state as the level windows read and change it (GameManager's
// GetCurrentState and ChangeState).

#include "save/enums/GameState.h"

#include <any>
#include <vector>

namespace ui {

class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    virtual save::GameState GetCurrentState() const = 0;
    virtual void ChangeState(save::GameState state, std::vector<std::any> args = {}) = 0;
};

}  // namespace ui
