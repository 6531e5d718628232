#pragma once
// The in-level bonuses a level report names: uses per bonus and their worth
// in coins.

#include "core/enums/BonusType.h"

#include <map>

namespace analytics {

struct BonusUsedInfo {
    std::map<core::BonusType, int> Info;
    int Price = 0;
};

}  // namespace analytics
