#pragma once
// The pre-level boosters a level report names: the boosters used that are
// not in their timed unlimited mode, and their worth in coins.

#include "core/enums/BoosterType.h"

#include <set>

namespace analytics {

struct BoosterUsedInfo {
    std::set<core::BoosterType> Info;
    int Price = 0;
};

}  // namespace analytics
