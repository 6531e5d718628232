#pragma once
// The producing bar over a state that makes something on a timer: Start
// shows it for Value seconds running at Speed, Stop hides it. The bar
// manager of the HUD listens; the level's HUD installer declares them.

namespace level {
class BaseState;
}

namespace ui {

struct ProducingStartSignal {
    level::BaseState* State = nullptr;
    float Speed = 1;
    float Value = 0;
};

struct ProducingStopSignal {
    level::BaseState* State = nullptr;
};

// Value: the speed now in use.
struct ProducingSpeedChangedSignal {
    level::BaseState* State = nullptr;
    float Value = 1;
};

}  // namespace ui
