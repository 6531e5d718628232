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

class SettingsAccountInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        player.SignInAnonymous();
        test_support::KeepDeviceIdentity(road.Data(), player);
        game_test::PointAtBackend(road, server.BaseUrl());
    }
    // Into the menu as an editor run (the account deletion is offered), signed in.
    void BootSignedIn() {
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        road.host().Application().isEditor = true;
        ASSERT_TRUE(road.ToMenu(60000));
        ASSERT_TRUE(game_test::FramesUntil(road, [&] { return Backend().IsAuthenticated; })) << "the facade signs in";
        road.Step(120);
    }
    online::BackendManager& Backend() { return road.Project().Resolve<online::BackendManager>(); }
    ui::MenuWindowManager& Menu() { return *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager(); }
    std::string LabelOf(ui::SettingsWindow& settings, const std::string& path) {
        SceneObject* label = settings.gameObject().Find(path);
        if (label == nullptr || label->GetComponent<platform::ui::Text>() == nullptr) return "(no " + path + ")";
        return label->GetComponent<platform::ui::Text>()->text();
    }
    // The settings window on its game page (the tab clicked).
    ui::SettingsWindow& OpenSettings() {
        Menu().Show<ui::SettingsWindow>();
        road.Step(60);
        ui::SettingsWindow& settings = Menu().GetWindow<ui::SettingsWindow>();
        if (SceneObject* tab = settings.gameObject().Find("Window/Tabs/Game")) {
            window.mouse.Click(*game_test::WindowMouse::CentreOf(*tab));
            road.Step(60);
        }
        return settings;
    }

    game_test::ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    test_support::BackendPlayer player{server};
    game_test::LevelRoad road{apps::play::RoadMode::Game};
    game_test::OffscreenWindow window{road};
};

TEST_F(SettingsAccountInGameTest, TheVersionLabelReadsTheFullVersionAndTheIdLabelTheSignedInPlayer) {
    BootSignedIn();
    if (HasFatalFailure()) return;
    ui::SettingsWindow& settings = OpenSettings();
    ASSERT_TRUE(settings.IsShowing());

    const std::string version = LabelOf(settings, "Window/Pages/Game/Version/Text");
    EXPECT_EQ(version, road.Project().Resolve<analytics::AnalyticsPropertiesHandler>().GetFullAppVersion());
    const std::string group = "-" + core::EnumToString(road.Profile().GetLevelGroup());
    ASSERT_GT(version.size(), group.size());
    EXPECT_EQ(version.substr(version.size() - group.size()), group) << version;
    EXPECT_NE(version.find('-'), version.rfind('-')) << "app version, remote settings version, level group: " << version;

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
    ASSERT_TRUE(game_test::FramesUntil(road, [&] { return online::BrainCloudInitializer::Wrapper->GetProfileId().empty(); }))
        << "the ticket was filed and the account reset";
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 0);
}

}  // namespace
