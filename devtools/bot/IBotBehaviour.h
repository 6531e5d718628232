#pragma once
// One per-state strategy of the autoplay bot. BotController asks
// IsAllowedToRun with the current game state before each Step; a Step does
// at most one small thing (answer a window, make a tap, change a state).

#include "save/enums/GameState.h"

namespace devtools {

class IBotBehaviour {
public:
    virtual ~IBotBehaviour() = default;
    virtual bool IsAllowedToRun(save::GameState state) = 0;
    virtual void Step() = 0;
};

}  // namespace devtools
