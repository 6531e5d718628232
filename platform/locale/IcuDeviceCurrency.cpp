/*
 * Finds the currency of a locale's region through ICU, then its code or symbol as UTF-8. Both
 * public methods go through CurrencyOf, so they agree on when a region has none.
 */
#include "platform/locale/IDeviceCurrency.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

namespace platform::locale {
namespace {

icu::Locale LocaleOf(const std::string& id) { return id.empty() ? icu::Locale::getDefault() : icu::Locale(id.c_str()); }

// The region's currency as UTF-16, empty when it has none.
icu::UnicodeString CurrencyOf(const icu::Locale& locale) {
    // Three letters and the terminating zero.
    UChar code[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucurr_forLocale(locale.getName(), code, 4, &status);
    if (U_FAILURE(status) || length != 3) return {};
    icu::UnicodeString text(code, 3);
    // XXX is the ISO 4217 code for "no currency", so it counts as none.
    if (text == icu::UnicodeString(u"XXX")) return {};
    return text;
}

}  // namespace

std::string IcuDeviceCurrency::GetRegionCurrencyCode() const {
    std::string code;
    CurrencyOf(LocaleOf(_localeId)).toUTF8String(code);
    return code;
}

std::string IcuDeviceCurrency::GetCultureCurrencySymbol() const {
    const icu::Locale locale = LocaleOf(_localeId);
    icu::UnicodeString code = CurrencyOf(locale);
    if (code.isEmpty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // The returned text is not ours to free. It may be the very buffer passed in, so `code` must
    // stay unchanged until the name is copied.
    const UChar* name = ucurr_getName(code.getTerminatedBuffer(), locale.getName(), UCURR_SYMBOL_NAME, nullptr,
                                      &length, &status);
    std::string symbol;
    if (U_FAILURE(status) || name == nullptr || length <= 0) {
        code.toUTF8String(symbol);
    } else {
        icu::UnicodeString(name, length).toUTF8String(symbol);
    }
    return symbol;
}

}  // namespace platform::locale
