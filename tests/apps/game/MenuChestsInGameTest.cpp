// The menu's chests in the assembled game against the local server: the ad
// chest unlocks once the local ad network has an ad and the interval since
// the last ad chest has passed, and its countdown starts once the player has
// taken the chest (the ad button's ad watched, the chest window claimed); the sale chest of a sale from the local content server opens the
// sale's window by itself on the first arrival and again when pressed.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"

#include "core/enums/EChestType.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/store/PremiumMarket.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/menu/chests/UISaleChest.h"
#include "ui/menu/rewards/HSChestAdButton.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/sales/SaleWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads the whole file unchanged, in binary mode. A file that cannot be opened yields an empty
// string, which the JSON parse in SetUp then rejects by throwing.
std::string MenuChestsReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the game against a local server that plays backend, store, ad network and content host at
// once. SetUp has to finish before a test boots the road, because it writes the settings that
// point the game there.
class MenuChestsInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sign-in flag is static and outlives a test, so it is cleared first; otherwise the
        // wait for IsAuthenticated could pass on the previous test's sign-in.
        online::BrainCloudInitializer::Reset();
        // The player signs in before its identity is put into the road's data, so there is an
        // identity to keep.
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        const std::string base = server.BaseUrl();
        road.Write("settings/BackendClientSettings.json",
                   R"({"ServerUrl": ")" + base + R"(", "RequestTimeoutSeconds": 10})");
        road.Write("settings/PremiumMarketInstaller.json", R"({"StoreUrl": ")" + base + R"(", "Country": "US"})");
        // Only the network address is replaced in the shipped ad rules, so the minimum level and
        // the interval under test stay the game's own. The ordered JSON type keeps the keys in
        // their original order.
        auto rules = nlohmann::ordered_json::parse(MenuChestsReadAll(road.Content() / "settings" / "AdSystemInstaller.json"));
        rules["AdNetworkUrl"] = base;
        road.Write("settings/AdSystemInstaller.json", rules.dump(2));
        // No rewarded ad until a test fills the network.
        server.TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"fill", false}});
        // The connectivity check asks the local server's content side.
        game_test::ServePacksFrom(road, base);
        game_test::LengthenBootSignInWait(road);
    }
    // The limit is given in seconds rather than frames, because these conditions wait on server
    // replies as well as on the game.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return game_test::FramesUntil(road, done, limit);
    }
    template <class T>
    static T* Find() {
        // The true argument includes inactive objects, which the tests need because both chests
        // start hidden.
        return platform::engine::Object::FindObjectOfType<T>(true);
    }

    // The order of these members matters: the server takes its options from the served content and
    // the player signs in to the server. Destruction runs in reverse, so the game goes before the
    // server it talks to.
    game_test::ProbedStoreContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
    game_test::LevelRoad road;
};

TEST_F(MenuChestsInGameTest, TheAdChestUnlocksWithAnAdAfterTheIntervalAndCountsDownOnceTaken) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
    auto& ads = road.Project().Resolve<meta::AdSystem>();
    ASSERT_TRUE(FramesUntil([&] { return ads.IsInitialized(); })) << "the SDK started on the local network";
    auto& network = road.Project().Resolve<online::INetworkManager>();
    ASSERT_TRUE(FramesUntil([&] { return network.IsNetworkAviability(); }));
    auto& clock = road.Project().Resolve<online::INetworkTimeManager>();
    // The clock must be loaded before the test uses it to date the last opening below.
    ASSERT_TRUE(FramesUntil([&] { return clock.IsTimeLoaded() && clock.IsTrustedTime(); }));
    ui::UIAdChest* chest = Find<ui::UIAdChest>();
    ASSERT_NE(chest, nullptr) << "the menu's Safe/AdChest";

    // Above the minimum level (15), the interval (two hours) long past, but no ad yet.
    road.Profile().SetCurrentLevel(20);
    // Three hours are 10800 seconds, more than the interval's 7200, so the lack of an ad is the
    // one condition left to keep the chest locked.
    road.Profile().SetLastTimeAdChestOpened(clock.GetTotalSeconds() - 3 * 3600.0);
    // Gives the chest ten frames in which it could wrongly unlock, so the checks below are not
    // passing merely because nothing has run.
    road.Step(10);
    EXPECT_FALSE(chest->gameObject().activeSelf()) << "no ad on the network";
    EXPECT_FALSE(chest->IsChestOpenAllowed());

    // The ad lasts half a second, which keeps the later wait for it short.
    server.TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"fill", true}, {"length", 0.5}});
    // The ad's readiness and the chest's reaction are awaited separately, so a failure tells which
    // of the two did not happen.
    ASSERT_TRUE(FramesUntil([&] { return ads.IsAdChestPlacementReady(); })) << "the network's ad is loaded";
    ASSERT_TRUE(FramesUntil([&] { return chest->IsChestOpenAllowed(); })) << "unlocked after its animation";
    EXPECT_TRUE(chest->gameObject().activeSelf());

    // The player takes it: the home screen's ad chest button plays the ad,
    // the chest window opens and its claim stamps the opening.
    ui::HSChestAdButton* button = Find<ui::HSChestAdButton>();
    ASSERT_NE(button, nullptr);
    // The button is refreshed by hand, so its visibility reflects the ad that has just become
    // ready.
    button->UpdateState();
    ASSERT_TRUE(button->gameObject().activeSelf()) << "the button offers the chest too";
    button->Click();
    auto& chestWindow = road.Project().Resolve<ui::WindowManager>().GetWindow<ui::ChestWindow>();
    ASSERT_TRUE(FramesUntil([&] { return chestWindow.IsShowing(); })) << "the ad played and the chest window opened";
    road.Step(120);
    // The window takes two presses: this one opens the chest, and the one after the IsOpened wait
    // claims the reward and closes the window. The frames stepped before each press let the
    // animations run.
    chestWindow.OnContinueClick();
    ASSERT_TRUE(FramesUntil([&] { return chestWindow.IsOpened(); }));
    road.Step(180);
    chestWindow.OnContinueClick();
    ASSERT_TRUE(FramesUntil([&] { return !chestWindow.IsShowing(); })) << "claimed";
    // The stamp was set three hours back above, so a value within 60 seconds of now proves that
    // the claim rewrote it. The tolerance covers the time that passes while the window closes.
    EXPECT_NEAR(road.Profile().GetLastTimeAdChestOpened(), clock.GetTotalSeconds(), 60.0);
    road.Step(2);
    // Locked now looks different from before: without an ad the chest was hidden, while during the
    // countdown it stays visible and shows its bar.
    EXPECT_TRUE(chest->gameObject().activeSelf());
    EXPECT_EQ(chest->State(), ui::UIAdChest::EAdChestState::WaitingForTimer);
    EXPECT_FALSE(chest->IsChestOpenAllowed());
    platform::engine::SceneObject* time = chest->gameObject().Find("Bar/Time");
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(chest->gameObject().Find("Bar")->activeSelf());
    EXPECT_FALSE(time->GetComponent<platform::ui::Text>()->text().empty()) << "the countdown shows the time left";
}

TEST_F(MenuChestsInGameTest, TheSaleChestOpensTheWindowOfTheServedSale) {
    // The sale file is copied into the served folder before the boot, so it is in place when the
    // game first asks for it.
    const fs::path folder = served.folder.path() / "1.0.0.1" / "common" / "Android_GP";
    fs::create_directories(folder);
    fs::copy_file(test_support::ContentDir() / "remote" / "1.0.0.1" / "common" / "Android_GP" / "sale_v2_s1.json",
                  folder / "sale_v2_s1.json");
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& sales = road.Project().Resolve<meta::SaleManager>();
    ASSERT_TRUE(FramesUntil([&] { return sales.ServerSaleConfigs() != nullptr && !sales.IsCheckingInProgress(); }));
    // The checking flag is read again here, as another check may have started while the store was
    // coming up.
    ASSERT_TRUE(FramesUntil([&] {
        return road.Project().Resolve<meta::PremiumMarket>().IsInitialized() && !sales.IsCheckingInProgress();
    }));
    auto& network = road.Project().Resolve<online::INetworkManager>();
    ASSERT_TRUE(FramesUntil([&] { return network.IsNetworkAviability(); }));
    ui::UISaleChest* chest = Find<ui::UISaleChest>();
    ASSERT_NE(chest, nullptr) << "the home page's sale chest";
    EXPECT_FALSE(chest->gameObject().activeSelf()) << "no sale yet";

    // The level is set before the check is run, so the check sees a player on level 1.
    road.Profile().SetCurrentLevel(1);
    sales.CheckForStarting();
    ASSERT_TRUE(FramesUntil([&] { return sales.GetActiveSale() != nullptr && !sales.IsCheckingInProgress(); }));
    ASSERT_EQ(sales.GetActiveSale()->Placement, meta::EPlacement::Launch);
    ui::MenuWindowManager& menu = *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    // The chest must hold the very sale the manager has active, not just show some sale.
    ASSERT_TRUE(FramesUntil([&] { return chest->CurrentSale() == sales.GetActiveSale(); }));
    EXPECT_TRUE(chest->gameObject().activeSelf());
    EXPECT_TRUE(sales.GetActiveSale()->IsFirstShow) << "the launch sale opened by itself on the first arrival";
    ASSERT_TRUE(FramesUntil([&] { return menu.IsShowingWindow<ui::SaleWindow>(); }));
    auto& window = menu.GetWindow<ui::SaleWindow>();
    road.Step(120);
    // The window that opened by itself has to be gone before the press; otherwise the last wait
    // would succeed on the old window.
    menu.Hide(window);
    ASSERT_TRUE(FramesUntil([&] { return !menu.IsShowingWindow<ui::SaleWindow>(); }));

    // A press plays the opening, then opens the window again.
    road.Step(2);
    chest->gameObject().Find("OpenButton")->GetComponent<ui::UIButton2022>()->onClick().Invoke();
    // No frame has run since the press, so this shows that the handler does not open the window
    // directly.
    EXPECT_FALSE(menu.IsShowingWindow<ui::SaleWindow>()) << "the opening plays first";
    ASSERT_TRUE(FramesUntil([&] { return menu.IsShowingWindow<ui::SaleWindow>(); }));
}

}  // namespace
