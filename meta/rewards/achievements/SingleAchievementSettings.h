#pragma once
// One designer-defined achievement: the kind of fact that advances it, the
// target and, with CheckParam, the exact qualifiers a fact must carry.

#include "meta/rewards/AchievementEventSignal.h"
#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace meta {

struct SingleAchievementSettings {
    EAchievementEventType AchievementEventType = EAchievementEventType::LevelComplete;
    bool CheckParam = false;
    int Count = 1;
    std::string Id;
    std::string GoogleId;
    // Carried for the other platforms; not read here.
    std::string GameCenterId;
    std::string SteamId;
    std::vector<std::string> Params;
    bool Reliable = true;

    // Whether a fact's qualifiers advance this achievement.
    bool Matches(const std::vector<std::string>& param) const { return !CheckParam || Params == param; }
    // "[Id]Kind x Count".
    std::string ToString() const;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(SingleAchievementSettings, AchievementEventType, CheckParam, Count, Id, GoogleId,
                                  GameCenterId, SteamId, Params, Reliable)

// The installer asset's list, in designer order.
struct AchievementSystemSettings {
    std::vector<SingleAchievementSettings> Achievements;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AchievementSystemSettings, Achievements)

}  // namespace meta
