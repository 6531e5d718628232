#pragma once
// The outcomes the purchase service reports, with the numbers its listeners
// map.

#include "platform/purchases/Product.h"

namespace platform::purchases {

// What the listener tells the service of a delivered purchase: Complete
// consumes it at once; Pending keeps it with the store (delivered again at
// the next start) until ConfirmPendingPurchase.
enum class PurchaseProcessingResult : int { Complete = 0, Pending = 1 };

enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class InitializationFailureReason : int { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

// A completed purchase: a copy of the product as it was delivered, with the
// purchase's own transaction and receipt.
struct PurchaseEventArgs {
    Product purchasedProduct;
};

const char* ToString(PurchaseFailureReason reason);
const char* ToString(InitializationFailureReason reason);

}  // namespace platform::purchases
