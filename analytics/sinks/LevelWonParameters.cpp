/*
 * Flattens the figures of one won level into a ParameterMap: the scalar values first, then a
 * "_used" key for each booster, time booster and bonus. The info pointers are only read during the
 * call, and a null one leaves out its whole group. Within a group that is present, a few fixed
 * keys are added as 0 if nothing set them.
 */
#include "analytics/sinks/LevelWonParameters.h"

#include <string>

#include "analytics/core/AnalyticsHelper.h"
#include "core/text/EnumInfo.h"
#include "core/text/StringExtensions.h"

namespace analytics {

namespace {

// Keys are derived from enum member names, so renaming an EAnalyticsItemType member changes the
// keys that are sent.
std::string LevelWonItemName(EAnalyticsItemType type) {
    return core::StringExtensions::ToUnderscoreCase(core::EnumName(type));
}

// The input is a set, so 1 means the booster was used, not how often.
void AddBoosterEntries(ParameterMap& map, const std::set<core::BoosterType>& boosters, const std::string& prefix) {
    for (core::BoosterType booster : boosters) {
        map.Set(prefix + LevelWonItemName(AnalyticsHelper::ConvertType(booster)) + "_used", 1);
    }
    // If only QuickResources was used, its key keeps the 1 and the other two get 0; the Contains
    // check prevents overwriting.
    for (core::BoosterType always : {core::BoosterType::QuickResources, core::BoosterType::ProductionVan,
                                     core::BoosterType::FireworksStrikeBooster}) {
        const std::string key = prefix + LevelWonItemName(AnalyticsHelper::ConvertType(always)) + "_used";
        if (!map.Contains(key)) map.Set(key, 0);
    }
}

}  // namespace

ParameterMap LevelWonParameters(const LevelWonFigures& f) {
    // A null info counts as 0 in "price". Extra time 100, bonus 50 and booster 30 give 180; time
    // boosters add nothing.
    const int boosterPrice = f.boosterUsedInfo ? f.boosterUsedInfo->Price : 0;
    const int bonusPrice = f.bonusUsedInfo ? f.bonusUsedInfo->Price : 0;
    ParameterMap map{{"level_number", f.levelNumber},
                     {"boosts_extra_time_used", f.boostsExtraTimeUsed},
                     {"time_left", f.timeLeft},
                     {"level_time", f.levelTime},
                     {"actions", f.actions},
                     {"currency_added", f.currencyAdded},
                     {"state", f.baseBuildingState},
                     {"price", f.extraTimeTotalPrice + bonusPrice + boosterPrice},
                     {"ad_boost_used", f.adBoostUsed},
                     {"attempt", f.attempt},
                     {"user_time", f.userTime},
                     {"platform_time", f.platformTime},
                     {"booster_time", f.firstBoosterTime},
                     {"booster_closeness", f.firstBoosterCloseness},
                     {"boost_pre_level_used", f.boostPreLevelUsed},
                     {"boost_on_level_used", f.boostOnLevelUsed},
                     {"boost_used", f.boostUsed},
                     {"event_strike_5", f.eventStrike5},
                     {"event_keys", f.eventKeys},
                     {"mark", f.hard},
                     {"star", f.star},
                     {"tools", f.tools},
                     {"foods", f.foods},
                     {"like", f.isLike}};
    if (f.boosterUsedInfo) AddBoosterEntries(map, f.boosterUsedInfo->Info, "boost_");
    if (f.timeBoosterUsedInfo) AddBoosterEntries(map, f.timeBoosterUsedInfo->Info, "time_boost_");
    if (f.bonusUsedInfo) {
        // Unlike boosters, bonuses carry a count, so three uses are sent as 3.
        for (const auto& [bonus, count] : f.bonusUsedInfo->Info) {
            map.Set("bonus_" + LevelWonItemName(AnalyticsHelper::ConvertType(bonus)) + "_used", count);
        }
        for (core::BonusType always : {core::BonusType::Acceleration, core::BonusType::SuperWorker}) {
            const std::string key = "bonus_" + LevelWonItemName(AnalyticsHelper::ConvertType(always)) + "_used";
            if (!map.Contains(key)) map.Set(key, 0);
        }
    }
    return map;
}

}  // namespace analytics
