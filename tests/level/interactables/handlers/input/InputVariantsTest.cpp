// The special tap handlers through the real task manager: the toggling
// button, the selectable object and the two drop targets.

#include "level/interactables/installers/ClampedButtonInstaller.h"
#include "level/interactables/installers/DroppableHiddenInstaller.h"
#include "level/interactables/installers/DroppableInstaller.h"
#include "level/interactables/installers/SelectInstaller.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"

#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// A drop target whose drop state can be switched.
class Spot : public level::DroppableStateController {
public:
    bool IsDroppableState() const override { return droppable; }
    bool droppable = true;
};

class InputVariantsTest : public HandlersFixture {
protected:
    // Spot is registered before the level is built, so that it can be composed later. Unlike
    // objects that are built during loading, those in these tests are composed after Start, when
    // the level is already in Gameplay.
    void Start() {
        platform::di::RegisterComponent<Spot>(host().Components(), "Spot");
        Line(5);
        BuildHandlersLevel();
        Home({0, 0, 0});
        worker = &Worker({0, 0, 0});
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
        // Listens last, so heard holds only the drops that come after the setup.
        Hear<app::WorkerDropedSignal>(LevelBus(), heard, "dropped");
    }
    // Gives null when the target has no task, which the tests take as a refused tap or press.
    std::shared_ptr<level::Task> TaskOf(level::StateController& c) { return Tasks().GetTaskForTarget(c); }
    void Drag(level::WorkerFacade& w) { LevelBus().Fire(app::WorkerDragedSignal{&w}); }

    level::WorkerFacade* worker = nullptr;
    std::vector<std::string> heard;
};

TEST_F(InputVariantsTest, AClampedButtonTogglesItsTaskEvenThroughIgnoreCancelAndADrag) {
    Start();
    auto& button = Compose<level::ClampedButtonInstaller, level::StateController>(
        "Button", {4, 0, 0}, {WithBalance<ProbeState>(Costing({}))});
    Tap(button.gameObject());
    auto task = TaskOf(button);
    ASSERT_NE(task, nullptr);
    // Set so that the cancel below proves that the button's toggle overrides the flag.
    task->SetIgnoreCancel(true);
    Tap(button.gameObject());
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Cancelled);

    Drag(*worker);
    Tap(button.gameObject());
    // The test fires no drop itself, so this one comes from the tap: the button ends the drag and
    // still gets its new task.
    EXPECT_EQ(heard, (std::vector<std::string>{"dropped"}));
    EXPECT_NE(TaskOf(button), nullptr);
}

TEST_F(InputVariantsTest, ASelectObjectIgnoresTapsDuringADragAndNeverCancelsOnARetap) {
    Start();
    auto& select = Compose<level::SelectInstaller, level::StateController>(
        "Select", {4, 0, 0}, {WithBalance<ProbeState>(Costing({}))});
    Drag(*worker);
    Tap(select.gameObject());
    EXPECT_EQ(TaskOf(select), nullptr);
    // Ends the drag by hand, since the ignored tap did not, and the same tap then makes a task.
    LevelBus().Fire(app::WorkerDropedSignal{});
    Tap(select.gameObject());
    auto task = TaskOf(select);
    ASSERT_NE(task, nullptr);
    // Puts two seconds and a frame between the taps, so the second is a separate, later tap.
    clock().Advance(2.0);
    Step();
    Tap(select.gameObject());
    // Rules out a cancel only; how far the task has got by then is left open.
    EXPECT_NE(task->GetStatus(), level::ETaskStatus::Cancelled);
}

TEST_F(InputVariantsTest, AHiddenDropTargetTakesOnlyAPressWithAMatchingWorkerInTheFinger) {
    Start();
    auto& dino = Worker({0, 0, 0}, level::EWorkerType::Dinosaur);
    auto& spot = Compose<level::DroppableHiddenInstaller, Spot>("Spot", {4, 0, 0},
                                                                {WithBalance<ProbeState>(Costing({}))});
    // Sends only the press-down signal, not a whole tap, because that is the moment at which this
    // target takes a worker.
    auto press = [&] { LevelBus().Fire(app::InputPreDownSignal{&spot.gameObject(), {}}); };
    Tap(spot.gameObject());
    EXPECT_EQ(TaskOf(spot), nullptr);
    Drag(dino);
    press();
    EXPECT_EQ(TaskOf(spot), nullptr);
    Drag(*worker);
    press();
    ASSERT_NE(TaskOf(spot), nullptr);
    EXPECT_TRUE(TaskOf(spot)->IsIgnoreCancel());
    // Exactly one drop: the press with the dinosaur was refused and did not end its drag.
    EXPECT_EQ(heard, (std::vector<std::string>{"dropped"}));
}

TEST_F(InputVariantsTest, AFailedDropKeepsTheWorkerInTheFingerUntilItIsLifted) {
    Start();
    auto& spot = Compose<level::DroppableHiddenInstaller, Spot>(
        "Spot", {4, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(9, EResourceType::Wood)}))});
    Drag(*worker);
    LevelBus().Fire(app::InputPreDownSignal{&spot.gameObject(), {}});
    EXPECT_EQ(TaskOf(spot), nullptr);
    EXPECT_TRUE(heard.empty());
    // Lifting the finger is what finally drops the worker after the refused press.
    LevelBus().Fire(app::InputUpSignal{&spot.gameObject()});
    EXPECT_EQ(heard, (std::vector<std::string>{"dropped"}));
    LevelBus().Fire(app::InputUpSignal{&spot.gameObject()});
    // Still one, since the second lift finds no worker left to drop.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(InputVariantsTest, ADropTargetOutsideItsDropStateTakesTapsLikeAnyObject) {
    Start();
    // Switched off while the spot is being set up. No worker is dragged in this test, so a plain
    // tap has to be enough for a task.
    auto& spot = Compose<level::DroppableInstaller, Spot>("Spot", {4, 0, 0}, {WithBalance<ProbeState>(Costing({}))},
                                                          [](Spot& s, SceneObject&) { s.droppable = false; });
    Tap(spot.gameObject());
    EXPECT_NE(TaskOf(spot), nullptr);
}

}  // namespace
}  // namespace handlers_test
