// The window manager: the pause rules of showing and closing, the opened
// list and the back key's pick, lookups by type, the scene-unload sweep, and
// windows that go before their manager.
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/Object.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/managers/StandInWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A window class of its own, outside any scene object.
struct BoundWindow final : ui::IWindow {
    void Show(std::vector<std::any>) override { showing = true; }
    void Hide() override { showing = false; }
    bool IsShowing() const override { return showing; }
    bool CanBeClosed() const override { return true; }
    bool OnBackButton() override { return true; }
    bool IsBlurOnShow() const override { return false; }
    bool IsHideMenuUIOnShow() const override { return false; }
    bool IsHideGamePlayUIOnShow() const override { return false; }
    bool showing = false;
};

TEST_F(WindowManagerTest, ByTypeAWindowOnlyBoundIsRegisteredAndAnUnknownOneThrows) {
    BoundWindow boundWindow;
    BuildProject([&](DiContainer& c) { c.Bind<BoundWindow>().FromInstance(boundWindow); });
    EXPECT_FALSE(Common().IsRegistered<BoundWindow>());
    BoundWindow& bound = Common().GetWindow<BoundWindow>();
    EXPECT_EQ(&bound, &boundWindow);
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

// Classes whose windows are not built yet: a record with its name only, and
// a stand-in class with results of its own.
struct UnbuiltWindow {
    static constexpr std::string_view ClassName = "UnbuiltWindow";
};
struct UnbuiltWithResults : ui::StandInWindow {
    static constexpr std::string_view ClassName = "UnbuiltWithResults";
    UnbuiltWithResults() : StandInWindow(std::string(ClassName)) {}
    bool accepted = false;
};

TEST_F(WindowManagerTest, AClassNotBuiltYetHasOneStandInPerManagerThatShowsAtOnceWithTheSignals) {
    BuildTwo();
    BuildScene();
    EXPECT_FALSE(Common().IsShowingWindow<UnbuiltWindow>());
    journal.clear();
    Common().Show<UnbuiltWindow>({std::string("arg")});
    ui::StandInWindow& standIn = Common().GetStandInWindow<UnbuiltWindow>();
    EXPECT_TRUE(Common().IsShowingWindow<UnbuiltWindow>());
    EXPECT_FALSE(Level().IsShowingWindow<UnbuiltWindow>()) << "each manager has its own";
    ASSERT_EQ(standIn.Args().size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(standIn.Args()[0]), "arg");
    EXPECT_EQ(Common().GetLastOpenedWindow(), &standIn);
    Common().Hide<UnbuiltWindow>();
    EXPECT_FALSE(standIn.IsShowing());
    EXPECT_THAT(journal, ElementsAre("WindowShowSignal ?", "pause:on", "WindowHideSignal ?", "pause:off"));

    // A stand-in class is made as itself and reached by type.
    Common().Show<UnbuiltWithResults>();
    UnbuiltWithResults& withResults = Common().GetWindow<UnbuiltWithResults>();
    EXPECT_TRUE(withResults.IsShowing());
    EXPECT_EQ(&Common().GetStandInWindow("UnbuiltWithResults"), &withResults);
    // A plain stand-in that took a stand-in class's name first is no window of that class.
    Level().GetStandInWindow("UnbuiltWithResults");
    EXPECT_THROW(Level().GetWindow<UnbuiltWithResults>(), std::runtime_error);
}

TEST_F(WindowManagerTest, AStandInMadeByNameStandsForABuiltClassUntilAWindowOfItIsThere) {
    BuildTwo();
    EXPECT_THROW(Common().Show<LoneWindow>(), std::runtime_error) << "no window and no stand-in";
    // LoneWindow has no ClassName: only classes with one are stood for.
    ui::StandInWindow& loading = Common().GetStandInWindow(ui::LoadingLevelWindow::ClassName);
    Common().Show<ui::LoadingLevelWindow>();
    EXPECT_TRUE(loading.IsShowing());
    EXPECT_TRUE(Common().IsShowingWindow<ui::LoadingLevelWindow>());
    Common().Hide<ui::LoadingLevelWindow>();
    EXPECT_FALSE(loading.IsShowing());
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
