#pragma once

#include "level/interactables/states/base/BaseState.h"

#include <algorithm>
#include <cmath>

namespace level {

// Tap count a many-tap kind asks for: FloatParam0 rounded, at least one.
inline int RequiredOf(BaseState& state) {
    auto balance = state.GetBalanceSettings();
    const int taps = balance != nullptr ? static_cast<int>(std::lround(balance->FloatParam0)) : 1;
    return std::max(1, taps);
}

}  // namespace level
