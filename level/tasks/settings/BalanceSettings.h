#pragma once
// A state's cost, yield, work time and worker needs. The one designer record
// of map objects that is a shared asset: several objects may hold the same
// instance (held by shared pointer).

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/EMoveType.h"
#include "level/tasks/settings/SettingsEnums.h"

#include <cstdint>

namespace level {

struct BalanceSettings {
    ResourceStacks Cost;
    float FloatParam0 = 0.0f;
    ResourceStacks Give;
    // Seconds of work.
    float InteractionTime = 0.0f;
    EInteractionType InteractionType = EInteractionType::Gathering;
    EMoveType MoveType = EMoveType::None;
    std::int32_t WorkerCount = 0;
    EWorkerType WorkerType{};
    EHandleType HandleType = EHandleType::Tap;
    EMoveType MoveTypeBefore = EMoveType::None;
};

}  // namespace level
