#pragma once
// The parameter map of "level_won": the level keys in the catalogue's order,
// then the booster, time-booster and bonus entries. Shared by the sinks that
// send "level_won" themselves while the base sends none for it.

#include "analytics/core/BonusUsedInfo.h"
#include "analytics/core/BoosterUsedInfo.h"
#include "analytics/core/ParameterMap.h"
#include "analytics/core/TimeBoosterUsedInfo.h"

namespace analytics {

struct LevelWonFigures {
    int levelNumber = 0;
    const BoosterUsedInfo* boosterUsedInfo = nullptr;
    const BonusUsedInfo* bonusUsedInfo = nullptr;
    const TimeBoosterUsedInfo* timeBoosterUsedInfo = nullptr;
    int boostsExtraTimeUsed = 0, timeLeft = 0, levelTime = 0, actions = 0, hard = 0, baseBuildingState = 0;
    int currencyAdded = 0;
    bool adBoostUsed = false;
    int attempt = 0, userTime = 0, platformTime = 0;
    float firstBoosterTime = 0;
    int firstBoosterCloseness = 0, boostPreLevelUsed = 0, boostOnLevelUsed = 0, boostUsed = 0;
    bool eventStrike5 = false, eventKeys = false;
    int extraTimeTotalPrice = 0, star = 0, foods = 0, tools = 0;
    bool isLike = false;
};

ParameterMap LevelWonParameters(const LevelWonFigures& figures);

}  // namespace analytics
