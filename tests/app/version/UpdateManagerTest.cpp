// The update check: version change, reward mail, platform entry and the
// minimum version read from a loopback content server.

#include "tests/app/GameFlowFixture.h"
#include "tests/app/InputFixture.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "tests/support/AnalyticsWire.h"
#include "app/async/AsyncManager.h"
#include "app/version/UpdateManager.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "tests/support/RecordingWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace app_test {
namespace {

using core::ChestSetItemType;

test_support::LoopbackServer::Reply Json(std::string body) {
    test_support::LoopbackServer::Reply reply;
    reply.Body = std::move(body);
    reply.ContentType = "application/json";
    return reply;
}

// Fake network state, online unless the flag is changed.
struct Network : online::INetworkManager {
    bool IsNetworkAviability() const override { return available; }
    bool available = true;
};
// The loaded flag holds back the file request until a test releases it, and the name set decides
// which of the two minimum version files the manager finds on offer.
struct Configs : online::IAvailableConfigsManager {
    bool IsLoaded() const override { return loaded; }
    // The set compares plain std::string keys, so the view has to be turned into a string for the
    // lookup.
    bool IsConfigAvailableOnServer(std::string_view name) const override { return names.contains(std::string(name)); }
    bool loaded = true;
    std::set<std::string> names{"min_version", "min_version_global"};
};
// Keeps sent messages whole, callback included, so a test can collect the reward later. Removal
// does nothing, which leaves a message in place after its callback has run.
struct Mail : online::IMailManager {
    void AddMessageIntoInbox(online::InboxMessage message) override { inbox.push_back(std::move(message)); }
    void RemoveWithId(const std::string&) override {}
    std::vector<online::InboxMessage> inbox;
};
// The prefix shows that a text went through localization and wasn't passed on as a raw key. The
// overload with arguments ignores them.
struct Texts : core::ILocalizationSystem {
    std::string _(std::string_view key) const override { return "L:" + std::string(key); }
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};
// A value-initialized time point is the clock's epoch, so no result depends on the day of the run.
struct Clock : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
};
// The table is handed out by reference, so it lives in the member and not in a local of the call.
// Its coin gift of 250 is the amount the RewardGifts test passes by hand.
struct Economy : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy = [] {
        meta::Economy table;
        table.CoinSettings.UpdateGift = 250;
        return table;
    }();
};

// The manager is declared last and so destroyed first, before the bus, saves, windows and other
// services passed to its constructor. Keep it below them when adding members.
class UpdateManagerTest : public test_support::HostFixture {
protected:
    // The body runs after all members are constructed, so it can use the windows and the mirror
    // declared further down. The signal is declared on the bus before the subscription, and the
    // token is kept in a member for as long as the test lives.
    UpdateManagerTest() {
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        versionChanged = bus.Subscribe<app::GameVersionChangedSignal>([this] { ++versionChanges; });
        menuMirror.OnWindowRegister({&windows.menu});
        gameState.state = save::GameState::Menu;
    }

    // Builds the manager without starting it, so a test can prepare saves and flags first and call
    // Initialize itself. A second call would destroy the previous manager and invalidate the
    // reference returned for it.
    app::UpdateManager& Make(const std::string& version, const std::string& server) {
        core::GameVersion gameVersion;
        gameVersion.Version = version;
        urls.UrlGcdnPackServer = server;
        urls.S3CommonDirectory = "common";
        manager = std::make_unique<app::UpdateManager>(app::UpdateManager::Settings{7}, urls, gameVersion, bus,
                                                       async, network, configs, saves, gameState, windows.common,
                                                       menuMirror, mail, texts, clock, economy, analytics.Group());
        return *manager;
    }

    // Steps frames until done() or about five seconds of wall time.
    template <class F>
    bool StepUntil(F done) {
        // 500 rounds of 10 ms make the five seconds. The sleep gives the loopback server real time
        // to answer, which frames stepped back to back would not.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Checks once more because the last frame may have met the condition after the check at
        // the top of its round.
        return done();
    }

    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken versionChanged;
    int versionChanges = 0;
    // The component belongs to its scene object, so only a reference is kept. The initializer runs
    // after the HostFixture base is constructed.
    app::AsyncManager& async = platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
    online::UrlSettings urls;
    Network network;
    Configs configs;
    FakeSaveManager saves;
    FixedGameState gameState;
    test_support::StandaloneWindows windows;
    ui::MenuWindowManagerMirror menuMirror;
    Mail mail;
    Texts texts;
    Clock clock;
    Economy economy;
    test_support::AnalyticsWire analytics;
    std::unique_ptr<app::UpdateManager> manager;
};

// Initialize is never called here, so the parsing is tested on texts alone, with no reply from a
// server involved.
TEST_F(UpdateManagerTest, PlatformEntryAndUnreadableFiles) {
    app::UpdateManager& m = Make("2.15.1.0", "http://127.0.0.1:1/");
    // Blanks and letter case are ignored, and an unknown name counts as Android.
    EXPECT_EQ(app::UpdateManager::GetPlatform(" IOS "), app::UpdateManager::EPlatform::IOS);
    EXPECT_EQ(app::UpdateManager::GetPlatform("android"), app::UpdateManager::EPlatform::Android);
    EXPECT_EQ(app::UpdateManager::GetPlatform("whatever"), app::UpdateManager::EPlatform::Android);

    // The entry for Android is picked although the iOS one comes first, so the order in the list
    // doesn't matter.
    const auto both = m.ReadMinVersionFile(R"({"versions": [{"min_version": "3.0.0.0", "min_level": 5, "platform": "ios"},
        {"min_version": "2.16.0.0", "min_level": 12, "platform": "android"}]})");
    EXPECT_EQ(both.min_version, "2.16.0.0");
    EXPECT_EQ(both.min_level, 12);
    // A valid list without an Android entry falls back to the build's own version and level 10, a
    // minimum the build already meets.
    const auto iosOnly = m.ReadMinVersionFile(R"({"versions": [{"min_version": "3.0.0.0", "platform": "ios"}]})");
    EXPECT_EQ(iosOnly.min_version, "2.15.1.0");
    EXPECT_EQ(iosOnly.min_level, 10);
    // A bare object without a "versions" list is read too, and its unknown platform text doesn't
    // get it rejected.
    const auto single = m.ReadMinVersionFile(R"({"min_version": "2.0.0.0", "min_level": 3, "platform": "x"})");
    EXPECT_EQ(single.min_version, "2.0.0.0");
    EXPECT_EQ(single.min_level, 3);
    // Broken JSON doesn't throw. It yields an empty record, unlike the fallback for a list that
    // lacks the platform.
    const auto broken = m.ReadMinVersionFile("{not json");
    EXPECT_EQ(broken.min_version, "");
    EXPECT_EQ(broken.min_level, 0);
}

TEST_F(UpdateManagerTest, RewardGiftsByVersions) {
    using G = std::vector<std::pair<ChestSetItemType, int>>;
    // Flattens the gifts into pairs so that types, counts and order are compared in one go.
    auto gifts = [](std::string_view p, std::string_view v) {
        G out;
        for (const auto& g : app::UpdateManager::RewardGifts(p, v, 250)) out.emplace_back(g.Type, g.Count);
        return out;
    };
    // The coins are twice the amount passed in, 2 * 250 = 500, followed by one of each booster.
    const G six = {{ChestSetItemType::Coin, 500},          {ChestSetItemType::FireworksStrikeBonus, 1},
                   {ChestSetItemType::ProductionVanBooster, 1}, {ChestSetItemType::SuperWorkerBonus, 1},
                   {ChestSetItemType::QuickResourcesBonus, 1},  {ChestSetItemType::AccelerationBooster, 1}};
    // The starting version matters as well as the new one: 2.10 to 2.13 gives the full set, 2.12
    // to 2.13 the single coin gift of 250, and 2.11 to 2.15 nothing.
    EXPECT_EQ(gifts("2.10.0.0", "2.13.0.0"), six);
    EXPECT_EQ(gifts("2.11", "2.14"), six);
    EXPECT_EQ(gifts("2.12.0.0", "2.13.0.0"), (G{{ChestSetItemType::Coin, 250}}));
    EXPECT_EQ(gifts("2.11.0.0", "2.15.0.0"), G{});
}

// The question has a side effect: with no reward version stored, it stores the build's own and
// answers no, so a new player isn't paid for an update.
TEST_F(UpdateManagerTest, NeedRewardComparesLatestRewardVersion) {
    app::UpdateManager& m = Make("2.13.0.0", "http://127.0.0.1:1/");
    EXPECT_FALSE(m.IsNeedReward());  // empty: becomes this version
    EXPECT_EQ(saves.profile.GetLatestRewardVersion(), "2.13.0.0");
    // 2.10 and 2.13 differ in the second part, within the three that are compared, so a reward is
    // due.
    saves.profile.SetLatestRewardVersion("2.10.0.0");
    EXPECT_TRUE(m.IsNeedReward());
    saves.profile.SetLatestRewardVersion("2.13.0.5");  // equal over three parts
    EXPECT_FALSE(m.IsNeedReward());
}

// With no earlier version stored there is no update to announce: no signal and no mail, only the
// build's version written to the profile.
TEST_F(UpdateManagerTest, FirstStartStoresVersionAndReadsServer) {
    test_support::LoopbackServer server;
    server.Route("/2.15.1.0/common/min_version.json", [](const auto&) {
        return Json(R"({"versions": [{"min_version": "2.15.1.9", "min_level": 4, "platform": "android"}]})");
    });
    app::UpdateManager& m = Make("2.15.1.0", server.Url("/"));
    m.Initialize();
    // The level starts at 0, so seeing 4 proves that the reply has arrived and been parsed.
    ASSERT_TRUE(StepUntil([&] { return m.GetMinVersionData().min_level == 4; }));
    EXPECT_FALSE(m.IsNeedToUpdate());  // equal over three parts
    EXPECT_EQ(versionChanges, 0);
    EXPECT_EQ(saves.profile.GetLatestGameVersion(), "2.15.1.0");
    EXPECT_EQ(saves.profile.GetLatestRewardVersion(), "");
    EXPECT_TRUE(mail.inbox.empty());
}

// Follows an update from 2.10 to 2.13 through two independent waits: the mail is held by an open
// window, and the minimum version by configurations that aren't loaded yet.
TEST_F(UpdateManagerTest, UpdatedBuildGetsRewardMailAndOlderBuildMustUpdate) {
    test_support::LoopbackServer server;
    server.Route("/global/min_version.json", [](const auto&) {
        return Json(R"({"min_version": "2.14.0.0", "min_level": 30, "platform": "android"})");
    });
    // With only the global name on offer, the manager asks for the file under /global/ and not for
    // the one under its own version.
    configs.names = {"min_version_global"};
    saves.profile.SetLatestGameVersion("2.10.0.0");
    saves.profile.SetLatestRewardVersion("2.10.0.0");
    saves.profile.SetNeedUpdate(true);
    // Shown before Initialize, so the mail is blocked from the first frame on.
    windows.common.Show(test_support::RecordingWindowIn(windows.common, windows.Bus(), "LoadingWindow"));
    configs.loaded = false;

    app::UpdateManager& m = Make("2.13.0.0", server.Url("/"));
    m.Initialize();
    // No frame has been stepped yet, so the signal is sent from within Initialize.
    EXPECT_EQ(versionChanges, 1);
    Step(5);
    EXPECT_TRUE(mail.inbox.empty());  // a window is open
    windows.common.Hide(test_support::RecordingWindowIn(windows.common, windows.Bus(), "LoadingWindow"));
    Step();
    ASSERT_EQ(mail.inbox.size(), 1u);
    // A reference into the vector: another message arriving could reallocate it and leave this
    // dangling before the callback is used below.
    const online::InboxMessage& sent = mail.inbox[0];
    EXPECT_EQ(sent.MailID, "game_version_update");
    EXPECT_EQ(sent.Title, "L:ui.window.inbox_message.update.title");
    // The same six gifts that RewardGifts returns for 2.10 to 2.13.
    EXPECT_EQ(sent.Gifts.size(), 6u);
    // The largest 32-bit int, so no other message can have a higher priority.
    EXPECT_EQ(sent.Priority, 2147483647);
    EXPECT_TRUE(sent.Autorun);

    Step(5);
    EXPECT_EQ(m.GetMinVersionData().min_level, 0);  // still waiting for the configurations
    configs.loaded = true;
    // 2.13 is below 2.14 in the second part, so the build is now too old.
    ASSERT_TRUE(StepUntil([&] { return m.IsNeedToUpdate(); }));
    EXPECT_EQ(m.GetMinVersionData().min_level, 30);
    // The stored flag survives both the mail and the check; it is cleared once the message's
    // callback has run.
    EXPECT_TRUE(saves.profile.GetNeedUpdate());
    EXPECT_FALSE(saves.saves.empty());

    // Collecting the mail reports the 7 from the manager's settings, clears the flag and stores
    // this version as rewarded, so IsNeedReward finds equal versions afterwards.
    sent.Callback();
    EXPECT_EQ(analytics.EventLines(), std::vector<std::string>{"config_update currency_added=7"});
    EXPECT_FALSE(saves.profile.GetNeedUpdate());
    EXPECT_EQ(saves.profile.GetLatestRewardVersion(), "2.13.0.0");
}

TEST_F(UpdateManagerTest, MissingFilesRequireNothing) {
    test_support::LoopbackServer server;  // serves neither file: 404
    app::UpdateManager& m = Make("2.13.0.0", server.Url("/"));
    m.Initialize();
    // Failed requests leave no change in the data to wait for, so the server's request count is
    // watched: one for the versioned file and one for the global file.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2u; }));
    // The server counts a request before the manager has handled the reply, so a few more frames
    // are needed before checking that nothing changed.
    Step(5);
    EXPECT_FALSE(m.IsNeedToUpdate());
    EXPECT_EQ(m.GetMinVersionData().min_version, "");
}

}  // namespace
}  // namespace app_test
