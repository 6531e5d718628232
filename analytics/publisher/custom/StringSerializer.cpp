/*
 * Converts a property value to the text that is sent, formatting flags and times itself and
 * leaving the other kinds to analytics::ToText.
 */
#include "analytics/publisher/custom/StringSerializer.h"

#include <chrono>
#include <cstdio>

namespace Orvex::Analytics::Custom {

std::string StringSerializer::FormatGeneralTime(core::DateTime time) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time of day non-negative for dates before 1970.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    // Milliseconds are split off and not printed, so 10:00:05.900 becomes "10:00:05".
    const hh_mm_ss<milliseconds> clock{time - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

std::string StringSerializer::Serialize(const std::optional<analytics::AnalyticsValue>& value) const {
    if (!value) return std::string();
    if (const bool* flag = std::get_if<bool>(&*value)) return *flag ? "True" : "False";
    if (const core::DateTime* time = std::get_if<core::DateTime>(&*value)) return FormatGeneralTime(*time);
    return analytics::ToText(*value);
}

}  // namespace Orvex::Analytics::Custom
