// The menu's bottom panel from a small template, through frames: the tab
// buttons' active and inactive moves through the tabs manager, the clans
// button's page and badge rules with the chat's help requests, the corner
// buttons, the badges, the time label and the background by event.
#include "app/input/InputSignals.h"
#include "app/scenes/LoadingLevelSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"
#include "meta/events/EventManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "online/packs/IBundleProvider.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/FakeEventManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/tabs/MenuBackground.h"
#include "ui/menu/tabs/MenuBadges.h"
#include "ui/menu/clans/chat/TextMessageItem.h"
#include "ui/menu/tabs/UIMenuButtons.h"
#include "ui/menu/tabs/UITabButtons.h"
#include "ui/menu/tabs/UITimePanel.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "app/access/GameAccessManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/community/IClansManager.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/windows/rewards/IEnergyAds.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {
namespace {

using platform::engine::Vector3;

// These tests build the menu's bottom panel from a JSON template in a small dependency container
// and check what clicks, signals and frames do to it. The fixture binds fakes at project level,
// adds the window manager, the tabs manager and two bare pages at scene level, then creates the
// panel from the template. A click goes through the tabs manager or the menu window manager, and
// signals fired on the project bus drive the badges and the background. Frames pass only when a
// test steps them, so a tab move can be caught half way. Tests that change how the panel is built
// must do so before Build.
class Support final : public online::IHelpshiftSystem {
public:
    void ShowFAQs() override {}
    int GetNotificationCount() const override { return replies; }
    platform::promise::Promise<bool> CreateIssue(const std::string&, const std::string&) override {
        return platform::promise::Promise<bool>::Resolved(true);
    }
    int replies = 0;
};

// Serves the story event's atlas when asked, on the test's call.
class Atlases final : public online::IBundleProvider {
public:
    bool IsReady() const override { return true; }
    // Asset requests, unlike atlas requests, are answered at once and with nothing.
    void GetAssetFromBundleAsync(const std::string&, AssetCallback callback) override { callback(std::nullopt); }
    void GetAtlasFromBundleAsync(const std::string& path, AtlasCallback callback) override {
        asked.push_back(path);
        pending = std::move(callback);
    }
    void Deliver(std::shared_ptr<const platform::engine::SpriteAtlas> atlas) {
        // The callback is moved to a local before it runs, so a new request made from inside it
        // can store its own callback without replacing the one being executed. With no request
        // waiting, the call does nothing.
        auto callback = std::move(pending);
        if (callback) callback(std::move(atlas));
    }
    std::vector<std::string> asked;
    AtlasCallback pending;
};

// Builds the JSON of one tab button. The highlight, caption and badge start inactive, so a test
// that sees one of them shown knows that the code, or the test itself, turned it on. The text in
// more is pasted inside the tab component's own object after its last field, so it must begin with
// a comma, as the clans tab's _helpCount does.
std::string Tab(const char* name, const char* type, const std::string& more = "") {
    // References in the template are written as paths from the root object, so the name given here
    // must match the child that Panel places under "Panel".
    const std::string path = std::string("Panel/") + name;
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Button"},
        {"type": "UIButton2022"}, {"type": ")" + type + R"(", "_highlighter": ")" + path + R"(/Highlight",
        "_tabButton": ")" + path + R"(/Moving", "_text": ")" + path + R"(/Caption")" + more + R"(}],
      "children": [{"name": "Highlight", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Moving", "components": [{"type": "RectTransform", "anchoredPosition": [0, 10]}]},
        {"name": "Caption", "active": false, "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Badge", "active": false, "children": [{"name": "Count", "components": [{"type": "Text"}]}]}]})";
}

// The order in _buttons and the child names must agree with the tabs built below, since the
// controller finds its buttons by these paths. The Daily badge's count and the background's image
// are wired in the same way, the latter to the image on its own object.
std::string Panel() {
    return std::string(R"({"objects": [{"name": "Panel", "components": [{"type": "RectTransform"},
        {"type": "DownPanelTabController", "_buttons": ["Panel/Cup", "Panel/Energy", "Panel/Clans"]}], "children": [)") +
           Tab("Cup", "UICupButton") + ", " + Tab("Energy", "UIEnergyStorageButton") + ", " +
           Tab("Clans", "UIClansButton", R"(, "_helpCount": "Panel/Clans/Badge/Count")") + R"(,
        {"name": "Dev", "components": [{"type": "Button"}, {"type": "UIButton2022"}, {"type": "UIDevMenuButton"}]},
        {"name": "Settings", "components": [{"type": "Button"}, {"type": "UIButton2022"}, {"type": "UISettingsButton"}]},
        {"name": "Time", "components": [{"type": "UITimePanel"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
        {"name": "Daily", "components": [{"type": "UINotificationDaily", "_count": "Panel/Daily/Count"}],
         "children": [{"name": "Count", "components": [{"type": "Text"}]}]},
        {"name": "Market", "components": [{"type": "UINotificationMarket"}]},
        {"name": "Help", "components": [{"type": "Image"}, {"type": "UIHelpshiftNotification"}]},
        {"name": "Background", "components": [{"type": "Image", "sprite": "menu_default"},
           {"type": "MenuBackground", "_image": "Panel/Background"}]}]}]})";
}

class MenuTabsTest : public WindowFixture {
protected:
    // The component types are registered and the template is written before any Build, because the
    // panel is loaded from that file when the scene container creates it. The log system is made
    // here too, so Build can bind it as a ready instance.
    MenuTabsTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        WriteContent("prefabs/Panel.json", Panel());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
    }

    // Puts the whole menu together and leaves panel pointing at the created controller. Before
    // this call panel is null, so Part and Get must not be used. It is not run from the
    // constructor because a test may first need to set a fake or switch the kind of build.
    void Build() {
        // The fakes are bound as instances owned by the fixture, so a test can change them after
        // the build and the menu reads the new state.
        BuildProject([this](DiContainer& c) {
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<devtools::DevModeChangedSignal>();
            c.DeclareSignal<ui::TabWindowOpenedSignal>();
            c.DeclareSignal<online::HelpshiftNotificationUpdatedSignal>();
            c.DeclareSignal<meta::EventUpdatedSignal>();
            c.DeclareSignal<app::LoadingLevelPrepareSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<devtools::DevModeManager>().FromInstance(devMode);
            c.Bind<online::IHelpshiftSystem>().FromInstance(support);
            c.Bind<meta::IEventManager>().FromInstance(events);
            c.Bind<online::IBundleProvider>().FromInstance(atlases);
        });
        // The scene container is a child of the project one, which lets the scene's objects
        // resolve the fakes bound above.
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        // The pages of the cup and the life storage, without their content.
        BindWindow<ui::LeaderboardWindow>(*scene, "Leaders");
        BindWindow<ui::EnergyStorageWindow>(*scene, "Energy");
        // NonLazy makes the container create the panel during the scene's build, not at the first
        // Resolve further down.
        scene->Bind<ui::DownPanelTabController>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("Panel"))
            .AsSingle()
            .NonLazy();
        scene->Build();
        // The windows the buttons open, as doubles (a player's build has no developer menu).
        test_support::RegisterRecordingWindows(Menu(), scene->Bus(), {"MainMenuWindow", "SettingsWindow"});
        if (devtools::IsDeveloperBuild()) test_support::RecordingWindowIn(Menu(), scene->Bus(), "DevMenuWindow");
        // Two frames let the new objects start and update before a test reads positions, labels or
        // active flags.
        Step(2);
        panel = &scene->Resolve<ui::DownPanelTabController>();
    }

    // Paths are relative to the panel object, so "Cup/Moving" here is "Panel/Cup/Moving" in the
    // template. The result is dereferenced unchecked, so the path must exist.
    platform::engine::SceneObject& Part(const std::string& path) { return *panel->gameObject().Find(path); }
    template <class T>
    T& Get(const std::string& path) {
        return *Part(path).GetComponent<T>();
    }
    ui::TabsManager& Tabs() { return scene->Resolve<ui::TabsManager>(); }
    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    KeyLocalization localization;
    devtools::DevModeManager devMode;
    Support support;
    test_support::FakeEventManager events;
    Atlases atlases;
    ui::DownPanelTabController* panel = nullptr;
};

TEST_F(MenuTabsTest, ATabSwitchLiftsTheShownTabAndLowersTheOther) {
    Build();
    ASSERT_EQ(panel->Buttons().size(), 3u);
    auto& cup = Get<ui::UICupButton>("Cup");
    auto& energy = Get<ui::UIEnergyStorageButton>("Energy");
    ASSERT_TRUE(cup.HasWindow());
    ASSERT_TRUE(energy.HasWindow());

    // The resting positions are read from the built panel instead of being typed in, so the checks
    // hold whatever local position the anchored offset of 10 gives.
    const Vector3 cupStart = Part("Cup/Moving").transform().localPosition();
    const Vector3 energyStart = Part("Energy/Moving").transform().localPosition();
    // An active tab rises by 40 units from its resting place and comes back to exactly that place
    // when another tab takes over.
    const Vector3 lift{0.0f, 40.0f, 0.0f};
    cup.Click();
    EXPECT_TRUE(cup.GetWindow().IsShowing()) << "the leaderboard page";
    // The highlight and the caption are switched on by the click itself, before any frame runs;
    // only the move needs time.
    EXPECT_TRUE(Part("Cup/Highlight").activeSelf());
    EXPECT_TRUE(Part("Cup/Caption").activeSelf());
    EXPECT_EQ(Get<platform::ui::Text>("Cup/Caption").text(), "menu.button.cup");
    EXPECT_FALSE(Part("Energy/Highlight").activeSelf());
    Step(6);  // 0.1 s: half way
    // The half-way check asks only for a height strictly between start and start plus 40, so it
    // does not depend on the easing curve.
    EXPECT_GT(Part("Cup/Moving").transform().localPosition().y, cupStart.y);
    EXPECT_LT(Part("Cup/Moving").transform().localPosition().y, cupStart.y + 40.0f);
    // Together with the six frames above this makes 18, or 0.3 s at 60 frames a second, by which
    // time the move must have ended exactly on its target.
    Step(12);
    EXPECT_EQ(Part("Cup/Moving").transform().localPosition(), cupStart + lift);
    EXPECT_FLOAT_EQ(Part("Cup/Highlight").transform().localScale().y, 1.0f);
    // The tab that was not clicked is brought to the inactive look as well: its highlight ends at
    // 0.7 of full height.
    EXPECT_FLOAT_EQ(Part("Energy/Highlight").transform().localScale().y, 0.7f);

    energy.Click();
    EXPECT_TRUE(energy.GetWindow().IsShowing());
    EXPECT_FALSE(cup.GetWindow().IsShowing()) << "one page at a time";
    EXPECT_EQ(Get<platform::ui::Text>("Energy/Caption").text(), "menu.button.energy");
    // On the way down the order is uneven: the highlight goes off at once, while the caption stays
    // until the lowering has finished.
    EXPECT_FALSE(Part("Cup/Highlight").activeSelf());
    EXPECT_TRUE(Part("Cup/Caption").activeSelf()) << "the caption goes when the tab is down";
    Step(18);
    EXPECT_EQ(Part("Cup/Moving").transform().localPosition(), cupStart);
    EXPECT_FALSE(Part("Cup/Caption").activeSelf());
    EXPECT_EQ(Part("Energy/Moving").transform().localPosition(), energyStart + lift);

    // Back and forth before the move ends: the caption stays with the active tab.
    cup.Click();
    Step(3);
    energy.Click();
    Step(3);
    cup.Click();
    Step(30);
    EXPECT_TRUE(Part("Cup/Caption").activeSelf());
    EXPECT_FALSE(Part("Energy/Caption").activeSelf());
    energy.Click();
    // Clicking the active tab must not toggle it: the page is still showing 30 frames later.
    energy.Click();  // its page shows already: nothing
    Step(30);
    EXPECT_TRUE(energy.GetWindow().IsShowing());
}

TEST_F(MenuTabsTest, ClansTabHasNoPageAndOpensTheClanWindow) {
    Build();
    auto& clans = Get<ui::UIClansButton>("Clans");
    EXPECT_FALSE(clans.HasWindow());
    // Asking for the page of a tab without one throws, so callers test HasWindow first. The
    // message is compared in full, which makes its wording part of the check.
    try {
        clans.GetWindow();
        FAIL() << "no page registered";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "This tab Clans no register in TabsManager");
    }
    // The badge starts inactive in the template, so it is shown by hand; otherwise the later check
    // would pass without the click doing anything.
    Part("Clans/Badge").SetActive(true);
    clans.Click();
    const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(Menu(), "MainMenuWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_FALSE(Part("Clans/Badge").activeSelf()) << "a click hides the help badge";
    // A page switch still tells the other tabs (the clans tab is not among them).
    Get<ui::UICupButton>("Cup").Click();
    EXPECT_TRUE(Part("Cup/Highlight").activeSelf());
}

// Checks the badge decision as a pure function, so no panel is built. With 14 as the first clan
// level, a player outside a clan is invited on levels 14 to 18, the badge is hidden from 19, and
// at 13 it is left as it was. On the clans page, or for a player already in a clan, it is also
// left alone.
TEST_F(MenuTabsTest, HelpBadgeFollowsThePagesByLevelAndClan) {
    using Badge = ui::UIClansButton::PageBadge;
    using ui::ETabType;
    struct Case {
        ETabType page;
        int level;
        bool inClan;
        Badge badge;
    };
    // The rows sit on both sides of each limit: 18 is 4 above 14 and still invites, 19 is 5 above
    // and hides, and 13 is one below and keeps.
    for (const Case& c : std::vector<Case>{{ETabType::Home, 16, false, Badge::Invite},
                                           {ETabType::Leaderboard, 14, false, Badge::Invite},
                                           {ETabType::Home, 18, false, Badge::Invite},
                                           {ETabType::Home, 19, false, Badge::Hide},
                                           {ETabType::Home, 13, false, Badge::Keep},
                                           {ETabType::Clans, 16, false, Badge::Keep},
                                           {ETabType::Home, 16, true, Badge::Keep}}) {
        EXPECT_EQ(ui::UIClansButton::BadgeForPage(c.page, c.level, 14, c.inClan), c.badge)
            << static_cast<int>(c.page) << " level " << c.level << " in clan " << c.inClan;
    }
}

// A request counts when somebody else sent it, the player has not helped with it yet, its help
// count is below the limit and it is no older than the allowed age. The entries below each break
// one of these rules, apart from those meant to count.
TEST_F(MenuTabsTest, OpenHelpRequestsOfOthersCountWithinAgeAndHelpLimits) {
    Build();
    // A fixed moment is passed in as the current time, so ages are exact and the result does not
    // depend on the real clock.
    const auto now = std::chrono::system_clock::time_point{std::chrono::hours(24 * 400)};
    const auto day = std::chrono::hours(24);
    online::ChatUpdatedSignal chat;
    // A fresh signal carries no message list at all, so one is created before entries are added.
    // The second count further down uses a signal without it and must give 0.
    chat.Messages.emplace();
    auto add = [&](online::EChatMessageType type, std::string sender, int helpCount, std::vector<std::string> helpers,
                   std::chrono::system_clock::duration age) {
        online::ChatMessageUtilM message;
        message.type = type;
        // The message stores its time in milliseconds, so the finer clock value is cast before it
        // is assigned.
        message.created_at = std::chrono::time_point_cast<std::chrono::milliseconds>(now - age);
        online::ChatMessageUtilU user;
        user.id = std::move(sender);
        auto& object = platform::engine::SceneObject::Create("item");
        // The counting reads any entry's message; a plain entry class does.
        auto& item = object.AddComponent<ui::TextMessageItem>();
        item.SetMessage(std::make_shared<online::ChatMessageHelp>(message, user, helpCount, 0, std::move(helpers)));
        // The list holds the address of the item component, not a message. The count therefore
        // reads each message through its item, and the items must outlive the signal's use.
        chat.Messages->emplace_back(&item);
    };
    // The first value limits the helps a request may have, the second its age in days. A request
    // with 5 helps is full, one of exactly 30 days still counts and one of 31 does not.
    const ui::UIClansButton::HelpRules rules{5, 30};
    for (int i = 0; i < 9; ++i) add(online::EChatMessageType::RequestHelp, "mate", 1, {"other"}, day);
    add(online::EChatMessageType::RequestHelp, "mate", 1, {"me"}, day);   // helped already
    add(online::EChatMessageType::RequestHelp, "mate", 5, {}, day);       // reached the limit
    add(online::EChatMessageType::RequestHelp, "me", 0, {}, day);         // my own
    add(online::EChatMessageType::RequestHelp, "mate", 0, {}, 31 * day);  // too old
    add(online::EChatMessageType::RequestHelp, "mate", 0, {}, 30 * day);  // just within
    add(online::EChatMessageType::Text, "mate", 0, {}, day);              // not a request
    // Nine plain requests and the one aged exactly 30 days make 10; the other five entries drop
    // out.
    EXPECT_EQ(ui::UIClansButton::CountOpenHelpRequests(chat, now, rules, "me"), 10);
    EXPECT_EQ(ui::UIClansButton::CountOpenHelpRequests(online::ChatUpdatedSignal{}, now, rules, "me"), 0);

    // Outside a clan (no clan service here) the badge is hidden whatever the chat says.
    Part("Clans/Badge").SetActive(true);
    // The same chat with its ten countable requests is used, so the badge is not hidden merely for
    // want of requests.
    Get<ui::UIClansButton>("Clans").OnChatUpdated(chat);
    EXPECT_FALSE(Part("Clans/Badge").activeSelf());
}

TEST_F(MenuTabsTest, TheDevButtonOfAPlayersBuildOpensNothingAndLogsNoError) {
    // Declared before Build because Build asks for the kind of build when it decides whether to
    // register the developer menu's double. The object restores the setting when the test ends.
    devtools::ScopedPlayerBuild playerBuild;
    Build();
    // Developer mode is switched on, so the kind of build is the only reason left for the click to
    // open nothing.
    project->Bus().Fire(devtools::DevModeChangedSignal{true});
    auto log = std::make_shared<test_support::LogRecorder>();
    // Recording begins after the build, so only messages from the click are examined. Entries of
    // other types are allowed; an error fails the test.
    platform::log::ScopedLogHandler scope(log);
    Get<ui::UIDevMenuButton>("Dev").Click();
    EXPECT_FALSE(Menu().IsShowingAny());
    for (const auto& entry : log->entries) EXPECT_NE(entry.type, platform::log::LogType::Error) << entry.message;
}

TEST_F(MenuTabsTest, CornerButtonsAndBadges) {
    support.replies = 0;
    Build();
    EXPECT_FALSE(Part("Dev").activeSelf()) << "developer mode is off";
    project->Bus().Fire(devtools::DevModeChangedSignal{true});
    EXPECT_TRUE(Part("Dev").activeSelf());
    Get<ui::UIDevMenuButton>("Dev").Click();
    // This window exists only if Build registered it, so the test expects to run in a developer
    // build.
    const test_support::RecordingWindow* devMenu = test_support::FindRecordingWindowIn(Menu(), "DevMenuWindow");
    ASSERT_NE(devMenu, nullptr);
    EXPECT_TRUE(devMenu->IsShowing());
    project->Bus().Fire(devtools::DevModeChangedSignal{false});
    EXPECT_FALSE(Part("Dev").activeSelf()) << "hidden at once";
    Get<ui::UISettingsButton>("Settings").Click();
    const test_support::RecordingWindow* settings = test_support::FindRecordingWindowIn(Menu(), "SettingsWindow");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsShowing());

    // The support badge is shown and hidden through its image's enabled flag, while the other
    // badges switch their whole object.
    EXPECT_FALSE(Get<platform::ui::Image>("Help").enabled());
    support.replies = 2;
    // Changing the fake's count is not enough by itself; the signal makes the badge read it again.
    project->Bus().Fire(online::HelpshiftNotificationUpdatedSignal{});
    EXPECT_TRUE(Get<platform::ui::Image>("Help").enabled());

    EXPECT_FALSE(Part("Market").activeSelf()) << "the store badge never shows";

    auto& daily = Get<ui::UINotificationDaily>("Daily");
    EXPECT_FALSE(Part("Daily").activeSelf());
    // The probe answers whether there is something to report, and Refresh turns the answer into
    // the active flag and a count of "1" or "0".
    daily.SetProbe([] { return true; });
    daily.Refresh();
    EXPECT_TRUE(Part("Daily").activeSelf());
    EXPECT_EQ(Get<platform::ui::Text>("Daily/Count").text(), "1");
    // The return type is spelled out because a lambda that only throws would otherwise return void
    // and not fit a yes-or-no probe. Refresh has to catch the exception, and the badge was made
    // visible first so that there is a state to keep.
    daily.SetProbe([]() -> bool { throw std::runtime_error("not loaded"); });
    daily.Refresh();
    EXPECT_TRUE(Part("Daily").activeSelf()) << "a failing refresh keeps the badge";
    daily.SetProbe([] { return false; });
    daily.Refresh();
    EXPECT_FALSE(Part("Daily").activeSelf());
    EXPECT_EQ(Get<platform::ui::Text>("Daily/Count").text(), "0");
}

TEST_F(MenuTabsTest, TimeLabelShowsHoursOnlyWhenThereAreAny) {
    // Fractions are cut, not rounded, so 599.9 gives 09:59. Hours appear from 3600 on and without
    // a leading zero: 39196 is 10 hours, 53 minutes and 16 seconds, while 3725 gives 1:02:05. A
    // negative time is shown as 00:00.
    for (auto [seconds, text] : std::vector<std::pair<double, std::string>>{
             {0, "00:00"}, {65, "01:05"}, {599.9, "09:59"}, {600, "10:00"}, {3599, "59:59"}, {3600, "1:00:00"},
             {3725, "1:02:05"}, {39196, "10:53:16"}, {-5, "00:00"}}) {
        EXPECT_EQ(ui::UITimePanel::TimeText(seconds), text) << seconds;
    }
    Build();
    const std::string first = Get<platform::ui::Text>("Time/Label").text();
    EXPECT_NE(first, "10:53:16") << "frames show the time since start";
    // No frame runs between reading the label and this comparison, so both stand for the same
    // moment of the engine's clock.
    EXPECT_EQ(first, ui::UITimePanel::TimeText(platform::engine::Time::realtimeSinceStartupAsDouble()));
}

TEST_F(MenuTabsTest, BackgroundFollowsTheActiveStoryEvent) {
    Build();
    auto& background = Get<ui::MenuBackground>("Background");
    auto& image = Get<platform::ui::Image>("Background");
    // Initialize is called by hand before the first check. With no events set, it keeps the
    // template's picture and asks for no atlas.
    background.Initialize();
    EXPECT_EQ(image.sprite(), "menu_default");
    EXPECT_TRUE(atlases.asked.empty());

    // The test keeps its own pointer to the event so it can end it later by changing the state in
    // place.
    auto halloween = std::make_shared<test_support::StubEvent>(meta::EEventType::Halloween, meta::EEventState::Active);
    // An ended event of another type comes first in the list, so the background must look past it
    // to find the active one.
    events.SetCurrentEvents({std::make_shared<test_support::StubEvent>(meta::EEventType::CollectItemOnLevel,
                                                                       meta::EEventState::Ended),
                             halloween});
    project->Bus().Fire(meta::EventUpdatedSignal{});
    // Exactly one atlas is requested, and none for the ended event. This is an ASSERT because the
    // delivery below needs a waiting callback.
    ASSERT_EQ(atlases.asked, std::vector<std::string>{"HalloweenEvent.spriteatlas"});
    EXPECT_EQ(image.sprite(), "menu_default") << "until the atlas arrives";
    // The picture is looked up in the atlas by the key "MenuBackground", and the value stored
    // there becomes the image's sprite.
    atlases.Deliver(std::make_shared<platform::engine::SpriteAtlas>(
        "HalloweenEvent", platform::engine::SpriteAtlas::SpriteMap{{"MenuBackground", "halloween_bg"}}));
    EXPECT_EQ(image.sprite(), "halloween_bg");

    // An atlas without the sprite leaves the picture.
    project->Bus().Fire(meta::EventUpdatedSignal{});
    atlases.Deliver(std::make_shared<platform::engine::SpriteAtlas>("HalloweenEvent",
                                                                    platform::engine::SpriteAtlas::SpriteMap{}));
    EXPECT_EQ(image.sprite(), "halloween_bg");

    halloween->state = meta::EEventState::Ended;
    project->Bus().Fire(meta::EventUpdatedSignal{});
    EXPECT_EQ(image.sprite(), "menu_default") << "the event ended";

    // Comes last because it cannot be undone here: the image is emptied and the default forgotten.
    // The event has already ended, so the next update would have brought "menu_default" back if it
    // were still remembered.
    project->Bus().Fire(app::LoadingLevelPrepareSignal{});
    EXPECT_EQ(image.sprite(), "") << "released before the level loads";
    project->Bus().Fire(meta::EventUpdatedSignal{});
    EXPECT_EQ(image.sprite(), "") << "no default remembered any more";
}

}  // namespace
}  // namespace ui_test
