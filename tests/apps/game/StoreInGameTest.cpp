// The assembled game buys from the local simulated app store as a new
// player would: signed in, it reaches the menu, the store starts with the
// store's prices, and a bought pack arrives in the wallet after the
// backend's receipt check.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"

#include "meta/economy/ICoinManager.h"
#include "meta/store/PremiumMarket.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleConfigV2.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/INetworkManager.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class StoreInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        const std::string base = server.BaseUrl();
        road.Write("settings/BackendClientSettings.json",
                   R"({"ServerUrl": ")" + base + R"(", "RequestTimeoutSeconds": 10})");
        road.Write("settings/PremiumMarketInstaller.json", R"({"StoreUrl": ")" + base + R"(", "Country": "US"})");
        server.TestCall("/test/store/outcome", {{"outcome", "success"}});
        game_test::LengthenBootSignInWait(road);
    }
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return game_test::FramesUntil(road, done, limit);
    }

    game_test::ProbedStoreContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
    game_test::LevelRoad road;
};

TEST_F(StoreInGameTest, ANewPlayerBuysAPackInTheMenuAndItArrivesOnce) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& market = road.Project().Resolve<meta::PremiumMarket>();
    ASSERT_TRUE(FramesUntil([&] { return market.IsInitialized(); })) << "the store starts";
    ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
    const auto pack = [&] {
        for (const auto& product : market.GetProducts()) {
            if (product->Id == "coins_small") return product;
        }
        return meta::PremiumMarket::ProductPtr();
    }();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Price, 99);
    EXPECT_EQ(pack->PriceTitle, "$0.99");

    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    const int before = coins.GetCount();
    bool bought = false;
    std::optional<meta::BuyRequestFailureReason> failed;
    market.PurchaseProduct({}, pack, [&] { bought = true; }, [&](meta::BuyRequestFailureReason reason) { failed = reason; });
    ASSERT_TRUE(FramesUntil([&] { return bought || failed.has_value(); }));
    ASSERT_TRUE(bought) << "failed with " << static_cast<int>(failed.value_or(meta::BuyRequestFailureReason::Unknown));
    EXPECT_EQ(coins.GetCount(), before + 500);
    EXPECT_TRUE(road.Profile().GetIsPayUser());
}

// From the store window, as a new player would: the window shows the coin
// items (no pack: the shipped store has one), the smallest one's buy button
// (pressed once the opening's network check has ended) buys it, and the
// purchase ends with the result window and the coins counted.
TEST_F(StoreInGameTest, ANewPlayerBuysCoinsFromTheStoreWindowAndSeesTheResult) {
    // The connectivity check asks the local server's content side.
    game_test::ServePacksFrom(road, server.BaseUrl());
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& market = road.Project().Resolve<meta::PremiumMarket>();
    ASSERT_TRUE(FramesUntil([&] { return market.IsInitialized(); })) << "the store starts";
    ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
    auto& windows = road.Project().Resolve<ui::WindowManager>();
    auto& store = road.Project().Resolve<ui::PremiumMarketWindow>();
    windows.Show<ui::PremiumMarketWindow>();
    ASSERT_TRUE(FramesUntil([&] { return store.IsInitialized() && !store.IsFadingIn(); }));
    EXPECT_TRUE(store.Packs().empty()) << "a new player with one pack sees none";
    ui::PremiumMarketItem* small = nullptr;
    for (ui::PremiumMarketItem* item : store.Items()) {
        if (item->Product()->Id == "coins_small") small = item;
    }
    ASSERT_NE(small, nullptr);

    auto& network = road.Project().Resolve<online::INetworkManager>();
    ASSERT_TRUE(FramesUntil([&] { return network.IsNetworkAviability(); })) << "the store's opening check ends";
    const int before = road.Project().Resolve<meta::ICoinManager>().GetCount();
    auto* buy = small->gameObject().Find("Buy")->GetComponent<ui::UIButton2022>();
    ASSERT_TRUE(buy->Interactable());
    buy->onClick().Invoke();
    EXPECT_FALSE(road.Project().Resolve<ui::GenericDialogWindow>().IsShowing()) << "no error dialog";
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    auto& result = road.Project().Resolve<ui::PurchaseResultWindow>();
    ASSERT_TRUE(FramesUntil([&] { return result.IsShowing(); }));
    EXPECT_EQ(result.CurrentState(), ui::PurchaseResultWindow::WindowState::Success);
    EXPECT_EQ(coins.GetCount(), before + 500);
    ASSERT_TRUE(FramesUntil([&] { return !store.IsShowing(); })) << "a purchase closes the store";
    EXPECT_TRUE(buy->Interactable());
}

// The shipped sale configuration on the content server: the assembled game
// fetches it and checks at once; a player at level 0 has no sale yet (every
// entry starts at level 1 or later). At level 1, the next check on this
// start offers the launch sale the file names, with the store's prices.
TEST_F(StoreInGameTest, ThePlayerIsOfferedTheLaunchSaleOfTheShippedFile) {
    const fs::path folder = served.folder.path() / "1.0.0.1" / "common" / "Android_GP";
    fs::create_directories(folder);
    fs::copy_file(test_support::ContentDir() / "remote" / "1.0.0.1" / "common" / "Android_GP" / "sale_v2_s1.json",
                  folder / "sale_v2_s1.json");
    game_test::ServePacksFrom(road, server.BaseUrl());

    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& sales = road.Project().Resolve<meta::SaleManager>();
    ASSERT_TRUE(FramesUntil([&] { return sales.ServerSaleConfigs() != nullptr && !sales.IsCheckingInProgress(); }));
    EXPECT_EQ(sales.ServerSaleConfigs()->sales.size(), 4u);
    ASSERT_TRUE(FramesUntil([&] { return !sales.IsCheckingInProgress(); }));
    EXPECT_EQ(sales.GetActiveSale(), nullptr) << "level 0: no entry yet";

    // A check takes the store's prices as they are: on a loaded machine the
    // local store may not have answered yet. Its answer starts a check of its
    // own, and a check asked while one runs is refused: wait that one out.
    ASSERT_TRUE(FramesUntil([&] {
        return road.Project().Resolve<meta::PremiumMarket>().IsInitialized() && !sales.IsCheckingInProgress();
    }));
    road.Profile().SetCurrentLevel(1);
    sales.CheckForStarting();
    ASSERT_TRUE(sales.IsCheckingInProgress()) << "the check runs";
    ASSERT_TRUE(FramesUntil([&] { return sales.GetActiveSale() != nullptr && !sales.IsCheckingInProgress(); }))
        << "the launch sale starts";
    EXPECT_EQ(sales.GetActiveSale()->Name, "welcome");
    EXPECT_TRUE(sales.GetActiveSale()->IsInitialized());
    ASSERT_NE(sales.GetActiveProduct(), nullptr);
    EXPECT_EQ(sales.GetActiveProduct()->Id, "sale_2");
    EXPECT_EQ(sales.GetActiveProduct()->Price, 199);
    EXPECT_EQ(sales.GetSales().size(), 1u);
}

}  // namespace
