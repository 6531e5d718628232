// The support service in the assembled game, signed in to the local server
// and played with a person's mouse in the game's window: one system on a
// kept object of its own, the settings window's support button opening the
// help centre, and the account deletion filing its ticket, which the local
// server keeps for the signed-in player.
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/support/HelpshiftSystem.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/support/LocalSupportSdk.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/apps/game/SettingsInTheWindow.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;

// Boots the whole game against a local backend server and checks support from three sides: the
// resolved system object, the stand-alone SDK's records and the tickets the server holds. The
// tests sign in first, then act through the settings window, and read the outcome back through
// Support(), the SDK or Issues(). The game under test and the server are both reached through
// members of the base fixture, so a test's steps and its HTTP reads see the same session.
class SupportInGameTest : public game_test::SettingsInTheWindow {
protected:
    online::HelpshiftSystem& Support() {
        // The container hands out the interface; casting to a reference makes a different bound
        // implementation throw std::bad_cast instead of yielding a null to check.
        return dynamic_cast<online::HelpshiftSystem&>(road.Project().Resolve<online::IHelpshiftSystem>());
    }
    nlohmann::json Issues() {
        // Asks the server itself over HTTP on each call, so the result is what has arrived there,
        // not what the client believes it sent.
        return test_support::BackendHttpClient(server.Port()).Send("GET", "/test/support/issues").Json();
    }
};

TEST_F(SupportInGameTest, OneSupportSystemLivesOnAKeptObjectOfItsOwn) {
    BootSignedIn();
    // A fatal assertion inside a helper leaves just that helper, so the test must ask before it
    // goes on.
    if (HasFatalFailure()) return;
    online::HelpshiftSystem& support = Support();
    EXPECT_EQ(support.gameObject().name(), "HelpshiftSystem");
    EXPECT_TRUE(support.gameObject().scene() == platform::engine::Scenes::keptObjectsScene())
        << "it survives scene loads";
    EXPECT_EQ(platform::engine::Object::FindObjectsOfType<online::HelpshiftSystem>().size(), 1u);
    auto& sdk = dynamic_cast<platform::support::LocalSupportSdk&>(road.Project().Resolve<platform::support::ISupportSdk>());
    EXPECT_EQ(sdk.AppId(), "marrowfen_platform_desktop");
    EXPECT_EQ(sdk.Language(), "en");
}

TEST_F(SupportInGameTest, TheSettingsWindowsSupportButtonOpensTheHelpCentre) {
    BootSignedIn();
    if (HasFatalFailure()) return;
    ui::SettingsWindow& settings = OpenSettings();
    ASSERT_TRUE(settings.IsShowing());
    Click(settings.gameObject(), "Window/Pages/Game/Support");
    auto& opener = dynamic_cast<platform::ui::RecordingUrlOpener&>(road.Project().Resolve<platform::ui::IUrlOpener>());
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://marrowfen.support.example.invalid/hc/"});
    auto& sdk = dynamic_cast<platform::support::LocalSupportSdk&>(road.Project().Resolve<platform::support::ISupportSdk>());
    ASSERT_EQ(sdk.ShownFaqs().size(), 1u);
    EXPECT_TRUE(sdk.ShownFaqs()[0].contains("customIssueFields"));
    EXPECT_EQ(Support().GetNotificationCount(), 0);
}

TEST_F(SupportInGameTest, TheAccountDeletionFilesADeleteAccountTicketThatTheServerKeeps) {
    BootSignedIn();
    if (HasFatalFailure()) return;
    ui::SettingsWindow& settings = OpenSettings();
    Click(settings.gameObject(), "Window/Pages/Game/DeleteAccount");
    auto& dialog = road.Project().Resolve<ui::WindowManager>().GetWindow<ui::GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.CurrentParams().HeaderText, "ui.window.settings.delete_account.header");
    // Yes can be pressed once its 10.5 s have run out.
    road.Step(11 * 60);
    // The 660 frames before this are 11 s at 60 frames a second, half a second past the wait.
    // Index 1 is the Yes answer.
    dialog.OnClick(1);
    // Filing takes several frames, so the server is polled while the game runs.
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return !Issues().empty(); })) << "the ticket reached the server";
    const nlohmann::json issues = Issues();
    // Must be fatal: the const operator[] of nlohmann::json checks neither the index nor a missing
    // key.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0]["title"], "Qa Delete Account") << "the shipped build is a QA build";
    EXPECT_EQ(issues[0]["message_body"], "Qa  ");
    EXPECT_EQ(issues[0]["profile_id"], player.profileId) << "filed for the signed-in player";
    EXPECT_EQ(issues[0]["platform_id"], "marrowfen_platform_desktop");
    EXPECT_EQ(issues[0]["custom_fields"]["apps_list"]["value"], "Marrowfen");
    EXPECT_EQ(issues[0]["authorization"], "none");
    // The server can hold the ticket before the client has handled the reply, so the end of
    // posting is awaited separately.
    EXPECT_TRUE(game_test::FramesUntil(road, [&] { return !Support().IsPosting(); }));
}

}  // namespace
