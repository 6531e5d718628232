#pragma once
// The revenue tier of a player's country, as the backend reports it.

#include "core/text/EnumInfo.h"

namespace analytics {

enum class ECountryTier : int { Tier1 = 1, Tier2 = 2, Tier3 = 3 };

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::ECountryTier, Tier1, Tier2, Tier3)
