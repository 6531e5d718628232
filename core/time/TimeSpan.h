#pragma once
// A signed duration in 100-nanosecond ticks with the component reads the
// countdowns use: whole days, and hours, minutes and seconds within the day,
// each truncated toward zero (so a negative span has components of 0 or
// below). Any std::chrono duration of whole seconds, milliseconds, ... converts
// to it implicitly.

#include <chrono>
#include <cstdint>
#include <ratio>

namespace core {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

namespace timespan {

constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

constexpr int Days(TimeSpan span) { return static_cast<int>(span.count() / kTicksPerDay); }
constexpr int Hours(TimeSpan span) { return static_cast<int>((span.count() / kTicksPerHour) % 24); }
constexpr int Minutes(TimeSpan span) { return static_cast<int>((span.count() / kTicksPerMinute) % 60); }
constexpr int Seconds(TimeSpan span) { return static_cast<int>((span.count() / kTicksPerSecond) % 60); }
constexpr int Milliseconds(TimeSpan span) { return static_cast<int>((span.count() / 10000) % 1000); }
constexpr double TotalHours(TimeSpan span) { return static_cast<double>(span.count()) / kTicksPerHour; }
constexpr double TotalMinutes(TimeSpan span) { return static_cast<double>(span.count()) / kTicksPerMinute; }
constexpr double TotalSeconds(TimeSpan span) { return static_cast<double>(span.count()) / kTicksPerSecond; }
constexpr double TotalMilliseconds(TimeSpan span) { return static_cast<double>(span.count()) / 10000; }

}  // namespace timespan

}  // namespace core
