#pragma once
// The device's clock, culture and time zone as the game shows dates: Now is
// the device's UTC time; Format writes a time in an ICU date pattern
// ("dd MMMM yyyy HH:mm:ss") in the culture and time zone given at
// construction (the process's defaults when empty). Tests fix all three.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform::locale {

class DeviceDateTime {
public:
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;
    using Clock = std::function<Time()>;

    // An ICU locale id ("de_DE") and time zone id ("Europe/Berlin"); the
    // device's clock unless one is given.
    explicit DeviceDateTime(std::string localeId = {}, std::string timeZoneId = {}, Clock clock = {});

    Time Now() const;
    // The pattern's text; empty when ICU cannot read the pattern.
    std::string Format(Time time, std::string_view pattern) const;

private:
    std::string _localeId;
    std::string _timeZoneId;
    Clock _clock;
};

}  // namespace platform::locale
