// The window manager: the pause rules of showing and closing, the opened
// list and the back key's pick, lookups by type, the scene-unload sweep, and
// windows that go before their manager.
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/Object.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/RecordingWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using save::GameState;

// Runs the common window manager, and in some tests the level's beside it, against one pause
// manager, one journal and one settable game state. A test builds the project first, then a scene
// if it needs the level's manager, and then shows and hides windows. Results are read from the
// pause flag, the opened list and the journal's lines. Tests that compare journal lines clear the
// journal after setup, so that only the calls under test are left in it.
class WindowManagerTest : public WindowFixture {
protected:
    // Two windows are the least that can show the difference between closing one of several and
    // closing the last.
    void BuildTwo() {
        BuildProject([](DiContainer& c) {
            BindWindow<CommonWindow>(c, "Common");
            BindWindow<DialogWindow>(c, "Dialog");
        });
    }
    std::vector<std::string> PauseWrites() const {
        std::vector<std::string> writes;
        for (const std::string& line : journal) {
            // rfind with start position 0 can match only at the front, so this is a prefix test:
            // "pause:on" is kept and "WindowShowSignal ?" is dropped.
            if (line.rfind("pause:", 0) == 0) writes.push_back(line);
        }
        return writes;
    }
};

TEST_F(WindowManagerTest, TheToastNeverPausesAnyOtherWindowPausesOnce) {
    BuildTwo();
    // A RecordingWindow set apart only by the class name it is given. Windows of the same type
    // under other names do pause the game.
    test_support::RecordingWindow toast("FastMessageWindow");
    Common().RegisterWindow(toast);
    journal.clear();
    Common().Show(toast, {std::string("ui.toast")});
    EXPECT_FALSE(Pause().IsPaused());

    Common().Show<CommonWindow>();
    // The game is already paused by CommonWindow, so this second show must not write "pause:on"
    // again; the list below would then hold two entries.
    Common().Show<DialogWindow>();
    EXPECT_THAT(PauseWrites(), ElementsAre("pause:on"));
}

TEST_F(WindowManagerTest, ClosingTheLastWindowLiftsThePauseOnlyInPreGameplayAndGameplay) {
    // The flag is the pause expected once both windows are closed: false where closing the last
    // one resumes the game, true where the pause stays.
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
        // Six of the eight states leave the game paused. Without this reset the pause would carry
        // over into the next case.
        Pause().SetGamePaused(false);
    }
}

TEST_F(WindowManagerTest, AWindowShownTwiceLeavesTheOpenedListWithOneHide) {
    BuildTwo();
    Common().Show<CommonWindow>();
    // The second show must not add a second entry. If it did, one Hide would leave CommonWindow in
    // the list, and the game would stay paused with nothing on screen.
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
    // This empties the common manager's list, but the level still shows its window, so in Gameplay
    // the pause holds.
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
    // The dialog is still open from the step before, so this closes the common manager's last
    // window. The level's window is showing, and the pause is lifted all the same.
    Common().Hide<DialogWindow>();
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(WindowManagerTest, TheBackKeysPickSkipsWindowsThatCannotBeClosed) {
    BuildTwo();
    Window<DialogWindow>().SetCanBeClosed(false);
    Common().Show<CommonWindow>();
    Common().Show<DialogWindow>();
    // DialogWindow was opened last but refuses to be closed, so the pick falls back to the one
    // opened before it.
    EXPECT_EQ(Common().GetLastOpenedWindow(), &Window<CommonWindow>());
    Common().Hide<CommonWindow>();
    // Null here means that no open window can be closed, not that none is open: the dialog is
    // still showing.
    EXPECT_EQ(Common().GetLastOpenedWindow(), nullptr);
    EXPECT_TRUE(Common().IsShowingAny());
}

TEST_F(WindowManagerTest, OnBackButtonAsksOnlyItsOwnWindows) {
    struct Refusing : test_support::RecordingWindow {
        Refusing() : RecordingWindow("Refusing") { SetAllowsBackButton(false); }
    };
    BuildTwo();
    Refusing refusing;
    EXPECT_TRUE(Common().OnBackButton(refusing));  // registered elsewhere: not asked
    Common().RegisterWindow(refusing);
    // The same window now gets its say, and its refusal comes back as the manager's answer. Before
    // registration the manager returned true without asking it.
    EXPECT_FALSE(Common().OnBackButton(refusing));
}

// A window class of its own, outside any scene object.
struct BoundWindow final : ui::IWindow {
    // Show and Hide only flip a flag. The class sends no signal and knows no manager, so it can
    // become registered only through the manager's own lookup.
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
    // The lookup by type finds the window in the container and registers it on the way, which is
    // why IsRegistered changes from false to true around this call. The address check below shows
    // that the bound instance itself came back, not a copy.
    BoundWindow& bound = Common().GetWindow<BoundWindow>();
    EXPECT_EQ(&bound, &boundWindow);
    EXPECT_TRUE(Common().IsRegistered(bound));

    test_support::RecordingWindow stranger("Stranger");
    try {
        Common().Show(stranger, {});
        // Fails the test if Show returns normally; without it a missing exception would pass
        // unnoticed.
        FAIL() << "showing an unregistered window";
    } catch (const std::runtime_error& error) {
        // The message carries the window's C++ type and not the name "Stranger" it was built with.
        EXPECT_STREQ(error.what(), "Window test_support::RecordingWindow is not registered.");
    }
    // LoneWindow is neither registered nor bound, so the fallback to the container finds nothing
    // either.
    EXPECT_THROW(Common().Show<LoneWindow>(), std::runtime_error);
    EXPECT_FALSE(stranger.IsShowing());
    EXPECT_FALSE(Pause().IsPaused());
}

// A class known by its name only, and a window class with a result of its own.
struct NamedOnlyWindow {
    // Not a window type at all, so the manager can match it only by this string, which must equal
    // the name given to the registered RecordingWindow.
    static constexpr std::string_view ClassName = "NamedOnlyWindow";
};
// Can be matched both ways: by its C++ type and by the ClassName it passes to its base.
struct WindowWithResult : test_support::RecordingWindow {
    static constexpr std::string_view ClassName = "WindowWithResult";
    WindowWithResult() : RecordingWindow(std::string(ClassName)) {}
    bool accepted = false;
};

TEST_F(WindowManagerTest, ARegisteredWindowAnswersForItsTypeAndForItsClassNameInItsManagerOnly) {
    BuildTwo();
    BuildScene();
    test_support::RecordingWindow named("NamedOnlyWindow", &project->Bus());
    Common().RegisterWindow(named);
    EXPECT_TRUE(Common().IsRegistered<NamedOnlyWindow>());
    EXPECT_FALSE(Common().IsShowingWindow<NamedOnlyWindow>());
    journal.clear();
    Common().Show<NamedOnlyWindow>({std::string("arg")});
    EXPECT_TRUE(Common().IsShowingWindow<NamedOnlyWindow>());
    // Looking up by name yields the window through its interface, which is enough for a class that
    // has no window type of its own.
    EXPECT_EQ(Common().FindWindow<NamedOnlyWindow>(), &named);
    ASSERT_EQ(named.Args().size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(named.Args()[0]), "arg");
    EXPECT_EQ(Common().GetLastOpenedWindow(), &named);
    Common().Hide<NamedOnlyWindow>();
    EXPECT_FALSE(named.IsShowing());
    // The order matters as well as the content: the show signal comes before the pause, and the
    // hide signal before its lifting, once each.
    EXPECT_THAT(journal, ElementsAre("WindowShowSignal ?", "pause:on", "WindowHideSignal ?", "pause:off"));
    EXPECT_FALSE(Level().IsRegistered<NamedOnlyWindow>()) << "registered with the common manager only";

    // A window of the class is reached by type, its name notwithstanding.
    WindowWithResult withResult;
    Common().RegisterWindow(withResult);
    Common().Show<WindowWithResult>();
    EXPECT_EQ(&Common().GetWindow<WindowWithResult>(), &withResult);
    EXPECT_TRUE(withResult.IsShowing());
    // One that only carries the name answers for it but is no window of that class.
    test_support::RecordingWindow nameOnly("WindowWithResult");
    Level().RegisterWindow(nameOnly);
    EXPECT_TRUE(Level().IsRegistered<WindowWithResult>());
    // IsRegistered also accepts a match by name, while GetWindow has to return the real type. A
    // true answer from the first is therefore no promise that the second will succeed.
    EXPECT_THROW(Level().GetWindow<WindowWithResult>(), std::runtime_error);
}

TEST_F(WindowManagerTest, ShowingOrHidingAClassNoWindowAnswersForLogsAndThrowsAndShowsNothing) {
    BuildTwo();
    auto log = std::make_shared<test_support::LogRecorder>();
    // In place before the calls, so that the errors they log land in the recorder.
    platform::log::ScopedLogHandler scope(log);
    journal.clear();
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { Common().Show<NamedOnlyWindow>(); },
             [&] { Common().Hide<NamedOnlyWindow>(); },
             [&] { Common().Show<ui::LoadingLevelWindow>(); },
         }) {
        try {
            call();
            // Records the failure without leaving the test, so the remaining calls are still
            // tried.
            ADD_FAILURE() << "a class no window answers for";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::EndsWith("is not registered."));
            EXPECT_THAT(error.what(), ::testing::StartsWith("Window "));
        }
    }
    EXPECT_TRUE(journal.empty()) << "nothing shown, nothing paused";
    EXPECT_FALSE(Common().IsShowingAny());
    int errors = 0;
    for (const auto& entry : log->entries) {
        // Counts only errors with this text, so other log lines do not disturb the total. Three
        // failing calls must give exactly three.
        if (entry.type == platform::log::LogType::Error &&
            entry.message.find("is not registered.") != std::string::npos) {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 3);
    EXPECT_FALSE(Common().IsRegistered<NamedOnlyWindow>());
}

TEST_F(WindowManagerTest, ASceneUnloadHidesWhatShowsWalkingACopyAndForgetsTheOpenedList) {
    BuildTwo();
    test_support::RecordingWindow late("Late");
    // A window whose hide registers and shows another one.
    Window<CommonWindow>().onHideBegin = [&] {
        Common().RegisterWindow(late);
        late.Show({});
    };
    Common().Show<CommonWindow>();
    Common().Show<DialogWindow>();
    // Hiding CommonWindow runs its hook, which registers Late in the middle of the sweep. Since
    // the sweep walks a copy, the walk stays valid and Late is not reached. Late was shown
    // directly and not through the manager, so it is missing from the opened list even while it
    // shows.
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
    // Unlike hiding the last window one by one, HideAll does not ask the level's manager.
    // LevelWindow is still showing here, yet the pause goes.
    Common().HideAll();
    EXPECT_FALSE(Common().IsShowingAny());
    EXPECT_FALSE(Pause().IsPaused());
}

TEST_F(WindowManagerTest, AWindowDestroyedBeforeItsManagerDropsOutOfEveryWalk) {
    BuildTwo();
    // A window of a scene that goes before the common manager.
    SceneObject& sceneObject = SceneObject::Create("Chat");
    auto& chat = project->InstantiateComponent<DialogWindow>(sceneObject);
    // Show throws for an unregistered window, so this has to come before the chat is shown below.
    chat.Initialize();
    Common().Show<CommonWindow>();
    Common().Show(chat, {});
    ui::IWindow* gone = &chat;
    // Destroys the object at once, so the checks that follow run with the window already gone and
    // need no Step.
    platform::engine::Object::DestroyImmediate(&sceneObject);

    // The chat was opened last and would be the pick if its entry had stayed in the list.
    EXPECT_EQ(Common().GetLastOpenedWindow(), &Window<CommonWindow>());
    EXPECT_THAT(Common().GetShowingWindows(), ElementsAre(&Window<CommonWindow>()));
    EXPECT_FALSE(Common().IsRegistered(*gone));
    // HideAll and the unload sweep both walk the manager's windows; an entry left behind would
    // make them call into a destroyed object.
    Common().HideAll();
    project->Bus().Fire(app::SceneUnloadSignal{});
    EXPECT_FALSE(Common().IsShowingAny());
}

}  // namespace
}  // namespace ui_test
