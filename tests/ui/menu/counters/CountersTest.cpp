// The home screen's counter and navigation buttons from a small menu
// template, through frames: what each shows, what a tap opens, the fly-in
// targets and the lives' states with their countdown.
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/log/Debug.h"
#include "core/runtime/GameVersion.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "online/community/IMailManager.h"
#include "online/community/IProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/menu/HomeScreen.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/counters/HSCoinsButton.h"
#include "ui/menu/counters/HSLifesButton.h"
#include "ui/menu/counters/HSNavigationButtons.h"
#include "ui/menu/counters/HSProfileButton.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/menu/tabs/TabsManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ui_test {
namespace {

// Lives whose numbers a test writes straight into the public fields. The calls that would change
// them do nothing, so what the button shows follows from the test's values alone.
class CountingDownLives final : public meta::IEnergyManager {
public:
    bool IsFull() const override { return current >= 5; }
    bool IsInfinity() const override { return infinite; }
    std::int32_t GetCurrentEnergy() const override { return current; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float) override {}
    // Not clamped: with 4 lives it gives 1, and above the maximum of 5 it would be negative.
    std::int32_t NotEnoughEnergy() const override { return 5 - current; }
    const std::string& EnergyIcon() const override { return icon; }
    // The time does not run down by itself. A test sets it between frames, which keeps the
    // expected countdown texts exact.
    float TimeToRestore() const override { return seconds; }
    int current = 5;
    bool infinite = false;
    float seconds = 0;
    std::string icon;
};

// A player profile a test fills in directly. Changing a field notifies nobody; the test fires
// ProfileChangedSignal itself.
class Profile final : public online::IProfileManager {
public:
    const online::UserDescription& GetUser() override { return user; }
    // Without an avatar this returns false and also clears the caller's sprite.
    bool TryGetAvatar(std::shared_ptr<const platform::engine::Sprite>& sprite) override {
        sprite = avatar;
        return avatar != nullptr;
    }
    online::UserDescription user;
    std::shared_ptr<const platform::engine::Sprite> avatar;
};

// A mailbox without a read state: every message in the list counts as unread, and removing does
// nothing, so the count never falls.
class Inbox final : public online::IMailManager {
public:
    void AddMessageIntoInbox(online::InboxMessage message) override { mails.push_back(std::move(message)); }
    void RemoveWithId(const std::string&) override {}
    int GetUnreadCount() const override { return static_cast<int>(mails.size()); }
    // The "last unread" message is the front of the list, so of mails a, b and c it is a. An empty
    // inbox gives a default message.
    online::InboxMessage GetLastUnreadMessage() const override { return mails.empty() ? online::InboxMessage{} : mails.at(0); }
    std::vector<online::InboxMessage> mails;
};

// Makes the JSON of one home screen button with its badge. `name` is both the object's name and
// part of the paths "Home/<name>/Badge", so the button must be a direct child of Home. `fields`
// and `children` are spliced in behind existing entries and must start with a comma unless they
// are empty.
std::string Button(const char* name, const char* type, const std::string& fields = "",
                   const std::string& children = "") {
    // The badge starts inactive, so a badge seen in a test was switched on by the button.
    return std::string(R"({"name": ")") + name +
           R"(", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Button"},
       {"type": "UIButton2022"}, {"type": ")" + type + R"(", "_canNotificate": true, "_notification": "Home/)" + name +
           R"(/Badge", "_canNotificateCount": true, "_notificationText": "Home/)" + name + R"(/Badge/Count")" +
           fields + R"(}], "children": [{"name": "Badge", "active": false, "children": [{"name": "Count",
         "components": [{"type": "Text"}]}]})" + children + "]}";
}

// One Home screen with all the button types under test. The child names are used by the
// components' path fields and by the tests' lookups, so renaming one means changing both.
std::string Menu() {
    // Starts with a comma because Button appends it after the Badge child.
    const std::string lifeChildren = R"(, {"name": "Value", "components": [{"type": "Text"}]},
        {"name": "Timer", "components": [{"type": "Text"}]}, {"name": "Add", "components": [{"type": "Image"}]},
        {"name": "Full", "components": [{"type": "Text", "text": "Full"}]})";
    return std::string(R"({"objects": [{"name": "Home", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
      {"type": "Canvas"}, {"type": "HomeScreen", "_blurContent": "Home/Blur"}], "children": [
      {"name": "Blur", "components": [{"type": "CanvasGroup"}]}, )") +
           Button("Coins", "HSCoinsButton", R"(, "_coinsValue": "Home/Coins/Value")",
                  R"(, {"name": "Value", "components": [{"type": "Text"}]})") +
           ", " +
           Button("Lifes", "HSLifesButton",
                  R"(, "_lifesValue": "Home/Lifes/Value", "_lifesTimer": "Home/Lifes/Timer",
                     "_lifesAddIcon": "Home/Lifes/Add", "_lifesFull": "Home/Lifes/Full")",
                  lifeChildren) +
           ", " + Button("MainMenu", "HSMainMenuButton") + ", " +
           Button("Profile", "HSProfileButton",
                  R"(, "_userName": "Home/Profile/Name", "_avatarImage": "Home/Profile/Avatar",
                     "_avatarDefaultSprite": "avatar_default")",
                  R"(, {"name": "Name", "components": [{"type": "Text"}]},
                     {"name": "Avatar", "components": [{"type": "Image", "sprite": "scene_avatar"}]})") +
           ", " + Button("Inbox", "HSInboxButton") + ", " + Button("Settings", "HSSettingsButton") + ", " +
           Button("Dev", "HSDevMenuButton") + ", " + Button("Exit", "HSExitButton") + ", " +
           Button("Cloud", "HSCloudSaveButton") + "]}]}";
}

// Hosts the home screen with its managers replaced by fields a test can set. A test first sets the
// fields and the platform, then calls Build, then taps buttons, fires signals or steps frames.
// Windows are recording doubles, so opening one is seen without its real content.
class CountersTest : public WindowFixture {
protected:
    // The template is written as a prefab under the name "Home", which Build later loads. Building
    // is left to the tests so that they can change what the buttons read when they are created.
    CountersTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        WriteContent("prefabs/Home.json", Menu());
        // Has to be filled before Build, which dereferences the optional to bind it.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
    }

    // Two containers are built: the project's, with signals, managers and the common windows, and
    // below it the scene's, with the menu windows, the tabs and the home screen. The scene's
    // container takes the project's as its parent, so the buttons can be given the managers bound
    // there.
    void Build() {
        BuildProject([this](DiContainer& c) {
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<devtools::DevModeChangedSignal>();
            c.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
            c.DeclareSignal<save::EnergyCountChangedSignal>();
            c.DeclareSignal<online::ProfileChangedSignal>();
            c.DeclareSignal<fx::UIDisplayEffectRegisterSignal>();
            c.DeclareSignal<fx::UIDisplayEffectUnregisterSignal>();
            c.Bind<meta::ICoinManager>().FromInstance(coins);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<online::IProfileManager>().FromInstance(profile);
            c.Bind<online::IMailManager>().FromInstance(inbox);
            c.Bind<devtools::DevModeManager>().FromInstance(devMode);
        });
        // Subscribed before the scene exists, because buttons announce themselves as targets while
        // they are set up, and a later subscriber would miss it. `targets` then mirrors who is
        // registered at the moment.
        _tokens.push_back(project->Bus().Subscribe<fx::UIDisplayEffectRegisterSignal>(
            [this](const fx::UIDisplayEffectRegisterSignal& s) { targets[static_cast<int>(s.Type)] = s.Params; }));
        _tokens.push_back(project->Bus().Subscribe<fx::UIDisplayEffectUnregisterSignal>(
            [this](const fx::UIDisplayEffectUnregisterSignal& s) { targets.erase(static_cast<int>(s.Type)); }));
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        // Not lazy, so the screen and its buttons are created with the scene and do not wait for
        // the Resolve at the end.
        scene->BindInterfacesAndSelfTo<ui::HomeScreen>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("Home"))
            .AsSingle()
            .NonLazy();
        scene->Build();
        // The windows the buttons open, as doubles (a player's build has no developer menu).
        test_support::RegisterRecordingWindows(MenuManager(), scene->Bus(),
                                               {"MainMenuWindow", "SettingsWindow", "ProfileWindow", "InboxMessageWindow",
                                                "LifeStorageWindow"});
        // Registered only in a developer build.
        if (devtools::IsDeveloperBuild()) test_support::RecordingWindowIn(MenuManager(), scene->Bus(), "DevMenuWindow");
        // The store and the generic dialog belong to the project's common manager, the windows
        // above to the scene's menu manager. A test that looks in one will not find a window
        // opened in the other.
        test_support::RegisterRecordingWindows(Common(), project->Bus(), {"PremiumMarketWindow", "GenericDialogWindow"});
        // Gives the new screen two frames to start before a test reads it.
        Step(2);
        home = &scene->Resolve<ui::HomeScreen>();
    }

    // Paths are relative to Home, such as "Coins/Value". The result is dereferenced unchecked, so
    // Build must have run and the object must still exist.
    platform::engine::SceneObject& Part(const std::string& path) { return *home->gameObject().Find(path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<platform::ui::Text>()->text(); }
    bool Shown(const std::string& path) { return Part(path).activeSelf(); }
    template <class T>
    T& ButtonOf(const std::string& name) {
        return *Part(name).GetComponent<T>();
    }
    ui::MenuWindowManager& MenuManager() { return scene->Resolve<ui::MenuWindowManager>(); }
    // False both for a window that was never created and for one that is hidden, so it also serves
    // to check that nothing opened.
    bool MenuShows(std::string_view windowClass) {
        const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(MenuManager(), windowClass);
        return window != nullptr && window->IsShowing();
    }

    // Declared before `logSystem`, which is given this handler, so that it is destroyed after it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    FakeCoins coins;
    CountingDownLives lives;
    KeyLocalization localization;
    Profile profile;
    Inbox inbox;
    devtools::DevModeManager devMode;
    // The registered fly-in targets, keyed by the number of their effect type.
    std::map<int, std::shared_ptr<fx::UIDisplayEffectParams>> targets;
    ui::HomeScreen* home = nullptr;

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

TEST_F(CountersTest, CoinsShowInGroupsOfThreeAndFollowTheWallet) {
    // Groups are counted from the right: 1234567 becomes 1 234 567, while 999 needs no gap. The
    // minus sign is not counted as a digit, so -1500 splits after the 1. The last row is the
    // largest signed 32-bit number.
    for (auto [count, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {-1500, "-1 500"},
             {2147483647, "2 147 483 647"}}) {
        EXPECT_EQ(ui::HSCoinsButton::FormatCount(count), text);
    }
    // Set before Build, so the first text comes from the wallet with no signal fired.
    coins.coins = 1000;
    Build();
    EXPECT_EQ(TextOf("Coins/Value"), "1 000");
    // Wallet and signal carry the same number, so the check holds whichever of the two the button
    // reads. No frame passes in between: the text changes during the signal.
    coins.coins = 999;
    project->Bus().Fire(std::make_shared<meta::CoinsUpdatedSignal>(meta::CoinsUpdatedSignal{999}));  // as the wallet fires it
    EXPECT_EQ(TextOf("Coins/Value"), "999");
    ButtonOf<ui::HSCoinsButton>("Coins").Click();
    const test_support::RecordingWindow* store = test_support::FindRecordingWindowIn(Common(), "PremiumMarketWindow");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsShowing()) << "the store on the common manager";
}

// Goes through three states: full, counting down and infinite. Full shows the number and the
// "Full" label, counting down the number, the timer and the add icon, and infinite the timer
// alone.
TEST_F(CountersTest, LivesShowFullCountdownOrOnlyTheInfinitePeriod) {
    Build();
    EXPECT_EQ(TextOf("Lifes/Value"), "5");
    EXPECT_TRUE(Shown("Lifes/Value"));
    EXPECT_TRUE(Shown("Lifes/Full"));
    EXPECT_FALSE(Shown("Lifes/Timer"));
    EXPECT_FALSE(Shown("Lifes/Add"));

    // One life spent: the next frame shows the countdown and the add icon.
    lives.current = 4;
    // 125.6 s is 2 x 60 + 5 with the fraction dropped; rounding would give 06. The seconds are
    // padded to two digits.
    lives.seconds = 125.6f;
    Step(1);
    EXPECT_EQ(TextOf("Lifes/Value"), "4");
    EXPECT_FALSE(Shown("Lifes/Full"));
    EXPECT_TRUE(Shown("Lifes/Timer"));
    EXPECT_TRUE(Shown("Lifes/Add"));
    EXPECT_EQ(TextOf("Lifes/Timer"), "2m 05s");
    // No signal is fired here, so the new text shows that the button reads the time again on a
    // frame.
    lives.seconds = 64.0f;
    Step(1);
    EXPECT_EQ(TextOf("Lifes/Timer"), "1m 04s") << "counting down frame by frame";

    lives.infinite = true;
    // Just under an hour: 59 x 60 + 59. There are still only 4 lives, so infinity takes precedence
    // over the countdown state. The signal alone refreshes the button, with no frame in between.
    lives.seconds = 3599.0f;
    project->Bus().Fire(save::EnergyCountChangedSignal{4, 5});
    EXPECT_FALSE(Shown("Lifes/Value"));
    EXPECT_FALSE(Shown("Lifes/Full"));
    EXPECT_FALSE(Shown("Lifes/Add"));
    EXPECT_TRUE(Shown("Lifes/Timer"));
    EXPECT_EQ(TextOf("Lifes/Timer"), "59m 59s");

    ButtonOf<ui::HSLifesButton>("Lifes").Click();
    EXPECT_TRUE(MenuShows("LifeStorageWindow")) << "the life storage on the menu manager";
}

TEST_F(CountersTest, CountersAndTheMainMenuAreLandingTargetsWhileTheyLive) {
    Build();
    ASSERT_EQ(targets.size(), 3u);
    // The numbers are effect types. Type 3 is the lives button, as it is the one left once the
    // coins and the main menu are destroyed.
    for (int type : {2, 3, 0}) ASSERT_TRUE(targets.count(type)) << type;
    targets[2]->OnComplete();  // a coin lands: the counter shakes
    Step(10);
    // The template gives the button no position, so it rests at zero, and any other value ten
    // frames later means it is moving.
    EXPECT_NE(Part("Coins").transform().localPosition(), platform::engine::Vector3{});
    platform::engine::Object::Destroy(&Part("Coins"));
    platform::engine::Object::Destroy(&Part("MainMenu"));
    // The destroyed buttons must unregister themselves; an entry left behind would point effects
    // at an object that is gone.
    Step(1);
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_TRUE(targets.count(3));
}

// Taps each navigation button and checks that its window opens. Inbox and developer menu also have
// a condition, shown by Available, which is checked before and after it is met.
TEST_F(CountersTest, NavigationButtonsOpenTheirWindowsWhereOffered) {
    Build();
    ButtonOf<ui::HSMainMenuButton>("MainMenu").Click();
    EXPECT_TRUE(MenuShows("MainMenuWindow"));
    ButtonOf<ui::HSSettingsButton>("Settings").Click();
    EXPECT_TRUE(MenuShows("SettingsWindow"));
    ButtonOf<ui::HSProfileButton>("Profile").Click();
    EXPECT_TRUE(MenuShows("ProfileWindow"));

    auto& mail = ButtonOf<ui::HSInboxButton>("Inbox");
    EXPECT_FALSE(mail.Available());
    mail.Click();
    EXPECT_FALSE(MenuShows("InboxMessageWindow")) << "no unread mail: nothing opens";
    // The mails go straight into the list, which announces nothing, so the badge is refreshed by
    // hand with UpdateNotification.
    for (const char* id : {"a", "b", "c"}) inbox.mails.push_back(online::InboxMessage{.MailID = id});
    mail.UpdateNotification();
    EXPECT_TRUE(mail.Available());
    EXPECT_TRUE(Shown("Inbox/Badge"));
    EXPECT_EQ(TextOf("Inbox/Badge/Count"), "3");
    mail.Click();
    ASSERT_TRUE(MenuShows("InboxMessageWindow"));
    const auto& args = test_support::FindRecordingWindowIn(MenuManager(), "InboxMessageWindow")->Args();  // shows: found
    ASSERT_EQ(args.size(), 1u);
    // The window is handed the message itself as its single argument, the one GetLastUnreadMessage
    // gives: the front of the list.
    EXPECT_EQ(std::any_cast<online::InboxMessage>(args[0]).MailID, "a");

    auto& dev = ButtonOf<ui::HSDevMenuButton>("Dev");
    if (devtools::IsDeveloperBuild()) EXPECT_TRUE(Shown("Dev")) << "a developer build keeps the button";
    EXPECT_FALSE(dev.Available());
    // Set after Build and effective at once, so Available reads the flag when asked and keeps no
    // copy.
    devMode.DevModeFlag = true;
    EXPECT_TRUE(dev.Available());
    dev.Click();
    EXPECT_TRUE(MenuShows("DevMenuWindow"));

    auto& cloud = ButtonOf<ui::HSCloudSaveButton>("Cloud");
    EXPECT_FALSE(cloud.Available());
    cloud.Click();
    EXPECT_TRUE(Shown("Cloud")) << "its tap does nothing beyond the badge";
}

TEST_F(CountersTest, DevButtonIsSwitchedOffInAPlayersBuild) {
    // Must come before Build, which checks the kind of build when it registers the windows, and it
    // lasts until the end of the test.
    devtools::ScopedPlayerBuild playerBuild;
    Build();
    EXPECT_FALSE(Shown("Dev")) << "a player's build has no developer menu to open";
    EXPECT_TRUE(Shown("Settings"));

    // A click that still reaches it (developer mode on) opens nothing and logs no error.
    devMode.DevModeFlag = true;
    // Installed after Build, so the recorder sees the messages of the click and none from the
    // setup.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    ButtonOf<ui::HSDevMenuButton>("Dev").Click();
    // Asks for any menu window, which is stricter than looking for the developer menu by name.
    EXPECT_FALSE(MenuManager().IsShowingAny());
    for (const auto& entry : log->entries) {
        EXPECT_NE(entry.type, platform::log::LogType::Error) << entry.message;
    }
}

TEST_F(CountersTest, ExitButtonIsSwitchedOffOnAPhone) {
    // Set before Build so that the button already finds the phone platform when it is set up.
    host().Application().platform = "Android";
    Build();
    EXPECT_FALSE(Shown("Exit")) << "switched off on a phone";
}

// The tap must only open the dialog. Quitting hangs on the action of the second button, which the
// test calls itself since the dialog is a double without real buttons.
TEST_F(CountersTest, ExitDialogOffersNoThenYesAndYesQuits) {
    host().Application().platform = "LinuxPlayer";
    Build();
    ASSERT_TRUE(Shown("Exit"));
    ButtonOf<ui::HSExitButton>("Exit").Click();
    test_support::RecordingWindow* dialog = test_support::FindRecordingWindowIn(Common(), "GenericDialogWindow");
    ASSERT_TRUE(dialog != nullptr && dialog->IsShowing());
    // The cast is to a reference, so `params` points into the dialog's own arguments and nothing
    // is copied. It throws if the button passed another type, and at(0) throws if it passed
    // nothing.
    const auto& params = std::any_cast<const ui::GenericDialogWindow::WindowParams&>(dialog->Args().at(0));
    EXPECT_EQ(params.HeaderText, "ui.window.exit.header");
    EXPECT_EQ(params.DescriptionText, "ui.window.exit.description");
    EXPECT_TRUE(params.AllowCloseButton);
    ASSERT_EQ(params.Buttons.size(), 2u);
    EXPECT_EQ(params.Buttons[0].Text, "ui.common.no");
    EXPECT_EQ(params.Buttons[0].State, ui::GenericDialogWindow::ButtonState::Red);
    // "No" carries no action of its own.
    EXPECT_FALSE(params.Buttons[0].ClickAction);
    EXPECT_EQ(params.Buttons[1].Text, "ui.common.yes");
    EXPECT_EQ(params.Buttons[1].State, ui::GenericDialogWindow::ButtonState::Green);
    // Checked before the action runs, so the request seen afterwards comes from "yes" and not from
    // opening the dialog.
    EXPECT_FALSE(platform::engine::Application::quitRequested());
    params.Buttons[1].ClickAction();
    EXPECT_TRUE(platform::engine::Application::quitRequested());
}

TEST_F(CountersTest, ProfileNameIsPlainTextAndTheAvatarChangesOnlyOnWindows) {
    profile.user.name = "<b>Bob</b> & co";
    host().Application().platform = "LinuxPlayer";
    Build();
    auto* name = Part("Profile/Name").GetComponent<platform::ui::Text>();
    // The ampersand is escaped too, and each character just once: a "<" whose "&lt;" was escaped
    // again would read "&amp;lt;".
    EXPECT_EQ(name->text(), "&lt;b&gt;Bob&lt;/b&gt; &amp; co") << "a name is never markup";
    EXPECT_EQ(Part("Profile/Avatar").GetComponent<platform::ui::Image>()->sprite(), "scene_avatar");

    // The platform changes after Build and the next signal already follows it, so the button
    // checks the platform on an update and not just at its creation.
    host().Application().platform = "WindowsPlayer";
    project->Bus().Fire(online::ProfileChangedSignal{});
    // On Windows a player without an avatar gets the default sprite, which replaces the one from
    // the template.
    EXPECT_EQ(Part("Profile/Avatar").GetComponent<platform::ui::Image>()->sprite(), "avatar_default");
    auto avatar = std::make_shared<platform::engine::Sprite>();
    avatar->name = "fb_avatar";
    profile.avatar = avatar;
    profile.user.name = "Ann";
    // With an avatar at hand the same signal puts its sprite in place of the default and also
    // renews the name.
    project->Bus().Fire(online::ProfileChangedSignal{});
    EXPECT_EQ(Part("Profile/Avatar").GetComponent<platform::ui::Image>()->sprite(), "fb_avatar");
    EXPECT_EQ(name->text(), "Ann");
}

}  // namespace
}  // namespace ui_test
