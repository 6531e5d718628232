/*
 * Converts between the backend's millisecond times and the game's date-times. GetTime only cleans
 * and reads the text, then leaves the range check to FromMilliseconds, so both entries share one
 * fallback.
 */
#include "online/backend/BrainCloudHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace online {

namespace {
// Years 1 to 9999, the range of dates the game shows.
constexpr double kMinMilliseconds = -62135596800000.0;
constexpr double kMaxMilliseconds = 253402300799999.0;
}  // namespace

core::DateTime BrainCloudHelpers::FromMilliseconds(double milliseconds) {
    // Checked before the cast below, because converting a NaN or a too large double to an integer
    // is undefined. GetTime relies on it too, since from_chars accepts "inf" and "nan".
    if (!std::isfinite(milliseconds) || milliseconds < kMinMilliseconds || milliseconds > kMaxMilliseconds) {
        return core::DateTime{};
    }
    return core::DateTime{std::chrono::milliseconds(static_cast<long long>(std::trunc(milliseconds)))};
}

core::DateTime BrainCloudHelpers::GetTime(std::string_view text) {
    // Blanks around the number are allowed, as a number reader allows them.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // The end test refuses trailing characters: "12x" stops after 12 and gives the default.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return core::DateTime{};
    return FromMilliseconds(milliseconds);
}

std::string BrainCloudHelpers::ToText(core::DateTime time) {
    // Rounds down, also before 1970: -1500 ms becomes -2 s, where a plain cast would give -1 s.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t whole = static_cast<std::time_t>(seconds.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&whole, &local) == nullptr) return "?";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace online
