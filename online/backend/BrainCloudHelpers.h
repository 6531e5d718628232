#pragma once
// Reading the backend's times. GetTime turns a text of milliseconds since
// 1970-01-01 00:00:00 UTC into that instant; a text that is no finite number,
// or one outside the range of dates, gives the start of 1970 (it never
// fails). Date-times are instants; ToText shows one in the device's local
// time, "yyyy-MM-dd HH:mm:ss", for log lines.

#include "core/time/DateTime.h"

#include <string>
#include <string_view>

namespace online {

class BrainCloudHelpers {
public:
    static core::DateTime GetTime(std::string_view text);
    static core::DateTime FromMilliseconds(double milliseconds);
    static std::string ToText(core::DateTime time);
};

}  // namespace online
