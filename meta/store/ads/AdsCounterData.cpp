/*
 * Turns the day's counters and a number of seconds into text for the log; ToString prints the
 * day's start through AdTimeSpanText, as a span counted from the epoch and not as a date.
 */
#include "meta/store/ads/AdsCounterData.h"

#include <cmath>
#include <cstdio>

namespace meta {

// The day part appears from 86400 seconds on: 93784.9 gives "1.02:03:04", while 7384 gives
// "02:03:04".
std::string AdTimeSpanText(double seconds) {
    const bool negative = seconds < 0;
    double whole = std::floor(std::fabs(seconds));
    // Infinity and NaN print as zero, because converting them to an integer is undefined.
    if (!std::isfinite(whole)) whole = 0;
    const long long total = static_cast<long long>(whole);
    const long long days = total / 86400;
    const int hours = static_cast<int>(total / 3600 % 24);
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%s%lld.%02d:%02d:%02d", negative ? "-" : "", days, hours, minutes, secs);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s%02d:%02d:%02d", negative ? "-" : "", hours, minutes, secs);
    }
    return buffer;
}

std::string AdsCounterData::ToString() const {
    return "AdChest " + std::to_string(AdChestCount) + "; AdDoubleReward " + std::to_string(AdDoubleRewardCount) +
           "; AdBooster " + std::to_string(AdBoosterCount) + "; AdEnergyRewardCount " +
           std::to_string(AdEnergyRewardCount) + "; LastSessionStart: " + AdTimeSpanText(LastSessionStart);
}

}  // namespace meta
