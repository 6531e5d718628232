// The cancel buttons over held targets on the task test level: one button
// per target at its cancel anchor, a tap that cancels the task (also one
// that ignores cancels) and reports it, the refused cancel, the tutorial,
// and the buttons' end with their task or the level.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "tests/support/AnalyticsWire.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/Task.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "tests/level/tasks/support/TaskLevelFixture.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/cancel/CancelButtonInstaller.h"
#include "ui/hud/cancel/CancelButtonManager.h"
#include "ui/hud/HudComponents.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/base/ITutorialWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <optional>

namespace ui_test {
namespace {

using level::ETaskPriority;
using level::ETaskStatus;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// Puts tasks on named targets, marks them as waiting for a cancel, spawns a button over each and
// taps it. The outcome is read in three places: the task's status, the cancels reported to
// analytics and the buttons the manager still shows. Hold must come before Tap, since Tap goes
// straight to the target's button. Buttons are pooled, so removal is checked by count, by shown
// state and by the pool.
class CancelButtonsTest : public tasks_test::TaskLevelFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        auto& canvasObject = SceneObject::Create("GameCanvas");
        canvas = &canvasObject.AddComponent<ui::UIGameCanvas>();
        // Stands under the canvas before the installer runs; the spawned buttons carry the same
        // object name.
        SceneObject::Create("CancelButton").SetParent(&canvasObject);
        // The stored level is 11 and the report is expected to say 12: reported levels are one
        // above the stored one.
        analytics.saves.profile.SetCurrentLevel(11);
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.Bind<ui::UIGameCanvas>().FromInstance(*canvas);
        container.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        container.Bind<analytics::AnalyticsGlobalContext>().FromInstance(analytics.context);
        container.Bind<ui::GameWindowManager>().FromInstance(windows.level);
        container.Install<ui::CancelButtonInstaller>();
        // Two workers, because some tests hold tasks on two targets at the same time.
        AddWorker();
        AddWorker();
        Start();
        Stock().Push({{20, level::EResourceType::Wood}});
    }
    ui::CancelButtonManager& Buttons() { return container.Resolve<ui::CancelButtonManager>(); }
    // A task on the target, as a clamped button holds it.
    std::shared_ptr<level::Task> Hold(const std::string& name, bool ignoreCancel = false) {
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns a task.
        EXPECT_TRUE(Tasks().TryPushTask(Target(name), ETaskPriority::Low, ignoreCancel));
        Step();
        auto task = Tasks().GetTaskForTarget(Target(name));
        // The mark is set by hand before the button is spawned, in place of a player holding the
        // target.
        Tasks().SetTaskStatus(task, ETaskStatus::WaitingCancel);
        Buttons().Spawn(Target(name));
        return task;
    }
    // The target must have a button, as the pointer is used without a check.
    void Tap(const std::string& name) { Buttons().ButtonOf(Target(name))->Button->onClick().Invoke(); }

    ui::UIGameCanvas* canvas = nullptr;
    // The levels of the reported cancels.
    std::vector<int> CancelledLevels() const {
        std::vector<int> levels;
        // The first argument of the call is the level as text; std::stoi throws if it is not a
        // number.
        for (const auto& call : analytics.CallsOf("TaskCancelled")) levels.push_back(std::stoi(call[0]));
        return levels;
    }

    test_support::AnalyticsWire analytics;
    test_support::StandaloneWindows windows;
};

TEST_F(CancelButtonsTest, AHeldTargetGetsOneButtonWhoseTapCancelsItsTaskAndReportsIt) {
    auto bush = Hold("Bush");
    auto tree = Hold("Tree");
    Buttons().Spawn(Target("Bush"));  // a second spawn keeps one button
    // Three spawns over two targets leave two buttons.
    EXPECT_EQ(Buttons().ButtonCount(), 2u);
    ui::CancelButton* button = Buttons().ButtonOf(Target("Bush"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().name(), "CancelButton");
    EXPECT_EQ(button->transform().position(), Target("Bush").transform().position());  // no anchor contract

    Tap("Bush");
    EXPECT_EQ(bush->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(CancelledLevels(), (std::vector<int>{12}));
    Step(2);  // the task leaves the lists: its button goes, the other stays
    EXPECT_FALSE(Buttons().IsShown(Target("Bush")));
    EXPECT_TRUE(Buttons().IsShown(Target("Tree")));
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(CancelButtonsTest, AButtonCancelsATaskThatIgnoresCancelsAndARefusalKeepsTheMarkAndReportsNothing) {
    auto held = Hold("Bush", true);
    // An ordinary cancel is turned down by the ignore flag, so the cancel that follows is due to
    // the button's own path.
    EXPECT_FALSE(Tasks().TryCancelTask(Target("Bush"), false));
    Tap("Bush");
    EXPECT_EQ(held->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(CancelledLevels().size(), 1u);

    auto refused = Hold("Tree", true);
    // The manager now refuses cancels altogether, the button's included.
    Tasks().ToggleCancel(false);
    Tap("Tree");
    EXPECT_NE(refused->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_TRUE(refused->IsIgnoreCancel());  // put back as it was
    // Still the one report from the first tap; the refused one added none.
    EXPECT_EQ(CancelledLevels().size(), 1u);
    EXPECT_TRUE(Buttons().IsShown(Target("Tree")));
}

TEST_F(CancelButtonsTest, ATapWhileTheTutorialShowsIsIgnored) {
    auto held = Hold("Bush");
    // The window is shown under the tutorial's class name. The button stays in place and takes the
    // tap, which must then have no effect.
    test_support::RecordingWindowIn(windows.level, windows.Bus(), ui::ITutorialWindow::ClassName).SetShowing(true, {});
    Tap("Bush");
    EXPECT_NE(held->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_TRUE(CancelledLevels().empty());
}

TEST_F(CancelButtonsTest, TheLevelsEndRemovesEveryButton) {
    Hold("Bush");
    Hold("Tree");
    // Filled in through a modifiable pointer first, then wrapped in the pointer type that the bus
    // carries.
    auto signal = std::make_shared<app::GameStateChangedSignal>();
    signal->NewGameState = save::GameState::Victory;
    Bus().Fire(app::GameStateChangedSignalPtr(signal));
    EXPECT_EQ(Buttons().ButtonCount(), 0u);
    // The buttons must be back in the pool, not just gone from the manager's list.
    EXPECT_EQ(container.Resolve<ui::CancelButton::Pool>().NumActive(), 0);
}

}  // namespace
}  // namespace ui_test
