// The window manager: the pause rules of showing and closing, the opened
// list and the back key's pick, lookups by type, the scene-unload sweep, and
// windows that go before their manager.
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/Object.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/StandInWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using save::GameState;

class WindowManagerTest : public WindowFixture {
protected:
    void BuildTwo() {
        BuildProject([](DiContainer& c) {
            BindWindow<CommonWindow>(c, "Common");
            BindWindow<DialogWindow>(c, "Dialog");
        });
    }
    std::vector<std::string> PauseWrites() const {
        std::vector<std::string> writes;
        for (const std::string& line : journal) {
            if (line.rfind("pause:", 0) == 0) writes.push_back(line);
        }
        return writes;
    }
};

TEST_F(WindowManagerTest, TheToastNeverPausesAnyOtherWindowPausesOnce) {
    BuildTwo();
    ui::StandInWindow toast("FastMessageWindow");
    Common().RegisterWindow(toast);
    journal.clear();
    Common().Show(toast, {std::string("ui.toast")});
    EXPECT_FALSE(Pause().IsPaused());

    Common().Show<CommonWindow>();
    Common().Show<DialogWindow>();
    EXPECT_THAT(PauseWrites(), ElementsAre("pause:on"));
}

TEST_F(WindowManagerTest, ClosingTheLastWindowLiftsThePauseOnlyInPreGameplayAndGameplay) {
    const std::vector<std::pair<GameState, bool>> cases = {
        {GameState::PreGameplay, false}, {GameState::Gameplay, false}, {GameState::Menu, true},
        {GameState::LevelLoading, true}, {GameState::BoosterApplying, true}, {GameState::GameOver, true},
        {GameState::Victory, true},      {GameState::Comics, true},
    };
    BuildTwo();
    for (const auto& [state, pausedAfter] : cases) {
        gameState.state = state;
        Common().Show<CommonWindow>();
        Common().Show<DialogWindow>();
        Common().Hide<DialogWindow>();
        EXPECT_TRUE(Pause().IsPaused()) << "one window is still open";
        Common().Hide<CommonWindow>();
        EXPECT_EQ(Pause().IsPaused(), pausedAfter) << core::EnumToString(state);
        Pause().SetGamePaused(false);
    }
}

TEST_F(WindowManagerTest, AWindowShownTwiceLeavesTheOpenedListWithOneHide) {
    BuildTwo();
    Common().Show<CommonWindow>();
    Common().Show<CommonWindow>();
    Common().Hide<CommonWindow>();
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(WindowManagerTest, InGameplayTheCommonManagerKeepsThePauseWhileTheLevelShowsAWindow) {
    BuildTwo();
    BuildScene([](DiContainer& c) { BindWindow<LevelWindow>(c, "Pause"); });
    Level().Show<LevelWindow>();
    Common().Show<DialogWindow>();
    Common().Hide<DialogWindow>();
    EXPECT_TRUE(Pause().IsPaused());

    // The level's manager looks at its own list only.
    Common().Show<DialogWindow>();
    Level().Hide<LevelWindow>();
    EXPECT_FALSE(Pause().IsPaused());
    EXPECT_TRUE(Window<DialogWindow>().IsShowing());

    // In PreGameplay the common manager does not ask the level.
    gameState.state = GameState::PreGameplay;
    Level().Show<LevelWindow>();
    Common().Hide<DialogWindow>();
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(WindowManagerTest, TheBackKeysPickSkipsWindowsThatCannotBeClosed) {
    BuildTwo();
    Window<DialogWindow>().SetCanBeClosed(false);
    Common().Show<CommonWindow>();
    Common().Show<DialogWindow>();
    EXPECT_EQ(Common().GetLastOpenedWindow(), &Window<CommonWindow>());
    Common().Hide<CommonWindow>();
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_TRUE(Common().IsShowingAny());
}

TEST_F(WindowManagerTest, OnBackButtonAsksOnlyItsOwnWindows) {
    struct Refusing : ui::StandInWindow {
        Refusing() : StandInWindow("Refusing") { SetAllowsBackButton(false); }
    };
    BuildTwo();
    Refusing refusing;
    EXPECT_TRUE(Common().OnBackButton(refusing));  // registered elsewhere: not asked
    Common().RegisterWindow(refusing);
    EXPECT_FALSE(Common().OnBackButton(refusing));
}

TEST_F(WindowManagerTest, ByTypeAWindowOnlyBoundIsRegisteredAndAnUnknownOneThrows) {
    ui::StandInWindow boundWindow("Bound");
    BuildProject([&](DiContainer& c) { c.Bind<ui::StandInWindow>().FromInstance(boundWindow); });
    EXPECT_FALSE(Common().IsRegistered<ui::StandInWindow>());
    ui::StandInWindow& bound = Common().GetWindow<ui::StandInWindow>();
    EXPECT_EQ(bound.WindowClass(), "Bound");
    EXPECT_TRUE(Common().IsRegistered(bound));

    ui::StandInWindow stranger("Stranger");
    try {
        Common().Show(stranger, {});
        FAIL() << "showing an unregistered window";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Window ui::StandInWindow is not registered.");
    }
    EXPECT_THROW(Common().Show<LoneWindow>(), std::runtime_error);
    EXPECT_FALSE(stranger.IsShowing());
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(WindowManagerTest, ASceneUnloadHidesWhatShowsWalkingACopyAndForgetsTheOpenedList) {
    BuildTwo();
    ui::StandInWindow late("Late");
    // A window whose hide registers and shows another one.
    Window<CommonWindow>().onHideBegin = [&] {
        Common().RegisterWindow(late);
        late.Show({});
    };
    Common().Show<CommonWindow>();
    Common().Show<DialogWindow>();
    project->Bus().Fire(app::SceneUnloadSignal{});
    EXPECT_FALSE(Window<CommonWindow>().IsShowing());
    EXPECT_FALSE(Window<DialogWindow>().IsShowing());
    EXPECT_TRUE(late.IsShowing());  // added during the sweep: next time
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_TRUE(Pause().IsPaused());  // the unload leaves the pause alone
}

TEST_F(WindowManagerTest, HideAllLiftsThePauseInGameplayEvenWhileTheLevelShows) {
    BuildTwo();
    BuildScene([](DiContainer& c) { BindWindow<LevelWindow>(c, "Pause"); });
    Level().Show<LevelWindow>();
    Common().Show<CommonWindow>();
    Common().Show<DialogWindow>();
    Common().HideAll();
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(WindowManagerTest, AWindowDestroyedBeforeItsManagerDropsOutOfEveryWalk) {
    BuildTwo();
    // A window of a scene that goes before the common manager.
    SceneObject& sceneObject = SceneObject::Create("Chat");
    auto& chat = project->InstantiateComponent<DialogWindow>(sceneObject);
    chat.Initialize();
    Common().Show<CommonWindow>();
    Common().Show(chat, {});
    ui::IWindow* gone = &chat;
    platform::engine::Object::DestroyImmediate(&sceneObject);

    EXPECT_EQ(Common().GetLastOpenedWindow(), &Window<CommonWindow>());
    EXPECT_THAT(Common().GetShowingWindows(), ElementsAre(&Window<CommonWindow>()));
    EXPECT_FALSE(Common().IsRegistered(*gone));
    Common().HideAll();
    project->Bus().Fire(app::SceneUnloadSignal{});
    EXPECT_FALSE(Common().IsShowingAny());
}

}  // namespace
}  // namespace ui_test
