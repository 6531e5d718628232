/*
 * Finds products by linear search, gathers product registrations without duplicate ids, and names
 * failure reasons as text. Both lookups point into the collection's own vector, so edits through
 * the pointer change the stored product. Such a pointer must not be kept while products are added
 * or removed, since the vector may move them.
 */
#include "platform/purchases/ConfigurationBuilder.h"
#include "platform/purchases/PurchasingTypes.h"

namespace platform::purchases {

Product* ProductCollection::WithID(const std::string& id) {
    for (Product& product : _all) {
        if (product.definition.id == id) return &product;
    }
    return nullptr;
}

Product* ProductCollection::WithStoreSpecificID(const std::string& storeSpecificId) {
    for (Product& product : _all) {
        if (product.definition.storeSpecificId == storeSpecificId) return &product;
    }
    return nullptr;
}

// A repeated id overwrites the earlier entry in its place, type and store ids together, nothing
// merged: adding a, b, then a again leaves a, b with the second a's data.
ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type, IDs storeIds) {
    for (Entry& entry : _products) {
        if (entry.id == id) {
            entry = Entry{id, type, std::move(storeIds)};
            return *this;
        }
    }
    _products.push_back(Entry{id, type, std::move(storeIds)});
    return *this;
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value cast from a number outside the enumerators; with no default label,
    // compilers can warn when a new reason lacks its case.
    return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

}  // namespace platform::purchases
