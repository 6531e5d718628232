#pragma once
// The circular timer bar over a state (the round-bar manager listens; its
// installer declares them): Start shows it unless one is shown for the state,
// filling as 1 - time left / Timeout while the time left runs down at Speed
// in unpaused play; Stop removes it; SpeedChanged changes its speed.

#include "level/tasks/records/EResourceType.h"

namespace level {
class BaseState;
}

namespace ui {

struct RoundBarStartSignal {
    level::BaseState* State = nullptr;
    level::EResourceType EResourceType{};
    float CurrentTime = 0;
    float Timeout = 0;
    float Speed = 1;
};

struct RoundBarStopSignal {
    level::BaseState* State = nullptr;
};

struct RoundBarSpeedChangedSignal {
    level::BaseState* State = nullptr;
    float Speed = 1;
};

}  // namespace ui
