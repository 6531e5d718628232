#pragma once
// Store prices between their decimal form and the products' hundredths.

#include "core/culture/Decimal.h"

#include <cstdint>

namespace meta {

struct StorePrice {
    // Hundredths, halves rounded away from zero: "4.99" -> 499, "0.5" -> 50,
    // "4.995" -> 500; saturated to the 32-bit range.
    static int Hundredths(const core::Decimal& price);
    static core::Decimal FromHundredths(int hundredths) { return core::Decimal(hundredths, 2); }
};

}  // namespace meta
