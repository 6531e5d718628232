#pragma once
// Designer records of the level timer: what a unit of a resource is worth in
// seconds, and the hidden threshold at which time is up. LeveltimeSettings is
// the full time of the last started level, kept in the profile.

#include "level/tasks/records/EResourceType.h"

#include <vector>

namespace level {

struct ResourceTimePair {
    EResourceType Type{};
    float Time = 0.0f;
};

struct TimeRestoreSettings {
    std::vector<ResourceTimePair> ResourceTimePairs{};
    float defaultTime = 1.0f;
    float HiddenTime = -1.0f;
};

struct LeveltimeSettings {
    int Level = -1;
    float Time = 0.0f;
};

}  // namespace level
