// The interaction, droppable, several-worker, tap count and multiplier bars
// through frames.

#include "app/pause/GamePauseManager.h"
#include "level/interactables/providers/IProgressProvider.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/Task.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/StubWorker.h"
#include "tests/ui/hud/bars/BarsFixture.h"
#include "ui/hud/bars/workers/DroppableBarManager.h"
#include "ui/hud/bars/workers/FXUpgradeBuildingSignal.h"
#include "ui/hud/bars/workers/InteractionBarManager.h"
#include "ui/hud/bars/workers/MultiplyBarManager.h"
#include "ui/hud/bars/workers/TapableBarManager.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace bars_test {
namespace {

using interactables_test::ProbeState;
using level::ETaskStatus;
using save::GameState;

// Fires start, change and stop signals on the level bus, lets time run and reads the bars back
// from their managers. A bar is found by the task or state its signal carried, so one object has
// to serve from start to stop. The buttons call back through the state to a stub worker, which
// writes its orders into a list; the state's own fields set the worker count and progress.
// Expected fills are fractions worked out from duration and speed, compared with a small tolerance
// because the time is added up in float steps.
class RecordingWorker final : public test_support::StubWorker {
public:
    // The multiplier is the pace this worker reports; tests that look at its orders alone leave it
    // at 1.
    explicit RecordingWorker(float multiplier = 1) : multiplier(multiplier) {}
    // Calls are appended in the order they come, so a test can check the sequence as well as the
    // calls.
    void CancelTask() override { orders.push_back("cancel"); }
    void GoToSpawnPoint(const Vector3& position) override {
        orders.push_back("spawn");
        spawnedTo = position;
    }
    float GetInteractMultiplier() const override { return multiplier; }
    platform::engine::SceneObject& GetGameObject() const override { return *object; }
    float multiplier;
    // Made with the stub, so two workers in one test stand on separate scene objects. The stub
    // keeps a plain pointer and does not destroy the object.
    SceneObject* object = &SceneObject::Create("Worker");
    std::vector<std::string> orders;
    Vector3 spawnedTo;
};

// A state whose workers the bars' buttons call back.
class HandledState : public level::BaseState, public level::IWorkerHandlerProvider, public level::IProgressProvider {
public:
    int GetCurrentWorkerCount() override { return count; }
    level::IWorker* GetWorker() override { return worker; }
    // A fixed spot away from the origin, so a test can tell that the position a worker was sent to
    // came from here.
    Vector3 GetWorkerSpawnPosition() override { return {7, 8, 0}; }
    float GetCurrentProgress() override { return progress; }
    bool IsAllWorkersAtOnce() override { return allAtOnce; }
    int count = 1;
    float progress = 0;
    bool allAtOnce = true;
    level::IWorker* worker = nullptr;
};

class WorkerBarsTest : public BarsFixture {
protected:
    // Registered in the constructor because gtest runs it before SetUp: the type is known when
    // BuildBars runs, also in a derived fixture that replaces SetUp.
    WorkerBarsTest() { platform::di::RegisterComponent<HandledState>(host().Components(), "HandledState"); }
    void SetUp() override { BuildBars(); }
    ui::InteractionBarManager& Interaction() { return Resolve<ui::InteractionBarManager>(); }
    ui::DroppableBarManager& Droppable() { return Resolve<ui::DroppableBarManager>(); }

    // A task on the state's interactable, which answers for its current state.
    std::shared_ptr<level::Task> TaskOn(level::BaseState& state) {
        // The state must sit under a parent that carries a StateController; the result is
        // dereferenced without a check.
        level::ITaskTarget& target = *state.transform().parent()->gameObject().GetComponent<level::StateController>();
        // The 2.0f is the creation time, which the upgrade effect's bar runs for. Interaction bars
        // take their time from the balance record instead.
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 2.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Async);
    }
    // Announces a status on the bus without setting it on the task, so a test can send statuses in
    // whatever order it needs.
    void Status(const std::shared_ptr<level::Task>& task, ETaskStatus status) {
        LevelBus().Fire(level::TaskStatusChangedSignal{task, status});
    }
    static std::shared_ptr<level::BalanceSettings> Interacting(float seconds) {
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->InteractionTime = seconds;
        return balance;
    }
};

TEST_F(WorkerBarsTest, AnInteractionBarRunsFromRunningToTheEndOfItsTaskAtTheWorkersPace) {
    auto& state = At<HandledState>({0, 0, 0}, [](HandledState& s) { s.BalanceSettings = Interacting(6); });
    auto task = TaskOn(state);
    RecordingWorker slow(1), fast(1.5f);
    // The bar follows the faster worker: 2 s x 1.5 / 6 s = 0.5. The slow pace would give 0.33 and
    // both paces added up 0.83, so the fill checked below tells the three apart.
    task->AssignWorker(slow);
    task->AssignWorker(fast);
    // A pending task opens no bar; Running does.
    Status(task, ETaskStatus::Pending);
    EXPECT_EQ(Interaction().BarCount(), 0u);
    Status(task, ETaskStatus::Running);
    ui::InteractionBar* bar = Interaction().BarOf(task.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().position(), state.GetProgressBarPosition());
    StepSeconds(2.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);  // 6 s at 1.5: full in 4 s
    // Paused: stands, except while the boosters are applied.
    Pause().SetGamePaused(true);
    // The pause stays set through both steps and the game state alone changes. One second adds
    // nothing in PreGameplay, but 1 x 1.5 / 6 = 0.25 in BoosterApplying, which takes 0.5 to 0.75.
    gameState.state = GameState::PreGameplay;
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
    gameState.state = GameState::BoosterApplying;
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4f);
    Status(task, ETaskStatus::Finished);
    EXPECT_EQ(Interaction().BarCount(), 0u);
    // The pointer can still be read after the bar has left the manager, because a finished bar is
    // switched off and goes back to its pool.
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

// The upgrade effect's task: a bar for its creation time on any target, with
// no workers, gone at Finished.
class UpgradeBarTest : public WorkerBarsTest {
protected:
    // Calls BuildBars itself instead of the base SetUp, so the bars are built once, with the extra
    // signal declared in that same build.
    void SetUp() override {
        BuildBars([](platform::di::DiContainer& c) { c.DeclareSignal<ui::FXUpgradeBuildingSignal>(); });
    }
};

TEST_F(UpgradeBarTest, TheUpgradeEffectsTaskRunsABarForItsCreationTime) {
    auto& state = At<ProbeState>({0, 0, 0});
    auto task = TaskOn(state);  // created with 2 s
    // The target is a ProbeState with no worker assigned to the task, so the pace is plain time: 1
    // s of the 2 s creation time fills half.
    LevelBus().Fire(ui::FXUpgradeBuildingSignal{task, ETaskStatus::Running});
    ui::InteractionBar* bar = Interaction().BarOf(task.get());
    ASSERT_NE(bar, nullptr);
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
    LevelBus().Fire(ui::FXUpgradeBuildingSignal{task, ETaskStatus::Running});  // restarts in place
    EXPECT_EQ(Interaction().BarCount(), 1u);
    // The second Running takes the fill from 0.5 back to 0, while the count of 1 shows that no
    // second bar was opened for the task.
    EXPECT_NEAR(Interaction().BarOf(task.get())->FillAmount(), 0.0f, 1e-4f);
    LevelBus().Fire(ui::FXUpgradeBuildingSignal{task, ETaskStatus::Finished});
    EXPECT_EQ(Interaction().BarCount(), 0u);
}

TEST_F(WorkerBarsTest, InteractionBarsTable) {
    struct Row {
        const char* name;
        bool allAtOnce;
        bool withBalance;
        float seconds;
        bool shown;
        float fillAfterHalfSecond;
    };
    // The expected fill is 0.5 s divided by the interaction time: 0.5 / 4 = 0.125, or 0.5 / 1 =
    // 0.5 without a record. The first row has a valid time of 4 and still gets no bar, so the
    // allAtOnce answer outranks the time.
    const Row rows[] = {
        {"one after another: never a bar", false, true, 4, false, 0},
        {"no balance record: one second", true, false, 0, true, 0.5f},
        {"an interaction time of 0: no bar", true, true, 0, false, 0},
        {"four seconds", true, true, 4, true, 0.125f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& state = At<HandledState>({0, 0, 0}, [&row](HandledState& s) {
            s.allAtOnce = row.allAtOnce;
            if (row.withBalance) s.BalanceSettings = Interacting(row.seconds);
        });
        // Cleared after creation as well, so this row runs without a record even if the state was
        // given one while it was made.
        if (!row.withBalance) state.BalanceSettings = nullptr;
        auto task = TaskOn(state);
        Status(task, ETaskStatus::Running);
        ASSERT_EQ(Interaction().BarOf(task.get()) != nullptr, row.shown);
        // A row without a bar has nothing to fill or cancel, so the loop goes straight on to the
        // next.
        if (!row.shown) continue;
        StepSeconds(0.5f, 0.1f);
        EXPECT_NEAR(Interaction().BarOf(task.get())->FillAmount(), row.fillAfterHalfSecond, 1e-4f);
        // Cancelled ends a bar just as Finished does, and leaves the count at 0 for the next row.
        Status(task, ETaskStatus::Cancelled);
        EXPECT_EQ(Interaction().BarCount(), 0u);
    }
}

// A task that leaves the lists drops its bar whatever status came last; a
// task or target that is gone drops it too, without being read.
TEST_F(WorkerBarsTest, AnInteractionBarGoesWithItsTaskOrTarget) {
    auto& first = At<HandledState>({0, 0, 0}, [](HandledState& s) { s.BalanceSettings = Interacting(5); });
    auto& second = At<HandledState>({1, 0, 0}, [](HandledState& s) { s.BalanceSettings = Interacting(5); });
    // One task for each way out: the first is removed by signal, the second loses its owner in the
    // test, and the third stays alive while its target is destroyed.
    auto removed = TaskOn(first);
    auto dropped = TaskOn(first);
    auto orphan = TaskOn(second);
    Status(removed, ETaskStatus::Running);
    Status(dropped, ETaskStatus::Running);
    Status(orphan, ETaskStatus::Running);
    Status(removed, ETaskStatus::WaitingCancel);
    LevelBus().Fire(level::TaskRemovedSignal{removed});
    EXPECT_EQ(Interaction().BarOf(removed.get()), nullptr);
    // The raw address was the key of this bar, so from here on the test checks counts and no
    // longer asks BarOf.
    dropped.reset();
    // Destroys from the root, because the state is a child and its controller sits on the parent
    // above it.
    platform::engine::Object::Destroy(&second.transform().root().gameObject());
    // No signal announces these two losses, so frames have to run before the bars are counted.
    Step(2);
    EXPECT_EQ(Interaction().BarCount(), 0u);
    // Shows that the bars went back to the pool and were not merely forgotten by the manager.
    EXPECT_EQ(Resolve<ui::InteractionBar::Pool>().NumActive(), 0);
}

TEST_F(WorkerBarsTest, DroppableBarsCountWorkersAndTheirButtonCallsTheWorkerBack) {
    RecordingWorker worker;
    auto& state = At<HandledState>({0, 0, 0}, [&worker](HandledState& s) { s.worker = &worker; });
    LevelBus().Fire(ui::DroppableProducingStartSignal{&state, 1, 4, 1});
    ui::DroppableBar* bar = Droppable().BarOf(&state);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Count->text(), "1");
    StepSeconds(1.0f, 0.1f);
    // The fill is 1 s / 4 s = 0.25 at speed 1, then 2 x 1 s / 4 s = 0.5 at speed 2, together 0.75.
    // Had the 100 replaced the time of 4, the bar would end far lower.
    LevelBus().Fire(ui::DroppableProducingChangedSignal{&state, 2, 100, 2});  // count and speed, not the time
    EXPECT_EQ(bar->Count->text(), "2");
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4f);
    bar->Button->onClick().Invoke();
    // The worker is told to cancel before it is sent to the spawn point, and one click gives each
    // order once.
    EXPECT_EQ(worker.orders, (std::vector<std::string>{"cancel", "spawn"}));
    EXPECT_EQ(worker.spawnedTo, Vector3(7, 8, 0));

    // A returned bar loses its listener: reused for another state, it cancels for that one only.
    LevelBus().Fire(ui::DroppableProducingStopSignal{&state});
    RecordingWorker other;
    auto& next = At<HandledState>({1, 0, 0}, [&other](HandledState& s) { s.worker = &other; });
    LevelBus().Fire(ui::DroppableProducingStartSignal{&next, 1, 4, 1});
    // The pool must hand out the very same bar; with a different one, the click below would prove
    // nothing about old listeners.
    ASSERT_EQ(Droppable().BarOf(&next), bar);
    // Drops the orders of the first click, so an entry found afterwards can only come from a
    // listener left on the bar.
    worker.orders.clear();
    bar->Button->onClick().Invoke();
    EXPECT_TRUE(worker.orders.empty());
    EXPECT_EQ(other.orders, (std::vector<std::string>{"cancel", "spawn"}));
}

TEST_F(WorkerBarsTest, ASeveralWorkerBarSpeedsUpWithWorkersAndCancelsWhileItMay) {
    RecordingWorker worker;
    auto& state = At<HandledState>({0, 0, 0}, [&worker](HandledState& s) { s.worker = &worker; });
    // Three workers on a 10 s job at base speed 1: each of the two beyond the first adds 1.5 - 1 =
    // 0.5, so the speed is 2 and 2.5 s cover 5 of the 10 s.
    LevelBus().Fire(ui::SeveralWorkerInteractStartSignal{&state, 3, 10, 1, 1.5f});
    ui::SeveralWorkerBar* bar = Droppable().SeveralWorkerBarOf(&state);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject().name(), "SeveralWorkerBar");
    StepSeconds(2.5f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);  // speed 1 + 0.5 x 2: full in 5 s

    struct Row {
        int count;
        float progress;
        bool cancels;
    };
    // A lone worker can be called back below a progress of 0.5, and 0.5 itself is already too
    // late. With two or three workers the progress does not matter. The click cancels without
    // sending the worker to the spawn point.
    for (Row row : {Row{1, 0.4f, true}, Row{1, 0.5f, false}, Row{2, 0.9f, true}, Row{3, 0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << row.count << " workers at " << row.progress);
        // Set on the state after the bar has opened: the button reads count and progress at the
        // click, and goes by the state's progress, not by the bar's fill, which stands at 0.5
        // throughout.
        state.count = row.count;
        state.progress = row.progress;
        worker.orders.clear();
        bar->Button->onClick().Invoke();
        EXPECT_EQ(worker.orders, row.cancels ? std::vector<std::string>{"cancel"} : std::vector<std::string>{});
    }
}

TEST_F(WorkerBarsTest, ATapCountBarShowsTheTapsNeededAndFillsTheTapsMade) {
    auto& state = At({0, 0, 0});
    auto& tapBars = Resolve<ui::TapableBarManager>();
    LevelBus().Fire(ui::TapableBarStartedSignal{&state, 0, 5});
    ui::TapableBar* bar = tapBars.BarOf(&state);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ShownItems(), 5);
    EXPECT_EQ(bar->FilledItems(), 0);
    for (int taps : {1, 2, 3}) LevelBus().Fire(ui::TapableBarUpdatedSignal{&state, taps, 5});
    EXPECT_EQ(bar->FilledItems(), 3);
    LevelBus().Fire(ui::TapableBarUpdatedSignal{&state, 1, 5});  // filled items stay filled
    EXPECT_EQ(bar->FilledItems(), 3);
    LevelBus().Fire(ui::TapableBarStartedSignal{&state, 0, 2});  // a second start changes nothing
    EXPECT_EQ(bar->ShownItems(), 5);
    EXPECT_EQ(bar->FilledItems(), 3);
    LevelBus().Fire(ui::TapableBarStopedSignal{&state});
    EXPECT_EQ(tapBars.BarCount(), 0u);
    // More taps than the template has items: the items there are.
    const int items = static_cast<int>(bar->TapItems.size());
    LevelBus().Fire(ui::TapableBarStartedSignal{&state, items + 3, items + 5});
    EXPECT_EQ(tapBars.BarOf(&state)->ShownItems(), items);
    EXPECT_EQ(tapBars.BarOf(&state)->FilledItems(), items);
}

TEST_F(WorkerBarsTest, AMultiplierBarSwingsAtItsSpeedAndPulsesWithItsMultiplier) {
    auto& state = At({0, 0, 0});
    auto& multiplyBars = Resolve<ui::MultiplyBarManager>();
    // The positions fit width x cos(speed x time): the mark starts at +width, and after 1 s at pi
    // it has made half a swing to -width.
    LevelBus().Fire(ui::MultiplyStartSignal{&state, 1, std::numbers::pi_v<float>});
    ui::MultiplyBar* bar = multiplyBars.BarOf(&state);
    ASSERT_NE(bar, nullptr);
    const float width = bar->Width();
    EXPECT_GT(width, 0.0f);
    EXPECT_NEAR(bar->Tap->anchoredPosition().x, width, 1e-3f);
    // Fails only if a pulse is active with a multiplier other than 1; an active pulse at 1 is
    // accepted.
    EXPECT_FALSE(bar->Pulse().IsActive() && bar->CurrentMultiplier() != 1);
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->Tap->anchoredPosition().x, -width, 1e-3f);
    Pause().SetGamePaused(true);
    // Half a second more at this speed would bring the mark to the middle, so a position still at
    // -width shows that the swing stands.
    StepSeconds(0.5f, 0.1f);
    EXPECT_NEAR(bar->Tap->anchoredPosition().x, -width, 1e-3f);
    Pause().SetGamePaused(false);

    // The order of values differs between the signals: speed then multiplier here, multiplier then
    // speed in the start signal.
    LevelBus().Fire(ui::MultiplySpeedChangedSignal{&state, std::numbers::pi_v<float>, 3});
    EXPECT_EQ(bar->CurrentMultiplier(), 3);
    EXPECT_EQ(bar->MultiplyText->text(), "3");  // no localisation here: the number alone
    EXPECT_TRUE(bar->Pulse().IsActive());
    StepSeconds(0.5f, 0.1f);
    // The pulse may be at any point of its cycle, so the check is that the scale has not dropped
    // below 1, give or take rounding.
    EXPECT_GT(bar->Multiply->transform().localScale().x, 1.0f - 1e-4f);
    LevelBus().Fire(ui::MultiplyStopSignal{&state});
    EXPECT_EQ(multiplyBars.BarCount(), 0u);
}

}  // namespace
}  // namespace bars_test
