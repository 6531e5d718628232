#pragma once
// Formats a price the way a culture of its ISO 4217 currency writes it.
// IsoCurrenciesToACultureMap is built once, on first use, from ICU's list of
// specific cultures in ICU's order: each code maps to the first culture whose
// region uses it (codes compared ignoring ASCII case).

#include <string>
#include <string_view>

#include "core/culture/Decimal.h"

namespace core {

class CurrencyFormatter {
public:
    static std::string GetCurrencyString(const Decimal& price, std::string_view currencyCode) {
        return FormatCurrency(price, currencyCode);
    }
    // With a culture for the code: that culture's currency format (symbol and
    // its position, decimals, separators). Without: the amount with exactly
    // two decimals in the device's current culture, no symbol.
    static std::string FormatCurrency(const Decimal& amount, std::string_view currencyCode);

    // The culture (ICU locale id) the code maps to; empty when none.
    static std::string CultureFor(std::string_view currencyCode);

    // The amount in the current culture's own currency format with exactly
    // `decimals` fraction digits ("C0": "$5", "5 €"); a culture whose region
    // has no currency gives the plain number.
    static std::string FormatCurrentCultureCurrency(const Decimal& amount, int decimals);
    // The symbol of the code in the culture CultureFor gives ("€" for
    // "EUR"); the code itself when no culture uses it.
    static std::string CurrencySymbol(std::string_view currencyCode);
};

}  // namespace core
