#pragma once
// The state a ladder place waits in: it never shows a hint. Its controller
// moves it on once the stock holds its cost; it builds no pipeline of its own.

#include "level/interactables/states/base/BaseState.h"

namespace level {

class LadderPlaceBaseState : public BaseState {
public:
    bool IsShowingHint() override { return false; }
};

}  // namespace level
