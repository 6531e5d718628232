#pragma once
// The device's local wall-clock time, written as a system_clock value whose
// fields (read as UTC) are what the device's clock shows: the form the
// game's local dates and times take (the reminders' fire times, the lives'
// restore times). Includes the zone's daylight saving, as the device shows it.

#include <chrono>
#include <ctime>

namespace core {

inline std::chrono::system_clock::time_point DeviceLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&whole, &local) == nullptr) return now;
    const auto shown = std::chrono::system_clock::from_time_t(timegm(&local));
    return shown + (now - std::chrono::system_clock::from_time_t(whole));
}

}  // namespace core
