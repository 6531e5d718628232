/*
 * Runs the game's real store code against a local server and lets a test drive it frame by frame.
 * Open() starts the server, signs the backend in and prepares the signals and economy; StartRun()
 * then builds the purchasing client, InAppManager and PremiumMarket on top of them. Buy() sends a
 * product through that chain and steps frames until a callback reports the end. EndRun() removes
 * just those three objects, so a following StartRun() meets the profile, wallets and credentials
 * as they were left. Close() ends the run before it takes the scenes and server away.
 */
#pragma once
// The store against the local server: a signed-in backend (the receipt
// check), the simulated app store with the game's own catalog
// (content/store/catalog.json), the purchase service's client, InAppManager
// and PremiumMarket over an in-memory profile and small wallets, on a
// headless host. StartRun() makes one run of the game's store; EndRun()
// drops it as a killed game would (the profile and the store account stay).
// StoreWorld is the rig itself (the store bench uses it too), StoreFixture
// the tests' face of it.

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/scenes/SceneManagerSignals.h"
#include "core/runtime/GameVersion.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/economy/wallet/EconomicSystem.h"
#include "meta/store/PremiumMarket.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/purchases/BackendReceiptValidator.h"
#include "meta/store/purchases/InAppManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/purchases/LocalStorePurchasing.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/storage/CredentialStore.h"
#include "save/SaveSignals.h"
#include "tests/meta/store/StoreFakes.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace store_test {

// Holds what outlives a run and what belongs to one run side by side. Call Open() first, then
// StartRun() and EndRun() in pairs, and Close() last.
class StoreWorld : public test_support::HostHarness {
public:
    // The server started and the backend signed in; false if the sign-in never came.
    bool Open() {
        server::BackendServerOptions options;
        options.contentDir = test_support::ContentDir() / "remote";
        options.storeCatalog = test_support::ContentDir() / "store" / "catalog.json";
        server = std::make_unique<test_support::BackendServerFixture>(options);
        // Sets the store's answer explicitly, so a test that never calls Outcome() gets successful
        // purchases.
        server->TestCall("/test/store/outcome", {{"outcome", "success"}});
        // The sign-in state and Wrapper are static, so a state left by an earlier test would
        // otherwise count as this one's.
        online::BrainCloudInitializer::Reset();
        platform::engine::SceneObject::Create("BrainCloud").AddComponent<online::BrainCloudInitializer>();
        // Wrapper is used right after the component was added and before Authenticate() is
        // started, which needs the server's address.
        online::BrainCloudInitializer::Wrapper->Initialize({server->BaseUrl(), 5});
        runner = &platform::engine::SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        // Each run's market is given a reference to this manager, so it has to survive scene
        // loads.
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        platform::routines::StartRoutine(*runner, online::BrainCloudInitializer::Authenticate());
        // The sign-in is a routine and moves on only while frames are stepped, so it is waited for
        // here, before anything else is built.
        if (!FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; })) return false;
        // Lives outside the runs and is passed to each new purchasing client, which is how the
        // store account stays after EndRun().
        credentials = std::make_unique<platform::storage::CredentialStore>(dataPath() / "credentials");

        // The signals are declared before the subscription below and before the economy and market
        // receive the bus.
        bus.DeclareSignal<meta::PremiumMarketInitializedSignal>();
        bus.DeclareSignal<meta::PremiumMarketUpdatedSignal>();
        bus.DeclareSignal<meta::PremiumMarketIAPPurchaseSignal>();
        bus.DeclareSignal<meta::DefereedProductAdded>();
        bus.DeclareSignal<online::RemoteSettingsLoadedSignal>();
        bus.DeclareSignal<online::LevelGroupChangedSignal>();
        bus.DeclareSignal<online::ABTestSettingsChangedSignal>();
        bus.DeclareSignal<app::SceneLoadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<fx::UIAudioPlaySignal>();
        bus.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
        // Records each purchase signal for the tests to inspect. The list is not cleared between
        // runs, so it covers the whole test.
        purchaseToken = bus.Subscribe<meta::PremiumMarketIAPPurchaseSignal>(
            [this](const meta::PremiumMarketIAPPurchaseSignal& signal) { purchases.push_back(signal); });
        economy = std::make_unique<meta::EconomicSystem>(bus, saves, StoreEconomics());
        // Provides the van that the starter bundle of StoreEconomics() contains, so its booster is
        // a known kind.
        boosters.boosters.emplace_back([] {
            meta::BoosterSettings van;
            van.PlayerSettings.Type = core::BoosterType::ProductionVan;
            return van;
        }());
        return true;
    }
    // Works from the users down to what they use: the run first, then the scene objects, then the
    // static backend state and at last the server they talked to. It also copes with an Open()
    // that gave up early, because EndRun() accepts a run that never started.
    void Close() {
        EndRun();
        DestroyScenes();
        online::BrainCloudInitializer::Reset();
        server.reset();
    }

    // One run of the game's store: a new client, wrapper and store over the
    // kept profile and store account; started until initialised.
    bool StartRun(bool waitForStart = true) {
        platform::purchases::LocalStoreSettings settings;
        settings.StoreUrl = server->BaseUrl();
        settings.Country = "US";
        settings.PollSeconds = 1;
        // Built first because InAppManager is given a reference to it, and the market in turn gets
        // one to InAppManager. A previous run must have been ended before, or its objects would
        // still refer to the client replaced here.
        purchasing = std::make_unique<platform::purchases::LocalStorePurchasing>(host().Dispatcher(), settings,
                                                                                 "org.example.game", credentials.get());
        inApp = &platform::engine::SceneObject::Create("InAppManager").AddComponent<meta::InAppManager>();
        inApp->Construct(analyticsGroup, bus, network, core::GameVersion{"1.0.0.0", core::GameVersionType::Prod},
                         *purchasing, nullptr);
        market = std::make_unique<meta::PremiumMarket>(*async, bonuses, boosters, wallet, nullptr, analyticsGroup, state,
                                                       core::GameVersion{"1.0.0.0", core::GameVersionType::Prod},
                                                       *inApp, network, nullptr, saves, bus, nullptr, lives, sales,
                                                       *economy, nullptr, currency, validator, nullptr);
        market->Initialize();
        // Without waiting it returns true at once and no frame is stepped, so a test can act while
        // the store is still starting.
        return !waitForStart || FramesUntil([this] { return market->IsInitialized(); });
    }
    // The game ends without a word: nothing is written back.
    void EndRun() {
        // Takes the chain down in reverse order of StartRun(): the market refers to InAppManager,
        // which refers to the purchasing client.
        market.reset();
        // The component belongs to its scene object, so that object is destroyed. The check and
        // the reset to null let EndRun() be called twice or without a run.
        if (inApp) platform::engine::Object::DestroyImmediate(&inApp->gameObject());
        inApp = nullptr;
        purchasing.reset();
    }

    // How a purchase ended: success, a failure with its reason, or neither while it is still open.
    struct Ending {
        bool succeeded = false;
        std::optional<meta::BuyRequestFailureReason> failed;
        bool Done() const { return succeeded || failed.has_value(); }
    };
    // A buy of a product of the table, framed until it ended either way.
    Ending Buy(const std::string& id) {
        Ending ending;
        market->PurchaseProduct({}, Table(id), [&ending] { ending.succeeded = true; },
                                [&ending](meta::BuyRequestFailureReason reason) { ending.failed = reason; });
        // Returns at the latest after FramesUntil()'s ten seconds; an ending that is still not
        // Done() means no callback came.
        FramesUntil([&] { return ending.Done(); });
        return ending;
    }

    void Frame() { Step(1); }
    template <class Done>
    bool FramesUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        // The limit is real time and not a frame count, because the answers come from a server
        // that does not follow the stepped frames.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first frame, so one that already holds costs no
        // frame.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            // A short pause between frames leaves the server time to answer.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Asked once more, so a condition met by the last frame before the deadline still counts.
        return done();
    }
    // Frames for the calls under way to be answered.
    void Settle(int frames = 60) {
        // Has no condition to wait for, which suits checks that nothing more happens. The default
        // of 60 frames takes at least 60 milliseconds.
        for (int i = 0; i < frames; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Outcome(const std::string& outcome) { server->TestCall("/test/store/outcome", {{"outcome", outcome}}); }
    // Asks the server directly and not through the game, so a test can compare the store's own
    // record with what the game granted.
    nlohmann::json StorePurchases() {
        test_support::BackendHttpClient http(server->Port());
        return http.Send("GET", "/test/store/purchases").Json();
    }
    meta::PremiumMarket::ProductPtr Table(const std::string& id) {
        for (const auto& product : market->GetProducts()) {
            if (product->Id == id) return product;
        }
        // Null for an id that the market does not list.
        return nullptr;
    }
    int Reports(const std::string& operation) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& report : analyticsGroup.reports) n += report.Operation == operation;
        return n;
    }

    std::unique_ptr<test_support::BackendServerFixture> server;
    // Owned by its scene object and gone after DestroyScenes(), as is the AsyncManager below.
    platform::routines::RoutineRunner* runner = nullptr;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<platform::storage::CredentialStore> credentials;
    // Declared before the economy and market that refer to it. Members are destroyed in reverse
    // order, so the bus outlives them.
    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    analytics::LocalGameAnalyticsGroup analyticsGroup;
    Network network;
    State state;
    Wallet wallet;
    Lives lives;
    Bonuses bonuses;
    test_support::FakeBoosterManager boosters;
    meta::SaleManagerStandIn sales;
    meta::CurrencyManager currency{meta::CurrencyManager::Settings{}};
    meta::BackendReceiptValidator validator;
    std::unique_ptr<meta::EconomicSystem> economy;
    std::unique_ptr<platform::purchases::LocalStorePurchasing> purchasing;
    meta::InAppManager* inApp = nullptr;
    std::unique_ptr<meta::PremiumMarket> market;
    std::vector<meta::PremiumMarketIAPPurchaseSignal> purchases;
    // Declared last and so destroyed first: the subscription ends while the list it writes to and
    // the bus still exist.
    platform::signals::SubscriptionToken purchaseToken;
};

// Turns the rig's return values into test failures; the methods here hide those of the same name
// in StoreWorld.
class StoreFixture : public ::testing::Test, public StoreWorld {
protected:
    // A failed sign-in skips the test body, but TearDown() still runs, so Close() must handle a
    // half-opened rig.
    void SetUp() override { ASSERT_TRUE(Open()); }
    void TearDown() override { Close(); }
    // The assertion leaves only this function, so a test body goes on after a failed start unless
    // it checks for that itself.
    void StartRun(bool waitForStart = true) { ASSERT_TRUE(StoreWorld::StartRun(waitForStart)); }
    Ending Buy(const std::string& id) {
        const Ending ending = StoreWorld::Buy(id);
        // Either ending is accepted, and a test that needs success checks it on the result. Only a
        // purchase that never ended fails here.
        EXPECT_TRUE(ending.Done()) << id;
        return ending;
    }
};

}  // namespace store_test
