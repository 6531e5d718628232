/*
 * Reads a decimal price as whole hundredths from the digits of its text, so no floating-point
 * rounding enters.
 */
#include "meta/store/StorePrice.h"

#include <limits>
#include <string>

namespace meta {

int StorePrice::Hundredths(const core::Decimal& price) {
    const std::string& text = price.ToString();
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    std::int64_t value = 0;
    for (char c : whole) {
        value = value * 10 + (c - '0');
        // The limit is checked after each digit, so value still fits 64 bits when it is multiplied
        // by 100 below.
        if (value > kLimit) return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    value *= 100;
    if (fraction.size() > 0) value += (fraction[0] - '0') * 10;
    if (fraction.size() > 1) value += fraction[1] - '0';
    // The third fraction digit alone decides the rounding: 4.995 goes from 499 to 500, 4.9949
    // stays 499.
    if (fraction.size() > 2 && fraction[2] >= '5') value += 1;
    if (value > kLimit) value = kLimit;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace meta
