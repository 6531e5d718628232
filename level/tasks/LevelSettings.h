#pragma once
// The level's designer record: one per level and level group. FailCount is
// not designer data; the level-settings manager fills it from the profile.

#include "level/tasks/records/EResourceType.h"
#include "level/tasks/records/ResourceStack.h"

#include <string>
#include <vector>

namespace level {

struct LevelSettings {
    int FailCount = 0;
    // Level time in seconds per time-assist step; 5000 or more means no limit.
    std::vector<int> FullTime{};
    // One INI goal definition per entry.
    std::vector<std::string> GoalDefinitions{};
    int UserTime = 0;
    int Level = 0;
    int PredictedFailCount = 0;
    // In stock when the level starts.
    ResourceStacks ResourcesOnStart{};
    std::vector<EResourceType> VisibleResourceTypes{};
    std::string ComicsName{};
    // The production-van booster may not be recommended for this level.
    bool ProductionVanBoosterLocked = false;
    // 0 normal, 1 hard, 2 super hard; below 0 an easy level.
    int Hard = 0;
    int ChallengeTime = 0;
    std::string CustomLevelTrack{};
    std::vector<int> StarCapacity{};
};

}  // namespace level
