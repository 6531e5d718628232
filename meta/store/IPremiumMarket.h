#pragma once
// The store as the analytics prices read it: the current economy's
// coin-priced products.
//
// Stand-in until the store is built: LocalPremiumMarket (bound by
// PremiumMarketStandInInstaller) holds a list that stays empty unless a test
// fills it, so prices fall back to the coin market.

#include "meta/store/HardProduct.h"

#include <vector>

namespace meta {

class IPremiumMarket {
public:
    virtual ~IPremiumMarket() = default;
    virtual const std::vector<HardProduct>& GetHardProducts() const = 0;
};

class LocalPremiumMarket final : public IPremiumMarket {
public:
    const std::vector<HardProduct>& GetHardProducts() const override { return hardProducts; }

    std::vector<HardProduct> hardProducts;
};

}  // namespace meta
