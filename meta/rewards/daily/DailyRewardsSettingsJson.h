#pragma once
// The field JSON form of the daily reward's saved record.

#include "meta/rewards/daily/DailyRewardsManager.h"
#include "platform/json/Json.h"

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(DailyRewardsManager::Settings, NextDay, LastOpen, CurrentDay, State)
}  // namespace meta
