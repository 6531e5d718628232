#include "save/NumberCulture.h"

#include "core/culture/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace save {

namespace {

NumberCulture Build(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) return NumberCulture::Invariant();
    NumberCulture culture;
    culture.DecimalSeparator.clear();
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(culture.DecimalSeparator);
    if (culture.DecimalSeparator.empty()) return NumberCulture::Invariant();
    return culture;
}

}  // namespace

NumberCulture NumberCulture::Current() {
    // Every container made asks; building ICU's symbols each time cost more
    // than reading the container. Kept per locale id (main thread only).
    struct Cached {
        std::string locale;
        NumberCulture culture;
        bool filled = false;
    };
    static Cached cached;
    const std::string& locale = core::Culture::Current();
    if (!cached.filled || cached.locale != locale) {
        cached.culture = Build(locale);
        cached.locale = locale;
        cached.filled = true;
    }
    return cached.culture;
}

}  // namespace save
