#pragma once
// The boosters used in a level that are in their timed unlimited mode when
// the report is made (they carry no price).

#include "core/enums/BoosterType.h"

#include <set>

namespace analytics {

struct TimeBoosterUsedInfo {
    std::set<core::BoosterType> Info;
};

}  // namespace analytics
