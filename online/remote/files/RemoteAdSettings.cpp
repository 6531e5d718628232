/*
 * Patches the ad rules record in place from a JSON text. A fixed table pairs each key with the
 * kind of value it takes and a function that writes the matching fields. OverrideFromJSON walks
 * that table, not the document, so a key of the text that has no row is ignored. For each row
 * found in the text, AdValueOf reads the value and checks its range, and only an accepted value
 * reaches the row's writer. Refused keys are gathered in the result, which also points at the
 * patched record.
 */
#include "online/remote/files/RemoteAdSettings.h"

#include "core/logging/LogSystem.h"
#include "meta/store/ads/AdSettings.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

#include <cmath>
#include <functional>
#include <optional>

namespace online {

namespace {

using meta::AdSettings;
using remote_file::Json;

// How a key's value is read and which values it may take.
enum class AdValue { Flag, Count, Divisor, Seconds };

// One row of the table. Flags, counts and seconds all travel as a double so that one writer
// signature serves every kind; the writers check nothing themselves and rely on AdValueOf having
// accepted the value first.
struct AdKey {
    std::string_view key;
    AdValue kind;
    std::function<void(AdSettings&, double)> write;
};

// The field list is copied into a vector that the lambda holds by value, because the array behind
// an initializer_list is gone once the call that built it ends, while the writer lives on in the
// static table.
std::function<void(AdSettings&, double)> AdInts(std::initializer_list<int AdSettings::*> fields) {
    std::vector<int AdSettings::*> all(fields);
    return [all](AdSettings& s, double v) {
        for (auto field : all) s.*field = static_cast<int>(v);
    };
}

std::function<void(AdSettings&, double)> AdFlag(bool AdSettings::*field) {
    return [field](AdSettings& s, double v) { s.*field = v != 0; };
}

// Built once, on the first call, and then shared. The order of the rows decides the order of the
// writes, the warnings and the Refused list.
const std::vector<AdKey>& AdKeys() {
    static const std::vector<AdKey> keys = {
        {"ad_chest_enabled", AdValue::Flag, AdFlag(&AdSettings::AdChestEnabled)},
        {"ad_chest_minimum_level", AdValue::Count, AdInts({&AdSettings::AdChestMinimumLevel})},
        {"ad_chest_count_in_day", AdValue::Count, AdInts({&AdSettings::AdChestCountInDay})},
        {"ad_chest_count_in_day_for_payers", AdValue::Count, AdInts({&AdSettings::AdChestCountInDayForPayers})},
        {"ad_double_reward_enabled", AdValue::Flag, AdFlag(&AdSettings::AdDoubleRewardEnabled)},
        {"ad_double_reward_min_level", AdValue::Count, AdInts({&AdSettings::AdDoubleRewardMinLevel})},
        {"ad_double_reward_count_in_day", AdValue::Count, AdInts({&AdSettings::AdDoubleRewardCountInDay})},
        {"ad_double_reward_count_in_day_for_payers", AdValue::Count,
         AdInts({&AdSettings::AdDoubleRewardCountInDayForPayers})},
        {"ad_bottom_banner_enabled", AdValue::Flag, AdFlag(&AdSettings::AdBottomBannerEnabled)},
        {"ad_bottom_banner_only_gameplay", AdValue::Flag, AdFlag(&AdSettings::AdBottomBannerOnlyGameplay)},
        {"ad_energy_reward_enabled", AdValue::Flag, AdFlag(&AdSettings::AdEnergyRewardEnabled)},
        {"ad_energy_reward_count_in_day", AdValue::Count, AdInts({&AdSettings::AdEnergyRewardCountInDay})},
        {"ad_energy_reward_count_in_day_for_payers", AdValue::Count,
         AdInts({&AdSettings::AdEnergyRewardCountInDayForPayers})},
        {"ad_booster_reward_enabled", AdValue::Flag,
         [](AdSettings& s, double v) { s.AdBoosterReward.AdBoosterRewardEnabled = v != 0; }},
        {"ad_booster_reward_min_level", AdValue::Count,
         [](AdSettings& s, double v) {
             // One key feeds both the general and the payers' record, so this rule stays equal for
             // both; the daily counts have a key for each record instead.
             s.AdBoosterReward.AdBoosterRewardMinLevel = static_cast<int>(v);
             s.AdBoosterRewardForPayers.AdBoosterRewardMinLevel = static_cast<int>(v);
         }},
        {"ad_booster_reward_interval_in_levels", AdValue::Divisor,
         [](AdSettings& s, double v) {
             s.AdBoosterReward.AdBoosterRewardIntervalInLevels = static_cast<int>(v);
             s.AdBoosterRewardForPayers.AdBoosterRewardIntervalInLevels = static_cast<int>(v);
         }},
        {"ad_booster_reward_count_in_day", AdValue::Count,
         [](AdSettings& s, double v) { s.AdBoosterReward.AdBoosterRewardCountInDay = static_cast<int>(v); }},
        {"ad_booster_reward_count_in_day_for_payers", AdValue::Count,
         [](AdSettings& s, double v) { s.AdBoosterRewardForPayers.AdBoosterRewardCountInDay = static_cast<int>(v); }},
        {"ad_interstitial_enabled", AdValue::Flag,
         [](AdSettings& s, double v) { s.AdInterstitial.AdInterstitialEnabled = v != 0; }},
        {"ad_interstitial_minimum_level", AdValue::Count,
         [](AdSettings& s, double v) { s.AdInterstitial.AdInterstitialEachLevelModeMinLevel = static_cast<int>(v); }},
        {"ad_interstitial_passed_minimum_level", AdValue::Count,
         [](AdSettings& s, double v) {
             s.AdInterstitial.AdInterstitialEachLevelPassedMinLevel = static_cast<int>(v);
         }},
        {"ad_extra_time_enabled", AdValue::Flag,
         [](AdSettings& s, double v) {
             s.AdExtraTimeReward.AdExtraTimeRewardEnabled = v != 0;
             s.AdExtraTimeRewardForPayers.AdExtraTimeRewardEnabled = v != 0;
         }},
        {"ad_extra_time_min_level", AdValue::Count,
         [](AdSettings& s, double v) {
             s.AdExtraTimeReward.AdExtraTimeMinLevel = static_cast<int>(v);
             s.AdExtraTimeRewardForPayers.AdExtraTimeMinLevel = static_cast<int>(v);
         }},
        {"ad_extra_time_timeout", AdValue::Seconds,
         [](AdSettings& s, double v) {
             // Seconds are passed on without the cast to int that the counts get, since the reader
             // lets fractions through.
             s.AdExtraTimeReward.AdExtraTimeTimeout = v;
             s.AdExtraTimeRewardForPayers.AdExtraTimeTimeout = v;
         }},
        {"ad_extra_time_fail_count", AdValue::Divisor,
         [](AdSettings& s, double v) {
             s.AdExtraTimeReward.AdExtraTimeFailCount = static_cast<int>(v);
             s.AdExtraTimeRewardForPayers.AdExtraTimeFailCount = static_cast<int>(v);
         }},
        {"ad_extra_time_count_in_day", AdValue::Count,
         [](AdSettings& s, double v) { s.AdExtraTimeReward.AdExtraTimeCountInDay = static_cast<int>(v); }},
        {"ad_extra_time_count_in_day_for_payers", AdValue::Count,
         [](AdSettings& s, double v) { s.AdExtraTimeRewardForPayers.AdExtraTimeCountInDay = static_cast<int>(v); }},
        {"ad_extra_interval_in_levels", AdValue::Divisor,
         [](AdSettings& s, double v) {
             s.AdExtraTimeReward.AdExtraTimeIntervalInLevels = static_cast<int>(v);
             s.AdExtraTimeRewardForPayers.AdExtraTimeIntervalInLevels = static_cast<int>(v);
         }},
    };
    return keys;
}

// The value the key may write, or nothing when it is refused.
std::optional<double> AdValueOf(const Json& node, const AdKey& key) {
    switch (key.kind) {
        // A flag has no range to miss, so it is never refused.
        case AdValue::Flag: return remote_file::LenientBool(node, key.key) ? 1.0 : 0.0;
        case AdValue::Seconds: {
            const double seconds = static_cast<double>(remote_file::LenientFloat(node, key.key));
            // The finite test is needed beside the sign test: NaN compares false with 0 and would
            // pass as not negative, and so would positive infinity.
            if (!std::isfinite(seconds) || seconds < 0) return std::nullopt;
            return seconds;
        }
        case AdValue::Count:
        case AdValue::Divisor: {
            const int value = remote_file::LenientInt(node, key.key);
            // A divisor of 0 must not get through. The value 0 is accepted for
            // ad_chest_count_in_day but refused for ad_extra_time_fail_count, whose lowest is 1; 1
            // passes for both.
            const int lowest = key.kind == AdValue::Divisor ? 1 : 0;
            if (value < lowest || value > RemoteFileLimits::kMaxCount) return std::nullopt;
            return static_cast<double>(value);
        }
    }
    return std::nullopt;
}

// The wording for the refusal warning. The limits are typed out here, so a change to the bounds in
// AdValueOf needs the same change in these texts. Flags would fall to the default but are never
// refused.
const char* AdBoundsText(AdValue kind) {
    switch (kind) {
        case AdValue::Seconds: return "a finite number of seconds, 0 or more";
        case AdValue::Divisor: return "1 to 1000000";
        default: return "0 to 1000000";
    }
}

}  // namespace

// Each accepted key is written at once, and a later refusal does not undo the earlier writes, so a
// patch can take effect in part.
RemoteAdSettings RemoteAdSettings::OverrideFromJSON(std::string_view text, meta::AdSettings& settings) {
    const Json node = remote_file::ParseDocument(text, "ad_settings.json");
    if (!node.is_object()) throw RemoteFileException("ad_settings.json: the root is no JSON object");
    RemoteAdSettings result;
    for (const AdKey& key : AdKeys()) {
        // Absent keys have to be skipped before any reading: the lenient readers return a plain
        // number or bool, which cannot tell a missing key from a real 0 and would overwrite the
        // designer value.
        if (remote_file::Member(node, key.key) == nullptr) continue;
        if (const std::optional<double> value = AdValueOf(node, key)) {
            key.write(settings, *value);
            continue;
        }
        result.Refused.emplace_back(key.key);
        core::LogSystem::Warning("[RemoteSettingsManager] ad_settings.json: \"" + std::string(key.key) + "\" " +
                                 remote_file::Text(node, key.key) + " refused (" + AdBoundsText(key.kind) +
                                 "); the rule keeps its value");
    }
    // Only the address is kept, so the result must not be used through Settings after the caller's
    // record is gone.
    result.Settings = &settings;
    result.Version = remote_file::VersionText(node, "unknown");
    return result;
}

}  // namespace online
