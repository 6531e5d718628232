// The whole game as a person meets it, in its own window on SDL's offscreen
// driver, with the mouse alone: from a fresh data folder against the local
// server, the home screen's play button and the briefing's start lead into
// the first level, which taps on the map win; the win window's continue
// goes home, and the play button plays the next level to its win too.
// Then, from the home screen: the level chest opened, the day's reward
// claimed, coins bought in the local store, the ad chest's rewarded ad
// watched on the local ad network, and the server's mail read from the mail
// button, each paying into the wallet. With ROAD_PICTURES naming a folder,
// the window's pictures of the way are written there.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/OpenClan.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/ServerMail.h"
#include "tests/apps/game/ShownWindow.h"
#include "tests/apps/game/WindowMouse.h"

#include "meta/economy/ICoinManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "app/text/LocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/ClansManager.h"
#include "online/community/MailManager.h"
#include "platform/ads/LocalAdMediationSdk.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/menu/HomeScreen.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/join/MainMenuJoinView.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/tabs/WindowTab.h"
#include "ui/windows/tabs/WindowTabsController.h"
#include "ui/menu/counters/HSCoinsButton.h"
#include "ui/menu/counters/HSNavigationButtons.h"
#include "ui/menu/rewards/HSChestAdButton.h"
#include "ui/menu/rewards/HSChestLevelButton.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/rewards/DailyRewardItem.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/settings/LanguageChangeWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/store/PremiumMarketItem.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Plays one long session through mouse clicks, where later steps rest on earlier ones: two won
// levels bring the player to the level at which the rewards and the clan unlock, and a second
// start checks what was kept. SetUp edits the settings before the boot to make that so. The steps
// share two tools: Until steps frames until a condition holds, and ClickUntil repeats a click on a
// freshly looked-up target until the game answers. Most steps read the wallet first and compare it
// after the claim, so no step depends on an absolute number of coins.
nlohmann::ordered_json RoadShippedSettings(game_test::LevelRoad& road, const char* file) {
    return nlohmann::ordered_json::parse(std::ifstream(road.Content() / "settings" / file, std::ios::binary));
}

// Every "LevelChestOverridedLevels" list of the economy's variants, wherever it sits.
void RoadLevelChestAt(nlohmann::ordered_json& node, int level) {
    // Walks objects and arrays alike and changes the document in place, since the loop variables
    // refer into it. With level 2, {"A": {"LevelChestOverridedLevels": [5, 9]}} becomes {"A":
    // {"LevelChestOverridedLevels": [2]}}. A matched list is replaced without going into it, and
    // plain values end the descent.
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (key == "LevelChestOverridedLevels") value = nlohmann::ordered_json::array({level});
            else RoadLevelChestAt(value, level);
        }
    } else if (node.is_array()) {
        for (auto& item : node) RoadLevelChestAt(item, level);
    }
}

using platform::engine::Object;
using platform::engine::SceneObject;
using game_test::Showing;
using save::GameState;

// The lookup helpers give null while the thing sought is not there, instead of failing, so a
// waiting condition can simply ask again on a later frame. What belongs to the project is resolved
// at each call, which keeps the helpers usable after the restart at the end of the test.
class RoadInTheWindowTest : public ::testing::Test {
protected:
    // Everything here happens before the test calls Boot, so the game finds the edited settings
    // and the prepared server answers at its first start. Shipped settings that are changed in a
    // few fields are read, edited and written back whole, which keeps their other fields.
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        game_test::PointAtBackend(road, server.BaseUrl());
        game_test::LengthenBootSignInWait(road);
        // The second level asks one cut of an old tree, so the road stays short.
        road.Write("packs/levels/Level1Settings.json",
                   R"({"Level": 1, "FullTime": [600, 600], "GoalDefinitions": ["type=count\nresource=wood\ncount=2"]})");
        // The local store and ad network; the rewards that the shipped
        // settings unlock later come after the two levels here.
        const std::string base = server.BaseUrl();
        // The server's address is spliced between two raw strings, which gives valid JSON as long
        // as the address holds no quote or backslash.
        road.Write("settings/PremiumMarketInstaller.json", R"({"StoreUrl": ")" + base + R"(", "Country": "US"})");
        server.TestCall("/test/store/outcome", {{"outcome", "success"}});
        auto ads = RoadShippedSettings(road, "AdSystemInstaller.json");
        ads["AdNetworkUrl"] = base;
        // All four variants get the same minimum, so the result does not hang on which of them the
        // game uses.
        for (const char* variant : {"AdSettingsV1", "AdSettingsV2", "AdSettingsV3", "AdSettingsV4"}) {
            ads[variant]["AdChestMinimumLevel"] = 1;
        }
        road.Write("settings/AdSystemInstaller.json", ads.dump(2));
        server.TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"fill", true}, {"length", 0.5}});
        // After level_0 and level_1 are won the profile's current level is 2, the value set here,
        // for the clans and for the level chest. Raising one of these without adding a level to
        // the test would leave its step waiting for something still locked.
        road.Write("settings/DailyRewardsManagerInstaller.json", R"({ "UnlockLevel": 2 })");
        auto clans = RoadShippedSettings(road, "ClansManagerInstaller.json");
        clans["Settings"]["UnlockLevel"] = 2;
        road.Write("settings/ClansManagerInstaller.json", clans.dump(2));
        auto economy = RoadShippedSettings(road, "EconomicSystemInstaller.json");
        RoadLevelChestAt(economy, 2);
        road.Write("settings/EconomicSystemInstaller.json", economy.dump(2));
        // A mail the server holds for the player, read when the player likes.
        const nlohmann::json mail =
            game_test::ServerMailToEveryone("Gift", "For you", "Team", "1", false, {{{"type", "Coin"}, {"count", 40}}});
        // Posted before the game has signed in, so the mail is waiting when the menu fetches the
        // inbox. Its 40 coins are the amount the inbox step expects at the end.
        server.TestCall("/test/server_mail", {{"data", mail}});
    }

    // Frames, a little real time apart for the server's answers, until `done`.
    bool Until(const std::function<bool()>& done, int frames = 60 * 60) { return road.StepUntilAnswered(done, frames); }
    GameState State() { return road.Game().GetCurrentState(); }
    int Coins() { return road.Project().Resolve<meta::ICoinManager>().GetCount(); }
    // Sums the coins and ignores other kinds of item: Coin 100, another item 3 and Coin 20 give
    // 120. An empty list gives 0, so a reward without coins is expected to leave the wallet as it
    // was.
    static int CoinsIn(const std::vector<meta::ChestSetItem>& items) {
        int coins = 0;
        for (const auto& item : items) coins += item.ItemType == core::ChestSetItemType::Coin ? item.Count : 0;
        return coins;
    }
    static SceneObject* OnHomeScreen(const char* path) {
        auto* screen = Object::FindObjectOfType<ui::HomeScreen>();
        return screen != nullptr ? screen->gameObject().Find(path) : nullptr;
    }
    // Looks on the first sub-canvas found, where the menu's counters, the settings button, the
    // clan button and the exit button are sought.
    static SceneObject* OnCanvas(const char* path) {
        auto* canvas = Object::FindObjectOfType<ui::UISubCanvas>();
        return canvas != nullptr ? canvas->gameObject().Find(path) : nullptr;
    }
    // Gives back a lookup, not an object, so that ClickUntil can run it before each click and get
    // null while the window is not showing. The lambda keeps the bare pointer, so the path must
    // outlive it; string literals do.
    template <class W>
    static std::function<SceneObject*()> InWindow(const char* path) {
        return [path]() -> SceneObject* {
            W* window = Showing<W>();
            return window != nullptr ? window->gameObject().Find(path) : nullptr;
        };
    }
    // Clicks `target` until `answered`, a click every two seconds (a window
    // that still fades in takes none).
    bool ClickUntil(const std::function<SceneObject*()>& target, const std::function<bool()>& answered,
                    int frames = 60 * 30) {
        // The answer is checked before each click, so a condition that already holds costs no
        // click, and a window that is gone is not clicked again. With the default 1800 frames and
        // 120 a round there are at most 15 clicks. A target that is missing or inactive uses up
        // its round in waiting. Do not use this where a second click would do something more, as
        // with the clan's help request.
        for (int frame = 0; frame < frames && !answered(); frame += 120) {
            SceneObject* object = target();
            if (object != nullptr && object->activeInHierarchy()) {
                if (auto at = game_test::WindowMouse::CentreOf(*object)) window.mouse.Click(*at);
            }
            // Returns as soon as the game answers, so the 120 frames are the longest gap between
            // clicks and not a fixed delay.
            Until(answered, 120);
        }
        return answered();
    }
    // A text of the shipped language file `language` ("en", "ru").
    std::string Shipped(const char* language, const std::string& key) {
        // A missing file or key throws here, so a renamed text ends the test instead of being
        // compared as an empty string.
        return nlohmann::json::parse(std::ifstream(road.Content() / "texts" / (std::string(language) + ".json")))
            .at(key)
            .get<std::string>();
    }
    // The match is on the whole text and skips inactive objects. Both matter for the language
    // step, which expects the English title to be gone: a copy on a hidden page must not count as
    // shown.
    static bool Shown(const std::string& text) {
        for (platform::ui::Text* shown : Object::FindObjectsOfType<platform::ui::Text>()) {
            if (shown->gameObject().activeInHierarchy() && shown->text() == text) return true;
        }
        return false;
    }
    // Searches the roots of the active scene, not their children, and takes the first of that
    // name, so the trees named by the test must stand at the top of the scene.
    SceneObject* OnMap(const char* name) {
        for (SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
            if (root->name() == name) return root;
        }
        return nullptr;
    }
    // A tree that is not there, or has no point on the map to click, makes this do nothing. The
    // callers loop on the game state and so notice a lack of progress themselves.
    void TapOnMap(const char* name) {
        if (SceneObject* object = OnMap(name)) {
            if (auto at = game_test::WindowMouse::OnMap(*object)) window.mouse.Click(*at);
        }
    }
    // The window as it stands, into ROAD_PICTURES when that names a folder.
    void Picture(const std::string& name) {
        // Without the variable, or with an empty one, no picture is drawn, so nothing in the test
        // may rely on this call having an effect.
        const char* folder = std::getenv("ROAD_PICTURES");
        if (folder == nullptr || *folder == '\0') return;
        std::filesystem::create_directories(folder);
        // The canvas comes first because the texture cache, the text drawer and the scene drawer
        // use its renderer; being declared first, it is also destroyed last. The text drawer must
        // be handed over before Draw, or it could not take part in the picture.
        platform::window::OffscreenCanvas canvas(360, 640);
        platform::window::TextureCache textures(canvas.renderer(), road.Content() / "textures",
                                                road.Content() / "resources");
        platform::window::FontLibrary fonts(road.Content() / "fonts");
        platform::window::TextDrawer texts(canvas.renderer(), fonts);
        platform::window::SceneDrawer drawer(canvas.renderer(), textures);
        drawer.SetTextDrawer(&texts);
        drawer.Draw();
        canvas.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }

    // The home screen, settled: the play button and its level number.
    std::string HomeNumber() {
        // Stays empty if the number never shows, so the caller's comparison with "1" or "2" fails
        // with a readable difference.
        std::string number;
        // The menu scene is made anew after a level: what it shows once settled.
        Until([&] { return State() == GameState::Menu; });
        road.Step(60);
        // The button is looked up again at each try, because a pointer taken before a scene change
        // could belong to the old menu. The number is copied out in the same try that finds it
        // active.
        Until([&] {
            auto* button = Object::FindObjectOfType<ui::HSPlayButton>();
            SceneObject* text = button != nullptr ? button->gameObject().Find("Default/Number") : nullptr;
            if (text == nullptr || !text->activeInHierarchy()) return false;
            number = text->GetComponent<platform::ui::Text>()->text();
            return true;
        });
        return number;
    }

    // From the home screen: the play button, the briefing's start, taps on
    // the map's `trees` until the win, the win window's continue home.
    void PlayNextLevel(const std::vector<const char*>& trees, const std::string& level) {
        // The fatal assertions need a void method and leave just this method when they fail, so
        // the caller must ask HasFatalFailure before it goes on. The list of trees must not be
        // empty, since its front is tapped and its size is a divisor below.
        ASSERT_TRUE(ClickUntil([] {
            auto* button = Object::FindObjectOfType<ui::HSPlayButton>();
            return button != nullptr ? &button->gameObject() : nullptr;
        }, [] { return Showing<ui::BriefingWindow>() != nullptr; })) << "the play button opens the briefing";
        ASSERT_TRUE(ClickUntil([] {
            auto* briefing = Showing<ui::BriefingWindow>();
            return briefing != nullptr ? briefing->gameObject().Find("Window/Start") : nullptr;
        }, [&] { return State() != GameState::Menu; })) << "the briefing's start loads the level";
        // Leaving the menu state does not yet mean that the level can be played, so the wait goes
        // on to PreGameplay before the scene's name is read.
        ASSERT_TRUE(Until([&] { return State() == GameState::PreGameplay; })) << road.LevelState();
        EXPECT_EQ(platform::engine::Scenes::GetActiveScene().name(), level);
        road.Step(60);
        // The first tap starts the level; then a tree every four seconds, so
        // the workers have time to bring the wood home.
        for (int frame = 0; frame < 60 * 10 && State() == GameState::PreGameplay; frame += 120) {
            // The same first tree is tapped at most five times here, 600 frames at 120 a round,
            // and the wait ends at once when the state changes.
            TapOnMap(trees.front());
            Until([&] { return State() != GameState::PreGameplay; }, 120);
        }
        ASSERT_NE(State(), GameState::PreGameplay) << "a tap on the map starts " << level;
        std::size_t next = 0;
        // 12000 frames at 240 a round allow 50 rounds. A won level ends the loop early, and a lost
        // or stuck one runs it out and fails at the check for Victory.
        for (int frame = 0; frame < 60 * 200 && State() != GameState::Victory; frame += 240) {
            // The index moves on with each tap made during Gameplay and wraps round: for Tree and
            // Pine the taps go Tree, Pine, Tree, Pine. A round spent in another state makes no tap
            // and skips no tree.
            if (State() == GameState::Gameplay) TapOnMap(trees[next++ % trees.size()]);
            // These 3 frames and the 237 below make up the round of 240. The split lets the
            // picture be taken just after a tap, in the second round, when the frame count is 240.
            road.Step(3);
            if (frame == 240 && level == "level_0") Picture("level-in-play");
            Until([&] { return State() == GameState::Victory; }, 237);
        }
        ASSERT_EQ(State(), GameState::Victory) << "taps on the map win " << level;
        ASSERT_TRUE(ClickUntil([] {
            auto* win = Showing<ui::WinWindow>();
            return win != nullptr ? win->gameObject().Find("Window/Continue") : nullptr;
        }, [&] { return State() == GameState::Menu; })) << "the win window's continue goes home";
    }

    // The chest window, shown: its continue opens the chest, the next one
    // claims it. The chest's coins, as drawn.
    int OpenAndClaimChest(const char* picture) {
        // The fatal assertions return without a value, which a method returning int cannot do, so
        // they sit in a lambda that is called on the spot. A failure leaves the lambda alone: the
        // result is then -1 if the chest never opened, and the caller must check HasFatalFailure
        // before using it.
        int coins = -1;
        [&] {
            auto* chest = Showing<ui::ChestWindow>();
            ASSERT_NE(chest, nullptr);
            ASSERT_TRUE(ClickUntil(InWindow<ui::ChestWindow>("Window/Continue"), [&] { return chest->IsOpened(); }))
                << "the chest window's continue opens the chest";
            road.Step(60);
            if (picture != nullptr) Picture(picture);
            // Read between the two clicks: the chest is open and its rewards are drawn, and the
            // window whose pointer is used here is still showing. After the claim it is closed.
            coins = CoinsIn(chest->Rewards());
            ASSERT_TRUE(ClickUntil(InWindow<ui::ChestWindow>("Window/Continue"),
                                   [] { return Showing<ui::ChestWindow>() == nullptr; }))
                << "the second continue claims the chest";
        }();
        return coins;
    }

    // Declaration order is construction order: the window is built on the road and the server on
    // the served options, so neither may move above what it takes. Destruction runs the other way
    // round.
    game_test::LevelRoad road{apps::play::RoadMode::Game};
    game_test::OffscreenWindow window{road};
    game_test::ProbedStoreContent served;
    test_support::BackendServerFixture server{served.Options()};
};

// The blocks run in a fixed order and hand on their state: the wins unlock the rewards, and the
// language and clan chosen later are what the second start looks for. A new block belongs before
// the quit, and should close its windows so that the next one finds the home screen free.
TEST_F(RoadInTheWindowTest, APersonPlaysTheGameFromAFreshStartWithTheMouse) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(Until([&] { return State() == GameState::Menu; })) << "a first start goes home";
    // Reaching the menu does not imply a finished sign-in, so it is waited for separately; the
    // daily reward's clock, the mail and the clan all rest on the server.
    ASSERT_TRUE(Until([&] { return road.Project().Resolve<online::BackendManager>().IsAuthenticated; }))
        << "the device signs in on the local server";

    EXPECT_EQ(HomeNumber(), "1");
    PlayNextLevel({"Tree", "Pine"}, "level_0");
    if (HasFatalFailure()) return;
    EXPECT_EQ(HomeNumber(), "2") << "home shows the next level";
    Picture("home-screen");

    PlayNextLevel({"Oak", "Birch"}, "level_1");
    if (HasFatalFailure()) return;
    EXPECT_EQ(HomeNumber(), "3");
    // The profile counts from zero, so two levels won give 2 while the home screen reads 3.
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 2);
    road.Step(120);

    // The day's reward, which the menu's tutorial points at on the way
    // home: the tutorial's button opens its window, the claim takes it.
    {
        auto& daily = road.Project().Resolve<meta::DailyRewardsManager>();
        // Both conditions are needed: the level can unlock the reward before the server's clock
        // has opened the day.
        ASSERT_TRUE(Until([&] { return daily.IsUnlocked() && daily.TryDayOpened(daily.GetDay()); }))
            << "the server clock opens the day";
        const int before = Coins();
        ASSERT_TRUE(Until([] { return Showing<story::MenuTutorialWindow>() != nullptr; }))
            << "the tutorial points at the daily reward";
        road.Step(60);
        EXPECT_TRUE(Shown(Shipped("en", "tutorial_daily_rewards_1"))) << "the tutorial's text, not its key";
        ASSERT_TRUE(ClickUntil(InWindow<story::MenuTutorialWindow>("Content/Close"),
                               [] { return Showing<ui::DailyRewardsWindow>() != nullptr; }))
            << "the tutorial's button opens the daily reward window";
        EXPECT_EQ(Showing<story::MenuTutorialWindow>(), nullptr) << "the tutorial is done";
        auto* days = Showing<ui::DailyRewardsWindow>();
        // Summed while the window still shows the day, because the claim closes it and moves the
        // day on. Clicks that come before the claim is ready do no harm, since ClickUntil repeats
        // them until the window is gone.
        const int coins = CoinsIn(days->CurrentDay()->Rewards());
        ASSERT_TRUE(ClickUntil(InWindow<ui::DailyRewardsWindow>("Window/Claim"),
                               [] { return Showing<ui::DailyRewardsWindow>() == nullptr; }))
            << "the claim takes the day's reward";
        EXPECT_EQ(daily.GetDay(), core::EDay::Day2);
        EXPECT_EQ(Coins(), before + coins);
    }

    // The level chest: its button, its window, opened and claimed.
    {
        const int before = Coins();
        ASSERT_TRUE(ClickUntil([] { return OnHomeScreen("LevelChestButton"); },
                               [] { return Showing<ui::ChestWindow>() != nullptr; }))
            << "the level chest button opens the chest window";
        const int coins = OpenAndClaimChest("chest");
        if (HasFatalFailure()) return;
        EXPECT_EQ(Coins(), before + coins);
        EXPECT_FALSE(road.Profile().GetLevelOpenChestList().empty()) << "the opened chest is kept";
        // Two frames pass before the button is asked, to let it take in the opened chest.
        road.Step(2);
        auto* button = Object::FindObjectOfType<ui::HSChestLevelButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->IsChestAvailable()) << "the next chest waits for later levels";
    }

    // The store: the coin counter, the smallest coin item's buy, the result.
    {
        ASSERT_TRUE(ClickUntil([]() -> SceneObject* {
            auto* coins = Object::FindObjectOfType<ui::HSCoinsButton>();
            return coins != nullptr ? &coins->gameObject() : nullptr;
        },
                               [] { return Showing<ui::PremiumMarketWindow>() != nullptr; }))
            << "the coin counter opens the store";
        auto* store = Showing<ui::PremiumMarketWindow>();
        // The items are read once the store is initialised, since the loop below runs through the
        // list a single time; waiting for the fade spares a first click that would not be taken.
        ASSERT_TRUE(Until([&] { return store->IsInitialized() && !store->IsFadingIn(); }));
        ui::PremiumMarketItem* small = nullptr;
        for (ui::PremiumMarketItem* item : store->Items()) {
            if (item->Product()->Id == "coins_small") small = item;
        }
        ASSERT_NE(small, nullptr);
        Picture("store");
        const int before = Coins();
        ASSERT_TRUE(ClickUntil([&] { return small->gameObject().Find("Buy"); },
                               [] { return Showing<ui::PurchaseResultWindow>() != nullptr; }))
            << "the buy button buys from the local store";
        auto* result = Showing<ui::PurchaseResultWindow>();
        EXPECT_EQ(result->CurrentState(), ui::PurchaseResultWindow::WindowState::Success);
        EXPECT_EQ(Coins(), before + 500) << "the pack's coins";
        ASSERT_TRUE(ClickUntil(InWindow<ui::PurchaseResultWindow>("Window/Ok"),
                               [] { return Showing<ui::PurchaseResultWindow>() == nullptr; }));
        // No click is made for this: closing the result is expected to take the store away too,
        // and the next block relies on the home screen being free.
        ASSERT_TRUE(Until([] { return Showing<ui::PremiumMarketWindow>() == nullptr; })) << "the purchase closes the store";
    }

    // The ad chest: its button plays the network's rewarded ad, whose panel
    // closes by itself, and the chest it pays for opens.
    {
        auto& sdk = road.Project().Resolve<platform::ads::LocalAdMediationSdk>();
        ASSERT_TRUE(Until([] {
            auto* button = Object::FindObjectOfType<ui::HSChestAdButton>();
            return button != nullptr && button->gameObject().activeInHierarchy();
        })) << "the ad chest button is offered once the ad is loaded";
        const int watched = road.Profile().GetRewardedAdWatchesCount();
        const int before = Coins();
        // Either sign counts as an answer. The ad is set to half a second, and if it were already
        // over, waiting for IsShowing alone would go on clicking behind the chest window.
        ASSERT_TRUE(ClickUntil([] { return OnHomeScreen("AdChestButton"); },
                               [&] { return sdk.IsShowing() || Showing<ui::ChestWindow>() != nullptr; }))
            << "the ad chest button plays the ad";
        ASSERT_TRUE(Until([&] { return !sdk.IsShowing() && Showing<ui::ChestWindow>() != nullptr; }))
            << "the played ad ends by itself and the chest window opens";
        // Exactly one more watch, which also shows that the repeated clicks did not play a second
        // ad.
        EXPECT_EQ(road.Profile().GetRewardedAdWatchesCount(), watched + 1);
        const int coins = OpenAndClaimChest(nullptr);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Coins(), before + coins);
        EXPECT_GT(road.Profile().GetLastTimeAdChestOpened(), 0.0) << "the opening starts the chest's countdown";
    }

    // The inbox: the menu's mail button opens the server's mail, its continue pays.
    {
        auto& mails = road.Project().Resolve<online::MailManager>();
        // The count must be exactly 1, the mail posted in SetUp, so a server that sent it twice or
        // not at all is caught before the button is clicked.
        ASSERT_TRUE(Until([&] { return mails.GetUnreadCount() == 1; })) << "the menu fetched the server's mail";
        const int before = Coins();
        ASSERT_TRUE(ClickUntil([]() -> SceneObject* {
            auto* mail = Object::FindObjectOfType<ui::HSInboxButton>();
            return mail != nullptr ? &mail->gameObject() : nullptr;
        },
                               [] { return Showing<ui::InboxMessageWindow>() != nullptr; }))
            << "the mail button opens the mail";
        road.Step(60);
        Picture("inbox");
        ASSERT_TRUE(ClickUntil(InWindow<ui::InboxMessageWindow>("Window/Continue"),
                               [] { return Showing<ui::InboxMessageWindow>() == nullptr; }))
            << "the mail's continue collects its gift";
        EXPECT_EQ(Coins(), before + 40);
        EXPECT_EQ(mails.GetUnreadCount(), 0);
    }

    // The clan: another player's open clan, found on the clan window's list,
    // joined from its info window, and help asked in its chat.
    {
        // A second player on the same server, driven by direct calls and not through the game. The
        // clan is founded with the country reported for the game's own player, and this player
        // later confirms from outside that the request arrived.
        test_support::BackendPlayer owner(server);
        owner.SignInAnonymous();
        const std::string country =
            road.Project().Resolve<online::BackendManager>().AuthDescription.locationInfo.country;
        const std::string group = game_test::FoundOpenClan(owner, "Rovers", country);
        auto& clans = road.Project().Resolve<online::ClansManager>();
        // The pointer is taken before the window is opened and used through the whole block, so
        // its showing state is asked directly instead of looking the window up by Showing.
        auto* clanWindow = Object::FindObjectOfType<ui::MainMenuWindow>(true);
        ASSERT_NE(clanWindow, nullptr);
        ASSERT_TRUE(ClickUntil([] { return OnCanvas("Counters/MainMenu"); }, [&] { return clanWindow->IsShowing(); }))
            << "the home screen's clan button opens the clan window";
        road.Step(60);
        ASSERT_TRUE(ClickUntil([&]() -> SceneObject* {
            ui::WindowTab* tab = clanWindow->MainTabs()->Tab(1);
            return tab != nullptr ? &tab->gameObject() : nullptr;
        },
                               [&] { return clanWindow->MainTabs()->CurrentTabIndex() == 1; }))
            << "the members tab lists the clans";
        auto* join = clanWindow->gameObject().Find("Window/Pages/Members/Join")->GetComponent<ui::MainMenuJoinView>();
        ui::MainMenuListItem* row = nullptr;
        // A row is accepted when spawning has ended with exactly one entry. An empty list, or one
        // still being filled, resets the pointer to null and the wait goes on, so no row from an
        // unfinished list is kept.
        ASSERT_TRUE(Until([&] {
            row = !join->IsSpawning() && join->ListItems().size() == 1 ? join->ListItems().front() : nullptr;
            return row != nullptr;
        })) << "the list holds the mate's clan";
        road.Step(30);
        ASSERT_TRUE(ClickUntil([&]() -> SceneObject* {
            // The row's state is asked for at each click, because its button belongs to the state
            // and either may still be null.
            ui::MainMenuListItemState* state = row->CurrentState();
            return state != nullptr && state->Button() != nullptr ? &state->Button()->gameObject() : nullptr;
        },
                               [] { return Showing<ui::ClanInfoWindow>() != nullptr; }))
            << "the clan's row opens its info window";
        road.Step(60);
        auto* info = Showing<ui::ClanInfoWindow>();
        ASSERT_EQ(info->CurrentState(), ui::ClanInfoWindow::WindowState::OtherTeam);
        SceneObject* joinButton = nullptr;
        // The window keeps a button for each state, so the one of OtherTeam, the state checked
        // above, is picked and not the first found.
        for (const auto& settings : info->StateSettings()) {
            if (settings.State == ui::ClanInfoWindow::WindowState::OtherTeam) joinButton = &settings.Button->gameObject();
        }
        ASSERT_NE(joinButton, nullptr);
        // Two answers end the clicking: the join went through, or the name window came up in front
        // of it. Without the second, the clicks would go on at a covered button.
        ASSERT_TRUE(ClickUntil([&] { return joinButton; }, [&] {
            return clans.IsTeam() || Showing<ui::SetNameWindow>() != nullptr;
        })) << "the join button joins";
        // A player without a chosen name is asked for one first; closing still joins.
        if (Showing<ui::SetNameWindow>() != nullptr) {
            road.Step(40);
            ASSERT_TRUE(ClickUntil(InWindow<ui::SetNameWindow>("Window/Close"), [&] { return clans.IsTeam(); }))
                << "the join goes ahead past the name window";
        }
        ASSERT_EQ(clans.GetTeam()->id, group);
        ASSERT_TRUE(Until([&] { return Showing<ui::ClanInfoWindow>() == nullptr && clanWindow->IsShowing(); }))
            << "the info window closes back onto the clan window";
        ASSERT_TRUE(ClickUntil([&]() -> SceneObject* {
            ui::WindowTab* tab = clanWindow->MainTabs()->Tab(0);
            return tab != nullptr ? &tab->gameObject() : nullptr;
        },
                               [&] {
                                   // The tab index can change before the page appears, so the chat
                                   // object must be active as well before its view is used.
                                   SceneObject* chat = clanWindow->gameObject().Find("Window/Pages/Clan/Chat");
                                   return clanWindow->MainTabs()->CurrentTabIndex() == 0 && chat != nullptr &&
                                          chat->activeInHierarchy();
                               }))
            << "the clan tab shows the chat";
        auto* chat = clanWindow->gameObject().Find("Window/Pages/Clan/Chat")->GetComponent<ui::MainMenuChatView>();
        ASSERT_TRUE(Until([&] { return !chat->IsSpawning(); }));
        road.Step(60);
        const std::string me = road.Project().Resolve<online::BackendManager>().AuthDescription.userDescription.id;
        // Scans the entries for a help request by this player. The cast gives null for other kinds
        // of message, and an entry whose help message is not set yet is passed over.
        const auto asked = [&] {
            for (ui::MessageItem* entry : chat->Entries()) {
                auto* help = dynamic_cast<ui::NeedHelpMessageItem*>(entry);
                if (help != nullptr && help->HelpMessage() != nullptr && help->HelpMessage()->User().id == me) return true;
            }
            return false;
        };
        // One click, one request.
        SceneObject* help = clanWindow->gameObject().Find("Window/Pages/Clan/Chat/Buttons/RequestHelp");
        ASSERT_NE(help, nullptr);
        // A plain click is used, not ClickUntil, whose repeats could post a second request while
        // the first is on its way. The wait for the answer is kept apart for the same reason.
        window.ClickOn(*help);
        ASSERT_TRUE(Until(asked, 60 * 10)) << "the chat's help button posts a request for help";
        Picture("clan");
        // Asks the server as the clan mate, which shows that the request left the game and is not
        // just drawn locally. The id is searched for in the whole answer as text.
        EXPECT_NE(owner.Call("chat/get_recent", {{"channelId", "gr:" + group}, {"maxReturn", 50}}).dump().find(me),
                  std::string::npos)
            << "the mate reads the request";
        ASSERT_TRUE(ClickUntil([&] { return clanWindow->gameObject().Find("Window/Close"); },
                               [&] { return !clanWindow->IsShowing(); }))
            << "the clan window's close goes home";
    }

    // The language: the settings button, the game page's language button,
    // Russian; the menu's texts switch.
    {
        auto& texts = road.Project().Resolve<app::LocalizationSystem>();
        ASSERT_EQ(texts.CurrentLocalization(), core::ELanguage::EN);
        road.Step(30);
        ASSERT_TRUE(Shown(Shipped("en", "menu.button.home")));
        ASSERT_TRUE(ClickUntil([] { return OnCanvas("Counters/Settings"); },
                               [] { return Showing<ui::SettingsWindow>() != nullptr; }))
            << "the settings button opens the settings";
        // The target depends on what is showing: the language button if the game page is open,
        // otherwise the tab that opens it. One loop thus does both steps, with the tab clicked in
        // one round and the button in the next.
        ASSERT_TRUE(ClickUntil([]() -> SceneObject* {
            auto* settings = Showing<ui::SettingsWindow>();
            if (settings == nullptr) return nullptr;
            SceneObject* language = settings->gameObject().Find("Window/Pages/Game/Language");
            return language != nullptr && language->activeInHierarchy() ? language
                                                                        : settings->gameObject().Find("Window/Tabs/Game");
        },
                               [] { return Showing<ui::LanguageChangeWindow>() != nullptr; }))
            << "the game page's language button opens the language window";
        ASSERT_TRUE(ClickUntil(InWindow<ui::LanguageChangeWindow>("Window/Languages/RU"),
                               [&] { return texts.CurrentLocalization() == core::ELanguage::RU; }))
            << "a click on Russian switches the texts";
        road.Step(60);
        EXPECT_TRUE(Shown(Shipped("ru", "menu.button.home"))) << "the home tab's title reads in Russian";
        // Finding the Russian title is not enough, since a second text could still show the
        // English one; both checks together prove the switch.
        EXPECT_FALSE(Shown(Shipped("en", "menu.button.home")));
        Picture("language");
        // Back to the home screen: whatever of the two windows still shows closes.
        ASSERT_TRUE(ClickUntil(InWindow<ui::LanguageChangeWindow>("Window/Close"),
                               [] { return Showing<ui::LanguageChangeWindow>() == nullptr; }));
        ASSERT_TRUE(ClickUntil(InWindow<ui::SettingsWindow>("Window/Close"),
                               [] { return Showing<ui::SettingsWindow>() == nullptr; }));
    }

    // Quit as a person does on the desktop: the home screen's exit button,
    // yes in its question; the game stops with its final save.
    const int coinsAtQuit = Coins();
    const std::string clanAtQuit = road.Project().Resolve<online::ClansManager>().GetTeam()->id;
    ASSERT_TRUE(ClickUntil([] { return OnCanvas("Counters/Exit"); },
                           [] { return Showing<ui::GenericDialogWindow>() != nullptr; }))
        << "the exit button asks whether to quit";
    ASSERT_TRUE(ClickUntil(InWindow<ui::GenericDialogWindow>("Window/Slot1"), [&] { return road.Closed(); }))
        << "yes quits";
    // Comparing with an optional holding true rejects both other outcomes: an empty value, with no
    // final save recorded, and a value of false.
    EXPECT_EQ(road.FinalSaved(), std::optional<bool>(true)) << "the final save on the way out";

    // A second start on the same data folder: the home screen again, with
    // the levels passed, the wallet, the clan and the language kept.
    window.Close();
    road.Kill();
    online::BrainCloudInitializer::Reset();
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(Until([&] { return State() == GameState::Menu; })) << "the second start goes home";
    ASSERT_TRUE(Until([&] { return road.Project().Resolve<online::BackendManager>().IsAuthenticated; }));
    EXPECT_EQ(HomeNumber(), "3") << "the levels passed are kept";
    EXPECT_EQ(Coins(), coinsAtQuit) << "the wallet is kept";
    // Resolved from the new project; the reference used in the clan block belonged to the one that
    // was killed. Membership comes from the server, so it is waited for before GetTeam is used.
    auto& clans = road.Project().Resolve<online::ClansManager>();
    ASSERT_TRUE(Until([&] { return clans.IsTeam(); })) << "the player is still in the clan";
    EXPECT_EQ(clans.GetTeam()->id, clanAtQuit);
    EXPECT_EQ(road.Project().Resolve<app::LocalizationSystem>().CurrentLocalization(), core::ELanguage::RU)
        << "the language picked is kept";
    road.Step(30);
    EXPECT_TRUE(Shown(Shipped("ru", "menu.button.home"))) << "the home tab's title still reads in Russian";
    Picture("second-start");
}

}  // namespace
