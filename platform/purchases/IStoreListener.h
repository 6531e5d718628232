#pragma once
// What the purchase service calls, on the main thread: the start's outcome,
// each completed purchase (also those delivered again: purchases completed
// while the game was closed, not consumed before, or restored) and each
// failed one.

#include "platform/purchases/PurchasingTypes.h"

#include <string>

namespace platform::purchases {

class IStoreController;
class IExtensionProvider;

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
};

}  // namespace platform::purchases
