#pragma once
// The JSON form of the booster records, for the installer asset and the
// profile (for sources: it pulls in the JSON library).

#include "meta/economy/IBoosterManager.h"
#include "platform/json/Json.h"
#include "save/codecs/StructuredType.h"

#include <vector>

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterPlayerSettings, Type, CountBooster, InfinityTime, LastInfinityTime)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterBalanceSettings, UnlockLevel, Type, MarketIcons, BriefingIcons)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterSettings, PlayerSettings, BalanceSettings)
}  // namespace meta

template <>
struct save::StructuredType<std::vector<meta::BoosterPlayerSettings>> {
    static constexpr std::string_view Name = "BoosterPlayerSettings[]";
};
