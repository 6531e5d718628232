/*
 * Builds the exceptions that describe purchase failures and picks the right one for a reason.
 * StorePurchaseManager passes a reason to one of the three InAppExceptions methods and hands the
 * resulting exception_ptr to its OnException. A null result means there is nothing to report. The
 * messages are put together here from the product's fields, with the receipt left out.
 */
#include "meta/store/purchases/InAppExceptions.h"

#include "core/text/EnumInfo.h"

namespace meta {

namespace {

const char* ProductFlag(bool value) { return value ? "True" : "False"; }

// The switch has no default, so a compiler can warn when a product type is added without a name; a
// value outside the enum still gets the text below it.
const char* ProductTypeName(platform::purchases::ProductType type) {
    switch (type) {
        case platform::purchases::ProductType::Consumable: return "Consumable";
        case platform::purchases::ProductType::NonConsumable: return "NonConsumable";
        case platform::purchases::ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

// std::to_string writes six decimals, and the loop cuts the trailing zeros: 2.5 goes from
// "2.500000" to "2.5", and 100 from "100.000000" through "100." to "100". A quantity below half a
// millionth comes out as "0".
std::string PayoutQuantityText(double quantity) {
    std::string text = std::to_string(quantity);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool dot = text.back() == '.';
        text.pop_back();
        // Once the dot is gone the rest is the whole number, and cutting further zeros would turn
        // 100 into 1.
        if (dot) break;
    }
    return text;
}

}  // namespace

// The base class is initialized before the members, so the message has read productId before it is
// moved into ProductId. The next constructor relies on the same order.
NotInitializedException::NotInitializedException(std::string productId, BuyRequestFailureReason reason)
    : InAppException("Reason: " + core::EnumToString(reason) + ", ProductId: " + productId),
      ProductId(std::move(productId)), Reason(reason) {}

ProductNotAvailableException::ProductNotAvailableException(std::string productId, BuyRequestFailureReason reason)
    : InAppException("Reason: " + core::EnumToString(reason) + ", ProductId: " + productId),
      ProductId(std::move(productId)), Reason(reason) {}

AttemptToProcessWhenRequestNotExists::AttemptToProcessWhenRequestNotExists(
    const platform::purchases::PurchaseEventArgs& purchase)
    : InAppException("Reason: AttemptToProcessWhenRequestNotExists, ProductId: " +
                     purchase.purchasedProduct.definition.id) {}

// Flags, ids and texts are each put in brackets, so an empty value still shows as "[]" in the log.
std::string GenericPurchaseException::Describe(const platform::purchases::Product& product) {
    const std::string available = std::string("available: [") + ProductFlag(product.availableToPurchase) +
                                  "], transactionId: [" + product.transactionID + "]";
    const std::string metadata = "price: [" + product.metadata.localizedPriceString + "], title: [" +
                                 product.metadata.localizedTitle + "]";
    const std::string definition = "id: [" + product.definition.id + "], store id: [" +
                                   product.definition.storeSpecificId + "], type: [" +
                                   ProductTypeName(product.definition.type) + "], enabled: [" +
                                   ProductFlag(product.definition.enabled) + "]";
    std::string payout;
    // The payout is optional; without one the text ends in "Payout: []".
    if (product.definition.payout) {
        payout = "payout type: [" + product.definition.payout->typeString + "], quantity: [" +
                 PayoutQuantityText(product.definition.payout->quantity) + "]";
    }
    return "Product: [" + available + "], Metadata: [" + metadata + "], Definition: [" + definition + "], Payout: [" +
           payout + "]";
}

// The product is passed on as a copy, not moved, because Describe reads it in the same argument
// list and the order of evaluation is not fixed.
UnknownPurchaseException::UnknownPurchaseException(platform::purchases::Product product,
                                                   platform::purchases::PurchaseFailureReason reason)
    : GenericPurchaseException(product, std::string("Reason: [") + platform::purchases::ToString(reason) + "], " +
                                            Describe(product)),
      FailureReason(reason) {}

std::exception_ptr InAppExceptions::GetInitializeFailedException(platform::purchases::InitializationFailureReason reason) {
    using R = platform::purchases::InitializationFailureReason;
    const std::string name = platform::purchases::ToString(reason);
    switch (reason) {
        case R::PurchasingUnavailable: return std::make_exception_ptr(InitializePurchasingUnavailableException(name));
        // Null keeps this case out of the reports; OnInitializeFailed still records the failure.
        case R::NoProductsAvailable: return nullptr;
        case R::AppNotKnown: return std::make_exception_ptr(AppNotKnownException(name));
    }
    // Reached only by a value outside the three named reasons.
    return std::make_exception_ptr(UnknownInitializeException(name));
}

std::exception_ptr InAppExceptions::GetBuyRequestFailureException(BuyRequestFailureReason reason,
                                                                  const std::string& productId) {
    switch (reason) {
        case BuyRequestFailureReason::NotInitialized:
            return std::make_exception_ptr(NotInitializedException(productId, reason));
        case BuyRequestFailureReason::ProductNotAvailable:
            return std::make_exception_ptr(ProductNotAvailableException(productId, reason));
        // Other reasons carry only their name; the product id does not get into this message.
        default: return std::make_exception_ptr(UnknownInitializeException(core::EnumToString(reason)));
    }
}

std::exception_ptr InAppExceptions::GetPurchaseFailedException(const platform::purchases::Product& product,
                                                               platform::purchases::PurchaseFailureReason reason) {
    using R = platform::purchases::PurchaseFailureReason;
    switch (reason) {
        case R::PurchasingUnavailable: return std::make_exception_ptr(PurchasingUnavailableException(product));
        case R::ExistingPurchasePending: return std::make_exception_ptr(ExistingPurchasePendingException(product));
        case R::ProductUnavailable: return std::make_exception_ptr(ProductUnavailableException(product));
        case R::SignatureInvalid: return std::make_exception_ptr(SignatureInvalidException(product));
        // The player's own choice to cancel is not an error; OnException ignores the null.
        case R::UserCancelled: return nullptr;
        case R::PaymentDeclined: return std::make_exception_ptr(PaymentDeclinedException(product));
        case R::DuplicateTransaction: return std::make_exception_ptr(DuplicateTransactionException(product));
        default: return std::make_exception_ptr(UnknownPurchaseException(product, reason));
    }
}

}  // namespace meta
