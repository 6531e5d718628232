#pragma once
// The store as its windows see it: the product list, whether the start has
// finished, and the two purchases (a plain product, a sale product). The
// store calls exactly one of the two actions of a purchase, on the main
// thread. PremiumMarket implements it; window tests give their own.

#include "meta/store/PremiumProduct.h"
#include "meta/store/purchases/BuyRequestFailureReason.h"
#include "meta/store/sales/SaleManager.h"
#include "platform/engine/transform/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

namespace meta {

struct SaleV2;

class IPremiumMarketShop {
public:
    using ProductPtr = std::shared_ptr<PremiumProduct>;
    using Success = std::function<void()>;
    using Failure = std::function<void(BuyRequestFailureReason)>;

    virtual ~IPremiumMarketShop() = default;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<ProductPtr>& GetProducts() const = 0;
    virtual void PurchaseProduct(platform::engine::Vector3 position, const ProductPtr& product, Success success,
                                 Failure failure) = 0;
    virtual void PurchaseProduct(platform::engine::Vector3 position, const std::shared_ptr<SaleV2>& sale,
                                 const std::shared_ptr<SaleManager::Sale>& saleProduct, bool fromMarket,
                                 Success success, Failure failure) = 0;
};

}  // namespace meta
