#pragma once
// A coin-priced product of the economy table: the boosters and bonuses it
// grants and its price in coins for the whole product.

#include "meta/store/PremiumProduct.h"

#include <string>
#include <vector>

namespace meta {

struct HardProduct {
    std::vector<PremiumBoosterSubProduct> Boosters;
    std::vector<PremiumBonusSubProduct> Bonuses;
    std::string Id;
    int Price = 0;

    bool operator==(const HardProduct&) const = default;
};

}  // namespace meta
