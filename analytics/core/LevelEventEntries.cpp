/*
 * Makes the report keys of boosters and bonuses and writes usage counts under them into an event's
 * parameters. Each record's AppendTo adds its used items through AddEntryCount and then fills in
 * zeros for a fixed few, so those keys are present even when nothing was used;
 * ToAnalyticsDictionary does the same into a fresh map. The key tables are built on first use and
 * shared by the key functions and IsLevelReportKey, so what is sent and what is reserved cannot
 * drift apart for them.
 */
#include "analytics/core/LevelEventEntries.h"

#include "analytics/core/AnalyticsHelper.h"
#include "analytics/core/BonusUsedInfo.h"
#include "analytics/core/BoosterUsedInfo.h"
#include "analytics/core/TimeBoosterUsedInfo.h"
#include "analytics/core/AnalyticsText.h"
#include "core/text/EnumInfo.h"
#include "core/text/StringExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace analytics {

namespace {

// The key is derived from the enumerator's name, so renaming an item would change a key that is
// sent.
std::string EntryKey(std::string_view prefix, EAnalyticsItemType item) {
    return std::string(prefix) + core::StringExtensions::ToUnderscoreCase(core::EnumName(item)) + "_used";
}

// Keys of the eight booster values; a value outside the enumeration is
// named as None is (its item is ResourcesMultiplier).
struct BoosterKeys {
    // These strings own the text behind the views that the key functions return, so they must not
    // change after construction.
    std::array<std::string, 8> plain, timed;
    BoosterKeys() {
        for (int value = 0; value < 8; ++value) {
            const auto item = AnalyticsHelper::ConvertType(static_cast<core::BoosterType>(value));
            plain[value] = EntryKey("boost_", item);
            timed[value] = EntryKey("time_boost_", item);
        }
    }
    static const BoosterKeys& Get() {
        static const BoosterKeys keys;
        return keys;
    }
    // Keeps the index within the arrays: 7 stays 7, while 8 or -1 becomes 0. If the enumeration
    // grows, this bound, the array sizes and the constructor's loop must grow together, or the new
    // booster would be reported under slot 0's key.
    static int Slot(core::BoosterType booster) {
        const int value = static_cast<int>(booster);
        return value >= 0 && value < 8 ? value : 0;
    }
};

// Works as BoosterKeys does, with six values and a single table, since bonuses have no timed key.
struct BonusKeys {
    std::array<std::string, 6> keys;
    BonusKeys() {
        for (int value = 0; value < 6; ++value) {
            keys[value] = EntryKey("bonus_", AnalyticsHelper::ConvertType(static_cast<core::BonusType>(value)));
        }
    }
    static const BonusKeys& Get() {
        static const BonusKeys keys;
        return keys;
    }
    // The fallback is used as an index too, so the hammer's own value must stay below 6.
    static int Slot(core::BonusType bonus) {
        const int value = static_cast<int>(bonus);
        // Outside the enumeration: the hammer's item.
        return value >= 0 && value < 6 ? value : static_cast<int>(core::BonusType::MultifunctionalHammer);
    }
};

// Reported as 0 when not used, so that a reader can tell "not used" from "not reported".
constexpr core::BoosterType kAlwaysReportedBoosters[] = {core::BoosterType::QuickResources,
                                                          core::BoosterType::ProductionVan,
                                                          core::BoosterType::FireworksStrikeBooster};
constexpr core::BonusType kAlwaysReportedBonuses[] = {core::BonusType::Acceleration, core::BonusType::SuperWorker};

// The plain and the timed records share this and differ only in keyOf. The set holds a booster
// once, but two boosters converted to the same item share a key, and their ones then add up to 2.
// The zeros must come last: Append does not look for an existing key, so adding them first or
// without the Contains check could leave a key twice.
template <class KeyOf>
void AppendBoosters(ParameterMap& parameters, const std::set<core::BoosterType>& boosters, KeyOf keyOf) {
    for (core::BoosterType booster : boosters) AddEntryCount(parameters, keyOf(booster), 1);
    for (core::BoosterType always : kAlwaysReportedBoosters) {
        const std::string_view key = keyOf(always);
        if (!parameters.Contains(key)) parameters.Append(key, 0);
    }
}

// Fixed keys of every level report, and the record keys.
constexpr std::string_view kLevelReportKeys[] = {
    "level_number", "level_serial_number", "attempt", "price", "recommended_boost_used", "ad_boost_used", "mark",
    "level_time", "boost_pre_level_used", "boost_on_level_used", "boost_used", "event_strike_5", "event_keys",
    "event_halloween", "event_config", "event_id", "event_attempt", "boosts_extra_time_used", "time_left",
    "time_to_lose_star", "actions", "currency_added", "state", "user_time", "platform_time", "booster_time",
    "booster_closeness", "closeness", "goal_left", "star", "tools", "foods", "like", "reason"};

}  // namespace

std::string_view BoosterEntryKey(core::BoosterType booster) {
    return BoosterKeys::Get().plain[BoosterKeys::Slot(booster)];
}
std::string_view TimeBoosterEntryKey(core::BoosterType booster) {
    return BoosterKeys::Get().timed[BoosterKeys::Slot(booster)];
}
std::string_view BonusEntryKey(core::BonusType bonus) { return BonusKeys::Get().keys[BonusKeys::Slot(bonus)]; }

void AddEntryCount(ParameterMap& parameters, std::string_view key, int count) {
    if (AnalyticsValue* held = parameters.Find(key)) {
        // The sum is written through the pointer, so the entry keeps its position: 2 held and 3
        // added give 5 in the same place.
        if (auto* number = std::get_if<std::int32_t>(held)) {
            *number = text::SaturatedSum(*number, count);
            return;
        }
    }
    // Reached when the key is absent or holds something other than a 32-bit int; in the second
    // case the old value is replaced.
    parameters.Set(key, count);
}

// Drops the fraction, so 90.7 gives 90 and -0.5 gives 0. The range is checked before the cast
// because converting a double that does not fit into int is undefined behaviour.
int LevelTimeSeconds(double seconds) {
    constexpr int unlimited = std::numeric_limits<int>::min();
    // Catches NaN as well as both infinities; NaN would slip through the comparisons below, as
    // they are all false for it.
    if (!std::isfinite(seconds)) return unlimited;
    const double whole = std::trunc(seconds);
    // Times too long for an int stop at the maximum, so 3000000000 seconds gives 2147483647 and
    // stays distinct from the unlimited value.
    if (whole >= 2147483647.0) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0) return unlimited;
    return static_cast<int>(whole);
}

// The match is exact, including case. A new fixed key of the level reports has to be added to
// kLevelReportKeys by hand, while the record keys come from the tables.
bool IsLevelReportKey(std::string_view key) {
    if (std::find(std::begin(kLevelReportKeys), std::end(kLevelReportKeys), key) != std::end(kLevelReportKeys)) {
        return true;
    }
    const auto& boosters = BoosterKeys::Get();
    for (int slot = 0; slot < 8; ++slot) {
        if (key == boosters.plain[slot] || key == boosters.timed[slot]) return true;
    }
    for (const std::string& bonus : BonusKeys::Get().keys) {
        if (key == bonus) return true;
    }
    return false;
}

// ---- the records ----

void BoosterUsedInfo::AppendTo(ParameterMap& parameters) const { AppendBoosters(parameters, Info, BoosterEntryKey); }

ParameterMap BoosterUsedInfo::ToAnalyticsDictionary() const {
    ParameterMap parameters;
    AppendTo(parameters);
    return parameters;
}

void TimeBoosterUsedInfo::AppendTo(ParameterMap& parameters) const {
    AppendBoosters(parameters, Info, TimeBoosterEntryKey);
}

ParameterMap TimeBoosterUsedInfo::ToAnalyticsDictionary() const {
    ParameterMap parameters;
    AppendTo(parameters);
    return parameters;
}

void BonusUsedInfo::AppendTo(ParameterMap& parameters) const {
    // Bonuses carry their own counts, where a booster counts as 1. A count of 0 still makes an
    // entry, and the loop below then leaves that key alone.
    for (const auto& [bonus, count] : Info) AddEntryCount(parameters, BonusEntryKey(bonus), count);
    for (core::BonusType always : kAlwaysReportedBonuses) {
        const std::string_view key = BonusEntryKey(always);
        if (!parameters.Contains(key)) parameters.Append(key, 0);
    }
}

ParameterMap BonusUsedInfo::ToAnalyticsDictionary() const {
    ParameterMap parameters;
    AppendTo(parameters);
    return parameters;
}

}  // namespace analytics
