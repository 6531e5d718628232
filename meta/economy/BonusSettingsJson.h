#pragma once
// The JSON form of the bonus records, for installer assets.

#include "meta/economy/BonusSettings.h"
#include "platform/json/Json.h"

namespace meta {

PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusPlayerSettings, CountBonus, Type, State)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusBalanceSettings, UnlockLevel, Time, Multiplier, Type, MarketIcons, BriefingIcons)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusSettings, PlayerSettings, BalanceSettings)

}  // namespace meta

namespace meta {

PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusStandInSettings, Bonuses)

}  // namespace meta
