#include "platform/purchases/LocalStorePurchasing.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/log/Debug.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/purchases/IStoreListener.h"
#include "platform/storage/CredentialStore.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>

#include <array>
#include <utility>

namespace platform::purchases {

using Json = nlohmann::json;

namespace {

constexpr std::string_view kLogTag = "[LocalStore] ";

PurchaseFailureReason FailureOf(const std::string& reason) {
    static constexpr std::array<std::pair<std::string_view, PurchaseFailureReason>, 7> kReasons = {{
        {"PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable},
        {"ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending},
        {"ProductUnavailable", PurchaseFailureReason::ProductUnavailable},
        {"SignatureInvalid", PurchaseFailureReason::SignatureInvalid},
        {"UserCancelled", PurchaseFailureReason::UserCancelled},
        {"PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
        {"DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction},
    }};
    for (const auto& [name, value] : kReasons) {
        if (name == reason) return value;
    }
    return PurchaseFailureReason::Unknown;
}

// The reply's JSON object, or a discarded value.
Json Body(const platform::net::HttpResponse& response) {
    Json body = Json::parse(response.Body(), nullptr, false);
    if (!body.is_object()) return Json(Json::value_t::discarded);
    return body;
}

std::string TextOf(const Json& from, const char* name) {
    auto it = from.find(name);
    return it != from.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const char* TypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

}  // namespace

LocalStorePurchasing::LocalStorePurchasing(platform::dispatch::MainThreadDispatcher& dispatcher,
                                           LocalStoreSettings settings, std::string appIdentifier,
                                           platform::storage::CredentialStore* credentials)
    : _dispatcher(dispatcher), _settings(std::move(settings)), _app(std::move(appIdentifier)),
      _credentials(credentials) {
    while (!_settings.StoreUrl.empty() && _settings.StoreUrl.back() == '/') _settings.StoreUrl.pop_back();
    _configured = !_settings.StoreUrl.empty() && platform::net::IsSecureOrLoopback(_settings.StoreUrl);
    if (!_settings.StoreUrl.empty() && !_configured) {
        platform::log::Debug::LogError(std::string(kLogTag) +
                                       "the store address is neither https nor http to this machine; not used");
    }
    if (_configured) {
        _http = std::make_unique<platform::net::HttpClient>(_dispatcher);
        if (_credentials) {
            if (auto kept = _credentials->Get(kAccountName)) _account = *kept;
        }
    }
    PlayServices::SetAvailable(_configured);
}

LocalStorePurchasing::~LocalStorePurchasing() {
    _http.reset();
    if (_configured) PlayServices::SetAvailable(false);
}

std::string LocalStorePurchasing::Country() const {
    if (!_settings.Country.empty()) return _settings.Country;
    return icu::Locale::getDefault().getCountry();
}

void LocalStorePurchasing::Send(bool post, const std::string& path, std::string body, Reply reply) {
    auto request = post ? platform::net::HttpRequest::Post(_settings.StoreUrl + path, std::move(body), "application/json")
                        : platform::net::HttpRequest::Get(_settings.StoreUrl + path);
    if (!_account.empty()) request.SetHeader("Authorization", "Bearer " + _account);
    request.SetTimeoutSeconds(_settings.TimeoutSeconds);
    _http->Send(std::move(request), std::move(reply));
}

void LocalStorePurchasing::WithAccount(std::function<void(bool held)> then) {
    if (!_account.empty()) {
        then(true);
        return;
    }
    Send(true, "/store/account", Json{{"country", Country()}}.dump(),
         [this, then = std::move(then)](const platform::net::HttpResponse& response) {
             const Json body = response.IsSuccess() ? Body(response) : Json(Json::value_t::discarded);
             const std::string account = body.is_discarded() ? std::string() : TextOf(body, "account");
             if (account.empty()) {
                 then(false);
                 return;
             }
             _account = account;
             if (_credentials) _credentials->Put(kAccountName, _account);
             then(true);
         });
}

void LocalStorePurchasing::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    _listener = &listener;
    _builder = builder;
    _initialized = false;
    const unsigned start = ++_start;
    if (!_configured) {
        // Answered later, as every start is.
        _dispatcher.Enqueue([this, start] {
            FailStart(start, InitializationFailureReason::PurchasingUnavailable, "no store address");
        });
        return;
    }
    WithAccount([this, start](bool held) {
        if (!held) {
            FailStart(start, InitializationFailureReason::PurchasingUnavailable, "the store gave no account");
            return;
        }
        Register(start, false);
    });
}

void LocalStorePurchasing::Register(unsigned start, bool retried) {
    Json products = Json::array();
    for (const auto& entry : _builder.products()) {
        products.push_back({{"id", entry.id},
                            {"storeId", entry.storeIds.For(StoreNames::GooglePlay, entry.id)},
                            {"type", TypeName(entry.type)}});
    }
    Json body{{"app", _app}, {"country", Country()}, {"products", std::move(products)}};
    Send(true, "/store/init", body.dump(), [this, start, retried](const platform::net::HttpResponse& response) {
        if (start != _start) return;
        const Json reply = Body(response);
        if (response.StatusCode() == 401 && !retried) {
            // The store forgot the account (a new store): a new one, once.
            _account.clear();
            if (_credentials) _credentials->Delete(kAccountName);
            WithAccount([this, start](bool held) {
                if (start != _start) return;
                if (held) Register(start, true);
                else FailStart(start, InitializationFailureReason::PurchasingUnavailable, "the store gave no account");
            });
            return;
        }
        if (!response.IsSuccess() || reply.is_discarded()) {
            const std::string reason = reply.is_discarded() ? std::string() : TextOf(reply, "error");
            FailStart(start,
                      reason == "AppNotKnown" ? InitializationFailureReason::AppNotKnown
                                              : InitializationFailureReason::PurchasingUnavailable,
                      reason.empty() ? response.Error() : reason);
            return;
        }
        ProductCollection collection;
        bool anyAvailable = false;
        const Json answered = reply.contains("products") && reply["products"].is_array() ? reply["products"] : Json::array();
        for (const auto& entry : _builder.products()) {
            Product product;
            product.definition.id = entry.id;
            product.definition.storeSpecificId = entry.storeIds.For(StoreNames::GooglePlay, entry.id);
            product.definition.type = entry.type;
            for (const Json& item : answered) {
                if (!item.is_object() || TextOf(item, "storeId") != product.definition.storeSpecificId) continue;
                product.availableToPurchase = item.value("available", false);
                product.metadata.localizedPriceString = TextOf(item, "priceString");
                product.metadata.localizedTitle = TextOf(item, "title");
                product.metadata.isoCurrencyCode = TextOf(item, "currency");
                const std::string price = TextOf(item, "price");
                if (!price.empty()) product.metadata.localizedPrice = price;
                if (item.contains("priceMicros") && item["priceMicros"].is_number_integer()) {
                    product.metadata.localizedPriceMicros = item["priceMicros"].get<std::int64_t>();
                }
            }
            anyAvailable = anyAvailable || product.availableToPurchase;
            collection.all().push_back(std::move(product));
        }
        if (!anyAvailable) {
            FailStart(start, InitializationFailureReason::NoProductsAvailable, "no product is sold");
            return;
        }
        _products = std::move(collection);
        _initialized = true;
        if (_listener) _listener->OnInitialized(*this, *this);
        if (start == _start) FetchUnconsumed();
    });
}

void LocalStorePurchasing::FailStart(unsigned start, InitializationFailureReason reason, const std::string& message) {
    if (start != _start || !_listener) return;
    _listener->OnInitializeFailed(reason, message);
}

void LocalStorePurchasing::Detach(IStoreListener& listener) {
    if (_listener == &listener) _listener = nullptr;
}

void LocalStorePurchasing::FetchUnconsumed(std::function<void(bool fetched)> done) {
    Send(false, "/store/purchases", {}, [this, done = std::move(done)](const platform::net::HttpResponse& response) {
        const Json reply = response.IsSuccess() ? Body(response) : Json(Json::value_t::discarded);
        if (reply.is_discarded() || !reply.contains("purchases") || !reply["purchases"].is_array()) {
            if (done) done(false);
            return;
        }
        for (const Json& purchase : reply["purchases"]) {
            if (!purchase.is_object()) continue;
            Deliver(TextOf(purchase, "orderId"), TextOf(purchase, "storeId"), TextOf(purchase, "json"),
                    TextOf(purchase, "signature"));
        }
        if (done) done(true);
    });
}

void LocalStorePurchasing::Deliver(const std::string& orderId, const std::string& storeId, const std::string& json,
                                   const std::string& signature) {
    if (orderId.empty() || !_initialized || !_delivered.insert(orderId).second) return;
    Product* product = _products.WithStoreSpecificID(storeId);
    if (!product) {
        // Not registered in this start: it stays with the store for a later one.
        _delivered.erase(orderId);
        return;
    }
    _pendingOrders.erase(orderId);
    product->transactionID = orderId;
    product->receipt = Json{{"Store", StoreNames::GooglePlay},
                            {"TransactionID", orderId},
                            {"Payload", Json{{"json", json}, {"signature", signature}}.dump()}}
                           .dump();
    const PurchaseEventArgs purchase{*product};
    if (!_listener) return;
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(purchase.purchasedProduct);
    }
}

void LocalStorePurchasing::InitiatePurchase(const Product& product) {
    const std::string storeId = product.definition.storeSpecificId;
    auto failed = [this, storeId](PurchaseFailureReason reason) {
        if (!_listener) return;
        Product* known = _products.WithStoreSpecificID(storeId);
        Product copy = known ? *known : Product{};
        if (!known) copy.definition.storeSpecificId = storeId;
        _listener->OnPurchaseFailed(copy, reason);
    };
    if (!_initialized) {
        _dispatcher.Enqueue([failed] { failed(PurchaseFailureReason::PurchasingUnavailable); });
        return;
    }
    Send(true, "/store/purchase", Json{{"app", _app}, {"storeId", storeId}}.dump(),
         [this, failed](const platform::net::HttpResponse& response) {
             const Json reply = response.IsSuccess() ? Body(response) : Json(Json::value_t::discarded);
             if (reply.is_discarded()) {
                 failed(PurchaseFailureReason::PurchasingUnavailable);
                 return;
             }
             const std::string state = TextOf(reply, "state");
             if (state == "completed" && reply.contains("purchase") && reply["purchase"].is_object()) {
                 const Json& purchase = reply["purchase"];
                 Deliver(TextOf(purchase, "orderId"), TextOf(purchase, "storeId"), TextOf(purchase, "json"),
                         TextOf(purchase, "signature"));
             } else if (state == "pending") {
                 // Answered when the store completes it: looked for by Update.
                 _pendingOrders.insert(TextOf(reply, "orderId"));
             } else {
                 failed(FailureOf(TextOf(reply, "reason")));
             }
         });
}

void LocalStorePurchasing::ConfirmPendingPurchase(const Product& product, std::function<void(bool consumed)> done) {
    if (!_configured || product.transactionID.empty()) {
        if (done) _dispatcher.Enqueue([done] { done(false); });
        return;
    }
    Send(true, "/store/consume", Json{{"orderId", product.transactionID}}.dump(),
         [done = std::move(done)](const platform::net::HttpResponse& response) {
             if (done) done(response.IsSuccess());
         });
}

void LocalStorePurchasing::RestoreTransactions(std::function<void(bool result, const std::string& message)> callback) {
    if (!_initialized) {
        _dispatcher.Enqueue([callback] {
            if (callback) callback(false, "the store is not started");
        });
        return;
    }
    Send(true, "/store/restore", "{}", [this, callback](const platform::net::HttpResponse& response) {
        const Json reply = response.IsSuccess() ? Body(response) : Json(Json::value_t::discarded);
        const bool ran = !reply.is_discarded() && reply.contains("purchases") && reply["purchases"].is_array();
        if (ran) {
            for (const Json& purchase : reply["purchases"]) {
                if (!purchase.is_object()) continue;
                Deliver(TextOf(purchase, "orderId"), TextOf(purchase, "storeId"), TextOf(purchase, "json"),
                        TextOf(purchase, "signature"));
            }
        }
        if (callback) callback(ran, ran ? std::string() : response.Error());
    });
}

void LocalStorePurchasing::Update(double unscaledDeltaSeconds) {
    if (_pendingOrders.empty() || _polling || !_initialized) {
        _sincePoll = 0;
        return;
    }
    _sincePoll += unscaledDeltaSeconds;
    if (_sincePoll < _settings.PollSeconds) return;
    _sincePoll = 0;
    _polling = true;
    FetchUnconsumed([this](bool) { _polling = false; });
}

}  // namespace platform::purchases
