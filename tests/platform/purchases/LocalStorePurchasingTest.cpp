// The purchase service's client of the local server's simulated store: the
// start with its failures, prices of the buyer's country, purchases ending
// each way, pending ones found later, delivery of what is not consumed (once
// a run, again at the next start) and the kept store account.
#include "platform/purchases/ConfigurationBuilder.h"
#include "platform/purchases/IStoreListener.h"
#include "platform/purchases/LocalStorePurchasing.h"
#include "platform/storage/CredentialStore.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace platform::purchases;
using Json = nlohmann::json;

// The extra braces keep the single app and its products in JSON arrays. The sale has a store id
// that differs from the game's id "sale_5", and "not_sold" is left out on purpose, so tests can
// tell the two kinds of id and a missing product apart.
const Json kCatalog = {{"apps",
                        {{{"app", "org.example.game"},
                          {"products",
                           {{{"storeId", "coins_1"}, {"usd", "0.99"}, {"title", "Coins"}},
                            {{"storeId", "lv_sale_5"}, {"usd", "4.99"}, {"title", "Sale"}}}}}}}};

server::BackendServerOptions StoreOptions(const std::filesystem::path& folder) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a server is given its path.
    std::ofstream(folder / "catalog.json") << kCatalog.dump();
    server::BackendServerOptions options;
    options.storeCatalog = folder / "catalog.json";
    return options;
}

// What the service told its listener, in order.
struct Recorder final : IStoreListener {
    // Both overloads store the reason in the same place, so a test doesn't depend on which of them
    // the service calls.
    void OnInitializeFailed(InitializationFailureReason reason) override { failedStart = reason; }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override { failedStart = reason; }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        // Stores a copy, so a purchase can still be compared after the service that delivered it
        // has been destroyed.
        purchases.push_back(purchase.purchasedProduct);
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        // Keeps the store's id, not the game's: a failed purchase of "sale_5" is recorded as
        // "lv_sale_5".
        failures.push_back({product.definition.storeSpecificId, reason});
    }
    void OnInitialized(IStoreController& c, IExtensionProvider& e) override {
        // Keeps addresses and not copies, so both pointers may be used only as long as the objects
        // behind them exist.
        controller = &c;
        extensions = &e;
    }

    // Stays empty until a start fails. Together with controller it tells the three states apart:
    // still starting, started and failed.
    std::optional<InitializationFailureReason> failedStart;
    IStoreController* controller = nullptr;
    IExtensionProvider* extensions = nullptr;
    std::vector<Product> purchases;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // What ProcessPurchase returns. Pending leaves the purchase unconsumed until it is confirmed;
    // a test sets Complete before buying to have it consumed without a separate confirmation.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class LocalStorePurchasingTest : public test_support::HostFixture {
protected:
    LocalStorePurchasingTest() : server(StoreOptions(folder.path())) {}
    // Purchases succeed unless a test asks the server for another ending.
    void SetUp() override { server.TestCall("/test/store/outcome", {{"outcome", "success"}}); }

    // Builds a service on the host's dispatcher with the test server as its store. The credential
    // store is passed as a bare pointer, so a test that gives one declares it before the service
    // and keeps it alive.
    std::unique_ptr<LocalStorePurchasing> Service(const std::string& country = "US",
                                                  platform::storage::CredentialStore* credentials = nullptr,
                                                  std::string app = "org.example.game") {
        LocalStoreSettings settings;
        settings.StoreUrl = server.BaseUrl();
        settings.Country = country;
        // The shortest wait in whole seconds, so a pending purchase is looked up again soon; the
        // test of pending purchases counts its frames by this value.
        settings.PollSeconds = 1;
        return std::make_unique<LocalStorePurchasing>(host().Dispatcher(), settings, std::move(app), credentials);
    }
    // Covers three cases: the same id in game and store, a different store id, and a product the
    // catalogue doesn't have.
    static ConfigurationBuilder Products() {
        ConfigurationBuilder builder;
        builder.AddProduct("coins_1", ProductType::Consumable, IDs().Add("coins_1", StoreNames::GooglePlay));
        builder.AddProduct("sale_5", ProductType::Consumable, IDs().Add("lv_sale_5", StoreNames::GooglePlay));
        builder.AddProduct("not_sold", ProductType::Consumable);
        return builder;
    }
    // Frames until `done`, the server's answers coming in real time.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            // Gives the server real time to answer; without the pause the loop would only spin
            // through frames.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // True only for a start that succeeded. A reported failure also ends the wait, so it shows at
    // once and not after the full ten seconds. The recorder must be a fresh one, as a controller
    // left from an earlier start would satisfy the wait immediately.
    bool Started(LocalStorePurchasing& service, Recorder& recorder) {
        service.Initialize(recorder, Products());
        return Until([&] { return recorder.controller || recorder.failedStart; }) && recorder.controller;
    }
    // Asks the server directly and not through the service, so a test sees what the store itself
    // has recorded.
    Json StorePurchases() {
        test_support::BackendHttpClient http(server.Port());
        return http.Send("GET", "/test/store/purchases").Json();
    }

    // Declared before server because the constructor writes the catalogue into it for the server's
    // options; the reverse order of destruction ends the server before the folder goes.
    test_support::TempDir folder;
    test_support::BackendServerFixture server;
};

TEST_F(LocalStorePurchasingTest, AStartRegistersTheProductsWithThePricesOfTheBuyersCountry) {
    auto service = Service("DE");
    Recorder recorder;
    ASSERT_TRUE(Started(*service, recorder));
    EXPECT_TRUE(PlayServices::IsAvailable());
    const Product* sale = recorder.controller->products().WithID("sale_5");
    // Must be an ASSERT, since the lines below dereference the pointer.
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->definition.storeSpecificId, "lv_sale_5");
    EXPECT_TRUE(sale->availableToPurchase);
    EXPECT_EQ(sale->metadata.localizedPrice, "4.99");
    // Micros are millionths of the currency unit: 4.99 * 1,000,000 = 4,990,000.
    EXPECT_EQ(sale->metadata.localizedPriceMicros, 4990000);
    EXPECT_EQ(sale->metadata.isoCurrencyCode, "EUR");
    // The text for display follows the country, with a decimal comma and the sign behind, while
    // localizedPrice above keeps the plain point.
    EXPECT_EQ(sale->metadata.localizedPriceString, "4,99 €");
    // A product the store doesn't know is still found by its id; it is only marked as not for
    // sale.
    EXPECT_FALSE(recorder.controller->products().WithID("not_sold")->availableToPurchase);
}

TEST_F(LocalStorePurchasingTest, AStartFailsForEachReasonTheStoreGives) {
    // Each start gets its own recorder, so a reason left by an earlier failure can't end the wait
    // of a later one.
    Recorder unknownApp;
    auto other = Service("US", nullptr, "org.other");
    other->Initialize(unknownApp, Products());
    ASSERT_TRUE(Until([&] { return unknownApp.failedStart.has_value(); }));
    EXPECT_EQ(*unknownApp.failedStart, InitializationFailureReason::AppNotKnown);

    Recorder nothingSold;
    auto service = Service();
    ConfigurationBuilder unsold;
    unsold.AddProduct("not_sold", ProductType::Consumable);
    service->Initialize(nothingSold, unsold);
    ASSERT_TRUE(Until([&] { return nothingSold.failedStart.has_value(); }));
    // One missing product is tolerated, as the test above shows; the start fails only when none of
    // the requested products is on sale.
    EXPECT_EQ(*nothingSold.failedStart, InitializationFailureReason::NoProductsAvailable);

    Recorder outage;
    server.TestCall("/test/store/available", {{"available", false}});
    service->Initialize(outage, Products());
    ASSERT_TRUE(Until([&] { return outage.failedStart.has_value(); }));
    // Switched back only after the failure has arrived, or the request might still find the store
    // open.
    server.TestCall("/test/store/available", {{"available", true}});
    EXPECT_EQ(*outage.failedStart, InitializationFailureReason::PurchasingUnavailable);
    EXPECT_TRUE(nothingSold.purchases.empty() && outage.purchases.empty()) << "only the last listener hears";

    LocalStoreSettings remote;
    // With this URL the service counts as not configured. Initialize still reports to the listener
    // in the usual way, so a game needs no separate path for it.
    remote.StoreUrl = "http://store.example.com";
    LocalStorePurchasing refused(host().Dispatcher(), remote, "org.example.game");
    Recorder unconfigured;
    refused.Initialize(unconfigured, Products());
    ASSERT_TRUE(Until([&] { return unconfigured.failedStart.has_value(); }));
    EXPECT_FALSE(refused.IsConfigured());
    EXPECT_EQ(*unconfigured.failedStart, InitializationFailureReason::PurchasingUnavailable);
}

TEST_F(LocalStorePurchasingTest, APurchaseEndsAsTheStoreSaysWithTheStoresReason) {
    auto service = Service();
    Recorder recorder;
    ASSERT_TRUE(Started(*service, recorder));
    const struct {
        const char* outcome;
        PurchaseFailureReason reason;
    } cases[] = {
        {"cancel", PurchaseFailureReason::UserCancelled},
        {"declined", PurchaseFailureReason::PaymentDeclined},
        {"unavailable", PurchaseFailureReason::ProductUnavailable},
        {"duplicate", PurchaseFailureReason::DuplicateTransaction},
    };
    for (const auto& c : cases) {
        server.TestCall("/test/store/outcome", {{"outcome", c.outcome}});
        // Cleared before each purchase; otherwise the failure of the previous case would end the
        // wait at once and be compared with the wrong reason.
        recorder.failures.clear();
        service->InitiatePurchase(*recorder.controller->products().WithID("sale_5"));
        ASSERT_TRUE(Until([&] { return !recorder.failures.empty(); })) << c.outcome;
        EXPECT_EQ(recorder.failures[0].first, "lv_sale_5");
        EXPECT_EQ(recorder.failures[0].second, c.reason) << c.outcome;
    }
    // None of the failed endings may also deliver the product.
    EXPECT_TRUE(recorder.purchases.empty());
}

TEST_F(LocalStorePurchasingTest, ACompletedPurchaseCarriesTheStoresSignedReceiptAndIsConsumedOnlyWhenConfirmed) {
    auto service = Service();
    Recorder recorder;
    ASSERT_TRUE(Started(*service, recorder));
    service->InitiatePurchase(*recorder.controller->products().WithID("coins_1"));
    ASSERT_TRUE(Until([&] { return !recorder.purchases.empty(); }));
    // Refers into the recorder's vector, which holds as long as no further purchase is added to
    // it.
    const Product& bought = recorder.purchases[0];
    // The receipt is JSON packed in strings, so it takes three parses: the outer receipt, its
    // Payload text, and the "json" text inside that, which names the product. The signature stands
    // beside that innermost text.
    const Json receipt = Json::parse(bought.receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], bought.transactionID);
    const Json payload = Json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(Json::parse(payload["json"].get<std::string>())["productId"], "coins_1");
    EXPECT_FALSE(payload["signature"].get<std::string>().empty());
    EXPECT_EQ(StorePurchases()[0]["state"], "completed") << "answered Pending: kept with the store";

    // An optional tells "not answered yet" from an answer of false, so the wait ends either way
    // and the value is checked afterwards.
    std::optional<bool> consumed;
    service->ConfirmPendingPurchase(bought, [&](bool done) { consumed = done; });
    ASSERT_TRUE(Until([&] { return consumed.has_value(); }));
    EXPECT_TRUE(*consumed);
    EXPECT_EQ(StorePurchases()[0]["state"], "consumed");
}

TEST_F(LocalStorePurchasingTest, APendingPurchaseArrivesOnceTheStoreCompletesIt) {
    auto service = Service();
    Recorder recorder;
    recorder.answer = PurchaseProcessingResult::Complete;
    ASSERT_TRUE(Started(*service, recorder));
    server.TestCall("/test/store/outcome", {{"outcome", "pending"}});
    service->InitiatePurchase(*recorder.controller->products().WithID("coins_1"));
    // Waits until the store has the purchase on record, so that the frames below run against a
    // purchase that really is pending.
    ASSERT_TRUE(Until([&] { return StorePurchases().size() == 1; }));
    // 120 frames of 1/60 second are 2 seconds of the service's time, twice the poll interval of 1,
    // and neither a purchase nor a failure may be reported.
    for (int i = 0; i < 120; ++i) service->Update(1.0 / 60);
    EXPECT_TRUE(recorder.purchases.empty() && recorder.failures.empty());
    server.TestCall("/test/store/complete", Json::object());
    ASSERT_TRUE(Until([&] {
        // Until only steps the host, so the condition itself moves the service's clock on towards
        // its next poll.
        service->Update(1.0 / 60);
        return !recorder.purchases.empty();
    }));
    EXPECT_EQ(recorder.purchases[0].definition.id, "coins_1");
    // No ConfirmPendingPurchase here: the listener's answer of Complete is enough. The store hears
    // of it through a request, hence the wait.
    ASSERT_TRUE(Until([&] { return StorePurchases()[0]["state"] == "consumed"; })) << "answered Complete";
}

TEST_F(LocalStorePurchasingTest, WhatIsNotConsumedComesOnceARunAndAgainAtTheNextStartFromTheKeptAccount) {
    // Outlives both services below; it is the only thing of the game's that the second run shares
    // with the first.
    platform::storage::CredentialStore credentials(dataPath() / "credentials");
    auto first = Service("US", &credentials);
    Recorder recorder;
    ASSERT_TRUE(Started(*first, recorder));
    first->InitiatePurchase(*recorder.controller->products().WithID("coins_1"));
    ASSERT_TRUE(Until([&] { return recorder.purchases.size() == 1; }));
    bool restored = false;
    recorder.extensions->GetAppleExtensions().RestoreTransactions([&](bool result, const std::string&) { restored = result; });
    // Waits for the restore to finish before counting. Checked earlier, the count of 1 would prove
    // nothing, as a second delivery could still be on its way.
    ASSERT_TRUE(Until([&] { return restored; }));
    EXPECT_EQ(recorder.purchases.size(), 1u) << "delivered once in a run";
    // The account is already kept while the first service runs, so the next one can take it up.
    ASSERT_TRUE(credentials.Get(LocalStorePurchasing::kAccountName).has_value());
    // Ends the first run before the second starts. The recorder's controller pointer must not be
    // used from here on, but its copied purchases remain valid.
    first.reset();

    auto next = Service("US", &credentials);
    Recorder again;
    ASSERT_TRUE(Started(*next, again));
    ASSERT_TRUE(Until([&] { return !again.purchases.empty(); }));
    // The same transaction comes back, and the store still lists one purchase: it was delivered
    // again, not bought again.
    EXPECT_EQ(again.purchases[0].transactionID, recorder.purchases[0].transactionID);
    EXPECT_EQ(StorePurchases().size(), 1u);
}

}  // namespace
