#pragma once
// The ranges of a level record's designer numbers, checked when the record
// is loaded so that nothing downstream computes with nonsense: times are
// whole seconds from 0 to kMaxSeconds, counts (start resources, star
// capacities, predicted failures) from 0 to kMaxCount, Hard from -kMaxHard
// to kMaxHard, resource types members of EResourceType. Each fault is one
// text naming the field, its value and the range, e.g.
// "ResourcesOnStart[0].ResourceCount = -5: a resource count is 0 to 1000000".
// Level, names and texts are not checked here (the goal definitions are the
// goal manager's).

#include "level/tasks/LevelSettings.h"

#include <string>
#include <vector>

namespace level {

struct LevelSettingsCheck {
    static constexpr int kMaxSeconds = 1'000'000;
    static constexpr int kMaxCount = 1'000'000;
    static constexpr int kMaxHard = 10;

    static std::vector<std::string> Check(const LevelSettings& record);
};

}  // namespace level
