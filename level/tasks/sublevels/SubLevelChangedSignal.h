#pragma once
// The shown floor of the map changed.

#include "level/tasks/sublevels/ESubLevelType.h"

namespace level {

struct SubLevelChangedSignal {
    ESubLevelType SubLevelType = ESubLevelType::Main;
};

}  // namespace level
