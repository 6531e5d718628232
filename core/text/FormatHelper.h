#pragma once
// Localised countdown texts. Every unit text is the lookup of its key with
// the number as "{0}"; "two digits" pads to at least two (4 -> "04").

#include <string>

#include "core/text/ILocalizationSystem.h"
#include "core/time/TimeSpan.h"

namespace core {

class FormatHelper {
public:
    // The two largest units (days+hours, hours+minutes or minutes+seconds),
    // the second in two digits, from the "ui.common.countdown" keys.
    static std::string FormatGenericCountDown(const ILocalizationSystem& localizationSystem, TimeSpan timeSpan);
    // Days-hours-minutes, hours-minutes-seconds, minutes-seconds or seconds,
    // from the largest unit present; the empty text under one second.
    static std::string FormatTimeSpanDHMS(const ILocalizationSystem& localizationSystem, TimeSpan timeSpan);
    // The non-zero units among days, hours and minutes; never less than one
    // minute.
    static std::string FormatTimeSpanDHM(const ILocalizationSystem& localizationSystem, TimeSpan timeSpan);
    // The same units passed to the "ui.market.sale.countdown_{1,2,3}" template.
    static std::string FormatTimeSpanCountDownDHM(const ILocalizationSystem& localizationSystem, TimeSpan timeSpan);
    // Whole hours (not broken into days) and minutes; never less than one
    // minute.
    static std::string FormatTimeSpanHM(const ILocalizationSystem& localizationSystem, TimeSpan timeSpan);
};

}  // namespace core
