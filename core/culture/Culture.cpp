/*
 * Keeps one process-wide locale id and formats numbers by it through ICU.
 */
#include "core/culture/Culture.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <stdexcept>

namespace core {
namespace {

// Takes ICU's default on first use. Both accessors below share this one string, so a reference
// from Current shows later changes.
std::string& CurrentLocale() {
    static std::string locale = icu::Locale::getDefault().getName();
    return locale;
}

}  // namespace

const std::string& Culture::Current() { return CurrentLocale(); }

void Culture::SetCurrent(std::string_view localeId) { CurrentLocale() = std::string(localeId); }

std::string Culture::FormatFixed(double value, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    // With two decimals, 1234.5 becomes "1234.50" in en_US and "1234,50" in de_DE.
    const auto formatted = icu::number::NumberFormatter::withLocale(icu::Locale(Current().c_str()))
                               .precision(icu::number::Precision::fixedFraction(decimals))
                               .grouping(UNUM_GROUPING_OFF)
                               .roundingMode(UNUM_ROUND_HALFUP)
                               .formatDouble(value, status);
    std::string text;
    formatted.toString(status).toUTF8String(text);
    // One check is enough, as ICU calls leave a failed status in place and do nothing.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Number formatting failed: ") + u_errorName(status));
    return text;
}

}  // namespace core
