#pragma once
// The restore bar of a regrowing state: Start shows it with the seconds
// left, the full time and the speed (the bar counts down by itself), Speed
// changes its speed, Stop removes it. The restore-bar manager of the HUD
// listens; the level's HUD installer declares them.

#include "level/tasks/records/EResourceType.h"

namespace level {
class RestoreableState;
}

namespace ui {

struct RestoreableStartRestoreSignal {
    level::RestoreableState* RestoreableState = nullptr;
    level::EResourceType EResourceType = level::EResourceType::Food;
    float CurrentValue = 0;
    float MaxValue = 0;
    float Multiplier = 1;
};

struct RestoreableStopRestoreSignal {
    level::RestoreableState* RestoreableState = nullptr;
};

struct RestoreableSpeedChangedSignal {
    level::RestoreableState* RestoreableState = nullptr;
    float Value = 1;
};

}  // namespace ui
