#pragma once
// The in-level bonuses a level report names: uses per bonus and their worth
// in coins.

#include "core/enums/BonusType.h"

#include <map>

namespace analytics {

class ParameterMap;

struct BonusUsedInfo {
    std::map<core::BonusType, int> Info;
    int Price = 0;

    // "bonus_{item}_used" with the use count (bonuses of one item, the hammer
    // and the cancel, add up), then the always-reported bonuses with 0.
    ParameterMap ToAnalyticsDictionary() const;
    void AppendTo(ParameterMap& parameters) const;
};

}  // namespace analytics
