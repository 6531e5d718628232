// The settings window of the assembled game, in the game's window and
// signed in to the local server, reads the game's own services: the version
// label the game's full version, the player id label the backend's player,
// Restore purchases asks the game's store (which has none to restore on the
// desktop), and the account deletion forgets the backend client's kept
// profile.
#include "analytics/reports/AnalyticsPropertiesHandler.h"
#include "core/text/EnumInfo.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/ui/graphics/Text.h"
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

namespace {

using platform::engine::SceneObject;

// Both tests boot signed in, open the window on its game page and click its scene elements with
// the test mouse, then compare labels and dialogs with the services of the same running game. A
// fatal assertion inside BootSignedIn returns only from that helper, so each test checks
// HasFatalFailure before it goes on. Clicks are followed by stepped frames before the dialog is
// looked up, since the game advances only when the road steps.
class SettingsAccountInGameTest : public game_test::SettingsInTheWindow {
protected:
    // A missing object, or one without a Text, gives "(no <path>)" instead of a null dereference,
    // so the caller's comparison fails and names the path.
    std::string LabelOf(ui::SettingsWindow& settings, const std::string& path) {
        SceneObject* label = settings.gameObject().Find(path);
        if (label == nullptr || label->GetComponent<platform::ui::Text>() == nullptr) return "(no " + path + ")";
        return label->GetComponent<platform::ui::Text>()->text();
    }
};

TEST_F(SettingsAccountInGameTest, TheVersionLabelReadsTheFullVersionAndTheIdLabelTheSignedInPlayer) {
    BootSignedIn();
    if (HasFatalFailure()) return;
    ui::SettingsWindow& settings = OpenSettings();
    ASSERT_TRUE(settings.IsShowing());

    const std::string version = LabelOf(settings, "Window/Pages/Game/Version/Text");
    EXPECT_EQ(version, road.Project().Resolve<analytics::AnalyticsPropertiesHandler>().GetFullAppVersion());
    const std::string group = "-" + core::EnumToString(road.Profile().GetLevelGroup());
    // Keeps the subtraction below from wrapping around: both sizes are unsigned, and substr throws
    // when its start lies past the end.
    ASSERT_GT(version.size(), group.size());
    EXPECT_EQ(version.substr(version.size() - group.size()), group) << version;
    // The two searches differ only with at least two dashes: "1.0-7-X" gives 3 and 5, while
    // "1.0-X" gives 3 twice.
    EXPECT_NE(version.find('-'), version.rfind('-')) << "app version, remote settings version, level group: " << version;

    // Rules out a match between two empty ids in the comparisons that follow.
    EXPECT_FALSE(player.profileId.empty());
    EXPECT_EQ(Backend().AuthDescription.userDescription.id, player.profileId);
    EXPECT_EQ(LabelOf(settings, "Window/Pages/Game/UserId/Text"), player.profileId);

    SceneObject* restore = settings.gameObject().Find("Window/Pages/Game/RestorePurchases");
    ASSERT_NE(restore, nullptr);
    window.mouse.Click(*game_test::WindowMouse::CentreOf(*restore));
    road.Step(60);
    auto& dialog = road.Project().Resolve<ui::WindowManager>().GetWindow<ui::GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing()) << "the store answered the restore";
    EXPECT_EQ(dialog.CurrentParams().HeaderText, "ui.common.error");
    EXPECT_EQ(dialog.CurrentParams().DescriptionText, "ui.common.error.unknown");
}

TEST_F(SettingsAccountInGameTest, TheAccountDeletionForgetsTheBackendClientsKeptProfile) {
    BootSignedIn();
    if (HasFatalFailure()) return;
    // Proves a profile is kept beforehand; otherwise the wait for an empty id could end at once
    // with nothing deleted.
    ASSERT_EQ(online::BrainCloudInitializer::Wrapper->GetProfileId(), player.profileId);
    ui::SettingsWindow& settings = OpenSettings();
    SceneObject* remove = settings.gameObject().Find("Window/Pages/Game/DeleteAccount");
    ASSERT_NE(remove, nullptr);
    window.mouse.Click(*game_test::WindowMouse::CentreOf(*remove));
    road.Step(60);
    auto& dialog = road.Project().Resolve<ui::WindowManager>().GetWindow<ui::GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing());
    road.Step(11 * 60);
    dialog.OnClick(1);
    // The server answers in wall time, so a fixed number of frames could run out first; this wait
    // ends as soon as the id is empty, or after 30 seconds.
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return online::BrainCloudInitializer::Wrapper->GetProfileId().empty(); }))
        << "the ticket was filed and the account reset";
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 0);
}

}  // namespace
