// The settings window from its shipped template in a menu scene: toggles by
// platform, the version label's clicks, the tab to open, the log-in and
// log-out branches, the account deletion with and without a ticket, the
// switches, links and copies, and the store's restore.
#include "devtools/devmode/DeveloperBuild.h"
#include "tests/ui/windows/settings/SettingsWindowFixture.h"
#include "ui/framework/controls/UIToggle.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "ui/windows/tabs/WindowTabsController.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace ui_test {
namespace {

using ui::SettingsWindow;
using Result = ui::LoginResultWindow::ELoginResult;

// The shipped document with one field of the window's component changed
// (a null value removes it).
platform::engine::Template ShippedWith(const std::string& field, const nlohmann::json& value) {
    // Reads the file directly, since the document must be changed before it becomes a template. A
    // missing file gives an empty stream, on which the parse throws.
    std::ifstream in(test_support::ContentDir() / "prefabs/ui/windows/SettingsWindow.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    // Looks at the components of the first object alone, which is where the window's own component
    // sits; components of other types are passed over.
    for (auto& component : doc["objects"][0]["components"]) {
        if (component["type"] != "SettingsWindow") continue;
        if (value.is_null()) {
            component.erase(field);
        } else {
            component[field] = value;
        }
    }
    // Parsed under the shipped name, so apart from the one field the result matches what
    // Template::Load would give.
    return platform::engine::Template::Parse(doc.dump(), "SettingsWindow");
}

// Adds short ways to the social rows and to the recorded log-in result. A row can be shown while
// its toggle is off: RowShown tells whether the log-in is offered, Toggle(...).IsEnabled() whether
// the player is logged in.
class SettingsWindowTest : public SettingsWindowFixture {
protected:
    ui::UIToggle& Toggle(const std::string& kind) {
        return *Part(Settings(), "Window/Pages/Social/" + kind + "/Toggle").GetComponent<ui::UIToggle>();
    }
    bool RowShown(const std::string& kind) { return Active(Settings(), "Window/Pages/Social/" + kind); }
    test_support::RecordingWindow& LoginResult() {
        // Build has already put the double in place. Asking again by the same class name gives
        // that same double, as the arguments recorded before this call are still found in it.
        return test_support::RecordingWindowIn(Menu(), menu->Bus(), ui::LoginResultWindow::ClassName);
    }
    ui::LoginResultWindow::WindowParams LastResult() {
        // Reads the parameters of the latest showing. If the result window was not shown, or was
        // shown with something else, `at` or the cast throws and the test fails here.
        return std::any_cast<ui::LoginResultWindow::WindowParams>(LoginResult().Args().at(0));
    }
    bool BusyShowing() { return project->Resolve<ui::InfinityLoadingWindow>().IsShowing(); }
    // The index counts the pages from zero: 0 is the sound page, where the window opens by
    // default, and 2 the social page.
    int CurrentTab() { return Part(Settings(), "Window/Tabs").GetComponent<ui::WindowTabsController>()->CurrentTabIndex(); }
};

TEST_F(SettingsWindowTest, WithoutItsTabStripTheWindowCannotBeMade) {
    try {
        // A null value takes the reference to the tab strip out of the document. The window is
        // bound non-lazy, so its own check throws out of Build and the FAIL line is not reached.
        Build(ShippedWith("_windowTabsController", nullptr));
        FAIL() << "built without a tab strip";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("[SettingsWindow] WindowTabsController missing!"), std::string::npos)
            << e.what();
    }
}

// The choice is a static function of the platform and four flags, so no fixture or container is
// needed.
TEST(SettingsWindowToggles, EachPlatformAndStoreOffersItsOwnLogIns) {
    using T = online::AuthenticationType;
    struct Case {
        const char* platform;
        bool editor, appStore, google, amazon;
        std::vector<T> offered;
    };
    // Both the full list and the order in which offers are collected; the expected lists have to
    // keep this order to compare equal.
    const std::vector<T> all{T::Facebook, T::GooglePlay, T::GameCenter, T::Apple, T::Steam};
    // The pairs of rows show which flag decides. On Android, Google and Amazon together offer
    // Facebook and Google Play, Amazon alone only Facebook, and neither offers nothing. The
    // LinuxPlayer row with all three store flags gives the Google result without Apple, so the app
    // store flag alone does not bring in Apple there.
    const Case cases[] = {
        {"LinuxPlayer", true, false, false, false, all},
        {"OSXPlayer", false, true, false, false, {T::Apple}},
        {"OSXPlayer", false, false, false, false, {}},
        {"IPhonePlayer", false, false, false, false, {T::Facebook, T::GameCenter, T::Apple}},
        {"Android", false, false, true, true, {T::Facebook, T::GooglePlay}},
        {"Android", false, false, false, true, {T::Facebook}},
        {"Android", false, false, false, false, {}},
        {"LinuxPlayer", false, true, true, true, {T::Facebook, T::GooglePlay}},
        {"WindowsPlayer", false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<T> offered;
        for (T type : all) {
            if (SettingsWindow::IsToggleOffered(type, c.platform, c.editor, c.appStore, c.google, c.amazon)) {
                offered.push_back(type);
            }
        }
        EXPECT_EQ(offered, c.offered) << c.platform << " editor " << c.editor << " app store " << c.appStore
                                      << " google " << c.google << " amazon " << c.amazon;
    }
}

TEST_F(SettingsWindowTest, TheTogglesShownFollowThePlatformAndAMissingSystemIsLoggedAndOff) {
    // Set before Build, because the window picks its toggles while it is being made; the checks
    // below run without showing it.
    host().Application().platform = "IPhonePlayer";
    Build();
    EXPECT_TRUE(RowShown("Facebook"));
    EXPECT_FALSE(RowShown("GooglePlay"));
    EXPECT_TRUE(RowShown("GameCenter"));
    EXPECT_TRUE(RowShown("Apple"));
    // The fixture binds no system for Apple. The row is still offered on this platform, the gap is
    // logged, and the toggle stays off.
    EXPECT_TRUE(Logged("[SettingsWindow] Social system for toggle button Apple not found"));
    EXPECT_FALSE(Toggle("Apple").IsEnabled());
    EXPECT_TRUE(Settings().IsToggleButtonSettingsValid());
}

TEST_F(SettingsWindowTest, AnAndroidBuildForNeitherStoreShowsNoToggleAndAnEditorRunShowsThemAll) {
    // Nothing but the platform name is set, so this is the Android row of the table above with its
    // flags off, which offers no log-in. The two account buttons are hidden as well.
    host().Application().platform = "Android";
    Build();
    for (const char* kind : {"Facebook", "GooglePlay", "GameCenter", "Apple"}) EXPECT_FALSE(RowShown(kind)) << kind;
    EXPECT_FALSE(Active(Settings(), "Window/Pages/Game/RestorePurchases"));
    EXPECT_FALSE(Active(Settings(), "Window/Pages/Game/DeleteAccount"));
}

TEST_F(SettingsWindowTest, InAnEditorRunEveryToggleAndBothAccountButtonsShow) {
    // The editor flag overrides the platform's own choice, so the rows of the other platforms and
    // both account buttons show together.
    host().Application().isEditor = true;
    Build();
    for (const char* kind : {"Facebook", "GooglePlay", "GameCenter", "Apple"}) EXPECT_TRUE(RowShown(kind)) << kind;
    EXPECT_FALSE(Logged("not found")) << "editor runs do not report a missing system";
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Game/RestorePurchases"));
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Game/DeleteAccount"));
}

TEST_F(SettingsWindowTest, InAPlayersBuildTheVersionLabelOnlyCopies) {
    // Holds for this scope, so it covers the building of the window and the clicks, and ends with
    // the test.
    devtools::ScopedPlayerBuild playerBuild;
    Build();
    ShowSettings();
    // The game's full version is the game test's; here the label keeps its document's text.
    const std::string shown = TextOf(Settings(), "Window/Pages/Game/Version/Text");
    // Thirty clicks go past the 26 at which a developer build would switch the mode on, so an
    // empty journal proves the difference between the builds.
    for (int i = 0; i < 30; ++i) Tap(Settings(), "Window/Pages/Game/Version");
    // The message after << is evaluated only when the check fails, and then `fired` has a first
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(fired.empty()) << fired.front();
    EXPECT_EQ(clipboard.Texts(), std::vector<std::string>(30, shown));
    EXPECT_EQ(Settings().GameVersionClickCounter(), 30);
}

TEST_F(SettingsWindowTest, InADeveloperBuildThe26thAndEveryLaterClickSwitchesDeveloperModeOn) {
    Build();
    ShowSettings();
    // The 25 clicks bring the counter to the last value that does nothing; the next one is the
    // 26th.
    for (int i = 0; i < 25; ++i) Tap(Settings(), "Window/Pages/Game/Version");
    EXPECT_TRUE(fired.empty());
    Tap(Settings(), "Window/Pages/Game/Version");
    EXPECT_EQ(fired, std::vector<std::string>{"DevMode:on"});
    Menu().Hide<SettingsWindow>();
    Step(40);
    ShowSettings();
    // This is the 27th click, made in a second showing. One more signal means the count went on
    // from 26; from zero it would have stayed silent.
    Tap(Settings(), "Window/Pages/Game/Version");
    EXPECT_EQ(fired, (std::vector<std::string>{"DevMode:on", "DevMode:on"})) << "the count outlives a hide";
    // Copying goes on beside the mode switch: 25 + 1 + 1 clicks give 27 copies.
    EXPECT_EQ(clipboard.Texts().size(), 27u);
    EXPECT_TRUE(Menu().IsShowingWindow<SettingsWindow>());
}

TEST_F(SettingsWindowTest, OpenedAtTheSocialTabEveryToggleShowsItsSystemAndAHideReturnsToTheDefaultTab) {
    host().Application().isEditor = true;
    // Set before Build and before the showing, so the toggle has to take its state from the system
    // and not from a click.
    facebook.logged = true;
    Build();
    ShowSettings({SettingsWindow::WindowParams{2}});
    EXPECT_EQ(CurrentTab(), 2);
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Social"));
    EXPECT_FALSE(Active(Settings(), "Window/Pages/Sound"));
    EXPECT_TRUE(Toggle("Facebook").IsEnabled());
    EXPECT_FALSE(Toggle("GooglePlay").IsEnabled());
    EXPECT_FALSE(Toggle("Apple").IsEnabled());
    EXPECT_TRUE(Logged("[SettingsWindow] For toggle button Apple social system is null"));

    Menu().Hide<SettingsWindow>();
    Step(40);
    // The window was opened at tab 2, so finding tab 0 after the hide shows that the parameter
    // does not stick for a later showing.
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Sound"));
}

TEST_F(SettingsWindowTest, ALogInThatSucceedsRecordsTheConnectionAndAnnouncesIt) {
    host().Application().isEditor = true;
    Build();
    ShowSettings({SettingsWindow::WindowParams{2}});
    Tap(Settings(), "Window/Pages/Social/GooglePlay/Toggle");
    Step(40);
    // While the log-in runs, the settings are gone and the busy screen is up; the promise is still
    // open at this point.
    EXPECT_FALSE(Settings().IsShowing());
    EXPECT_TRUE(BusyShowing());
    ASSERT_EQ(google.logins, 1);

    // The fake does not change this flag by itself. It is set before the promise resolves, so that
    // the window finds the system logged in when it handles the answer.
    google.logged = true;
    google.pending.Resolve();
    Step(5);
    ui::LoginResultWindow::WindowParams result = LastResult();
    EXPECT_TRUE(result.IsLogin);
    EXPECT_EQ(result.LoginResult, Result::Success);
    EXPECT_EQ(result.AuthType, AuthenticationType::GooglePlay);
    EXPECT_FALSE(result.OkCallback);
    EXPECT_EQ(fired, (std::vector<std::string>{"SocialSystemLoginChanged", "LeaderboardUpdated", "ProfileChanged"}));
    // The text is the fake server clock's time, not that of the machine running the test.
    EXPECT_EQ(saves.GetActiveStorage()->GetLastSaveConnected(), "12/29/2026 08:00:00");
    EXPECT_EQ(Reports().back(), "saves_connection channel=googleplay");
    EXPECT_TRUE(Toggle("GooglePlay").IsEnabled());
    EXPECT_FALSE(BusyShowing());
}

TEST_F(SettingsWindowTest, ALogInWithoutTheIdentityAttachedEndsInTheErrorAndOkReopensTheSocialTab) {
    host().Application().isEditor = true;
    Build();
    ShowSettings();
    Tap(Settings(), "Window/Pages/Social/Facebook/Toggle");
    facebook.logged = true;
    // The log-in itself goes through and `logged` is true, yet without the attached identity the
    // window has to treat it as an error: no signals, no connection date and no report.
    facebook.attached = false;
    facebook.pending.Resolve();
    Step(40);
    ui::LoginResultWindow::WindowParams result = LastResult();
    EXPECT_EQ(result.LoginResult, Result::Error);
    EXPECT_TRUE(result.IsLogin);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(saves.GetActiveStorage()->GetLastSaveConnected(), "");
    const std::vector<std::string> reports = Reports();
    // Counts this one line because the reports also hold others, such as the visit to the screen.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "saves_connection channel=facebook"), 0) << "no connection made";
    EXPECT_FALSE(BusyShowing());
    ASSERT_TRUE(result.OkCallback);
    // The double has no button to press, so the test runs the callback the real window would run
    // on OK.
    result.OkCallback();
    Step(40);
    EXPECT_TRUE(Settings().IsShowing());
    // The window was first shown without parameters, so landing on tab 2 must come from the
    // callback.
    EXPECT_EQ(CurrentTab(), 2);
}

TEST_F(SettingsWindowTest, ARejectedLogInLogsOutAgainAndAFailedLogOutOffersNoReopen) {
    host().Application().isEditor = true;
    gameCenter.logged = false;
    facebook.logged = true;
    Build();
    ShowSettings({SettingsWindow::WindowParams{2}});
    Tap(Settings(), "Window/Pages/Social/GameCenter/Toggle");
    gameCenter.pending.Reject(std::runtime_error("no games service"));
    Step(40);
    EXPECT_TRUE(Logged("no games service"));
    // After a refused log-in the window logs out as well. The promise of that log-out is left open
    // by the test, and the error still shows, so the result does not wait for it.
    EXPECT_EQ(gameCenter.logouts, 1);
    EXPECT_EQ(LastResult().LoginResult, Result::Error);
    EXPECT_TRUE(LastResult().OkCallback);
    EXPECT_FALSE(Toggle("GameCenter").IsEnabled());

    // The settings were hidden by the first attempt and are shown again, this time at the default
    // tab; Tap reaches the toggle on the social page all the same.
    ShowSettings();
    Tap(Settings(), "Window/Pages/Social/Facebook/Toggle");
    ASSERT_EQ(facebook.logouts, 1);
    // Tapping a toggle that is on starts a log-out, so `pending` now holds the log-out's promise.
    facebook.pending.Reject(std::runtime_error("network down"));
    Step(40);
    ui::LoginResultWindow::WindowParams result = LastResult();
    EXPECT_FALSE(result.IsLogin);
    EXPECT_EQ(result.LoginResult, Result::Error);
    EXPECT_FALSE(result.OkCallback);
    // The fake still reports itself logged in, and the toggle has to follow that and not the
    // player's attempt.
    EXPECT_TRUE(Toggle("Facebook").IsEnabled()) << "still logged in";
    EXPECT_FALSE(BusyShowing());
}

TEST_F(SettingsWindowTest, ALogOutThatSucceedsAnnouncesItAndTurnsTheToggleOff) {
    host().Application().isEditor = true;
    facebook.logged = true;
    Build();
    ShowSettings({SettingsWindow::WindowParams{2}});
    Tap(Settings(), "Window/Pages/Social/Facebook/Toggle");
    facebook.logged = false;
    facebook.pending.Resolve();
    Step(40);
    EXPECT_FALSE(LastResult().IsLogin);
    EXPECT_EQ(LastResult().LoginResult, Result::Success);
    const std::vector<std::string> reports = Reports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "saves_disconnection channel=facebook"), 1);
    // The same number of signals as after a log-in, though here their names are not compared.
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_FALSE(Toggle("Facebook").IsEnabled());
}

// Starts with the deletion dialog already asked for. The logged-in system and level 7 mark the old
// profile, so a test can tell a reset (level 0, one log-out) from progress that was kept (level 7,
// no log-out).
class AccountDeletionTest : public SettingsWindowTest {
protected:
    AccountDeletionTest() {
        host().Application().isEditor = true;
        facebook.logged = true;
        saves.GetActiveStorage()->SetCurrentLevel(7);
        Build();
        ShowSettings();
        Tap(Settings(), "Window/Pages/Game/DeleteAccount");
    }
    // Presses yes once its timer allows, and lets the dialog hide.
    void ConfirmDeletion() {
        // Just over the 10.5 seconds during which yes is locked. The button numbers are 1 for yes
        // and 0 for no.
        StepSeconds(10.6f);
        Dialog().OnClick(1);
    }
};

TEST_F(AccountDeletionTest, YesWaitsTenAndAHalfSecondsThenAFiledTicketResetsTheProfileIntoANewContainer) {
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().HeaderText, "ui.window.settings.delete_account.header");
    StepSeconds(10.0f);
    EXPECT_FALSE(Settings().IsShowing());
    // Ten seconds are less than 10.5, so this click must have no effect; without the lock a ticket
    // would be filed here.
    Dialog().OnClick(1);
    EXPECT_TRUE(helpshift.issues.empty()) << "yes cannot be pressed during the first 10.5 s";

    // Brings the total to 10.0 + 0.6 = 10.6 seconds, past the lock.
    StepSeconds(0.6f);
    Dialog().OnClick(1);
    ASSERT_EQ(helpshift.issues, std::vector<std::string>{"Delete Account| "});
    // The checks that follow run without a step, so the whole reset has to happen while the
    // promise resolves. The log-out it starts stays unanswered, which must not hold the reset
    // back.
    helpshift.pending.Resolve(true);

    EXPECT_EQ(facebook.logouts, 1);
    const auto references = saves.GetAvailableStorageReferences();
    // One entry means the old container was removed and a new one made, and not merely emptied:
    // the display name is the same, the file name differs.
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].DisplayName, "Profile");
    EXPECT_NE(references[0].FileName, "Profile.dat") << "the old container is gone";
    // Fetched anew, because the container used in the constructor has been destroyed with the old
    // profile.
    save::ISaveStorage& profile = *saves.GetActiveStorage();
    EXPECT_EQ(profile.GetCurrentLevel(), 0);
    EXPECT_EQ(profile.GetLastGameState(), save::GameState::Menu);
    EXPECT_EQ(profile.GetLastPlayingTime(), 4000000000.0);
    const auto record = profile.GetEnergyManagerSettings<meta::EnergyManager::GameSettings>();
    ASSERT_TRUE(record.has_value()) << "the new profile gets full lives";
    EXPECT_EQ(record->CurrentCount, lives.GetMaximumEnergy());
    EXPECT_EQ(record->LastRestoreTime, 4000000000.0);
    EXPECT_EQ(record->LastInfinityTime, 0.0);
    EXPECT_EQ(accountCalls, (std::vector<std::string>{"RemoveAllPack", "Run"}));
    // One save for the whole reset, and a forced one.
    EXPECT_EQ(saves.saves, std::vector<bool>{true});
    // The order is part of the check: the level update comes first, then the reset, and the reload
    // last.
    EXPECT_EQ(fired, (std::vector<std::string>{"LevelSettingsUpdated 0", "ResetProgress", "SaveReload"}));

    // The confirmation follows once the first dialog has had time to hide.
    Step(40);
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.window.settings.delete_account_confirm.description");
}

TEST_F(AccountDeletionTest, ATicketThatFailsKeepsTheProgressYetTheConfirmationShows) {
    ConfirmDeletion();
    // A ticket answered with false counts as a failure although the promise was not rejected. The
    // profile stays as it was, while the player sees the same confirmation as after a success.
    helpshift.pending.Resolve(false);
    Step(40);
    EXPECT_TRUE(Logged("[SettingsWindow] Can't create HelpShift issue"));
    EXPECT_EQ(saves.GetActiveStorageReference()->FileName, "Profile.dat");
    EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 7);
    EXPECT_TRUE(accountCalls.empty());
    EXPECT_EQ(facebook.logouts, 0);
    EXPECT_TRUE(fired.empty());
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.window.settings.delete_account_confirm.description");
}

TEST_F(AccountDeletionTest, NoReopensTheSettingsWindowAndARejectedTicketIsLogged) {
    Dialog().OnClick(0);
    Step(40);
    EXPECT_TRUE(Settings().IsShowing());
    EXPECT_TRUE(helpshift.issues.empty());

    Tap(Settings(), "Window/Pages/Game/DeleteAccount");
    // The dialog is a new showing, so the wait for yes is served again in full.
    ConfirmDeletion();
    helpshift.pending.Reject(std::runtime_error("support offline"));
    // For a rejected ticket the reason is added after a comma; a plain false logs the sentence
    // without one.
    EXPECT_TRUE(Logged("[SettingsWindow] Can't create HelpShift issue, support offline"));
    EXPECT_EQ(saves.GetActiveStorage()->GetCurrentLevel(), 7);
}

TEST_F(SettingsWindowTest, ItReportsItsVisitItsTimeAndTheSupportAndPrivacyClicks) {
    saves.GetActiveStorage()->SetCurrentLevel(7);
    Build();
    ShowSettings();
    Tap(Settings(), "Window/Pages/Game/Support");
    Tap(Settings(), "Window/Pages/Game/Privacy");
    // This click is made to show that it leaves no report: the expected list has no line for it.
    Tap(Settings(), "Window/Pages/Game/Twitter");
    StepSeconds(3.0f);
    Menu().Hide<SettingsWindow>();
    Step(40);
    ASSERT_FALSE(Settings().IsShowing());
    EXPECT_GE(Settings().ScreenSpentSeconds(), 3);
    // The time also includes the frames stepped while showing and hiding, so the expected line
    // takes the number from the window and the check above sets its lower limit.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ScreenVisit Settings", "support_button level_number=7", "privacy_button",
                                                   "ScreenSpentTime Settings " +
                                                       std::to_string(Settings().ScreenSpentSeconds())}));
}

TEST_F(SettingsWindowTest, SwitchesLinksAndCopiesReachTheirServices) {
    saves.GetActiveStorage()->SetMyServerId("server-77");
    Build();
    ShowSettings();
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Sound/Music/On"));
    // The music starts switched on, so one tap turns it off; the sound effects are checked to have
    // a switch of their own.
    Tap(Settings(), "Window/Pages/Sound/Music");
    EXPECT_FALSE(project->Resolve<fx::AudioSettings>().GetMusicEnabled());
    EXPECT_FALSE(Active(Settings(), "Window/Pages/Sound/Music/On"));
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Sound/Music/Off"));
    Tap(Settings(), "Window/Pages/Sound/SoundFx");
    EXPECT_FALSE(project->Resolve<fx::AudioSettings>().GetSoundEnabled());
    EXPECT_TRUE(Active(Settings(), "Window/Pages/Sound/SoundFx/Off"));

    for (const char* link : {"Facebook", "Instagram", "Twitter", "Privacy"}) {
        Tap(Settings(), std::string("Window/Pages/Game/") + link);
    }
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://social.example/fb", "https://social.example/ig",
                                                         "https://social.example/tw", "https://example.org/privacy"}));
    // Changed after the window was built and shown, so the refusal also proves that the address is
    // read at the moment of the click.
    urls.TwitterSocialUrl = "file:///etc/passwd";
    Tap(Settings(), "Window/Pages/Game/Twitter");
    // The count is still the four links opened above, so the refused address did not reach the
    // opened list.
    EXPECT_EQ(opener.Opened().size(), 4u);
    EXPECT_EQ(opener.Refused(), std::vector<std::string>{"file:///etc/passwd"}) << "only the game's schemes open";
    Tap(Settings(), "Window/Pages/Game/Support");
    EXPECT_EQ(helpshift.faqs, 1);

    EXPECT_EQ(TextOf(Settings(), "Window/Pages/Game/UserId/Text"), "server-77") << "no backend signed in";
    Tap(Settings(), "Window/Pages/Game/UserId");
    EXPECT_EQ(clipboard.Texts(), std::vector<std::string>{"server-77"});
    // The copy message belongs to the project container, so it is resolved there and not from the
    // menu.
    EXPECT_EQ(TextOf(project->Resolve<ui::FastMessageWindow>(), "Window/Message"), "ui.common.copied");
}

TEST_F(SettingsWindowTest, RestorePurchasesAsksTheStoreAndTellsItsOutcome) {
    host().Application().isEditor = true;
    Build();
    ShowSettings();
    const std::pair<bool, const char*> outcomes[] = {{true, "ui.window.settings.purchases_restored"},
                                                      {false, "ui.common.error.unknown"}};
    for (const auto& [restored, text] : outcomes) {
        Tap(Settings(), "Window/Pages/Game/RestorePurchases");
        // The store has been asked and holds both answers; the line after next calls the one for
        // this round.
        ASSERT_TRUE(purchases.restored && purchases.failed);
        EXPECT_FALSE(Dialog().IsShowing()) << "nothing is told before the store answers";
        (restored ? purchases.restored : purchases.failed)();
        Step(40);
        ASSERT_TRUE(Dialog().IsShowing()) << text;
        EXPECT_EQ(Dialog().CurrentParams().DescriptionText, text);
        // Closes the dialog before the second round, whose first check expects none to be showing.
        Dialog().OnClick(0);
        Step(40);
    }
    // Two taps, two requests, so the second round was not answered from the first one's callbacks.
    EXPECT_EQ(purchases.restores, 2);
}

}  // namespace
}  // namespace ui_test
