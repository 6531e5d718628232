#pragma once
// One purchase as the store reports it for revenue: the purchase result, the
// product reported, how many, where it was bought and the factor that turns
// the store price into the reported local revenue. Fields are set by the
// creator; nothing is set on construction.

#include "meta/store/BuyResultArgs.h"

#include <string>

namespace analytics {

class RevenueEventData {
public:
    meta::BuyResultArgs BuyResultArgs;
    std::string Product;
    int Quantity = 0;
    bool FromMarket = false;
    std::string SaleName;
    float Coefficient = 0.0f;
    bool Verified = false;
};

}  // namespace analytics
