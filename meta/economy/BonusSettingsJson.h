#pragma once
// The JSON form of the bonus records, for installer assets and the profile
// (for sources: it pulls in the JSON library).

#include "meta/economy/BonusSettings.h"
#include "platform/json/Json.h"
#include "save/codecs/StructuredType.h"

#include <vector>

namespace meta {

PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusPlayerSettings, CountBonus, Type, State)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusBalanceSettings, UnlockLevel, Time, Multiplier, Type, MarketIcons, BriefingIcons)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusSettings, PlayerSettings, BalanceSettings)

}  // namespace meta

template <>
struct save::StructuredType<std::vector<meta::BonusPlayerSettings>> {
    static constexpr std::string_view Name = "BonusPlayerSettings[]";
};
