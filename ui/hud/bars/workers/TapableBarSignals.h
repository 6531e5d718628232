#pragma once
// A many-tap bar was shown (Started), moved on a tap (Updated) or removed
// (Stoped): the state whose bar it is, the taps so far and the maximum.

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

struct TapableBarStopedSignal {
    level::BaseState* ManyInteractState = nullptr;
};

}  // namespace ui
