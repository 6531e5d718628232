#include "save/NumberCulture.h"

#include "core/culture/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace save {

NumberCulture NumberCulture::Current() {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale(core::Culture::Current().c_str()), status);
    if (U_FAILURE(status)) return Invariant();
    NumberCulture culture;
    culture.DecimalSeparator.clear();
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(culture.DecimalSeparator);
    if (culture.DecimalSeparator.empty()) return Invariant();
    return culture;
}

}  // namespace save
