#pragma once
// The home screen's bottom tabs: where the menu opens and what the tab-visit
// report names.

#include "core/text/EnumInfo.h"

namespace app {

enum class ETab : int { Home = 0, PremiumMarket = 1, EnergyStorage = 2, Teams = 3, Leaders = 4 };

}  // namespace app

CORE_ENUM_MEMBERS(app::ETab, Home, PremiumMarket, EnergyStorage, Teams, Leaders)
