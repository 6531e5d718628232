#pragma once
// The store's other records: coin-priced products, the remembered store
// prices, an economy's store table and the per-store product id prefixes.

#include "meta/store/PremiumProduct.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace meta {

// A coin-priced product of the economy table; the store only holds it.
struct HardProduct {
    std::vector<PremiumBoosterSubProduct> Boosters;
    std::vector<PremiumBonusSubProduct> Bonuses;
    std::string Id;
    int Price = 0;

    bool operator==(const HardProduct&) const = default;
};

// The last store price of one product (profile key "actual_prices").
struct PremiumActualPrice {
    std::string Id;
    std::string PriceTitle;
    int Price = 0;

    bool operator==(const PremiumActualPrice&) const = default;
};

// The store table of one economy (Economy::PremiumMarketSettings).
struct PremiumMarketEconomics {
    std::vector<PremiumProduct> Products;
    std::vector<HardProduct> HardProducts;

    bool operator==(const PremiumMarketEconomics&) const = default;
};

struct CustomStorePrefix {
    std::string StoreId;
    std::string Prefix;

    bool operator==(const CustomStorePrefix&) const = default;
};

// Held once by the economy settings.
struct CustomStorePrefixes {
    std::vector<CustomStorePrefix> Prefixes;

    // Prefix + product id for the first entry of the store (letter case
    // ignored); the product id itself without one.
    std::string GetCustomProductId(std::string_view storeId, const std::string& productId) const;
    bool operator==(const CustomStorePrefixes&) const = default;
};

}  // namespace meta
