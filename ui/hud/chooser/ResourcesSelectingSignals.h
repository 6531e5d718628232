#pragma once
// The resource chooser over a state: Selecting asks the chooser manager to
// open one for the state (listing its balance Give), Selected closes that
// state's chooser.

namespace level {
class BaseState;
}

namespace ui {

struct ResourcesSelectingSignal {
    level::BaseState* State = nullptr;
};

struct ResourcesSelectedSignal {
    level::BaseState* State = nullptr;
};

}  // namespace ui
