/*
 * Builds and checks the decimal text that is the whole value. Digits are kept as given, so 5.0 and
 * 5.00 differ under the text-based equality.
 */
#include "core/culture/Decimal.h"

#include "core/runtime/Exceptions.h"

namespace core {

Decimal::Decimal(std::int64_t units, int scale) {
    if (scale < 0 || scale > 18) throw ArgumentException("Decimal: scale must be 0 to 18");
    const bool negative = units < 0;
    // Through unsigned so the most negative value has a magnitude too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    // Pads so that at least one digit stands before the point. Units -5 at scale 2: "5" becomes
    // "005", then "0.05", then "-0.05".
    if (static_cast<int>(digits.size()) <= scale) digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
    if (scale > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
    _text = (negative ? "-" : "") + digits;
}

Decimal Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // Rejects "", "-" and ".5"; the fraction test below rejects "5.".
    bool valid = i > integerStart;
    if (valid && i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        valid = i > fractionStart;
    }
    // Leftover text, as in "1e3" or "5 ", fails here.
    if (!valid || i != text.size()) throw ArgumentException("Not a decimal number: '" + std::string(text) + "'");
    return Decimal(std::string(text));
}

}  // namespace core
