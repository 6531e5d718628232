#pragma once
// The sale records as far as the store reads them until the sale manager is
// built: a sale (its Name, its products) and a sale product (a store product
// with its sale id, the plain product id "sale_5"; the store id is "lv_" +
// it). SaleProductPair is a sale purchase in progress, kept by the store.

#include "meta/store/PremiumProduct.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {

struct SaleManager {
    struct Sale : PremiumProduct {
        std::string SaleId;
        bool IsPurchased = false;

        bool operator==(const Sale&) const = default;
    };
};

struct SaleV2 {
    std::string Name;
    std::vector<std::shared_ptr<SaleManager::Sale>> Products;
};

struct SaleProductPair {
    std::shared_ptr<SaleManager::Sale> Product;
    std::shared_ptr<SaleV2> Sale;
};

}  // namespace meta
