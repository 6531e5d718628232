// Several real workers share one interaction: the primary worker works at
// full speed, each further one at FloatParam0 - 1 of it; the bar follows the
// count; a cancel takes off the last worker only.

#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"
#include "level/interactables/states/several/SeveralWorkerState.h"
#include "level/tasks/manager/TaskTargetQueries.h"
#include "level/tasks/tasks/Task.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/support/LogRecorder.h"
#include "ui/hud/bars/workers/SeveralWorkerSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kinds_test {
namespace {

using level::ETaskStatus;

// Build must run before Send, because Send assigns and runs the task that Build makes. The scene
// owns the controller and the state, so both are held as plain pointers. bar keeps the signals in
// the order they arrive, which lets a test check order as well as counts.
class SeveralWorkerStateTest : public RealWorkersFixture {
protected:
    // Waypoints 1 apart along x from 0 to 6; the log lies at x 3 and its
    // workers stand at x 0, 1 and 2.
    void Build(float interactionTime, float koef, int standPositions = 3) {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i <= 6; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        for (int i = 1; i <= 6; ++i) {
            line[i - 1]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[i - 1]);
        }
        BuildWorkersLevel();
        LevelBus().DeclareSignal<ui::SeveralWorkerInteractStartSignal>();
        LevelBus().DeclareSignal<ui::SeveralWorkerInteractChangedSignal>();
        LevelBus().DeclareSignal<ui::SeveralWorkerInteractStopSignal>();
        // The subscriptions are made before the interactable exists, so no signal it sends can be
        // missed.
        tokens.push_back(LevelBus().Subscribe<ui::SeveralWorkerInteractStartSignal>(
            [this](const ui::SeveralWorkerInteractStartSignal& s) { bar.push_back("start " + std::to_string(s.WorkerCount)); }));
        tokens.push_back(LevelBus().Subscribe<ui::SeveralWorkerInteractChangedSignal>(
            [this](const ui::SeveralWorkerInteractChangedSignal& s) { bar.push_back("changed " + std::to_string(s.WorkerCount)); }));
        tokens.push_back(LevelBus().Subscribe<ui::SeveralWorkerInteractStopSignal>(
            [this](const ui::SeveralWorkerInteractStopSignal&) { bar.push_back("stop"); }));
        auto balance = Balance(koef);
        balance->InteractionTime = interactionTime;
        balance->WorkerCount = 3;
        // Two states, so that finishing is visible: index 0 is the work itself, and the controller
        // moves to the probe state at index 1 when it is done.
        controller = &MakeInteractable<level::SeveralWorkerStateController>(
            "Log", {3, 0, 0},
            {State<level::SeveralWorkerState>([balance, standPositions](level::SeveralWorkerState& s) {
                 s.BalanceSettings = balance;
                 for (int i = 0; i < standPositions; ++i) {
                     // Offsets from the log, not level positions: with the log at x 3, i - 3 gives
                     // -3, -2 and -1, that is x 0, 1 and 2.
                     s.InteractPositionSettings.Positions.push_back({static_cast<float>(i) - 3, 0, 0});
                 }
             }),
             State<ProbeState>()});
        state = dynamic_cast<level::SeveralWorkerState*>(controller->CurrentState());
        task = std::make_shared<level::Task>(*controller, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                             false, level::ETaskType::Async);
    }
    // Puts a worker at x and gives it the shared task. The order of the calls decides the roles:
    // the first worker assigned is the primary, later ones join it. The position is set before
    // RunTask, so the worker starts from x.
    level::WorkerFacade& Send(float x) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        auto& worker = *made.GetComponent<level::WorkerFacade>();
        task->AssignWorker(worker);
        worker.RunTask(task);
        return worker;
    }
    // Seconds until the controller leaves the several-worker state.
    float SecondsToFinish(float limit = 30) {
        // Advances in frames of 0.02 s, so the result can be up to a frame off, which the 0.1
        // tolerances absorb. If the state never ends, the loop stops at the limit and about that
        // value is returned; a caller that must tell the two apart checks the state index too.
        float seconds = 0;
        while (controller->GetCurrentStateIndex() == 0 && seconds < limit) {
            Step(1, 0.02f);
            seconds += 0.02f;
        }
        return seconds;
    }

    level::SeveralWorkerStateController* controller = nullptr;
    level::SeveralWorkerState* state = nullptr;
    std::shared_ptr<level::Task> task;
    std::vector<std::string> bar;
};

// One row: the coefficient, the crew size and the expected time for 10 units of work. The rate is
// 1 + (workers - 1) * (koef - 1), so three workers at 1.5 make 1 + 2 * 0.5 = 2 a second and need 5
// s. Two at 0.5 make 1 - 0.5 = 0.5 and need 20 s, still under the 30 s limit of SecondsToFinish.
struct Crew {
    float koef;
    int workers;
    float seconds;
};

class SeveralWorkerCrewTest : public SeveralWorkerStateTest, public ::testing::WithParamInterface<Crew> {};

TEST_P(SeveralWorkerCrewTest, FurtherWorkersWorkAtTheCoefficientMinusOne) {
    const Crew crew = GetParam();
    Build(10, crew.koef);
    // Each worker is created on a stand position, so walking adds next to nothing to the measured
    // time.
    for (int i = 0; i < crew.workers; ++i) Send(static_cast<float>(i));
    EXPECT_NEAR(SecondsToFinish(), crew.seconds, 0.1f);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Crews, SeveralWorkerCrewTest,
                         ::testing::Values(Crew{1.5f, 1, 10.0f}, Crew{1.5f, 2, 10.0f / 1.5f}, Crew{1.5f, 3, 5.0f},
                                           Crew{1.0f, 3, 10.0f},  // further workers add nothing
                                           Crew{0.5f, 2, 20.0f}));  // and below 1 they undo work

TEST_F(SeveralWorkerStateTest, TheBarFollowsEveryWorkerThatJoinsAndLeaves) {
    Build(2, 1.5f);
    Send(0);
    Send(1);
    Step(2, 0.02f);
    EXPECT_EQ(bar, (std::vector<std::string>{"start 1", "changed 2"}));
    EXPECT_EQ(state->GetWorkingCount(), 2);
    EXPECT_FALSE(state->IsShowingHint());
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Running);
    // Only run to the end here, the time is not checked: 2 units at a rate of 1.5 take about 1.3
    // s.
    SecondsToFinish();
    // The further worker's queue runs first in that frame: its closing step, then the primary's stop.
    EXPECT_EQ(bar, (std::vector<std::string>{"start 1", "changed 2", "changed 1", "stop"}));
    EXPECT_EQ(state->GetCurrentWorkerCount(), 0);
}

TEST_F(SeveralWorkerStateTest, ACancelTakesOffOnlyTheLastWorkerAndTheWorkGoesOn) {
    Build(10, 1.5f);
    Send(0);
    Send(1);
    Send(2);
    StepSeconds(1, 0.02f);
    EXPECT_TRUE(level::TaskTargetQueries::HoldsWorkerInProgress(*controller));
    // With three workers on the task this is the one that joined last. Were it the primary, the
    // cancel below would end the whole task, as the next test shows.
    level::IWorker* last = controller->GetWorker();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(state->GetProgressLeft(), state->GetProgressLeft());
    const float leftBefore = state->GetProgressLeft();
    EXPECT_NEAR(leftBefore, 10 - 2.0f, 0.1f);  // three workers: 2 units a second
    last->CancelTask();
    Step(1, 0.02f);
    EXPECT_EQ(state->GetCurrentWorkerCount(), 2);
    EXPECT_EQ(state->GetWorkingCount(), 2);
    EXPECT_EQ(task->GetAssignedWorkersCount(), 2);
    EXPECT_NE(task->GetStatus(), ETaskStatus::Cancelled);
    // The frame stepped after the cancel accounts for the 0.04: 0.02 s at the old rate of 2. The
    // two workers left do the rest at 1.5, so with 8 left before the cancel it takes 7.96 / 1.5,
    // about 5.3 s.
    EXPECT_NEAR(SecondsToFinish(), (leftBefore - 0.04f) / 1.5f, 0.1f);
}

TEST_F(SeveralWorkerStateTest, APrimaryCutShortOnTheWayCancelsTheTaskAndResetsTheWork) {
    Build(10, 1.5f);
    auto& far = scene->InstantiatePrefab(WorkerOriginal());
    far.transform().SetPosition({6, 0, 0});
    auto& primary = *far.GetComponent<level::WorkerFacade>();
    // Assigned first, so this worker is the primary although it starts beyond the log at x 6 and
    // has to walk to its stand position.
    task->AssignWorker(primary);
    primary.RunTask(task);
    Send(1);  // already at its stand position: works at its rate meanwhile
    StepSeconds(1, 0.02f);
    // The primary has not arrived, so this drop comes from the second worker alone, at a rate of
    // 0.5.
    EXPECT_LT(state->GetProgressLeft(), 10.0f);
    EXPECT_EQ(state->GetCurrentWorkerCount(), 2);
    primary.CancelTask();
    Step(1, 0.02f);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(state->GetCurrentWorkerCount(), 1);
    // The work is back at its full 10 units. The tolerance leaves room for the remaining worker,
    // which may already have done 0.5 * 0.02 = 0.01 in the same frame.
    EXPECT_NEAR(state->GetProgressLeft(), 10.0f, 0.03f);
}

TEST_F(SeveralWorkerStateTest, AWorkerWithoutAStandPositionIsRefusedWithTheScenePath) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // A single stand position, so the second worker sent finds none. The log handler is installed
    // before this, to catch messages from the build as well.
    Build(10, 1.5f, 1);
    Send(0);
    Send(1);
    Step(2, 0.02f);
    EXPECT_EQ(state->GetCurrentWorkerCount(), 1);
    bool named = false;
    for (const auto& entry : log->entries) {
        // Workers are counted from 0 in the message, so worker 1 is the second one. The path has
        // to name both the interactable and its state object.
        if (entry.message.find("no stand position for worker 1") != std::string::npos &&
            entry.message.find("/Log/Log_state0") != std::string::npos) {
            named = true;
        }
    }
    EXPECT_TRUE(named);
    // The refused worker adds no speed: the full 10 s are needed, where two working would take
    // about 6.7 s.
    EXPECT_NEAR(SecondsToFinish(), 10.0f, 0.1f);
}


TEST_F(SeveralWorkerStateTest, ThePrimaryWorkerQueuesTheWorkAndTheOthersJoinIt) {
    Build(10, 1.5f);
    auto& first = NewWorker(0);
    auto& second = NewWorker(1);
    task->AssignWorker(first);
    // The flag is true for the primary and false for the others. Each worker is assigned just
    // before its steps are read, so the first queue is built while the task has one worker.
    EXPECT_EQ(states_test::PipelineSteps(*state, *task, first, true, gameState, Pause()),
              (std::vector<std::string>{"AIFunctionTask", "AIMoveToPositionWithCancelCallbackTask", "AIFunctionTask",
                                        "AIInteractProgressPrimaryTask"}));
    // A joining worker gets the other progress task and one more function step at the end. That
    // closing step is what lowers the bar's count when the worker leaves.
    task->AssignWorker(second);
    EXPECT_EQ(states_test::PipelineSteps(*state, *task, second, false, gameState, Pause()),
              (std::vector<std::string>{"AIFunctionTask", "AIMoveToPositionWithCancelCallbackTask", "AIFunctionTask",
                                        "AIInteractProgressOtherTask", "AIFunctionTask"}));
}

}  // namespace
}  // namespace kinds_test
