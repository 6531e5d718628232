#pragma once
// What the analytics know of the level being played, as the level's result
// report reads it. Stand-in until analytics is built: the figures are plain
// fields that whoever knows them sets (all 0, empty or false until then).

#include "analytics/core/BonusUsedInfo.h"
#include "analytics/core/BoosterUsedInfo.h"
#include "analytics/core/TimeBoosterUsedInfo.h"

namespace analytics {

class AnalyticsLevelContext {
public:
    bool IsPreviousLevelPlaying() const { return PreviousLevelPlaying; }
    bool IsRandomLevelPlaying() const { return RandomLevelPlaying; }
    BoosterUsedInfo GetBoosterUsedInfo() const { return BoosterUsed; }
    BonusUsedInfo GetBonusUsedInfo() const { return BonusUsed; }
    TimeBoosterUsedInfo GetTimeBoosterUsedInfo() const { return TimeBoosterUsed; }
    int GetExtraTimeUsedPrice() const { return ExtraTimeUsedPrice; }
    // A progress estimate 0 to 99.
    int GetCurrentSpentProgress() const { return CurrentSpentProgress; }
    int GetGoalsLeftCount() const { return GoalsLeftCount; }
    int GetUsedBoostersCount() const { return UsedBoostersCount; }
    int GetUsedBonusesCount() const { return UsedBonusesCount; }
    int GetBoosterAndBonusUsedCount() const { return UsedBoostersCount + UsedBonusesCount; }

    bool PreviousLevelPlaying = false;
    bool RandomLevelPlaying = false;
    BoosterUsedInfo BoosterUsed;
    BonusUsedInfo BonusUsed;
    TimeBoosterUsedInfo TimeBoosterUsed;
    int ExtraTimeUsedPrice = 0;
    int CurrentSpentProgress = 0;
    int GoalsLeftCount = 0;
    int UsedBoostersCount = 0;
    int UsedBonusesCount = 0;
    // Extra-time purchases in this level.
    int _additionalTimeUsed = 0;
    int _finishedTasksCount = 0;
    int _baseBuildingState = 0;
    // The player's like of the level, from the win window.
    bool _isLikeLevel = false;
    // Stars earned in the win window.
    int winStarsCount = 0;
};

}  // namespace analytics
