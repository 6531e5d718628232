/*
 * Runs purchases against the platform's store for the game. InitializeStore registers the products
 * and starts the service, which answers through OnInitialized or OnInitializeFailed. BuyProductID
 * opens a request in _currentRequests, and ProcessPurchase or OnPurchaseFailed closes it by
 * product id and calls its callbacks. A bought product stays in _awaitingConsumption, keyed by
 * transaction id, until ConfirmPendingPurchase has it consumed. Failures worth reporting end in
 * OnException, which sends them to analytics and the log.
 */
#include "meta/store/purchases/StorePurchaseManager.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/purchases/InAppExceptions.h"
#include "online/backend/INetworkManager.h"
#include "platform/engine/host/Application.h"
#include "platform/json/Json.h"
#include "platform/purchases/ConfigurationBuilder.h"
#include "platform/purchases/IPurchasingService.h"
#include "platform/purchases/IStoreController.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace meta {

namespace pp = platform::purchases;

namespace {

// Works without a log system too: the static log takes the parts when the pointer is null.
template <class... Parts>
void PurchaseLog(core::LogSystem* log, core::ELogType level, const Parts&... parts) {
    if (log) log->Log(level, parts...);
    else core::LogSystem::LogStatic(level, parts...);
}

const char* PurchaseTrueFalse(bool value) { return value ? "True" : "False"; }

// An exception_ptr can only be read by rethrowing it. It must not be null, which holds for callers
// that pass current_exception() from a catch block.
std::string PurchaseErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

StorePurchaseManager::StorePurchaseManager(analytics::IGameAnalyticsGroup& gameAnalyticsGroup,
                                           platform::signals::SignalBus& signalBus,
                                           online::INetworkManager& networkManager, core::GameVersion gameVersion,
                                           pp::IPurchasingService& purchasing, core::LogSystem* logSystem)
    : _gameAnalyticsGroup(gameAnalyticsGroup), _networkManager(networkManager), _signalBus(signalBus),
      _gameVersion(std::move(gameVersion)), _purchasing(purchasing), _log(logSystem) {
    // Real purchases need both a Prod version and a run outside the editor. The member is read
    // because the gameVersion parameter has already been moved from.
    _isFakeStore = platform::engine::Application::isEditor() || _gameVersion.VersionType != core::GameVersionType::Prod;
}

// Initialize gave the service a reference to this object, which must not be called once it is
// gone.
StorePurchaseManager::~StorePurchaseManager() { _purchasing.Detach(*this); }

bool StorePurchaseManager::IsSaleProduct(std::string_view productId) {
    return std::find(std::begin(kSaleProducts), std::end(kSaleProducts), productId) != std::end(kSaleProducts);
}

// Gives the store's id for a game id: a sale product gets the prefix, any other id comes back
// unchanged. InitializeStore builds the sale ids by the same rule, so a change must be made in
// both.
std::string StorePurchaseManager::GetStoreProductId(const std::string& productId) {
    return IsSaleProduct(productId) ? std::string(kSaleStorePrefix) + productId : productId;
}

void StorePurchaseManager::InitializeStore(const std::vector<std::shared_ptr<PremiumProduct>>& products,
                                           const CustomStorePrefixes& prefixes) {
    // Returns before any state is touched, so the call can be repeated once the products are
    // known.
    if (products.empty()) {
        PurchaseLog(_log, core::ELogType::Error, "[InAppManager] Product count = 0, initialize purchasing late");
        return;
    }
    // A new attempt clears the earlier failure, or it would count as failed while still running.
    _isInitializationFailed = false;
    PurchaseLog(_log, core::ELogType::Trace, std::string("[InAppManager] IsFakeStore is ") + PurchaseTrueFalse(_isFakeStore));
    _purchasing.UseFakeStoreAlways(_isFakeStore);

    pp::ConfigurationBuilder builder;
    for (const auto& product : products) {
        // Null entries and products without an id are passed over; the rest are still registered.
        if (!product || product->Id.empty()) continue;
        // The first argument is the game's id, which WithID and the request matching use. The ids
        // after it are what each store knows the product by: Google Play gets the same id, the App
        // Store the one the prefixes give for it.
        builder.AddProduct(product->Id, pp::ProductType::Consumable,
                           pp::IDs()
                               .Add(product->Id, pp::StoreNames::GooglePlay)
                               .Add(prefixes.GetCustomProductId(pp::StoreNames::AppleAppStore, product->Id),
                                    pp::StoreNames::AppleAppStore));
    }
    // Sale products are registered whatever the list holds. Their key is the bare name, while both
    // stores get an id built from the prefixed one, so definition.id and storeSpecificId differ
    // for them.
    for (std::string_view name : kSaleProducts) {
        const std::string storeId = std::string(kSaleStorePrefix) + std::string(name);
        builder.AddProduct(std::string(name), pp::ProductType::Consumable,
                           pp::IDs()
                               .Add(storeId, pp::StoreNames::GooglePlay)
                               .Add(prefixes.GetCustomProductId(pp::StoreNames::AppleAppStore, storeId),
                                    pp::StoreNames::AppleAppStore));
    }

    PurchaseLog(_log, core::ELogType::Trace, "[InAppManager] Start store initialization");
    try {
        // The platform layer's own answer: the core checker has no bridge on
        // this machine and throws.
        if (pp::PlayServices::IsAvailable()) {
            _purchasing.Initialize(*this, builder);
        } else {
            // A skipped start leaves _isInitializationFailed false: it is logged, but does not
            // count as a failure. The same goes for the exception caught below.
            PurchaseLog(_log, core::ELogType::Trace,
                        "[InAppManager] Store initialization skipped: the play services are not available on this device");
        }
    } catch (const std::exception& error) {
        PurchaseLog(_log, core::ELogType::Trace, std::string("[InAppManager] Store initialization skipped: ") + error.what());
    }
}

void StorePurchaseManager::OnInitialized(pp::IStoreController& controller, pp::IExtensionProvider& extensions) {
    PurchaseLog(_log, core::ELogType::Trace, "[InAppManager] Store initialization completed");
    // Both pointers refer to objects of the purchasing service and are not owned here. The price,
    // buy, confirm and restore calls depend on them.
    _storeController = &controller;
    _storeExtensionProvider = &extensions;
    _isInitializationFailed = false;
}

void StorePurchaseManager::OnInitializeFailed(pp::InitializationFailureReason reason) {
    PurchaseLog(_log, core::ELogType::Trace,
                std::string("[InAppManager] Store initialization: InitializationFailureReason:") + pp::ToString(reason));
    // The reason and the flag are set before OnException runs, because it writes both into the
    // report's keys.
    _initializationFailureReason = reason;
    _isInitializationFailed = true;
    // No exception comes back for NoProductsAvailable: the failure is recorded but not reported.
    if (auto error = InAppExceptions::GetInitializeFailedException(reason)) OnException(error);
}

// The detail text is dropped; both forms end in the same handling.
void StorePurchaseManager::OnInitializeFailed(pp::InitializationFailureReason reason, const std::string&) {
    OnInitializeFailed(reason);
}

// A request counts from BuyProductID until the purchase is processed, fails or could not be
// started. BuyProductID does not ask this itself, so two requests for one id can be open, and one
// answer then closes both.
bool StorePurchaseManager::IsDuplicated(const std::string& productId) const {
    return std::any_of(_currentRequests.begin(), _currentRequests.end(),
                       [&](const BuyRequest& request) { return request.ProductId == productId; });
}

// Null before the store is ready and for an id it does not know; the price getters turn either
// into an empty or default value. The product belongs to the controller, so the pointer is for use
// at once, not for keeping.
const pp::Product* StorePurchaseManager::FindProduct(const std::string& productId) const {
    if (!IsInitialized()) return nullptr;
    return _storeController->products().WithID(productId);
}

core::Decimal StorePurchaseManager::GetPrice(const std::string& productId) {
    const pp::Product* product = FindProduct(productId);
    if (!product) return {};
    try {
        return core::Decimal::Parse(product->metadata.localizedPrice);
    } catch (const std::exception&) {
        // A price text that does not parse gives the same default as an unknown product, so
        // callers cannot tell the two apart.
        return {};
    }
}

std::string StorePurchaseManager::GetPriceCurrency(const std::string& productId) {
    const pp::Product* product = FindProduct(productId);
    return product ? product->metadata.isoCurrencyCode : std::string();
}

std::string StorePurchaseManager::GetPriceString(const std::string& productId) {
    const pp::Product* product = FindProduct(productId);
    return product ? product->metadata.localizedPriceString : std::string();
}

void StorePurchaseManager::BuyProductID(const std::string& productId, SuccessCallback success, FailureCallback failure) {
    // Tells the catch block whether this call's request is already in the list; without it, a
    // throw from an earlier step would remove someone else's request.
    bool appended = false;
    try {
        if (!IsInitialized()) {
            BuyRequestFailure(productId, BuyRequestFailureReason::NotInitialized, failure);
            return;
        }
        const pp::Product* product = _storeController->products().WithID(productId);
        // A product can be known and still not be for sale; both cases give the same reason.
        if (!product || !product->availableToPurchase) {
            BuyRequestFailure(productId, BuyRequestFailureReason::ProductNotAvailable, failure);
            return;
        }
        PurchaseLog(_log, core::ELogType::Info,
                    "[InAppManager] Purchasing product asynchronously. productId: " + productId +
                        ", storeProductId: " + product->definition.storeSpecificId);
        // Added before InitiatePurchase, so that an answer arriving inside that call already finds
        // it. The callbacks are copied and not moved, since the catch block still needs failure.
        _currentRequests.push_back(BuyRequest{productId, {}, success, failure});
        appended = true;
        _storeController->InitiatePurchase(*product);
    } catch (...) {
        // A request whose start threw is dropped: nothing will ever answer it,
        // and it would hold the product as a duplicate for the run.
        if (appended && !_currentRequests.empty()) _currentRequests.pop_back();
        const std::exception_ptr error = std::current_exception();
        // The caller hears of it first; the log and the report follow.
        if (failure) failure(BuyRequestFailureReason::Exception);
        PurchaseLog(_log, core::ELogType::Error,
                    "[InAppManager] BuyProductID: FAIL. Exception during purchase. " + PurchaseErrorText(error));
        OnException(error);
    }
}

// Answers a purchase that never reached the store, so no request has to be removed. Only the two
// reasons tested below are passed on as they are; any other would reach the caller as Exception.
void StorePurchaseManager::BuyRequestFailure(const std::string& productId, BuyRequestFailureReason reason,
                                             const FailureCallback& failure) {
    BuyRequestFailureReason reported = BuyRequestFailureReason::Exception;
    if (reason == BuyRequestFailureReason::NotInitialized) {
        PurchaseLog(_log, core::ELogType::Error, "[InAppManager] BuyProductID FAIL. Not initialized.");
        reported = reason;
    } else if (reason == BuyRequestFailureReason::ProductNotAvailable) {
        PurchaseLog(_log, core::ELogType::Error,
                    "[InAppManager] BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                    "available for purchase");
        reported = reason;
    }
    if (failure) failure(reported);
    OnException(InAppExceptions::GetBuyRequestFailureException(reported, productId));
}

// Called by the service for each completed purchase, including one that no request in this run
// asked for. It hands the purchase on but does not consume it.
pp::PurchaseProcessingResult StorePurchaseManager::ProcessPurchase(const pp::PurchaseEventArgs& purchase) {
    const pp::Product& product = purchase.purchasedProduct;
    try {
        const BuyResultArgs result = ConvertPurchaseToBuyResult(product);
        PurchaseLog(_log, core::ELogType::Trace,
                    "[InAppManager] ProcessPurchase: PASS. ProductId: " + product.definition.id +
                        ", storeId: " + product.definition.storeSpecificId);
        // The whole product is kept, since confirming needs more than BuyResultArgs holds. A
        // purchase delivered again under the same transaction id replaces its entry instead of
        // adding one.
        _awaitingConsumption[product.transactionID] = product;
        // Matching requests leave the list before a callback runs. A callback may start another
        // purchase, which changes _currentRequests and would break a loop over it, and
        // IsDuplicated already answers false for this product.
        std::vector<BuyRequest> matched;
        for (auto it = _currentRequests.begin(); it != _currentRequests.end();) {
            if (it->ProductId == product.definition.id) {
                matched.push_back(std::move(*it));
                it = _currentRequests.erase(it);
            } else {
                ++it;
            }
        }
        if (!matched.empty()) {
            for (const BuyRequest& request : matched) {
                if (request.SuccessCallback) request.SuccessCallback(result);
            }
        } else {
            // Nobody is waiting for this purchase, for instance one left pending by an earlier
            // run, so it is announced by signal instead of a callback.
            _signalBus.Fire(DefereedProductAdded{result, EProductSourceType::Simple});
        }
    } catch (...) {
        // The error stops here and the result below is still Pending, so a purchase whose handling
        // threw is not consumed.
        const std::exception_ptr error = std::current_exception();
        PurchaseLog(_log, core::ELogType::Error, "[InAppManager] Exception process purchase. " + PurchaseErrorText(error));
        OnException(error);
    }
    // Consumed by the store once granted and saved (ConfirmPendingPurchase).
    return pp::PurchaseProcessingResult::Pending;
}

// To be called once the purchase has been granted and saved, because consuming it ends the store's
// record of it as pending. The answer in done may come later; false means it was not consumed.
void StorePurchaseManager::ConfirmPendingPurchase(const BuyResultArgs& purchase, std::function<void(bool)> done) {
    pp::Product product;
    if (auto it = _awaitingConsumption.find(purchase.TransactionId); it != _awaitingConsumption.end()) {
        product = it->second;
    } else {
        // Without a kept product, one is rebuilt from the result: Id holds the store's id, as
        // ConvertPurchaseToBuyResult fills it. The game's own id stays empty here.
        product.definition.storeSpecificId = purchase.Id;
        product.transactionID = purchase.TransactionId;
    }
    // Without a transaction id the store could not tell which purchase is meant, so it is not
    // asked.
    if (!IsInitialized() || product.transactionID.empty()) {
        if (done) done(false);
        return;
    }
    // The callback can run after this method has returned, so it holds its own copy of the id.
    const std::string transaction = product.transactionID;
    _storeController->ConfirmPendingPurchase(product, [this, transaction, done = std::move(done)](bool consumed) {
        // The entry goes only when the store has consumed the purchase; after a failed attempt it
        // stays, and the confirmation can be tried again.
        if (consumed) _awaitingConsumption.erase(transaction);
        if (done) done(consumed);
    });
}

// Reports the failure, then closes every open request for the product with the translated reason.
// With no open request only the report and the log line remain.
void StorePurchaseManager::OnPurchaseFailed(const pp::Product& product, pp::PurchaseFailureReason reason) {
    // A cancelled purchase gives a null exception here, which OnException ignores; its request is
    // still answered below.
    OnException(InAppExceptions::GetPurchaseFailedException(product, reason));
    // Matched on the product id, as a completed purchase is: a sale product's
    // store id ("lv_sale_5") is not the id its request was opened with.
    std::vector<BuyRequest> matched;
    // Taken out before any callback runs, as in ProcessPurchase, so that a callback can retry the
    // purchase at once.
    for (auto it = _currentRequests.begin(); it != _currentRequests.end();) {
        if (it->ProductId == product.definition.id) {
            matched.push_back(std::move(*it));
            it = _currentRequests.erase(it);
        } else {
            ++it;
        }
    }
    const BuyRequestFailureReason mapped = GetFailureReason(reason);
    for (const BuyRequest& request : matched) {
        if (request.FailureCallback) request.FailureCallback(mapped);
    }
    PurchaseLog(_log, core::ELogType::Trace,
                "[InAppManager] OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                    "', PurchaseFailureReason: " + pp::ToString(reason));
}

// Translates by number, so it depends on the order of the platform's enum. Store reason 4 becomes
// UserCancelled, whose own value is 11; a plain cast would have made it ProductUnavailable.
// Anything outside 0 to 7 gives FailedToPurchase.
BuyRequestFailureReason StorePurchaseManager::GetFailureReason(pp::PurchaseFailureReason reason) {
    switch (static_cast<int>(reason)) {
        case 0: return BuyRequestFailureReason::PurchasingUnavailable;
        case 1: return BuyRequestFailureReason::ExistingPurchasePending;
        case 2: return BuyRequestFailureReason::ProductUnavailable;
        case 3: return BuyRequestFailureReason::SignatureInvalid;
        case 4: return BuyRequestFailureReason::UserCancelled;
        case 5: return BuyRequestFailureReason::PaymentDeclined;
        case 6: return BuyRequestFailureReason::DuplicateTransaction;
        case 7: return BuyRequestFailureReason::Unknown;
        default: return BuyRequestFailureReason::FailedToPurchase;
    }
}

// Fills the result with values that hold for any receipt first, then replaces them with the parts
// found inside it. Each part is looked up by itself, so a missing one leaves only its own field as
// it was.
BuyResultArgs StorePurchaseManager::ConvertPurchaseToBuyResult(const pp::Product& product) {
    BuyResultArgs result;
    // The store's id, not the id BuyProductID was called with; for sale products the two differ.
    result.Id = product.definition.storeSpecificId;
    // A currency code the enum has no name for becomes USD.
    result.CurrencyType = core::EnumFromName<CurrencyManager::CurrencyType>(product.metadata.isoCurrencyCode, true)
                              .value_or(CurrencyManager::CurrencyType::USD);
    try {
        result.Price = core::Decimal::Parse(product.metadata.localizedPrice);
    } catch (const std::exception&) {
        result.Price = {};
    }
    result.FullReceipt = product.receipt;
    result.TransactionId = product.transactionID;
    result.Validated = false;
    // Starting values for a receipt that cannot be unpacked: the whole text serves as receipt and
    // payload, the transaction id as signature.
    result.Receipt = product.receipt;
    result.Payload = product.receipt;
    result.Signature = product.transactionID;
    // In the editor the receipt is not unpacked, so the starting values stay and Store is not set.
    if (!platform::engine::Application::isEditor()) {
        // A receipt that does not read keeps what was set so far; its text
        // never reaches a message.
        const auto receipt = nlohmann::json::parse(product.receipt, nullptr, false);
        if (receipt.is_object()) {
            if (auto store = receipt.find("Store"); store != receipt.end() && store->is_string()) {
                result.Store = store->get<std::string>();
            }
            auto payloadText = receipt.find("Payload");
            if (payloadText != receipt.end() && payloadText->is_string()) {
                // Payload is a string that itself holds JSON, hence the second parse. From
                // {"Store": S, "Payload": "{json: J, signature: G}"} the result takes Store S,
                // Receipt and Payload J and Signature G, while FullReceipt keeps the outer text. A
                // payload that is no JSON object leaves the whole receipt in place.
                const auto payload = nlohmann::json::parse(payloadText->get<std::string>(), nullptr, false);
                if (payload.is_object()) {
                    if (auto json = payload.find("json"); json != payload.end() && json->is_string()) {
                        result.Receipt = json->get<std::string>();
                        result.Payload = result.Receipt;
                    }
                    if (auto signature = payload.find("signature"); signature != payload.end() && signature->is_string()) {
                        result.Signature = signature->get<std::string>();
                    }
                }
            }
        }
    }
    // Only the two ids are logged, never the receipt or the signature.
    PurchaseLog(nullptr, core::ELogType::Trace,
                "[InAppManager] ConvertPurchaseToBuyResult: id: " + product.definition.id +
                    ", storeId: " + product.definition.storeSpecificId);
    return result;
}

// The one way out for purchase errors. Null is accepted and ignored, so callers can pass on what
// InAppExceptions returns for cases not worth reporting.
void StorePurchaseManager::OnException(std::exception_ptr error) {
    if (!error) return;
    // The keys are set before LogException, so that they describe the state at this error and not
    // at an earlier one.
    _gameAnalyticsGroup.SetCrashlyticsCustomKey("connected", PurchaseTrueFalse(_networkManager.IsNetworkAviability()));
    // True means that no failure is recorded, which is also the case before the store has
    // answered.
    _gameAnalyticsGroup.SetCrashlyticsCustomKey("initialized", PurchaseTrueFalse(!_isInitializationFailed));
    _gameAnalyticsGroup.SetCrashlyticsCustomKey(
        "initialization_failure_reason",
        _isInitializationFailed ? pp::ToString(_initializationFailureReason) : "IAP_initialized");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        _gameAnalyticsGroup.LogException(e);
        PurchaseLog(_log, core::ELogType::Error, std::string("[InAppManager] Exception: ") + e.what());
    } catch (...) {
        // Something thrown that is no std::exception cannot be given to LogException and is only
        // logged.
        PurchaseLog(_log, core::ELogType::Error, "[InAppManager] Exception: unknown error");
    }
}

// Asks the Apple store to deliver earlier purchases again. The callbacks only tell whether the
// restore ran; they carry no products.
void StorePurchaseManager::RestorePurchases(std::function<void()> complete, std::function<void()> fail) {
    if (!IsInitialized()) {
        PurchaseLog(_log, core::ELogType::Error, "[InAppManager] RestorePurchases FAIL. Not initialized.");
        if (fail) fail();
        return;
    }
    const std::string& platform = platform::engine::Application::platform();
    // Only the iOS and macOS players go on from here; every other platform, the editor included,
    // gets fail.
    if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
        PurchaseLog(_log, core::ELogType::Error,
                    "[InAppManager] RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
        if (fail) fail();
        return;
    }
    PurchaseLog(_log, core::ELogType::Trace, "[InAppManager] RestorePurchases started ...");
    try {
        // Both callbacks are copied into the lambda, because the catch block below still needs
        // fail if the call itself throws.
        _storeExtensionProvider->GetAppleExtensions().RestoreTransactions(
            [this, complete, fail](bool result, const std::string&) {
                PurchaseLog(_log, core::ELogType::Trace,
                            std::string("[InAppManager] RestorePurchases continuing: ") + PurchaseTrueFalse(result) +
                                ". If no further messages, no purchases available to restore.");
                if (result) {
                    if (complete) complete();
                } else if (fail) {
                    fail();
                }
                // Recorded for both outcomes, after the caller has been answered.
                _gameAnalyticsGroup.RestorePurchases(result);
            });
    } catch (const std::exception& error) {
        PurchaseLog(_log, core::ELogType::Error, std::string("[InAppManager] RestorePurchases FAIL. ") + error.what());
        if (fail) fail();
    }
}

}  // namespace meta
