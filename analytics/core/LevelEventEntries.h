#pragma once
// Helpers of the level reports: the record keys of boosters and bonuses, the
// level time as the reports carry it, and the merge of the designer metrics.

#include "analytics/core/ParameterMap.h"
#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"

#include <string_view>

namespace analytics {

// "boost_{item}_used", "time_boost_{item}_used" and "bonus_{item}_used"; the
// texts live for the run.
std::string_view BoosterEntryKey(core::BoosterType booster);
std::string_view TimeBoosterEntryKey(core::BoosterType booster);
std::string_view BonusEntryKey(core::BonusType bonus);

// Adds count to the int under key, or appends it: two entries of one key in
// one event add up.
void AddEntryCount(ParameterMap& parameters, std::string_view key, int count);

// The level timer's full time in whole seconds; an unlimited (infinite) or
// undefined time is sent as -2147483648, the value the reports have always
// carried for it.
int LevelTimeSeconds(double seconds);

// Whether a key is one the level reports send themselves (fixed keys and
// record keys): a designer metric may not bear it.
bool IsLevelReportKey(std::string_view key);

}  // namespace analytics
