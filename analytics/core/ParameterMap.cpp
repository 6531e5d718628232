/*
 * Stores an event's parameters in a vector that is searched from the front, and turns single
 * values into text. Set and Join go through Find, so they add no second entry for a key and an
 * existing one keeps its position. ToText picks the writer by the type the value holds.
 */
#include "analytics/core/ParameterMap.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace analytics {

ParameterMap::ParameterMap(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    // A key listed twice ends up once, at its first place with its last value: a=1, b=2, a=3 gives
    // a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

void ParameterMap::Set(std::string_view key, AnalyticsValue value) {
    if (AnalyticsValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    _entries.emplace_back(std::string(key), std::move(value));
}

const AnalyticsValue* ParameterMap::Find(std::string_view key) const {
    for (const auto& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// The pointer leads into the vector, so adding an entry may leave it dangling; use it before the
// next insertion.
AnalyticsValue* ParameterMap::Find(std::string_view key) {
    for (auto& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// For a key in both maps the other map's value wins, at this map's position. The reserve covers
// the case where no key is shared.
void ParameterMap::Join(const ParameterMap& other) {
    _entries.reserve(_entries.size() + other._entries.size());
    for (const auto& [key, value] : other._entries) Set(key, value);
}

namespace {

template <class F>
std::string ShortestText(F number) {
    // Gives the shortest text that reads back as the same number. The type matters: 0.1f gives
    // 0.1, but widened to double first it would give 0.10000000149011612.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string IsoText(core::DateTime time) {
    // Rounds down rather than toward zero, so a time before 1970 gets the right day and a clock
    // that is not negative: one second before the epoch gives 1969-12-31 and 23:59:59.
    const auto days = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss clock{time - days};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return buffer;
}

}  // namespace

std::string ToText(const AnalyticsValue& value) {
    struct Writer {
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return ShortestText(v); }
        std::string operator()(double v) const { return ShortestText(v); }
        std::string operator()(const std::optional<double>& v) const { return v ? ShortestText(*v) : ""; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(core::DateTime v) const { return IsoText(v); }
        std::string operator()(const AnalyticsEnumMember& v) const {
            // An enum member without a name is written as its number.
            return v.Name.empty() ? std::to_string(v.Value) : std::string(v.Name);
        }
    };
    return std::visit(Writer{}, value);
}

}  // namespace analytics
