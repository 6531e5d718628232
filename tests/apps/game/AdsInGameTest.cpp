// The assembled game's ads against the local ad network: a signed-in player
// whose backend profile is a day old wins the first level, and the return to
// the menu is followed by an interstitial that the ad rules allow, played on
// the network at the interstitial placement and announced; the level windows
// ask the same ad system. In the game's window a person closes a playing ad
// with the mouse on its panel's close button, and a person who wins a level
// clicks the win window's double-coins ad: the watched ad is counted in the
// user properties and reaches the attribution service.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/OffscreenWindow.h"

#include "meta/store/AdSignal.h"
#include "meta/store/IAdSystem.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "meta/store/ads/IAdProvider.h"
#include "platform/ads/LocalAdMediationSdk.h"
#include "platform/ads/LocalAdScreen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/network/NetworkManager.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "analytics/AnalyticsUserProperties.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using save::GameState;

// A file that cannot be opened gives an empty string, and parsing that as JSON throws in the
// callers, so a missing settings file fails the test during SetUp.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class AdsInGameTest : public ::testing::Test {
protected:
    // The default mode serves the tests that name this fixture directly; the window fixture below
    // passes RoadMode::Game instead.
    explicit AdsInGameTest(apps::play::RoadMode mode = apps::play::RoadMode::Harness) : road(mode) {}
    // Prepares the server and the settings but does not boot: each test calls Boot itself, so a
    // derived fixture or a test can still change the ad fill or the files first.
    void SetUp() override {
        // IsAuthenticated is static and would carry over from an earlier test in the same process,
        // letting the sign-in waits pass at once.
        online::BrainCloudInitializer::Reset();
        // The clock is set before the sign-in so that the player's profile is created at
        // kCreatedMs; the jump that follows adds 25 * 3600 * 1000 = 90,000,000 ms.
        server.SetClock(kCreatedMs);
        player.SignInAnonymous();
        // Ties the road's data directory to the player just signed in, so that the game meets the
        // aged profile and not a new one.
        test_support::KeepDeviceIdentity(road.Data(), player);
        // A day and an hour later: the profile is old enough for interstitials.
        server.SetClock(kCreatedMs + 25LL * 3600 * 1000);
        const std::string base = server.BaseUrl();
        road.Write("settings/BackendClientSettings.json",
                   R"({"ServerUrl": ")" + base + R"(", "RequestTimeoutSeconds": 10})");
        // The shipped rules, but an interstitial after every level from the first.
        auto rules = nlohmann::ordered_json::parse(ReadAll(road.Content() / "settings" / "AdSystemInstaller.json"));
        rules["AdNetworkUrl"] = base;
        // All four variants get the same edit, so the test does not depend on which one the game
        // picks for this player.
        for (const char* variant : {"AdSettingsV1", "AdSettingsV2", "AdSettingsV3", "AdSettingsV4"}) {
            rules[variant]["AdInterstitial"]["AdInterstitialMinimumLevel"] = 1;
            rules[variant]["AdInterstitial"]["AdInterstitialIntervalInLevels"] = 1;
        }
        road.Write("settings/AdSystemInstaller.json", rules.dump(2));
        // Half a second of ad is short enough for the test to wait until it has played to its end.
        server.TestCall("/test/ads/fill", {{"type", "interstitial"}, {"length", 0.5}});
        game_test::LengthenBootSignInWait(road);
    }
    // The condition is evaluated again and again, so it has to be repeatable; several tests put a
    // whole HTTP request into it. On the tests' side a false result means that the limit passed.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return game_test::FramesUntil(road, done, limit);
    }
    // Every call is a new request and returns a snapshot. A field such as "closed" changes on the
    // server later, so a test waiting for it must call again and not look at an old copy.
    nlohmann::json Impressions() {
        test_support::BackendHttpClient http(server.Port());
        return http.Send("GET", "/test/ads/impressions").Json();
    }

    static constexpr long long kCreatedMs = 1'700'000'000'000;
    // The order of these members matters: the server takes its options from served, the player
    // needs the server, and destruction runs backwards, so the road is gone before the server it
    // talks to.
    game_test::ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
    game_test::LevelRoad road;
};

// Runs the whole path once: sign-in, SDK start, a won level, the menu, then the ad as seen by the
// bus, the network, the profile and the user properties.
TEST_F(AdsInGameTest, TheReturnToTheMenuAfterAWonLevelPlaysAnInterstitialThroughTheRules) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& ads = road.Project().Resolve<meta::AdSystem>();
    // The cast turns the ad system into its interface part before the addresses are compared, so
    // equality means one shared object behind both types and not two instances.
    EXPECT_EQ(&road.Project().Resolve<meta::IAdSystem>(), static_cast<meta::IAdSystem*>(&ads));
    EXPECT_EQ(&road.Project().Resolve<ui::IRewardedAds>(), static_cast<ui::IRewardedAds*>(&ads))
        << "the level windows' ads are the ad system";
    EXPECT_EQ(&road.Project().Resolve<meta::IAdChestSettings>(), static_cast<meta::IAdChestSettings*>(&ads))
        << "the chests read the ad chest's settings from the ad system";
    ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
    ASSERT_TRUE(FramesUntil([&] { return ads.IsInitialized(); })) << "the SDK started on the local network";
    // Declared before the subscription because the handler writes into it by reference; locals are
    // destroyed in reverse order, so the list outlives the token.
    std::vector<meta::AdSignal> signals;
    auto token = road.Project().Bus().Subscribe<meta::AdSignal>(
        [&](const meta::AdSignal& signal) { signals.push_back(signal); });

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    devtools::GameSimulationController& simulation = road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    // The win window is continued on every frame because the menu is reached only some frames
    // later. The loop gives up after 3600 frames, and the assertion after it tells the two endings
    // apart.
    for (int frame = 0; frame < 60 * 60 && road.Game().GetCurrentState() != GameState::Menu; ++frame) {
        simulation.ContinueWinWindow();
        road.Step();
    }
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Menu);
    // Reaching the menu state does not mean that the ad is up yet, so the collected signals are
    // searched again until an interstitial has been showed.
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& signal : signals) {
            if (signal.AdType == meta::EAdType::Interstitial && signal.AdState == meta::EAdState::Showed) return true;
        }
        return false;
    })) << "no interstitial after the won level";
    const nlohmann::json shown = Impressions();
    // Exactly one impression also proves that no other ad played earlier in the run, and it makes
    // the index 0 used below valid.
    ASSERT_EQ(shown.size(), 1u) << shown.dump();
    EXPECT_EQ(shown[0]["type"], "interstitial");
    EXPECT_EQ(shown[0]["placement"], "video");
    // The impression is recorded while the ad is still playing, so its end needs a wait of its
    // own; "finished" is read only after "closed" is true.
    ASSERT_TRUE(FramesUntil([&] { return Impressions()[0]["closed"].get<bool>(); }));
    EXPECT_TRUE(Impressions()[0]["finished"].get<bool>());
    EXPECT_GT(road.Profile().GetLastTimeAdInterstitial(), 0.0);
    // The shown interstitial is counted in the profile and the user properties.
    EXPECT_EQ(road.Profile().GetInterstitialAdWatchesCount(), 1);
    // Stays empty if the key is missing from the dictionary, which the comparison with "1" then
    // reports.
    std::string watched;
    for (const auto& [key, value] : road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary()) {
        if (key == "ad_interstitial_watched") watched = analytics::AnalyticsUserProperties::Text(value);
    }
    EXPECT_EQ(watched, "1");
}

// The game's own window on SDL's offscreen driver, its input from the window.
class AdsInTheWindowTest : public AdsInGameTest {
protected:
    AdsInTheWindowTest() : AdsInGameTest(apps::play::RoadMode::Game) {}

    // A member of the derived fixture, so it is built after the road it refers to and destroyed
    // before it.
    game_test::OffscreenWindow window{road};
};

// A level won by taps on the map, for the win window's ads: one log of wood.
class WinWindowAdInTheWindowTest : public AdsInTheWindowTest {
protected:
    void SetUp() override {
        // The base has to run first: it writes the same rules file, and the version written last
        // is the one the game boots with.
        AdsInTheWindowTest::SetUp();
        // In the raw literal the \n stays two characters, which the JSON parser turns into the
        // line breaks between the goal's type, resource and count.
        road.Write("packs/levels/Level0Settings.json",
                   R"({"Level": 0, "FullTime": [600, 600], "GoalDefinitions": ["type=count\nresource=wood\ncount=1"]})");
        // The double-coins ad from the first level on.
        auto rules = nlohmann::ordered_json::parse(ReadAll(road.Content() / "settings" / "AdSystemInstaller.json"));
        for (const char* variant : {"AdSettingsV1", "AdSettingsV2", "AdSettingsV3", "AdSettingsV4"}) {
            rules[variant]["AdDoubleRewardMinLevel"] = 0;
        }
        road.Write("settings/AdSystemInstaller.json", rules.dump(2));
        // Sets a fill for the second ad type, next to the interstitial one from the base fixture.
        server.TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"length", 0.5}});
    }
    // An ASSERT leaves only this helper and not the test that called it, which is why the callers
    // check HasFatalFailure afterwards. Each call also uses up three frames, which the tapping
    // loop counts in.
    void TapOnMap(const char* name) {
        platform::engine::SceneObject* object = road.Level().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        window.mouse.Click(*game_test::WindowMouse::OnMap(*object));
        road.Step(3);
    }
    // The placeholder makes a missing key readable in a failed comparison, where an empty text
    // could be mistaken for a value.
    std::string Property(const std::string& key) {
        for (const auto& [k, v] : road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary()) {
            if (k == key) return analytics::AnalyticsUserProperties::Text(v);
        }
        return "(absent)";
    }
    int AttributionEvents(const std::string& name) {
        test_support::BackendHttpClient http(server.Port());
        int count = 0;
        const nlohmann::json received = http.Send("GET", "/test/analytics/received").Json();
        for (const auto& record : received["attribution"]) {
            // Some attribution records, such as the client's start, may have no event name; the
            // default empty string lets them pass without a match instead of throwing.
            if (record.value("event_name", std::string()) == name) ++count;
        }
        return count;
    }
};

// Wins with real clicks on the map and then follows one watched ad through the profile, the user
// properties, the attribution service and the ad network.
TEST_F(WinWindowAdInTheWindowTest, AClickOnTheWinWindowsDoubleCoinsAdIsCountedAndReachesTheAttributionService) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& ads = road.Project().Resolve<meta::AdSystem>();
    ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
    ASSERT_TRUE(FramesUntil([&] { return ads.IsInitialized(); }));
    // The road's content server answers the network probe from now on: the
    // win window offers its ad only with the network up.
    const fs::path probe = road.Content().parent_path() / "cdn" / "global";
    fs::create_directories(probe);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the forced check can ask for it.
    std::ofstream(probe / "check.txt") << "ok";
    auto& network = road.Project().Resolve<online::NetworkManager>();
    network.ForceCheck();
    ASSERT_TRUE(FramesUntil([&] { return network.IsNetworkAviability(); }));
    road.Step(120);
    ASSERT_TRUE(road.LoadLevel());
    road.Step(120);
    // This tap comes before the Gameplay state is awaited; the taps in the loop below do the
    // actual work of the level.
    TapOnMap("Tree");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(road.StepUntil(GameState::Gameplay, 600));
    // One pass is 240 frames: 3 in TapOnMap and up to 237 in StepUntil. The targets alternate,
    // with Tree at 0, Pine at 240 and Tree at 480, for at most 23 passes below 5400.
    for (int frame = 0; frame < 60 * 90 && road.Game().GetCurrentState() != GameState::Victory; frame += 240) {
        TapOnMap(frame % 480 == 0 ? "Tree" : "Pine");
        if (HasFatalFailure()) return;
        road.StepUntil(GameState::Victory, 237);
    }
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);

    // The window manager comes from the level's container, so it can be resolved only with the
    // level loaded.
    auto& windows = road.LevelContainer()->Resolve<ui::GameWindowManager>();
    platform::engine::SceneObject* button = nullptr;
    // The window is fetched only once it is showing, and the button counts only when it is active
    // in the hierarchy, since it may exist while hidden. The lambda leaves the button found for
    // the click below.
    ASSERT_TRUE(FramesUntil([&] {
        if (!windows.IsShowingWindow<ui::WinWindow>()) return false;
        button = windows.GetWindow<ui::WinWindow>().gameObject().Find("Window/Bottom/DoubleCoins");
        return button != nullptr && button->activeInHierarchy();
    })) << "the win window offers its double-coins ad";
    road.Step(60);
    // Both counts are taken before the click, so the checks measure the change it causes and not
    // an assumed start of zero.
    const int rewarded = road.Profile().GetRewardedAdWatchesCount();
    const int sent = AttributionEvents("ad_rewarded_video");
    window.mouse.Click(*game_test::WindowMouse::CentreOf(*button));
    ASSERT_TRUE(FramesUntil([&] { return road.Profile().GetRewardedAdWatchesCount() == rewarded + 1; }))
        << "the ad was not watched";
    EXPECT_EQ(Property("ad_rewarded_watched"), std::to_string(rewarded + 1));
    // The event travels to the service by request and can arrive after the profile has counted the
    // ad, hence a second wait.
    ASSERT_TRUE(FramesUntil([&] { return AttributionEvents("ad_rewarded_video") == sent + 1; }))
        << "the watched ad did not reach the attribution service";
    const nlohmann::json shown = Impressions();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()["type"], "rewarded_video");
}

TEST_F(AdsInTheWindowTest, APlayingAdShowsItsPanelAndAClickOnItsCloseButtonEndsItWithoutReward) {
    // Replaces the short fill with a sixty-second ad, so it cannot end by itself before the click;
    // this has to happen before the boot starts the SDK.
    server.TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"length", 60.0}});
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& ads = road.Project().Resolve<meta::AdSystem>();
    auto& provider = road.Project().Resolve<meta::IAdProvider>();
    ASSERT_TRUE(FramesUntil([&] { return ads.IsInitialized() && provider.IsReady(meta::AdTypes::Rewarded, "rewardedVideo"); }));

    // Asks the provider directly, so the ad rules have no say in whether the ad is shown. The
    // result stays pending until the ad ends.
    auto show = provider.ShowRewarded(meta::AdTypes::Rewarded, "rewardedVideo", {});
    auto& sdk = road.Project().Resolve<platform::ads::LocalAdMediationSdk>();
    ASSERT_TRUE(FramesUntil([&] { return sdk.IsShowing(); }));
    road.Step(30);
    platform::ads::LocalAdScreen* screen = sdk.Screen();
    ASSERT_NE(screen, nullptr) << "the shipped settings name the panel";
    ASSERT_TRUE(screen->Visible());
    platform::engine::SceneObject* close = screen->Root()->Find("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->activeInHierarchy());
    // The fill's length of 60.0 appears as "60 s", still unchanged thirty frames into the ad.
    EXPECT_EQ(screen->Root()->Find("Countdown")->GetComponent<platform::ui::Text>()->text(), "60 s");

    window.mouse.Click(*game_test::WindowMouse::CentreOf(*close));
    // The result is read only after it has stopped being pending.
    ASSERT_TRUE(FramesUntil([&] { return !show.IsPending(); }));
    EXPECT_EQ(show.Value(), meta::AdShowResult::Failed) << "closed early: no reward";
    EXPECT_FALSE(screen->Visible());
    EXPECT_FALSE(sdk.IsShowing());
    // The network hears of the closing separately from the game, so its record is polled; the
    // check for an empty list protects back().
    ASSERT_TRUE(FramesUntil([&] {
        const nlohmann::json shown = Impressions();
        return !shown.empty() && shown.back()["closed"].get<bool>();
    }));
    // Closed but not finished is what sets this ad apart from one watched to the end.
    EXPECT_FALSE(Impressions().back()["finished"].get<bool>());
}

}  // namespace
