/*
 * Defines the exception types for purchase failures and the three methods that choose among them.
 * Failures known only by a product id or a reason derive straight from InAppException, while those
 * the store reports for a product derive from GenericPurchaseException, which keeps a copy of that
 * product. The simple types are generated by two macros that are undefined again after use, so
 * they differ only in name and can be told apart by type in a catch.
 */
#pragma once
// The purchase wrapper's failures as exceptions, reported to analytics and
// the error log by StorePurchaseManager::OnException. No message holds a
// receipt, a signature or a payload: a product's description names only its
// flags, ids, price text, title and the transaction id.

#include "meta/store/purchases/BuyRequestFailureReason.h"
#include "platform/purchases/Product.h"
#include "platform/purchases/PurchasingTypes.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace meta {

// The common base: catching it takes in all the failures below, and what() gives the text that is
// logged.
class InAppException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NotInitializedException final : public InAppException {
public:
    NotInitializedException(std::string productId, BuyRequestFailureReason reason);
    std::string ProductId;
    // Also written into the message, but kept as a value so that a handler need not parse the
    // text.
    BuyRequestFailureReason Reason;
};

class ProductNotAvailableException final : public InAppException {
public:
    ProductNotAvailableException(std::string productId, BuyRequestFailureReason reason);
    std::string ProductId;
    BuyRequestFailureReason Reason;
};

// Nothing makes it.
class AttemptToProcessWhenRequestNotExists final : public InAppException {
public:
    explicit AttemptToProcessWhenRequestNotExists(const platform::purchases::PurchaseEventArgs& purchase);
};

// The constructor is protected, so only a derived type that names the failure can be thrown.
class GenericPurchaseException : public InAppException {
public:
    // The reference lives as long as the exception; its receipt is always empty.
    const platform::purchases::Product& Product() const { return _product; }
    // "Product: [...], Metadata: [...], Definition: [...], Payout: [...]"
    static std::string Describe(const platform::purchases::Product& product);

protected:
    // The copy keeps no receipt.
    GenericPurchaseException(platform::purchases::Product product, const std::string& message)
        : InAppException(message), _product(std::move(product)) {
        // Exceptions travel to analytics and logs, so the receipt is dropped from the stored copy
        // at once; the caller's product is untouched.
        _product.receipt.clear();
    }

private:
    platform::purchases::Product _product;
};

// For store reasons without a type of their own; the reason is kept as a field and put in front of
// the product's description.
class UnknownPurchaseException final : public GenericPurchaseException {
public:
    UnknownPurchaseException(platform::purchases::Product product, platform::purchases::PurchaseFailureReason reason);
    platform::purchases::PurchaseFailureReason FailureReason;
};

// The product is passed as a copy rather than moved: Describe reads it in the same argument list,
// and a move evaluated first would leave it an emptied product.
#define META_STORE_PURCHASE_EXCEPTION(Name)                                                                     \
    class Name final : public GenericPurchaseException {                                                        \
    public:                                                                                                      \
        explicit Name(platform::purchases::Product product)                                                      \
            : GenericPurchaseException(product, GenericPurchaseException::Describe(product)) {}                  \
    };
// Each of these matches a case in GetPurchaseFailedException; a new one needs its case there, or
// the reason still ends as UnknownPurchaseException.
META_STORE_PURCHASE_EXCEPTION(DuplicateTransactionException)
META_STORE_PURCHASE_EXCEPTION(ProductUnavailableException)
META_STORE_PURCHASE_EXCEPTION(ExistingPurchasePendingException)
META_STORE_PURCHASE_EXCEPTION(PaymentDeclinedException)
META_STORE_PURCHASE_EXCEPTION(PurchasingUnavailableException)
META_STORE_PURCHASE_EXCEPTION(SignatureInvalidException)
#undef META_STORE_PURCHASE_EXCEPTION

#define META_STORE_TEXT_EXCEPTION(Name)                                   \
    class Name final : public InAppException {                            \
    public:                                                               \
        explicit Name(const std::string& message) : InAppException(message) {} \
    };
META_STORE_TEXT_EXCEPTION(InitializePurchasingUnavailableException)
META_STORE_TEXT_EXCEPTION(AppNotKnownException)
META_STORE_TEXT_EXCEPTION(UnknownInitializeException)
// Nothing makes it.
META_STORE_TEXT_EXCEPTION(NoProductsAvailableException)
#undef META_STORE_TEXT_EXCEPTION

// Reasons turned into exceptions; none for the cases that are no failure to
// report (no products available, a cancelled purchase).
class InAppExceptions {
public:
    // Null for NoProductsAvailable, so callers must test the result or pass it to something that
    // accepts null.
    static std::exception_ptr GetInitializeFailedException(platform::purchases::InitializationFailureReason reason);
    // Never null, as an unlisted reason gets UnknownInitializeException.
    static std::exception_ptr GetBuyRequestFailureException(BuyRequestFailureReason reason, const std::string& productId);
    // Null for UserCancelled.
    static std::exception_ptr GetPurchaseFailedException(const platform::purchases::Product& product,
                                                         platform::purchases::PurchaseFailureReason reason);
};

}  // namespace meta
