#pragma once
// What the achievement system announces: an achievement's new saved count,
// and its crossing of the target (once, at the crossing).

#include <string>

namespace meta {

struct AchievementProgressSignal {
    int Count = 0;
    int MaxCount = 1;
    std::string AchievementId;
    // The platform games service's id of the achievement.
    std::string SocialId;
    bool Reliable = true;
};

struct AchievementUnlockedSignal {
    std::string AchievementId;
};

}  // namespace meta
