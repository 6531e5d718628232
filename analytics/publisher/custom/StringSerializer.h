#pragma once
// A property value as the pipeline sends it: absent as the empty text,
// integers in decimal, flags as True and False, times as
// "MM/dd/yyyy HH:mm:ss", floating-point numbers in their shortest form,
// enumeration members by name.

#include <optional>
#include <string>

#include "analytics/core/AnalyticsValue.h"

namespace Orvex::Analytics::Custom {

class StringSerializer {
public:
    std::string Serialize(const std::optional<analytics::AnalyticsValue>& value) const;
    static std::string FormatGeneralTime(core::DateTime time);
};

}  // namespace Orvex::Analytics::Custom
