#pragma once
// A many-tap bar was shown (Started) or moved on a tap (Updated): the state
// whose bar it is, the taps so far and the maximum.

namespace level {
class BaseState;
}

namespace ui {

struct TapableBarStartedSignal {
    level::BaseState* ManyInteractState = nullptr;
    int Value = 0;
    int MaxValue = 0;
};

struct TapableBarUpdatedSignal {
    level::BaseState* ManyInteractState = nullptr;
    int Value = 0;
    int MaxValue = 0;
};

}  // namespace ui
