#pragma once
// The rewarded ads counted in the current day, saved in the profile under
// "ads_counter". LastSessionStart: server seconds since 1900-01-01 at which
// the counting day began.

#include <string>

namespace meta {

struct AdsCounterData {
    double LastSessionStart = 0;
    int AdChestCount = 0;
    int AdDoubleRewardCount = 0;
    int AdBoosterCount = 0;
    int AdEnergyRewardCount = 0;
    bool operator==(const AdsCounterData&) const = default;

    // For log lines only.
    std::string ToString() const;
};

// Seconds as the log lines show a time span: "[-][d.]hh:mm:ss".
std::string AdTimeSpanText(double seconds);

}  // namespace meta
