#pragma once
// The sale manager as the project context makes it, on the headless host,
// against the local server's content endpoint over a folder the test writes
// ("1.0.0.1/common/Android_GP/sale_v2_s1.json", the art in
// "1.0.0.1/common/"): the cached download over an in-memory profile, a
// server clock the test sets (local time 2025-06-02 12:00 at the start,
// loaded and trusted), store prices the test sets, a wallet, the game state
// the menu is entered from, a free-space switch and every log line.
// Restart() ends the run as a killed game would and makes a new manager
// over the same profile and device files.

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/text/LocalizationSystem.h"
#include "app/version/UpdateManager.h"
#include "core/culture/Decimal.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/SaleJson.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/UrlSettings.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"
#include "tests/meta/store/StoreFakes.h"
#include "tests/meta/store/sales/SaleFakes.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sale_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SaleWorld : public ::testing::Test, public test_support::HostHarness {
protected:
    static constexpr const char* kVersion = "1.0.0.1";

    void SetUp() override {
        previousLog = platform::log::Debug::SetHandler(log);
        server::BackendServerOptions options;
        options.contentDir = content.path();
        server = std::make_unique<test_support::BackendServerFixture>(options);
        urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
        bus.DeclareSignal<meta::SaleManagerUpdatedSignal>();
        bus.DeclareSignal<meta::SaleCustomArtUpdated>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<meta::PremiumMarketIAPPurchaseSignal>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        tokens.push_back(bus.Subscribe<meta::SaleManagerUpdatedSignal>([this] { ++updates; }));
        tokens.push_back(bus.Subscribe<meta::SaleCustomArtUpdated>([this] { ++artUpdates; }));
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        downloads = std::make_unique<online::CacheableDownloadHandler>(saves, *async, nullptr, bus);
        saves.profile.SetCurrentLevel(1);
    }
    void TearDown() override {
        EndRun();
        downloads->Dispose();
        downloads.reset();
        DestroyScenes();
        server.reset();
        platform::log::Debug::SetHandler(previousLog);
    }

    // The configuration file of that variant on the content server.
    void PutConfig(const std::string& text, const std::string& variant = "s1") {
        Write(content.path() / kVersion / "common" / "Android_GP" / ("sale_v2_" + variant + ".json"), text);
    }
    void PutArt(const std::string& id, const std::string& bytes) {
        Write(content.path() / kVersion / "common" / id, bytes);
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // One run: a new manager over the kept profile, initialised as the
    // container does; waits for the configuration's answer and what follows
    // (without waiting, nothing has happened after Initialize yet).
    meta::SaleManager& StartRun(bool waitForConfig = true) {
        const int before = updates;
        sales = std::make_unique<meta::SaleManager>(settings, saves, *async, urls, bus, clock, nullptr,
                                                    core::GameVersion{kVersion, versionType}, prices, localization,
                                                    wallet, boosters, bonuses, states, space, nullptr, currency,
                                                    *downloads, nullptr, economy);
        sales->Initialize();
        if (waitForConfig) {
            EXPECT_TRUE(FramesUntil([&] { return updates > before && !sales->IsCheckingInProgress(); }));
            Settle();
        }
        return *sales;
    }
    void EndRun() {
        if (sales) sales->Dispose();
        sales.reset();
    }
    meta::SaleManager& Restart(bool waitForConfig = true) {
        EndRun();
        return StartRun(waitForConfig);
    }

    // Frames of the host with the manager's tick, as the container steps it.
    void Frame(float dt = kDefaultDt) {
        Step(1, dt);
        if (sales) sales->Tick();
    }
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // Frames for answers under way (art downloads, the cache's file work).
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FramesUntil([&] { return downloads->PendingFileWork() == 0; });
    }

    // The player comes into the menu from `from`; returns once the check is over.
    void EnterMenu(save::GameState from) {
        states.previous = from;
        states.current = save::GameState::Menu;
        const int before = updates;
        bus.Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{save::GameState::Menu, from}));
        EXPECT_TRUE(FramesUntil([&] { return updates > before && !sales->IsCheckingInProgress(); }));
        Settle(5);
    }

    // The menu shows the active sale: its countdown starts now, and it is saved.
    void Show() {
        const auto sale = sales->GetActiveSale();
        ASSERT_NE(sale, nullptr);
        const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.local);
        sale->StartDate = sale->TriggerDate != meta::kMinDateTime ? sale->TriggerDate : now;
        sale->IsFirstShow = true;
        sale->LastShowTime = now;
        sales->SaveSales();
    }
    std::string ActiveName() const {
        const auto active = sales->GetActiveSale();
        return active ? active->Name : std::string();
    }
    std::vector<meta::SaleV2> Stored() { return saves.profile.GetSalesV2<meta::SaleV2>(); }
    bool Logged(const std::string& part) const {
        for (const auto& entry : log->entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int CountLogged(const std::string& part) const {
        int n = 0;
        for (const auto& entry : log->entries) n += entry.message.find(part) != std::string::npos;
        return n;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    std::shared_ptr<platform::log::ILogHandler> previousLog;
    test_support::TempDir content;
    std::unique_ptr<test_support::BackendServerFixture> server;
    online::UrlSettings urls;
    platform::signals::SignalBus bus;
    std::vector<platform::signals::SubscriptionToken> tokens;
    app::AsyncManager* async = nullptr;
    test_support::ProfileSaveManager saves;
    std::unique_ptr<online::CacheableDownloadHandler> downloads;
    meta::SaleManagerSettings settings;
    core::GameVersionType versionType = core::GameVersionType::Prod;
    SaleClock clock;
    StorePrices prices;
    static std::vector<app::LocalizationSystem::LocalizationAssetParams> Languages() {
        std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(2);
        assets[0].Asset = {"en", {"ui.common.ok"}, {"OK"}};
        assets[1].Asset = {"de", {"ui.common.ok"}, {"OK"}};
        return assets;
    }
    app::LocalizationSystem localization{core::ELanguage::EN, Languages()};
    store_test::Wallet wallet;
    test_support::FakeBoosterManager boosters;
    store_test::Bonuses bonuses;
    GameStates states;
    FreeSpace space;
    meta::CurrencyManager currency{meta::CurrencyManager::Settings{}};
    Economy economy;
    std::unique_ptr<meta::SaleManager> sales;
    int updates = 0;
    int artUpdates = 0;
};

// One product object of the configuration.
inline std::string Product(const std::string& id, int price, int discount, const std::string& economy = "current",
                           const std::string& extra = "") {
    return R"({"product_id": ")" + id + R"(", "price": )" + std::to_string(price) + R"(, "discount": )" +
           std::to_string(discount) + R"(, "hard": 100, "energy": 2, "economy": ")" + economy + "\"" + extra + "}";
}

// A configuration of these entries.
inline std::string Config(const std::vector<std::string>& entries) {
    std::string text = R"({"sales": [)";
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]}";
}

// An entry with the members given (JSON members without the braces) and one product.
inline std::string Entry(const std::string& name, const std::string& members,
                         const std::string& products = Product("sale_5", 5, 50)) {
    return R"({"name": ")" + name + R"(", "min_level": 1, )" + members + R"(, "sale_products": [)" + products + "]}";
}

}  // namespace sale_test
