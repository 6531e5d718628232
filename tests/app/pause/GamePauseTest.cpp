/*
 * Checks the pause flag and what sets, clears or reacts to it: direct writes, the app going to the
 * background and back, and windows opening and closing. The first fixture adds a level container
 * under the project's one, holding the handler that opens the pause window when the app returns.
 * The second fixture needs only the project container, since the window manager and the pause
 * manager both live there. Build has to run before either set of helpers, and each test chooses
 * its game state before the event it checks.
 */
#include "app/pause/GamePauseHandler.h"
#include "app/pause/GamePauseManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/flow/GameSignals.h"
#include "tests/app/GameFlowFixture.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "tests/support/RecordingWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app_test {
namespace {

using save::GameState;
using ::testing::ElementsAre;

class GamePauseTest : public GameFlowFixture {
protected:
    // The level scene's context: its window manager and the pause handler.
    void BuildLevelContext() {
        // The project container is the parent, so the level's bindings can reach the project's
        // ones. It must therefore exist before this call.
        level = std::make_unique<platform::di::DiContainer>(container.get());
        levelWindows.Attach(*container);
        test_support::RecordingWindowIn(*levelWindows, levelWindows.Bus(), "PauseWindow");
        level->Bind<ui::GameWindowManager>().FromInstance(*levelWindows);
        // NonLazy creates the handler during Build. No test resolves it, so without this it would
        // never start listening.
        level->BindInterfacesAndSelfTo<app::GamePauseHandler>().AsSingle().NonLazy();
        level->Build();
    }
    void TearDown() override {
        // The level goes before the project container it was built on. The check covers tests that
        // never made a level or have already dropped it.
        if (level) level->Dispose();
        level.reset();
    }
    void BackgroundAndBack() {
        host().SetPaused(true);
        host().SetPaused(false);
    }

    // Outlives the level's context, as a test may look after it is gone.
    ui::GameWindowManager& LevelWindows() { return *levelWindows; }
    // Null becomes "?", so a comparison fails with a readable text instead of following a null
    // pointer.
    static std::string ClassOf(const ui::IWindow* window) {
        return window != nullptr ? std::string(window->WindowClass()) : "?";
    }

    // Declared before level, so it is destroyed after the container that holds a reference to it.
    test_support::HandMadeLevelWindows levelWindows;
    std::unique_ptr<platform::di::DiContainer> level;
};

// Three writes give three signals, true, true, false: the repeated true is not filtered out, so
// listeners must accept the same value twice.
TEST_F(GamePauseTest, EveryWriteFiresAlsoWhenUnchanged) {
    Build();
    auto& pause = container->Resolve<app::GamePauseManager>();
    std::vector<bool> fired;
    auto token = container->Bus().Subscribe<app::GamePauseChangedSignal>(
        [&](const app::GamePauseChangedSignal& s) { fired.push_back(s.Flag); });
    EXPECT_FALSE(pause.IsPaused());
    pause.SetGamePaused(true);
    pause.SetGamePaused(true);
    pause.SetGamePaused(false);
    EXPECT_THAT(fired, ElementsAre(true, true, false));
    EXPECT_FALSE(pause.GamePaused());
}

TEST_F(GamePauseTest, FlagSurvivesStateChanges) {
    Build();
    auto& pause = container->Resolve<app::GamePauseManager>();
    pause.SetGamePaused(true);
    Game().ChangeState(GameState::Menu);
    Game().ChangeState(GameState::LevelLoading);
    EXPECT_TRUE(pause.IsPaused());
}

TEST_F(GamePauseTest, ComingBackInGameplayWithNoWindowOpensPauseWindow) {
    Build();
    BuildLevelContext();
    Game().ChangeState(GameState::Gameplay);
    host().SetPaused(true);
    EXPECT_FALSE(LevelWindows().IsShowingAny());  // going to the background never opens it
    host().SetPaused(false);
    ASSERT_NE(LevelWindows().GetLastOpenedWindow(), nullptr);
    EXPECT_EQ(ClassOf(LevelWindows().GetLastOpenedWindow()), ui::PauseWindow::ClassName);
}

// Each half breaks one condition: PreGameplay has no window but the wrong state, then Gameplay has
// the right state but a window already open.
TEST_F(GamePauseTest, ComingBackWithAWindowOpenOrOutsideGameplayOpensNothing) {
    Build();
    BuildLevelContext();
    Game().ChangeState(GameState::PreGameplay);
    BackgroundAndBack();
    EXPECT_FALSE(LevelWindows().IsShowingAny());

    Game().ChangeState(GameState::Gameplay);
    LevelWindows().Show(test_support::RecordingWindowIn(LevelWindows(), levelWindows.Bus(), "TutorialWindow"));
    BackgroundAndBack();
    EXPECT_EQ(ClassOf(LevelWindows().GetLastOpenedWindow()), "TutorialWindow");
    EXPECT_FALSE(LevelWindows().IsShowingWindow<ui::PauseWindow>());
}

TEST_F(GamePauseTest, DisposedHandlerNoLongerListens) {
    Build();
    BuildLevelContext();
    Game().ChangeState(GameState::Gameplay);
    // The window manager stays attached, so a handler that was still subscribed would open the
    // pause window in it and fail the check below.
    level->Dispose();
    level.reset();
    BackgroundAndBack();
    EXPECT_FALSE(LevelWindows().IsShowingAny());
}

TEST_F(GamePauseTest, RotationFiresOneResizeInTheNextLateTick) {
    // Set before Build, so the portrait size is the starting point and the first two frames see no
    // change.
    host().SetScreenSize(1080, 1920);
    Build();
    int resizes = 0;
    auto token = container->Bus().Subscribe<app::ResizeScreenSignal>([&] { ++resizes; });
    Step(2);
    EXPECT_EQ(resizes, 0);
    host().SetScreenSize(1920, 1080);
    Step();
    EXPECT_EQ(resizes, 1);
    // The new size becomes the one compared against, so later frames with the same size add no
    // further signal.
    Step(3);
    EXPECT_EQ(resizes, 1);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

class WindowPauseTest : public GameFlowFixture {
protected:
    void BuildWindows() {
        Build();
        windows = &container->Resolve<ui::WindowManager>();
        pause = &container->Resolve<app::GamePauseManager>();
    }
    ui::WindowManager* windows = nullptr;
    app::GamePauseManager* pause = nullptr;
};

// The toast alone does not pause, but it does count as an open window. With toast, settings and
// shop open, closing the last two leaves the game paused, and only closing the toast empties the
// manager and lifts the pause.
TEST_F(WindowPauseTest, WindowsPauseAndTheLastCloseInPlayLiftsIt) {
    BuildWindows();
    Game().ChangeState(save::GameState::Gameplay);
    windows->Show(test_support::RecordingWindowIn(*windows, container->Bus(), ui::FastMessageWindow::ClassName));
    EXPECT_FALSE(pause->IsPaused());
    windows->Show(test_support::RecordingWindowIn(*windows, container->Bus(), "SettingsWindow"));
    windows->Show(test_support::RecordingWindowIn(*windows, container->Bus(), "ShopWindow"));
    EXPECT_TRUE(pause->IsPaused());
    windows->Hide(test_support::RecordingWindowIn(*windows, container->Bus(), "ShopWindow"));
    windows->Hide(test_support::RecordingWindowIn(*windows, container->Bus(), "SettingsWindow"));
    EXPECT_TRUE(pause->IsPaused());  // the toast is still open
    windows->Hide(test_support::RecordingWindowIn(*windows, container->Bus(), ui::FastMessageWindow::ClassName));
    EXPECT_FALSE(pause->IsPaused());
}

// Same steps as in play, but in the menu the last close does not clear the flag, so it is still
// set after the window has gone.
TEST_F(WindowPauseTest, ClosingInTheMenuLeavesThePause) {
    BuildWindows();
    Game().ChangeState(save::GameState::Menu);
    windows->Show(test_support::RecordingWindowIn(*windows, container->Bus(), "SettingsWindow"));
    windows->Hide(test_support::RecordingWindowIn(*windows, container->Bus(), "SettingsWindow"));
    EXPECT_TRUE(pause->IsPaused());
}

}  // namespace
}  // namespace app_test
