#pragma once

#include "level/tasks/records/ResourceStack.h"

#include <cstdint>
#include <vector>

namespace level {

// What a worker carries from a target and drops at home or at the target.
struct DropResources {
    std::vector<ResourceStack> ResourceStacks;
    // Also shown as a gold drop.
    bool AdditionalResources = false;
    // Factor on every stack when dropped.
    std::int32_t Multiplier = 1;
    // Show the floating drop effect.
    bool IsDropEffect = true;
};

}  // namespace level
