#pragma once
// The store as its readers outside the purchase flow see it: the current
// economy's coin-priced products (the analytics prices read them).
// PremiumMarket implements it; tests give their own list.

#include "meta/store/StoreRecords.h"

#include <vector>

namespace meta {

class IPremiumMarket {
public:
    virtual ~IPremiumMarket() = default;
    virtual const std::vector<HardProduct>& GetHardProducts() const = 0;
};

}  // namespace meta
