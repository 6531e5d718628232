#pragma once
// The ad rules patch ("ad_settings.json" with the level group letter): only
// the keys present override the matching fields of the ad system's active
// record, in place; every other field keeps its designer value. It has no
// device copy.
//
//   {"ad_chest_count_in_day": 3, "ad_extra_time_enabled": false, "_v": "7"}
//
// Values are read leniently (a value that is no number reads as 0) and then
// held to what the rules can use: counts and levels 0 to
// RemoteFileLimits::kMaxCount, the extra-time time-out finite and not
// negative, the three divisors (booster level step, extra-time fail step and
// level step) at least 1; a key whose value is outside is refused (its
// fields untouched) and logged. A text that is no JSON object fails before
// any field is written.

#include "platform/json/JsonFwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace meta {
struct AdSettings;
}

namespace online {

struct RemoteAdSettings {
    // The record that was overridden (the ad system's own, not a copy).
    meta::AdSettings* Settings = nullptr;
    std::string Version;
    // The keys whose values were refused, in the file's table order.
    std::vector<std::string> Refused;

    // RemoteFileException for a text that is no JSON object.
    static RemoteAdSettings OverrideFromJSON(std::string_view text, meta::AdSettings& settings);
};

}  // namespace online
