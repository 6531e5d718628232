#pragma once
// The started service: its products, purchases and consumption, and the
// store-specific extensions (the restore of Apple's stores).

#include "platform/purchases/Product.h"

#include <functional>
#include <string>

namespace platform::purchases {

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual ProductCollection& products() = 0;
    // The outcome arrives later through the listener.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Consumes the purchase whose transaction the product carries; `done`
    // (may be empty) hears whether the store took it.
    virtual void ConfirmPendingPurchase(const Product& product, std::function<void(bool consumed)> done = {}) = 0;
};

class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;
    // The store delivers the account's purchases again (through the
    // listener), then answers whether the restore ran, with a message.
    virtual void RestoreTransactions(std::function<void(bool result, const std::string& message)> callback) = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual IAppleExtensions& GetAppleExtensions() = 0;
};

}  // namespace platform::purchases
