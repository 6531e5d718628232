/*
 * Formats instants as localised text through ICU and reads the current time from the injected
 * clock, or from the system clock when none was given.
 */
#include "platform/locale/DeviceDateTime.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform::locale {

DeviceDateTime::DeviceDateTime(std::string localeId, std::string timeZoneId, Clock clock)
    : _localeId(std::move(localeId)), _timeZoneId(std::move(timeZoneId)), _clock(std::move(clock)) {}

DeviceDateTime::Time DeviceDateTime::Now() const {
    if (_clock) return _clock();
    // The system clock may tick finer than a millisecond; the cast drops the rest.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::string DeviceDateTime::Format(Time time, std::string_view pattern) const {
    const icu::Locale locale = _localeId.empty() ? icu::Locale::getDefault() : icu::Locale(_localeId.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))),
                                 locale, status);
    if (U_FAILURE(status)) return {};
    if (!_timeZoneId.empty()) {
        // The format takes ownership of the zone, so nothing is deleted here. ICU answers an
        // unknown id with a zone that behaves as GMT, not with null.
        format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(_timeZoneId)));
    }
    icu::UnicodeString text;
    // UDate also counts milliseconds since 1970 UTC, so no scaling is needed.
    format.format(static_cast<UDate>(time.time_since_epoch().count()), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace platform::locale
