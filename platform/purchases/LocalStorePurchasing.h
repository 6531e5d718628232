#pragma once
// The purchase service of this machine: the client of the local server's
// simulated app store (server/README.md, "App store"), which acts as the
// Android store: products go there under their GooglePlay ids.
//
// Protocol: main thread only; every answer comes through the dispatcher.
// - The store account is a bearer token the store hands out once; it is
//   kept in the credential store ("store_account") when one is given, so the
//   next run buys from the same account. It is never logged.
// - Initialize registers the products for the app and the country and
//   prices them; a store that does not answer fails the start with
//   PurchasingUnavailable, an app it does not know with AppNotKnown, and a
//   start where no product is sold with NoProductsAvailable. After
//   OnInitialized the purchases not consumed yet are delivered.
// - Each transaction reaches ProcessPurchase at most once per run; answered
//   Complete it is consumed at once, Pending it waits for
//   ConfirmPendingPurchase (and comes back at the next start).
// - A purchase the store keeps pending is looked for every PollSeconds of
//   Update's time until it arrives.
// - The store address must be https, or http to this machine; another
//   leaves the service unconfigured: every start fails.

#include "platform/purchases/ConfigurationBuilder.h"
#include "platform/purchases/IPurchasingService.h"
#include "platform/purchases/IStoreController.h"
#include "platform/purchases/PurchasingTypes.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::net {
class HttpClient;
class HttpResponse;
}  // namespace platform::net
namespace platform::storage {
class CredentialStore;
}

namespace platform::purchases {

struct LocalStoreSettings {
    // "http://127.0.0.1:<port>"; the store's calls go to <StoreUrl>/store/...
    std::string StoreUrl;
    // The buyer's country (two letters); empty: the device's region.
    std::string Country;
    double PollSeconds = 5;
    int TimeoutSeconds = 10;
};

class LocalStorePurchasing final : public IPurchasingService,
                                   public IStoreController,
                                   public IExtensionProvider,
                                   public IAppleExtensions {
public:
    static constexpr const char* kAccountName = "store_account";

    LocalStorePurchasing(platform::dispatch::MainThreadDispatcher& dispatcher, LocalStoreSettings settings,
                         std::string appIdentifier, platform::storage::CredentialStore* credentials = nullptr);
    ~LocalStorePurchasing() override;
    LocalStorePurchasing(const LocalStorePurchasing&) = delete;
    LocalStorePurchasing& operator=(const LocalStorePurchasing&) = delete;

    bool IsConfigured() const { return _configured; }

    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) override;
    void Detach(IStoreListener& listener) override;
    void UseFakeStoreAlways(bool useFakeStore) override { _fakeStore = useFakeStore; }
    bool IsFakeStore() const override { return _fakeStore; }
    void Update(double unscaledDeltaSeconds) override;

    ProductCollection& products() override { return _products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product, std::function<void(bool consumed)> done = {}) override;

    IAppleExtensions& GetAppleExtensions() override { return *this; }
    void RestoreTransactions(std::function<void(bool result, const std::string& message)> callback) override;

private:
    using Reply = std::function<void(const platform::net::HttpResponse&)>;
    void Send(bool post, const std::string& path, std::string body, Reply reply);
    // Runs `then` once an account is held (made at the store when needed).
    void WithAccount(std::function<void(bool held)> then);
    void Register(unsigned start, bool retried);
    void FetchUnconsumed(std::function<void(bool fetched)> done = {});
    void Deliver(const std::string& orderId, const std::string& storeId, const std::string& json,
                 const std::string& signature);
    void FailStart(unsigned start, InitializationFailureReason reason, const std::string& message);
    std::string Country() const;

    platform::dispatch::MainThreadDispatcher& _dispatcher;
    LocalStoreSettings _settings;
    std::string _app;
    platform::storage::CredentialStore* _credentials;
    bool _configured = false;
    bool _fakeStore = false;
    std::unique_ptr<platform::net::HttpClient> _http;
    std::string _account;
    IStoreListener* _listener = nullptr;
    ConfigurationBuilder _builder;
    ProductCollection _products;
    bool _initialized = false;
    // Counts starts: answers of an older start are dropped.
    unsigned _start = 0;
    std::set<std::string> _delivered;
    std::set<std::string> _pendingOrders;
    double _sincePoll = 0;
    bool _polling = false;
};

}  // namespace platform::purchases
