#pragma once
// The multiply bar of the tap mini-game: Start shows it, SpeedChanged moves
// it on (Value is the swing speed, Multiplier 1 to 3 tells how fast it
// swings), Stop hides it. The HUD's bar manager listens.

namespace level {
class BaseState;
}

namespace ui {

struct MultiplyStartSignal {
    level::BaseState* State = nullptr;
    int Multiplier = 1;
    float Speed = 0;
};

struct MultiplySpeedChangedSignal {
    level::BaseState* State = nullptr;
    float Value = 0;
    int Multiplier = 1;
};

struct MultiplyStopSignal {
    level::BaseState* State = nullptr;
};

}  // namespace ui
