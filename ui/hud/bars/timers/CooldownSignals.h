#pragma once
// The cooldown bar of a timed state: Start shows it (or brings it back) with
// the seconds left and the full period, Stop hides it. The bar manager of
// the HUD listens; the level's HUD installer declares them.

namespace level {
class BaseState;
}

namespace ui {

struct CooldownStartSignal {
    level::BaseState* State = nullptr;
    float Time = 0;
    float MaxTime = 0;
};

struct CooldownStopSignal {
    level::BaseState* State = nullptr;
};

// The bar of that state is rebuilt from its settings.
struct CooldownUpdatedSignal {
    level::BaseState* State = nullptr;
};

}  // namespace ui
