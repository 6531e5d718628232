#pragma once
// One revenue event of the store: the purchase, the product, how many, from
// where, the sale (empty for none), the player's revenue coefficient and
// whether the backend verified the receipt.

#include "meta/store/BuyResultArgs.h"

#include <string>

namespace analytics {

struct RevenueEventData {
    meta::BuyResultArgs BuyResultArgs;
    std::string Product;
    int Quantity = 0;
    bool FromMarket = false;
    std::string SaleName;
    float Coefficient = 0;
    bool Verified = false;
};

}  // namespace analytics
