#pragma once
// The boosters used in a level that are in their timed unlimited mode when
// the report is made (they carry no price).

#include "core/enums/BoosterType.h"

#include <set>

namespace analytics {

class ParameterMap;

struct TimeBoosterUsedInfo {
    std::set<core::BoosterType> Info;

    // As BoosterUsedInfo's, under "time_boost_{item}_used".
    ParameterMap ToAnalyticsDictionary() const;
    void AppendTo(ParameterMap& parameters) const;
};

}  // namespace analytics
