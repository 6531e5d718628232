// The assembled game booted against a backend that refuses the connection:
// it reaches the menu offline, and a reported network error shows the
// network manager's error dialog in the menu each time, and only there; the
// menu's pack download window answers it with its own server error dialog
// for as long as the menu scene is loaded.

#include "tests/apps/game/LevelRoad.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/BackendDevice.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/base/WindowSignals.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using save::GameState;
using Dialog = ui::GenericDialogWindow;

class NetworkErrorDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A sign-in of an earlier test in this process must not pass for this boot's refused one.
        online::BrainCloudInitializer::Reset();
        road.Write("settings/BackendClientSettings.json",
                   R"({"ServerUrl": ")" + test_support::ClosedPortUrl() + R"(", "RequestTimeoutSeconds": 5})");
        // The refusal comes from the HTTP worker, in wall time: frames are
        // cheap, so the budget is large enough for a loaded machine.
        ASSERT_TRUE(road.Boot(60000)) << road.BootError();
        ASSERT_TRUE(road.ToMenu(60000));
        windows = &road.Project().Resolve<ui::WindowManager>();
        shown = road.Project().Bus().Subscribe<ui::WindowShowSignal>([this](const ui::WindowShowSignal& signal) {
            if (signal.Window == &ErrorDialog()) texts.push_back(ErrorDialog().CurrentParams().DescriptionText);
        });
    }
    // Reports one error as a failed pack download does; the announcements it
    // made, each of which must already read Error.
    int ReportError() {
        auto& network = road.Project().Resolve<online::NetworkManager>();
        int announced = 0;
        auto token = road.Project().Bus().Subscribe<online::NetworkStatusChangedSignal>(
            [&](const online::NetworkStatusChangedSignal&) {
                ++announced;
                EXPECT_EQ(network.GetNetworkState(), online::NetworkManager::ENetworkState::Error);
            });
        road.Project().Bus().Fire(online::NetworkErrorSignal{});
        return announced;
    }
    Dialog& ErrorDialog() { return windows->GetWindow<Dialog>(); }
    // Shows that this error's dialog is up, then closes it as its button does.
    void ExpectDialogAndClose() {
        ASSERT_TRUE(ErrorDialog().IsShowing());
        const Dialog::WindowParams& params = ErrorDialog().CurrentParams();
        EXPECT_EQ(params.HeaderText, "ui.common.error");
        EXPECT_EQ(texts, (std::vector<std::string>{"ui.common.error.network", "ui.common.error.server"}));
        texts.clear();
        EXPECT_TRUE(params.LocalizeText);
        EXPECT_FALSE(params.AllowCloseButton);
        ASSERT_EQ(params.Buttons.size(), 1u);
        EXPECT_EQ(params.Buttons[0].Text, "ui.common.ok");
        EXPECT_EQ(params.Buttons[0].State, Dialog::ButtonState::Green);
        EXPECT_FALSE(params.Buttons[0].ClickAction);
        windows->Hide(ErrorDialog());
        road.Step(60);  // the hide's animation
    }

    game_test::LevelRoad road;
    ui::WindowManager* windows = nullptr;
    // The description of each show of the dialog.
    std::vector<std::string> texts;
    platform::signals::SubscriptionToken shown;
};

TEST_F(NetworkErrorDialogTest, EachErrorReportedInTheMenuShowsTheDialogAndNoneElsewhere) {
    EXPECT_FALSE(online::BrainCloudInitializer::IsAuthenticated) << "the refused boot sign-in goes on offline";
    auto& backend = road.Project().Resolve<online::BackendManager>();
    EXPECT_FALSE(backend.IsAuthenticated);
    EXPECT_TRUE(road.Project().Bus().IsDeclared<online::InboxChangedSignal>());
    EXPECT_TRUE(road.Project().Bus().IsDeclared<online::ChatUpdatedSignalPtr>());
    EXPECT_FALSE(ErrorDialog().IsShowing()) << "nothing was reported yet";

    for (int error = 1; error <= 2; ++error) {
        SCOPED_TRACE(error);
        EXPECT_EQ(ReportError(), 1);
        ExpectDialogAndClose();
        road.Step();
        EXPECT_FALSE(ErrorDialog().IsShowing()) << "one dialog per report, not one per frame";
    }

    road.Game().ChangeState(GameState::LevelLoading);
    road.Step();
    EXPECT_EQ(ReportError(), 1);
    EXPECT_EQ(road.Project().Resolve<online::NetworkManager>().GetNetworkState(), online::NetworkManager::ENetworkState::Error);
    EXPECT_EQ(texts, std::vector<std::string>{"ui.common.error.server"})
        << "outside the menu the network manager's error only changes the state";
}

}  // namespace
