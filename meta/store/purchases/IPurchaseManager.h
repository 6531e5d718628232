/*
 * Declares the calls through which the store starts purchasing, reads prices and buys.
 * InitializeStore comes first; until the store is ready, a purchase or restore is answered through
 * its failure callback.
 */
#pragma once
// The purchase service as the store uses it (StorePurchaseManager is the one
// implementation, InAppManager the component that forwards to it).

#include "core/culture/Decimal.h"
#include "meta/store/BuyResultArgs.h"
#include "meta/store/PremiumProduct.h"
#include "meta/store/StoreRecords.h"
#include "meta/store/purchases/BuyRequestFailureReason.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace meta {

class IPurchaseManager {
public:
    using SuccessCallback = std::function<void(const BuyResultArgs&)>;
    using FailureCallback = std::function<void(BuyRequestFailureReason)>;

    virtual ~IPurchaseManager() = default;
    virtual void InitializeStore(const std::vector<std::shared_ptr<PremiumProduct>>& products,
                                 const CustomStorePrefixes& prefixes) = 0;
    // Not the opposite of IsInitializationFailed: while initialization is still running, both are
    // false.
    virtual bool IsInitialized() const = 0;
    virtual bool IsInitializationFailed() const = 0;
    // True while a request for this product id is open. Callers ask before BuyProductID, which
    // does not refuse a second request itself.
    virtual bool IsDuplicated(const std::string& productId) const = 0;
    virtual void OnException(std::exception_ptr error) = 0;
    virtual std::string GetPriceCurrency(const std::string& productId) = 0;
    virtual std::string GetPriceString(const std::string& productId) = 0;
    virtual core::Decimal GetPrice(const std::string& productId) = 0;
    virtual core::Decimal GetReferencePrice(const std::string& productId) = 0;
    // Takes the game's product id, not the store's; the answer may come after the call has
    // returned.
    virtual void BuyProductID(const std::string& productId, SuccessCallback success, FailureCallback failure) = 0;
    virtual void RestorePurchases(std::function<void()> complete, std::function<void()> fail) = 0;
};

}  // namespace meta
