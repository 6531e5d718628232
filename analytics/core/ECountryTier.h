#pragma once
// The player's country tier for analytics, read from the saved location.

#include "core/text/EnumInfo.h"

namespace analytics {

enum class ECountryTier : int { Tier1 = 1, Tier2 = 2, Tier3 = 3 };

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::ECountryTier, Tier1, Tier2, Tier3)
