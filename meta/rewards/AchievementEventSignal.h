#pragma once
// An achievement-relevant event of the game.

#include <string>
#include <vector>

namespace meta {

enum class EAchievementEventType : int {
    LevelCompleted = 0,
    LevelStarted = 1,
    LevelFailed = 2,
    EnergyDrinkCollected = 9,
    SuperHardLevelCompleteWithoutBoosters = 30,
};

struct AchievementEventSignal {
    EAchievementEventType EventType = EAchievementEventType::LevelCompleted;
    int Count = 1;
    std::vector<std::string> Param;
};

}  // namespace meta
