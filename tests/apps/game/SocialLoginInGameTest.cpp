// The assembled game against the local server, with the social services'
// stand-ins: a player logs in from the menu's Facebook window and from the
// settings window, sees the result window, his network name and picture in
// the profile window; a press while a log-in runs leaves that log-in alone;
// the name window's filter, trimming, length and callback.

#include "tests/apps/game/LevelRoad.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/ProfileManager.h"
#include "online/community/social/FacebookSDK.h"
#include "online/community/social/GooglePlaySystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/framework/controls/UIToggle.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/social/FacebookLoginWindow.h"
#include "ui/windows/social/LoginResultWindow.h"
#include "ui/windows/social/ProfileWindow.h"
#include "ui/windows/social/SetNameWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ui::LoginResultWindow;

// Drives the social log-in windows through their own buttons and toggles, then reads the outcome
// from the result window, the SDK objects and the player's profile. SetUp brings up a local server
// first, since the settings the game boots with carry that server's address, and ends once the
// backend reports the player authenticated. Answers come in wall time while the game moves in
// frames, so the tests step frames until a condition holds rather than counting them. The tests
// share one game per fixture, and windows fetched once are shown again later, so their state
// carries over within a test.
class SocialLoginInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The authenticated flag is static and outlives a fixture, so a sign-in left by an earlier
        // test must be cleared before this game boots.
        online::BrainCloudInitializer::Reset();
        fs::create_directories(served.path() / "global");
        std::ofstream(served.path() / "global" / "check.txt") << "ok";
        server::BackendServerOptions options;
        options.contentDir = served.path();
        // Built here rather than as a plain member, because its options need the content folder
        // filled above. The player signs in through this server, so it comes second.
        server = std::make_unique<test_support::BackendServerFixture>(options);
        player = std::make_unique<test_support::BackendPlayer>(*server);
        player->SignInAnonymous();
        // The identity goes into the game's data folder before Boot, so that the game signs in as
        // this player.
        test_support::KeepDeviceIdentity(road.Data(), *player);
        const std::string base = server->BaseUrl();
        // Has to be written before Boot. The 10 s request timeout is shorter than the 15 s
        // FramesUntil waits by default.
        road.Write("settings/BackendClientSettings.json", R"({"ServerUrl": ")" + base + R"(", "RequestTimeoutSeconds": 10})");
        road.Write("settings/PackManagerInstaller.json",
                   R"({"URLSettings": {"UrlGcdnPackServer": ")" + base + R"(/cdn/", "UrlBackendServer": ")" + base +
                       R"(/web", "S3CommonDirectory": "common"}})");
        // Sets the dialogs' answers in advance, so no test has to act in one. "network" answers
        // the Facebook log-in, whose name the first test expects in the profile; "games" answers
        // the Google Play one.
        server->TestCall("/test/social/dialog", {{"network", "network"},
                                                 {"outcome", "granted"},
                                                 {"user", {{"id", "fb-dana"}, {"name", "Dana Network"}}}});
        server->TestCall("/test/social/dialog",
                         {{"network", "games"}, {"outcome", "granted"}, {"user", {{"id", "gp-dana"}, {"name", "Dana Games"}}}});
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a
        // booted, signed-in menu.
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        ASSERT_TRUE(road.ToMenu(60000));
        ASSERT_TRUE(FramesUntil([&] { return Project<online::BackendManager>().IsAuthenticated; }));
    }
    template <class T>
    T& Project() {
        return road.Project().Resolve<T>();
    }
    ui::MenuWindowManager& Menu() { return *Project<ui::MenuWindowManagerMirror>().GetManager(); }
    // The limit is wall time, and the short sleep leaves the server time to answer between frames.
    // `done` is asked again after the loop, so a condition met by the very last step still counts.
    // It runs many times and must not change anything.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(15)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            road.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    template <class W>
    platform::engine::SceneObject& Part(W& window, const std::string& path) {
        platform::engine::SceneObject* found = window.gameObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Returns whether the button accepted the press; the tests use false as proof that it was
    // refused.
    template <class W>
    bool Press(W& window, const std::string& path) {
        return Part(window, path).template GetComponent<platform::ui::Button>()->Press();
    }
    LoginResultWindow& Result() { return Menu().GetWindow<LoginResultWindow>(); }
    // The same window object serves each result, so state, direction and network must match in one
    // frame; a result left from an earlier step would otherwise pass. Returns false when the wait
    // runs out.
    bool ResultShows(LoginResultWindow::ELoginResult state, bool isLogin, online::AuthenticationType type) {
        return FramesUntil([&] {
            return Menu().IsShowingWindow<LoginResultWindow>() && Result().CurrentState() == state &&
                   Result().Params().IsLogin == isLogin && Result().Params().AuthType == type;
        });
    }

    // Destruction runs in reverse: the game goes first, then the player, then the server it refers
    // to, and the content folder last.
    test_support::TempDir served;
    std::unique_ptr<test_support::BackendServerFixture> server;
    std::unique_ptr<test_support::BackendPlayer> player;
    game_test::LevelRoad road;
};

TEST_F(SocialLoginInGameTest, TheMenusFacebookWindowLogsInAndTheProfileWindowShowsTheNetworkNameAndPicture) {
    auto& facebookWindow = Menu().GetWindow<ui::FacebookLoginWindow>();
    Menu().Show<ui::FacebookLoginWindow>();
    road.Step(30);
    ASSERT_TRUE(Press(facebookWindow, "Window/Connect"));
    EXPECT_FALSE(Press(facebookWindow, "Window/Connect")) << "no second press while the flow runs";
    ASSERT_TRUE(ResultShows(LoginResultWindow::ELoginResult::Success, true, online::AuthenticationType::Facebook));
    EXPECT_TRUE(Part(Result(), "Window/Success/Login").activeSelf());
    EXPECT_EQ(Part(Result(), "Window/Icon").GetComponent<platform::ui::Image>()->sprite(), "ui_social_facebook");
    // Nothing here closes the Facebook window; it must hide by itself after the success.
    ASSERT_TRUE(FramesUntil([&] { return !Menu().IsShowingWindow<ui::FacebookLoginWindow>(); }));
    EXPECT_TRUE(Project<online::FacebookSDK>().IsAttached());
    ASSERT_TRUE(Press(Result(), "Window/Ok"));

    auto& profile = Project<online::ProfileManager>();
    // The network name can arrive later than the result window, so it is waited for, and a timeout
    // prints the name held instead.
    ASSERT_TRUE(FramesUntil([&] { return profile.GetUser().name == "Dana Network"; })) << profile.GetUser().name;
    // The log-in's signal drops the picture held in memory: the profile window reads the file again.
    auto& profileWindow = Menu().GetWindow<ui::ProfileWindow>();
    Menu().Show<ui::ProfileWindow>();
    road.Step(30);
    EXPECT_EQ(Part(profileWindow, "Window/Input").GetComponent<platform::ui::InputField>()->text(), "Dana Network");
    EXPECT_EQ(Part(profileWindow, "Window/Avatar").GetComponent<platform::ui::Image>()->sprite(),
              online::ProfileManager::kAvatarFileName)
        << "the desktop build shows the avatar";
    EXPECT_FALSE(Part(profileWindow, "Window/Facebook").activeSelf());

    // The profile window saves what is typed, through the name filter.
    ASSERT_TRUE(Press(profileWindow, "Window/Edit"));
    auto* field = Part(profileWindow, "Window/Input").GetComponent<platform::ui::InputField>();
    EXPECT_TRUE(field->isFocused());
    field->SetText("");
    // Typed characters pass the filter one by one: D, e, e and 9 stay, the exclamation mark is
    // dropped.
    field->Type("Dee!9");
    EXPECT_EQ(field->text(), "Dee9") << "a refused character is dropped";
    auto& common = Project<ui::WindowManager>();
    EXPECT_EQ(common.GetLastOpenedWindow(), &common.GetWindow<ui::FastMessageWindow>()) << "the toast tells why";
    ASSERT_TRUE(Press(profileWindow, "Window/Save"));
    ASSERT_TRUE(FramesUntil([&] { return profile.GetUser().name == "Dee9"; }));

    // No token reached the preference store or the profile.
    const std::string token =
        platform::storage::CredentialStore(road.Data() / "credentials").Get("fb_access_token").value_or("");
    // A missing credential has to fail here, or the search below would not be looking for a real
    // token.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(road.StoredProfile().dump().find(token), std::string::npos);
}

TEST_F(SocialLoginInGameTest, TheSettingsTogglesLogInAndOutAndAPressDuringALogInLeavesIt) {
    auto& settings = Menu().GetWindow<ui::SettingsWindow>();
    Menu().Show<ui::SettingsWindow>({ui::SettingsWindow::WindowParams{2}});
    road.Step(30);
    auto& googleToggle = *Part(settings, "Window/Pages/Social/GooglePlay/Toggle").GetComponent<ui::UIToggle>();
    EXPECT_TRUE(Part(settings, "Window/Pages/Social/GooglePlay").activeSelf()) << "offered on the desktop";
    googleToggle.onClick().Invoke();
    ASSERT_TRUE(ResultShows(LoginResultWindow::ELoginResult::Success, true, online::AuthenticationType::GooglePlay));
    EXPECT_TRUE(googleToggle.IsEnabled());
    EXPECT_TRUE(Project<online::GooglePlaySystem>().IsAttached());
    ASSERT_TRUE(Press(Result(), "Window/Ok"));
    road.Step(60);

    Menu().Show<ui::SettingsWindow>({ui::SettingsWindow::WindowParams{2}});
    road.Step(30);
    auto& facebookToggle = *Part(settings, "Window/Pages/Social/Facebook/Toggle").GetComponent<ui::UIToggle>();
    facebookToggle.onClick().Invoke();
    ASSERT_TRUE(ResultShows(LoginResultWindow::ELoginResult::Success, true, online::AuthenticationType::Facebook));
    ASSERT_TRUE(Press(Result(), "Window/Ok"));
    road.Step(60);
    Menu().Show<ui::SettingsWindow>({ui::SettingsWindow::WindowParams{2}});
    road.Step(30);
    // The same toggle now logs out, so the result expected next has IsLogin false. The toggle
    // pointer from before is still used, which relies on the window keeping its objects between
    // shows.
    facebookToggle.onClick().Invoke();
    ASSERT_TRUE(ResultShows(LoginResultWindow::ELoginResult::Success, false, online::AuthenticationType::Facebook));
    EXPECT_FALSE(Project<online::FacebookSDK>().IsLogged());
    ASSERT_TRUE(Press(Result(), "Window/Ok"));
    road.Step(60);

    // A press while a log-in runs (the start-up one, say) is refused and that log-in goes on.
    auto& facebook = Project<online::FacebookSDK>();
    // Started on the SDK directly, so no window owns this log-in.
    auto running = facebook.Login();
    auto& facebookWindow = Menu().GetWindow<ui::FacebookLoginWindow>();
    Menu().Show<ui::FacebookLoginWindow>();
    // A single frame, not 30, so that the log-in is still pending when the button is pressed.
    road.Step();
    // The button itself accepts the press; the refusal shows as the Error result.
    ASSERT_TRUE(Press(facebookWindow, "Window/Connect"));
    ASSERT_TRUE(ResultShows(LoginResultWindow::ELoginResult::Error, true, online::AuthenticationType::Facebook));
    ASSERT_TRUE(FramesUntil([&] { return !running.IsPending(); }));
    // Further frames after the log-in settles, so a late log-out would show in the checks below.
    road.Step(30);
    EXPECT_TRUE(facebook.IsLogged()) << "the running log-in was not logged out";
    EXPECT_TRUE(facebook.IsAttached());
}

TEST_F(SocialLoginInGameTest, TheNameWindowTrimsChecksTheLengthAndTellsItsCaller) {
    auto& window = Menu().GetWindow<ui::SetNameWindow>();
    // Both callbacks capture this by reference and run frames after Show returns, so it must
    // outlive the windows' use of them.
    std::vector<bool> told;
    Menu().Show<ui::SetNameWindow>({ui::SetNameWindow::WindowParams{[&](bool set) { told.push_back(set); }}});
    road.Step(30);
    auto* field = Part(window, "Window/Input").GetComponent<platform::ui::InputField>();
    ASSERT_TRUE(Press(window, "Window/Clear"));
    EXPECT_EQ(field->text(), "");
    // Trimmed to "ab", two characters, which is refused before any request: the trimmed text stays
    // in the field and the caller hears nothing.
    field->SetText("  ab  ");
    ASSERT_TRUE(Press(window, "Window/Ok"));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(Menu().IsShowingWindow<ui::SetNameWindow>()) << "too short: the window stays";
    EXPECT_TRUE(told.empty());
    field->SetText("   ");
    ASSERT_TRUE(Press(window, "Window/Ok")) << "OK can be pressed again";
    EXPECT_EQ(field->text(), "");
    // Trimmed to "Zed_1", five characters, which is long enough and goes out as a request.
    field->SetText("  Zed_1 ");
    ASSERT_TRUE(Press(window, "Window/Ok"));
    EXPECT_FALSE(Press(window, "Window/Ok")) << "not while the name request is in flight";
    ASSERT_TRUE(FramesUntil([&] { return !told.empty(); }));
    // Comparing the whole list also proves that the callback ran just once.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(Project<online::ProfileManager>().GetUser().name, "Zed_1");
    ASSERT_TRUE(FramesUntil([&] { return !Menu().IsShowingWindow<ui::SetNameWindow>(); }));

    // Closed by the player: told false, once.
    Menu().Show<ui::SetNameWindow>({ui::SetNameWindow::WindowParams{[&](bool set) { told.push_back(set); }}});
    road.Step(30);
    window.OnCloseClick();
    // Enough frames for a repeated callback to appear as a third entry.
    road.Step(60);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
