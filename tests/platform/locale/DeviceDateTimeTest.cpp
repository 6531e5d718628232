// Dates in a culture's words and a time zone's hours, and the fixed clock.
#include "platform/locale/DeviceDateTime.h"

#include <gtest/gtest.h>

namespace {

using platform::locale::DeviceDateTime;
using namespace std::chrono;

// 2026-12-29 06:40:05.250 UTC.
const DeviceDateTime::Time kTime = sys_days{year{2026} / December / 29} + hours{6} + minutes{40} + seconds{5} +
                                   milliseconds{250};

TEST(DeviceDateTimeTest, FormatsInTheCultureAndTimeZoneGiven) {
    const struct {
        const char* locale;
        const char* zone;
        const char* text;
    } cases[] = {
        {"en_US", "UTC", "29 December 2026 06:40:05"},
        {"de_DE", "Europe/Berlin", "29 Dezember 2026 07:40:05"},
        {"ru_RU", "Asia/Tokyo", "29 декабря 2026 15:40:05"},
    };
    // The December offsets explain the hours: 06:40 UTC is 07:40 in Berlin (+1) and 15:40 in Tokyo
    // (+9). The pattern has no field for fractions, so the 250 ms of kTime do not show.
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceDateTime(c.locale, c.zone).Format(kTime, "dd MMMM yyyy HH:mm:ss"), c.text) << c.locale;
    }
}

TEST(DeviceDateTimeTest, NowIsTheClockGivenElseTheDevicesOwn) {
    EXPECT_EQ(DeviceDateTime("en_US", "UTC", [] { return kTime; }).Now(), kTime);
    // Cutting to whole milliseconds rounds the bound down, so a reading of Now() within the same
    // millisecond still passes.
    const auto before = time_point_cast<milliseconds>(system_clock::now());
    EXPECT_GE(DeviceDateTime().Now(), before);
}

}  // namespace
