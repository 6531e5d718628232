// The numbered task markers through the task signals: queue order and
// colours, the statuses that take a marker away, the level's end, the
// developer hide and a duplicate creation signal.

#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextRenderer.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/support/LogRecorder.h"
#include "ui/framework/markers/TaskMarkerInstaller.h"
#include "ui/framework/markers/TaskMarkerManager.h"
#include "ui/hud/HudComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using level::ETaskPriority;
using level::ETaskStatus;
using platform::engine::Vector3;

// Plays the life of tasks over the level's signal bus and reads the numbered markers above their
// buildings. Create and Status change a task and fire the matching signal, the marker manager
// reacts, and Look turns the marker's state into a short string. Because numbers follow the whole
// queue, a change to one task can alter the markers of the others, so the tests compare several at
// once. Marker counts are also compared with the pool's, to see that markers are given back.
class TaskMarkersTest : public interactables_test::InteractableFixture {
protected:
    void SetUp() override {
        // The HUD component types are registered before the level is built, as the marker
        // installer runs during that build.
        ui::RegisterHudComponents(host().Components());
        BuildLevel([this](platform::di::DiContainer& c) {
            // The signals this test fires are declared on the level's container before the marker
            // installer is added.
            c.DeclareSignal<app::GameStateChangedSignalPtr>();
            c.DeclareSignal<level::TaskCreatedSignal>();
            c.DeclareSignal<level::TaskRemovedSignal>();
            c.DeclareSignal<level::TaskStatusChangedSignal>();
            c.Install(installer);
        });
    }
    ui::TaskMarkerManager& Markers() { return scene->Resolve<ui::TaskMarkerManager>(); }

    level::StateController& Building(const Vector3& at) {
        // The same counter names buildings and numbers tasks, so no two buildings share a name.
        auto& controller = MakeInteractable<level::StateController>(
            "B" + std::to_string(count++), at, {State<interactables_test::ProbeState>([](interactables_test::ProbeState& s) {
                // The marker stands two units above its building: one at (1, 0, 0) gets its marker
                // at (1, 2, 0).
                s.TaskMarkerSettings.Position = {0, 2, 0};
            })});
        return controller;
    }
    std::shared_ptr<level::Task> Create(level::ITaskTarget& target, ETaskPriority priority = ETaskPriority::Low) {
        auto task = std::make_shared<level::Task>(target, level::ResourceStacks{}, static_cast<float>(count++), priority,
                                                  false, level::ETaskType::Sync);
        // Keeps the task alive until the test ends, whatever the receivers of the signal hold.
        // Markers are looked up by the task's plain pointer, so it must stay valid.
        tasks.push_back(task);
        LevelBus().Fire(level::TaskCreatedSignal{task});
        return task;
    }
    void Status(const std::shared_ptr<level::Task>& task, ETaskStatus status) {
        // The status is set before the signal goes out, so a receiver that reads the task sees the
        // same value as in the signal.
        task->SetStatus(status);
        LevelBus().Fire(level::TaskStatusChangedSignal{task, status});
    }
    // "B1" for a blue 1, "G2" for a green 2, "-" for none.
    std::string Look(const std::shared_ptr<level::Task>& task) {
        ui::TaskMarker* marker = Markers().MarkerOf(task.get());
        if (marker == nullptr) return "-";
        // Exactly one colour may be shown. Both or neither gives "?", which matches no expected
        // string, and the number is read from the label of the shown colour.
        if (marker->Blue->enabled() && !marker->Green->enabled()) return "B" + marker->Number->text();
        if (marker->Green->enabled() && !marker->Blue->enabled()) return "G" + marker->NumberGreen->text();
        return "?";
    }

    ui::TaskMarkerInstaller installer;
    std::vector<std::shared_ptr<level::Task>> tasks;
    int count = 0;
};

TEST_F(TaskMarkersTest, MarkersNumberTheQueueAndTurnGreenWhenTakenThenGoWhenTheWorkRuns) {
    auto& a = Building({1, 0, 0});
    auto& b = Building({2, 0, 0});
    auto& c = Building({3, 0, 0});
    auto first = Create(a), second = Create(b), third = Create(c);
    EXPECT_EQ(Markers().MarkerOf(first.get())->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ((std::vector<std::string>{Look(first), Look(second), Look(third)}),
              (std::vector<std::string>{"B1", "B2", "B3"}));
    Status(first, ETaskStatus::Preparing);
    // Being taken changes the colour but not the place in the queue.
    EXPECT_EQ(Look(first), "G1");
    Status(first, ETaskStatus::Running);
    // When work runs the marker goes and the rest close up: 2 and 3 become 1 and 2.
    EXPECT_EQ((std::vector<std::string>{Look(first), Look(second), Look(third)}),
              (std::vector<std::string>{"-", "B1", "B2"}));
    // A High task made last goes before the older Low ones; a started one before every waiting one.
    auto urgent = Create(a, ETaskPriority::High);
    // The High task is created last yet gets number 1, and the two Low ones move back to 2 and 3,
    // keeping their own order.
    EXPECT_EQ((std::vector<std::string>{Look(urgent), Look(second), Look(third)}),
              (std::vector<std::string>{"B1", "B2", "B3"}));
    Status(third, ETaskStatus::WaitingOthers);
    // A task that waits for others already counts as started, so it turns green and passes even
    // the High one, from 3 to 1.
    EXPECT_EQ((std::vector<std::string>{Look(third), Look(urgent), Look(second)}),
              (std::vector<std::string>{"G1", "B2", "B3"}));
    // A tap task waiting to be cancelled keeps its marker; a removed one loses it.
    Status(third, ETaskStatus::WaitingCancel);
    EXPECT_EQ(Look(third), "G1");
    LevelBus().Fire(level::TaskRemovedSignal{third});
    EXPECT_EQ(Look(third), "-");
    // With the third task removed, the urgent one moves up from 2 to 1 and the second from 3 to 2.
    EXPECT_EQ(Look(urgent), "B1");
    Status(second, ETaskStatus::Finished);
    // The urgent task's marker is the last one: the first task went when it started running, the
    // third by removal and the second by finishing.
    EXPECT_EQ(Markers().MarkerCount(), 1u);

    auto signal = std::make_shared<app::GameStateChangedSignal>();
    // Victory ends the level here, and the remaining marker must go although its task is still
    // unfinished.
    signal->NewGameState = save::GameState::Victory;
    LevelBus().Fire(app::GameStateChangedSignalPtr(signal));
    EXPECT_EQ(Markers().MarkerCount(), 0u);
    EXPECT_EQ(scene->Resolve<ui::TaskMarker::TaskMarkerPool>().NumActive(), 0);
}

TEST_F(TaskMarkersTest, NormalModeMarkersAreBlueWithoutANumber) {
    auto& a = Building({0, 0, 0});
    auto task = Create(a);
    ui::TaskMarker* marker = Markers().MarkerOf(task.get());
    // The mode is set on the marker itself, after its creation, so the status change that follows
    // is handled in Normal mode.
    marker->SetMode(level::TaskManager::ETaskManagerMode::Normal);
    // This status turned the marker green in the queue test; in Normal mode it must stay blue with
    // an empty number.
    Status(task, ETaskStatus::Preparing);
    EXPECT_TRUE(marker->Blue->enabled());
    EXPECT_FALSE(marker->Green->enabled());
    EXPECT_EQ(marker->Number->text(), "");
}

TEST_F(TaskMarkersTest, ADuplicateCreationIsLoggedAndKeepsOneMarker) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& a = Building({0, 0, 0});
    auto task = Create(a);
    // The same task again, not a new one: Create has already fired this signal once.
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(Markers().MarkerCount(), 1u);
    // Checks the pool too, since a second marker taken from it and then lost would not show in the
    // manager's count.
    EXPECT_EQ(scene->Resolve<ui::TaskMarker::TaskMarkerPool>().NumActive(), 1);
    bool logged = false;
    for (const auto& entry : log->entries) logged |= entry.message.find("second TaskCreatedSignal") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TaskMarkersTest, TheDeveloperHideRemovesMarkersAndShowingAgainRestoresNone) {
    auto& a = Building({0, 0, 0});
    auto before = Create(a);
    Markers().OnDevHideUI(true);
    EXPECT_EQ(Markers().MarkerCount(), 0u);
    // Created while hidden, so it gets no marker now and none later when the interface is shown
    // again.
    auto hidden = Create(a);
    EXPECT_EQ(Look(hidden), "-");
    Markers().OnDevHideUI(false);
    EXPECT_EQ(Look(before), "-");
    auto after = Create(a);
    // Number 1 although two older tasks still exist: tasks without a marker take no place in the
    // numbering.
    EXPECT_EQ(Look(after), "B1");
}

}  // namespace
}  // namespace ui_test
