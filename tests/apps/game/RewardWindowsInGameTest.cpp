// The reward windows in the assembled game: a player at the daily reward's
// unlock level claims the day's reward with the mouse from the menu's
// daily-reward button and keeps it across a restart; the life storage window
// switches to its storage tab; a mail the local backend sends is claimed
// once from the inbox, its marks kept by the profile.

#include "tests/apps/game/ServerMail.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/OffscreenWindow.h"

#include "meta/economy/ICoinManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/InboxMessageJson.h"
#include "online/community/MailManager.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/HomeScreen.h"
#include "ui/menu/rewards/HSDailyRewardButton.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/rewards/LifeStorageWindow.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using platform::engine::SceneObject;

// Clicks through the menu's reward windows and compares what the managers and the saved profile
// report before and after. The base fixture holds the whole game and an offscreen window on it;
// the derived one adds a backend server and a signed-in player, which SetUp arranges before a test
// calls Boot. Each test then goes to the menu, lets frames pass so that windows settle, clicks,
// and steps again before it reads the result. After a restart the managers are resolved anew from
// the newly booted project.
class RewardWindowsInGameTest : public ::testing::Test {
protected:
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }
    // The home screen may not be there, or may lack the path; both cases throw with the path as
    // the message, so a test stops at the missing object and a caller gets a reference it can
    // click without a check.
    SceneObject& HomeScreen(const char* path) {
        auto* screen = platform::engine::Object::FindObjectOfType<ui::HomeScreen>();
        SceneObject* found = screen != nullptr ? screen->gameObject().Find(path) : nullptr;
        if (found == nullptr) throw std::runtime_error(path);
        return *found;
    }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
    game_test::OffscreenWindow window{road};
};

TEST_F(RewardWindowsInGameTest, TheLifeStorageWindowSwitchesToItsStorageTab) {
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    Menu().Show<ui::LifeStorageWindow>();
    road.Step(60);
    auto& storage = Menu().GetWindow<ui::LifeStorageWindow>();
    ASSERT_TRUE(storage.IsShowing());
    window.ClickOn(*storage.gameObject().Find("Window/Tabs/Storage"));
    road.Step(120);
    // Tabs count from zero, so 1 is the second tab. The index alone would not show that the page
    // followed, which is why the page object is asked too.
    EXPECT_EQ(storage.Tabs()->CurrentTabIndex(), 1);
    EXPECT_TRUE(storage.gameObject().Find("Window/Storage")->activeInHierarchy());
    EXPECT_FALSE(storage.ListItems().empty()) << "a new profile's initial packs";
}

// The road on the local backend server, which also gives the trusted clock.
class BackendRoadTest : public RewardWindowsInGameTest {
protected:
    // The order carries the sign-in over: the player signs in first, the identity is then kept in
    // the road's data, and the road is pointed at the same server. All of it must precede Boot, so
    // that the game starts as this player.
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        game_test::PointAtBackend(road, server.BaseUrl());
    }
    // Members are built in this order and torn down in reverse: the server needs the served
    // options, and the player needs the server.
    game_test::ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
};

TEST_F(BackendRoadTest, ThePlayerClaimsTheDaysRewardFromTheMenuButtonAndKeepsItAcrossARestart) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    road.Profile().SetCurrentLevel(14);
    road.Profile().SetIsTutorialAlreadyVisible(ui::HSDailyRewardButton::kTutorialId);
    ASSERT_TRUE(road.ToMenu(60000));
    auto& daily = road.Project().Resolve<meta::DailyRewardsManager>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return daily.IsUnlocked() && daily.TryDayOpened(daily.GetDay()); }))
        << "the server clock opens the day";
    road.Step(120);
    // Read before the window opens, so that the claim's coins are the difference checked later.
    const int coinsBefore = road.Project().Resolve<meta::ICoinManager>().GetCount();

    window.ClickOn(HomeScreen("DailyRewardButton"));
    auto& days = Menu().GetWindow<ui::DailyRewardsWindow>();
    ASSERT_TRUE(days.IsShowing());
    road.Step(60 * 5);
    ASSERT_TRUE(days.ClaimButton()->Interactable()) << "the opening sequence ended";
    // Taken before the click, because the claim moves the day on to Day2 and the sum below must be
    // that of the day claimed.
    const auto rewards = days.CurrentDay()->Rewards();
    window.ClickOn(days.ClaimButton()->gameObject());
    road.Step(120);
    EXPECT_FALSE(days.IsShowing());
    EXPECT_EQ(daily.GetDay(), core::EDay::Day2);

    int coins = 0;
    // Other item kinds add nothing: a day of 50 coins and 2 of something else raises the expected
    // wallet by 50.
    for (const auto& item : rewards) coins += item.ItemType == core::ChestSetItemType::Coin ? item.Count : 0;
    const int coinsAfter = coinsBefore + coins;
    EXPECT_EQ(road.Project().Resolve<meta::ICoinManager>().GetCount(), coinsAfter);
    const nlohmann::json stored = road.StoredProfile();
    EXPECT_TRUE(stored.contains("received_daily_rewards_day1"));
    EXPECT_TRUE(stored.contains("daily_rewards"));

    // The process ends after its last frame; the next start on the same
    // device and server finds the day taken and offers nothing more.
    window.Close();
    road.Kill();
    online::BrainCloudInitializer::Reset();
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& again = road.Project().Resolve<meta::DailyRewardsManager>();
    // The wait is on IsInitialized here, not on an open day as before the restart: the day is
    // already taken, so waiting for it to open would run out.
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return again.IsInitialized(); })) << "the server clock trusted again";
    road.Step(120);
    auto& wallet = road.Project().Resolve<meta::ICoinManager>();
    EXPECT_EQ(wallet.GetCount(), coinsAfter);
    EXPECT_EQ(again.GetDay(), core::EDay::Day2);
    EXPECT_FALSE(again.TryDayOpened(again.GetDay())) << "today's reward was taken";
    SceneObject& button = HomeScreen("DailyRewardButton");
    ASSERT_NE(button.GetComponent<ui::HSDailyRewardButton>(), nullptr);
    EXPECT_EQ(button.GetComponent<ui::HSDailyRewardButton>()->CountNotifications(), 0) << "no badge";

    window.ClickOn(button);
    auto& shown = Menu().GetWindow<ui::DailyRewardsWindow>();
    ASSERT_TRUE(shown.IsShowing());
    road.Step(60 * 5);
    EXPECT_FALSE(shown.MustOpenDay());
    EXPECT_FALSE(shown.ClaimButton()->gameObject().activeSelf()) << "no claim offered";
    // The button is hidden, so the mouse cannot reach the handler; calling it directly checks that
    // it refuses by itself, with day and wallet unchanged.
    shown.OnClaimClick();
    road.Step(60);
    EXPECT_EQ(again.GetDay(), core::EDay::Day2) << "nothing claimed";
    EXPECT_EQ(wallet.GetCount(), coinsAfter) << "nothing granted";
}

TEST_F(BackendRoadTest, AMailOfTheLocalBackendIsClaimedOnceFromTheInbox) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& backend = road.Project().Resolve<online::BackendManager>();
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return backend.IsAuthenticated; }));
    const nlohmann::json mail =
        game_test::ServerMailToEveryone("Gift", "For you", "Team", "1", false, {{{"type", "Coin"}, {"count", 40}}});
    server.TestCall("/test/server_mail", {{"data", mail}});
    auto& mails = road.Project().Resolve<online::MailManager>();
    auto checked = mails.FetchMessages();
    // A fetch stops pending on failure as well as on success, so the wait is followed by a check
    // that it resolved.
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !checked.IsPending(); }));
    ASSERT_TRUE(checked.IsResolved());
    ASSERT_EQ(mails.GetUnreadCount(), 1);
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    const int before = coins.GetCount();

    auto& inbox = Menu().GetWindow<ui::InboxMessageWindow>();
    // The same mail is opened and continued twice. The first round pays 40 coins and the second
    // must pay nothing, so the wallet ends at before + 40, not before + 80.
    for (int claim = 0; claim < 2; ++claim) {
        Menu().Show<ui::InboxMessageWindow>({std::any(mails.GetInbox().front())});
        road.Step(150);
        ASSERT_TRUE(inbox.IsShowing());
        window.ClickOn(inbox.ContinueButton()->gameObject());
        road.Step(60);
        EXPECT_FALSE(inbox.IsShowing());
    }
    EXPECT_EQ(coins.GetCount(), before + 40) << "claimed once";
    EXPECT_EQ(mails.GetUnreadCount(), 0);
    road.Step(2);
    const auto stored = road.Profile().GetInbox<online::InboxMessage>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].IsCoinsGetted);
    EXPECT_FALSE(stored[0].IsUnread);
}

}  // namespace
