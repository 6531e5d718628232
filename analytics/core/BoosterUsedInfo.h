#pragma once
// The pre-level boosters a level report names: the boosters used that are
// not in their timed unlimited mode, and their worth in coins.

#include "core/enums/BoosterType.h"

#include <set>

namespace analytics {

class ParameterMap;

struct BoosterUsedInfo {
    std::set<core::BoosterType> Info;
    int Price = 0;

    // "boost_{item}_used" 1 per booster (boosters of one item add up), then
    // the always-reported boosters with 0.
    ParameterMap ToAnalyticsDictionary() const;
    void AppendTo(ParameterMap& parameters) const;
};

}  // namespace analytics
