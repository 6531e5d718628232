#pragma once
// The screens whose visits and time the analytics report (the values the
// windows use so far).

#include "core/text/EnumInfo.h"

namespace analytics {

enum class EScreenType : int {
    Briefing = 0,
    BuyBonus = 1,
    BuyBooster = 2,
    Settings = 11,
    Update = 12,
    Feedback = 16,
    Support = 17,
};

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EScreenType, Briefing, BuyBonus, BuyBooster, Settings, Update, Feedback, Support)
