/*
 * Checks what the back key does in different game states by queueing Escape on the test host and
 * then looking at which recording windows are showing. BuildWithBackButton has to come first in a
 * test, because it builds the container and fills the window managers the other helpers use. A
 * test then picks a state, opens a window if it needs one, and sends the key or fires the matching
 * signal. The common manager is resolved from the project container, while the menu and level
 * managers belong to the fixture, so a test can take one away.
 */
#include "app/pause/BackButtonHandlerInstaller.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/input/KeyCode.h"
#include "tests/app/GameFlowFixture.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <any>

namespace app_test {
namespace {

using save::GameState;

class BackButtonTest : public GameFlowFixture {
protected:
    void BuildWithBackButton() {
        Build([](platform::di::DiContainer& c) {
            c.Install<app::BackButtonHandlerInstaller>();
        });
        common = &container->Resolve<ui::WindowManager>();
        // Recording windows for the dialog and the spinner (this host has no templates).
        test_support::RecordingWindowIn(*common, container->Bus(), ui::GenericDialogWindow::ClassName);
        // Asking again for the same class gives back the window made here, not a second one. That
        // is what lets the tests read its Args or hide it later.
        test_support::RecordingWindowIn(*common, container->Bus(), "InfinityLoadingWindow");
        menuWindows.Attach(*container);
        levelWindows.Attach(*container);
        test_support::RecordingWindowIn(*levelWindows, levelWindows.Bus(), ui::PauseWindow::ClassName);
    }
    // Every manager here was made on the project container's bus.
    void Open(ui::WindowManager& manager, std::string_view windowClass) {
        manager.Show(test_support::RecordingWindowIn(manager, container->Bus(), windowClass));
    }
    // One press of the back key, read in the next frame's tick.
    void PressBack() {
        // Down and up are queued in separate frames, so the next PressBack starts from a released
        // key and counts as a new press.
        host().Input().QueueKey(platform::engine::KeyCode::Escape, true);
        Step();
        host().Input().QueueKey(platform::engine::KeyCode::Escape, false);
        Step();
    }
    // Also false when the manager never had a window of that class, so a negative check passes
    // without one being made first.
    static bool Showing(const ui::WindowManager& manager, std::string_view windowClass) {
        const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(manager, windowClass);
        return window != nullptr && window->IsShowing();
    }

    // Borrowed from the container and null until BuildWithBackButton has run.
    ui::WindowManager* common = nullptr;
    test_support::HandMadeMenuWindows menuWindows;
    test_support::HandMadeLevelWindows levelWindows;
};

TEST_F(BackButtonTest, InMenuWithNoWindowShowsExitDialogThenOffersKeyToIt) {
    BuildWithBackButton();
    Game().ChangeState(GameState::Menu);
    // No menu scene loads here, so the menu's spinner would stay up.
    common->Hide(test_support::RecordingWindowIn(*common, container->Bus(), "InfinityLoadingWindow"));
    PressBack();
    ASSERT_TRUE(Showing(*common, ui::GenericDialogWindow::ClassName));
    const auto& args = test_support::RecordingWindowIn(*common, container->Bus(), ui::GenericDialogWindow::ClassName).Args();
    ASSERT_EQ(args.size(), 1u);
    // The cast throws std::bad_any_cast if the dialog was opened with another argument type, so
    // the test fails here before the fields are read.
    const auto& params = std::any_cast<const ui::GenericDialogWindow::WindowParams&>(args[0]);
    EXPECT_EQ(params.HeaderText, "ui.window.exit.header");
    EXPECT_EQ(params.DescriptionText, "ui.window.exit.description");
    EXPECT_TRUE(params.LocalizeText);
    EXPECT_TRUE(params.AllowCloseButton);
    ASSERT_EQ(params.Buttons.size(), 2u);
    EXPECT_EQ(params.Buttons[0].Text, "ui.common.no");
    EXPECT_EQ(params.Buttons[0].State, ui::GenericDialogWindow::ButtonState::Red);
    // "No" carries no action of its own, while "yes" must have one, which is asserted before it is
    // called below.
    EXPECT_FALSE(params.Buttons[0].ClickAction);
    EXPECT_EQ(params.Buttons[1].Text, "ui.common.yes");
    EXPECT_EQ(params.Buttons[1].State, ui::GenericDialogWindow::ButtonState::Green);
    ASSERT_TRUE(params.Buttons[1].ClickAction);
    params.Buttons[1].ClickAction();
    EXPECT_TRUE(platform::engine::Application::quitRequested());

    // The dialog is still open, so this press goes to it and closes it. A second exit dialog would
    // show up in the IsShowingAny check.
    PressBack();
    EXPECT_FALSE(Showing(*common, ui::GenericDialogWindow::ClassName));
    EXPECT_FALSE(common->IsShowingAny());
}

// A refusing window still uses up the key: it stays open, and the press does not go on to raise
// the exit dialog in the common manager.
TEST_F(BackButtonTest, WindowThatRefusesTheKeyStaysAndNothingElseHappens) {
    BuildWithBackButton();
    Game().ChangeState(GameState::Menu);
    Open(*menuWindows, "SettingsWindow");
    test_support::RecordingWindowIn(*menuWindows, menuWindows.Bus(), "SettingsWindow").SetAllowsBackButton(false);
    PressBack();
    EXPECT_TRUE(Showing(*menuWindows, "SettingsWindow"));
    EXPECT_FALSE(common->IsShowingAny());
}

// Both managers have an open window, so a single press shows the order: the common one closes and
// the level one is left for a later press.
TEST_F(BackButtonTest, CommonManagerIsOfferedTheKeyBeforeTheLevelOne) {
    BuildWithBackButton();
    Game().ChangeState(GameState::Gameplay);
    Open(*common, "MessageWindow");
    Open(*levelWindows, "TutorialWindow");
    PressBack();
    EXPECT_FALSE(Showing(*common, "MessageWindow"));
    EXPECT_TRUE(Showing(*levelWindows, "TutorialWindow"));
}

TEST_F(BackButtonTest, DuringPlayOpensPauseWindowThenOffersKeyToIt) {
    BuildWithBackButton();
    for (GameState state : {GameState::PreGameplay, GameState::Gameplay}) {
        Game().ChangeState(state);
        PressBack();
        EXPECT_TRUE(Showing(*levelWindows, ui::PauseWindow::ClassName)) << core::EnumToString(state);
        // The second press closes the pause window, which also leaves the level manager empty for
        // the next state in the loop.
        PressBack();
        EXPECT_FALSE(levelWindows->IsShowingAny()) << core::EnumToString(state);
    }
}

// Both managers are checked, since the exit dialog would appear in the common one and the pause
// window in the level one.
TEST_F(BackButtonTest, OtherStatesWithNoWindowDoNothing) {
    BuildWithBackButton();
    // Without a scene stack LevelLoading and BoosterApplying move on within
    // the frame the key is pressed in; only the states that stay are checked.
    for (GameState state : {GameState::Victory, GameState::GameOver}) {
        Game().ChangeState(state);
        PressBack();
        EXPECT_FALSE(common->IsShowingAny()) << core::EnumToString(state);
        EXPECT_FALSE(levelWindows->IsShowingAny()) << core::EnumToString(state);
    }
}

TEST_F(BackButtonTest, PressedSignalIsHandledLikeTheKey) {
    BuildWithBackButton();
    Game().ChangeState(GameState::Menu);
    common->Hide(test_support::RecordingWindowIn(*common, container->Bus(), "InfinityLoadingWindow"));  // no menu scene loads here
    // No frame is stepped after Fire, so the dialog has to open within the call itself.
    container->Bus().Fire(app::BackButtonPressedSignal{});
    EXPECT_TRUE(Showing(*common, ui::GenericDialogWindow::ClassName));
}

TEST_F(BackButtonTest, NoLevelManagerRegisteredDuringPlayDoesNothing) {
    BuildWithBackButton();
    // Detached only after the build, so the handler must cope with a manager that was there
    // earlier and is gone when the key arrives. It must not show the exit dialog instead.
    levelWindows.Detach();
    Game().ChangeState(GameState::Gameplay);
    PressBack();
    EXPECT_FALSE(common->IsShowingAny());
}

}  // namespace
}  // namespace app_test
