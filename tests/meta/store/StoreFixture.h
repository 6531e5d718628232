#pragma once
// The store against the local server: a signed-in backend (the receipt
// check), the simulated app store with the game's own catalog
// (content/store/catalog.json), the purchase service's client, InAppManager
// and PremiumMarket over an in-memory profile and small wallets, on a
// headless host. StartRun() makes one run of the game's store; EndRun()
// drops it as a killed game would (the profile and the store account stay).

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
#include "tests/support/BackendServerFixture.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace store_test {

class Wallet final : public meta::ICoinManager {
public:
    std::int32_t GetCount() const override { return coins; }
    bool HasCount(std::int32_t count) const override { return coins >= count; }
    void Increase(std::int32_t count, bool) override { coins += count; }
    void Decrease(std::int32_t count) override { coins -= count; }
    void SetCoins(std::int32_t count) override { coins = count; }
    const std::string& CoinIcon() const override { return icon; }
    const std::string& CoinStackIcon() const override { return icon; }
    std::int32_t coins = 0;
    std::string icon = "coin";
};

class Lives final : public meta::IEnergyManager {
public:
    bool IsFull() const override { return true; }
    bool IsInfinity() const override { return hours > 0; }
    std::int32_t GetCurrentEnergy() const override { return 5; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float added) override { hours += added; }
    std::int32_t NotEnoughEnergy() const override { return 0; }
    const std::string& EnergyIcon() const override { return icon; }
    float hours = 0;
    std::string icon;
};

class Bonuses final : public meta::IBonusManager {
public:
    meta::IBonus* GetBonus(core::BonusType) const override { return nullptr; }
    std::vector<meta::IBonus*> GetBonuses() const override { return {}; }
    std::vector<core::BonusType> GetActiveBonusTypes() const override { return {}; }
    int GetCountBonuses() const override { return 0; }
    std::string GetBriefingIcon(core::BonusType) const override { return {}; }
    std::string GetMarketIcon(core::BonusType) const override { return {}; }
    void IncreaseBonusCount(core::BonusType type, int count) override { counts[type] += count; }
    void DecreaseBonusCount(core::BonusType type, int count) override { counts[type] -= count; }
    std::map<core::BonusType, int> counts;
};

class State final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Menu;
};

class Network final : public online::INetworkManager {
public:
    bool IsNetworkAviability() const override { return true; }
};


inline meta::PremiumProduct Product(std::string id, meta::PremiumProductType type, int coins, int price) {
    meta::PremiumProduct product;
    product.Id = std::move(id);
    product.Type = type;
    product.Coins = coins;
    product.Price = price;
    product.PriceTitle = std::to_string(price);
    return product;
}

// The economy's table: the catalog's three products, the bundle with a
// van, two acceleration bonuses and two hours of infinite lives.
inline meta::Economics StoreEconomics() {
    meta::Economy economy;
    economy.Name = "current";
    economy.PremiumMarketSettings.Products = {Product("coins_small", meta::PremiumProductType::pack, 500, 100),
                                              Product("coins_big", meta::PremiumProductType::pack, 3000, 500),
                                              Product("bundle_starter", meta::PremiumProductType::bundle, 1000, 300)};
    auto& bundle = economy.PremiumMarketSettings.Products[2];
    bundle.EnergyHours = 2;
    bundle.Boosters = {{core::BoosterType::ProductionVan, 1, false}};
    bundle.Bonuses = {{core::BonusType::Acceleration, 2}};
    meta::Economics economics{economy, economy, economy, economy, economy, {}};
    return economics;
}

class StoreFixture : public ::testing::Test, public test_support::HostHarness {
protected:
    void SetUp() override {
        server::BackendServerOptions options;
        options.contentDir = test_support::ContentDir() / "remote";
        options.storeCatalog = test_support::ContentDir() / "store" / "catalog.json";
        server = std::make_unique<test_support::BackendServerFixture>(options);
        server->TestCall("/test/store/outcome", {{"outcome", "success"}});
        online::BrainCloudInitializer::Reset();
        platform::engine::SceneObject::Create("BrainCloud").AddComponent<online::BrainCloudInitializer>();
        online::BrainCloudInitializer::Wrapper->Initialize({server->BaseUrl(), 5});
        runner = &platform::engine::SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        platform::routines::StartRoutine(*runner, online::BrainCloudInitializer::Authenticate());
        ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
        credentials = std::make_unique<platform::storage::CredentialStore>(dataPath() / "credentials");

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
        purchaseToken = bus.Subscribe<meta::PremiumMarketIAPPurchaseSignal>(
            [this](const meta::PremiumMarketIAPPurchaseSignal& signal) { purchases.push_back(signal); });
        economy = std::make_unique<meta::EconomicSystem>(bus, saves, StoreEconomics());
        boosters.boosters.emplace_back([] {
            meta::BoosterSettings van;
            van.PlayerSettings.Type = core::BoosterType::ProductionVan;
            return van;
        }());
    }
    void TearDown() override {
        EndRun();
        DestroyScenes();
        online::BrainCloudInitializer::Reset();
        server.reset();
    }

    // One run of the game's store: a new client, wrapper and store over the
    // kept profile and store account; started until initialised.
    void StartRun(bool waitForStart = true) {
        platform::purchases::LocalStoreSettings settings;
        settings.StoreUrl = server->BaseUrl();
        settings.Country = "US";
        settings.PollSeconds = 1;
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
        if (waitForStart) ASSERT_TRUE(FramesUntil([this] { return market->IsInitialized(); }));
    }
    // The game ends without a word: nothing is written back.
    void EndRun() {
        market.reset();
        if (inApp) platform::engine::Object::DestroyImmediate(&inApp->gameObject());
        inApp = nullptr;
        purchasing.reset();
    }

    void Frame() { Step(1); }
    template <class Done>
    bool FramesUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    // Frames for the calls under way to be answered.
    void Settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Outcome(const std::string& outcome) { server->TestCall("/test/store/outcome", {{"outcome", outcome}}); }
    nlohmann::json StorePurchases() {
        test_support::BackendHttpClient http(server->Port());
        return http.Send("GET", "/test/store/purchases").Json();
    }
    meta::PremiumMarket::ProductPtr Table(const std::string& id) {
        for (const auto& product : market->GetProducts()) {
            if (product->Id == id) return product;
        }
        return nullptr;
    }
    int Reports(const std::string& operation) const {
        int n = 0;
        for (const auto& report : analyticsGroup.reports) n += report.Operation == operation;
        return n;
    }

    std::unique_ptr<test_support::BackendServerFixture> server;
    platform::routines::RoutineRunner* runner = nullptr;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<platform::storage::CredentialStore> credentials;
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
    platform::signals::SubscriptionToken purchaseToken;
};

}  // namespace store_test
