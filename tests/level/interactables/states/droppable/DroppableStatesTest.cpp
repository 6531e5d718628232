// Dropped real workers enter a producing building, stay hidden inside and
// make its yield per period; taking one out ends its stay. A hidden drop spot
// blocks its flower while a worker works there.

#include "level/interactables/kinds/buttons/SelectStateController.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/interactables/states/droppable/DroppableProducingProviderState.h"
#include "level/interactables/states/droppable/HiddenDroppableProviderState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/Task.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/support/LogRecorder.h"
#include "ui/hud/bars/workers/DroppableBarSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// Each test builds its own level first: bakery and producing stay null until BuildBakery runs, so
// ShownLook, which reads producing, can't be used after BuildSpot alone.
class DroppableStatesTest : public RealWorkersFixture {
protected:
    // Seven waypoints 1 apart at x = 0 to 6, linked both ways so workers can walk in either
    // direction. The buildings stand on this road, at x = 3 and x = 4.
    void Line() {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i <= 6; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        for (int i = 1; i <= 6; ++i) {
            line[i - 1]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[i - 1]);
        }
    }
    // Builds the level before the bus is used, then declares and subscribes to the three bar
    // signals before the bakery exists, so bar records them from the very first one and in the
    // order they are fired. Exits are offsets from the bakery, not level positions.
    void BuildBakery(std::vector<Vector3> exits = {}) {
        Line();
        BuildWorkersLevel();
        LevelBus().DeclareSignal<ui::DroppableProducingStartSignal>();
        LevelBus().DeclareSignal<ui::DroppableProducingChangedSignal>();
        LevelBus().DeclareSignal<ui::DroppableProducingStopSignal>();
        tokens.push_back(LevelBus().Subscribe<ui::DroppableProducingStartSignal>(
            [this](const ui::DroppableProducingStartSignal& s) { bar.push_back("start " + std::to_string(s.WorkerCount)); }));
        tokens.push_back(LevelBus().Subscribe<ui::DroppableProducingChangedSignal>(
            [this](const ui::DroppableProducingChangedSignal& s) { bar.push_back("changed " + std::to_string(s.WorkerCount)); }));
        tokens.push_back(LevelBus().Subscribe<ui::DroppableProducingStopSignal>(
            [this](const ui::DroppableProducingStopSignal&) { bar.push_back("stop"); }));
        auto balance = Costing({}, {ResourceStack(1, EResourceType::Wood)});
        // The producing period in seconds. With 1 wood as the yield, three workers inside make 1 *
        // 3 = 3 wood for every 2 s.
        balance->FloatParam0 = 2;
        bakery = &MakeInteractable<level::DroppableStateController>(
            "Bakery", {3, 0, 0},
            {State<level::DroppableProducingProviderState>([balance, exits](level::DroppableProducingProviderState& s) {
                 s.BalanceSettings = balance;
                 // Also an offset from the building: the bakery at (3, 0) has its spawn point at
                 // (3, -1).
                 s.DroppableSettings.SpawnPosition = {0, -1, 0};
                 s.DroppableSettings.ExitPositions = exits;
                 // The child index is the number of workers inside, so inside0 is the look of the
                 // empty building and inside2 that of two workers. The tests read the look only
                 // with two or fewer inside.
                 for (int i = 0; i < 3; ++i) {
                     SceneObject::Create("inside" + std::to_string(i)).transform().SetParent(&s.transform());
                 }
             }),
             State<ProbeState>()});
        // Points at the first state and stays on it after NextState, which lets the freeze test
        // read a state the bakery has already left.
        producing = dynamic_cast<level::DroppableProducingProviderState*>(bakery->CurrentState());
    }
    // Puts a new worker on the road at x and runs a free task on the target at once. The task has
    // its worker assigned before it is run, and is kept in tasks in drop order, so tasks[0]
    // belongs to the first worker dropped.
    level::WorkerFacade& Drop(level::StateController& target, float x) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        auto& worker = *made.GetComponent<level::WorkerFacade>();
        auto task = std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                                  false, level::ETaskType::Sync);
        task->AssignWorker(worker);
        worker.RunTask(task);
        tasks.push_back(task);
        return worker;
    }
    int Wood() { return scene->Resolve<level::ResourceManager>().GetResourceCount(EResourceType::Wood); }
    // The look shown: the child for the number of workers inside.
    int ShownLook() {
        // Returns the lowest active child, or -1 when none is active. A second active child with a
        // higher index would go unnoticed.
        auto& own = producing->transform();
        for (int i = 0; i < own.childCount(); ++i) {
            if (own.GetChild(i).gameObject().activeSelf()) return i;
        }
        return -1;
    }

    level::DroppableStateController* bakery = nullptr;
    level::DroppableProducingProviderState* producing = nullptr;
    std::vector<std::shared_ptr<level::Task>> tasks;
    std::vector<std::string> bar;
};

TEST_F(DroppableStatesTest, WorkersInsideProduceGiveTimesTheirNumberEachPeriod) {
    BuildBakery();
    Drop(*bakery, 3);
    // The worker is dropped at x = 3, the bakery's own waypoint, so two frames are enough for it
    // to get inside.
    Step(2, 0.02f);
    EXPECT_EQ(producing->GetCurrentWorkerCount(), 1);
    EXPECT_EQ(bakery->GetCurrentWorkerCount(), 1);
    EXPECT_EQ(ShownLook(), 1);
    // The stay has no end of its own: the task waits to be cancelled rather than finishing.
    EXPECT_EQ(tasks[0]->GetStatus(), level::ETaskStatus::WaitingCancel);
    Drop(*bakery, 3);
    Drop(*bakery, 3);
    Step(2, 0.02f);
    EXPECT_EQ(bar, (std::vector<std::string>{"start 1", "changed 2", "changed 3"}));
    EXPECT_EQ(Wood(), 0);
    // The first worker came in at most 0.08 s earlier, so some 2.1 to 2.2 s have passed since the
    // start: past one period of 2 s and well short of the second at 4 s.
    StepSeconds(2.1f, 0.02f);
    EXPECT_EQ(Wood(), 3);  // one period, three workers, one push
    // A new period announces itself with another start signal carrying the current number of
    // workers, not with a changed one.
    EXPECT_EQ(bar.back(), "start 3");
    EXPECT_TRUE(bakery->IsDroppableState());
    EXPECT_EQ(bakery->GetCancelType(), level::ECancelCommandType::Uncancel);
}

TEST_F(DroppableStatesTest, TakingOutRemovesTheLastArrivedAndItsStayEndsWithItsTask) {
    BuildBakery();
    Drop(*bakery, 3);
    auto& second = Drop(*bakery, 3);
    Step(3, 0.02f);
    // GetWorker picks the last arrived and lowers the count at once, but does not end the stay.
    // The caller must cancel the worker's task, and the look and the bar follow a frame later.
    level::IWorker* out = bakery->GetWorker();
    EXPECT_EQ(out, static_cast<level::IWorker*>(&second));
    EXPECT_EQ(producing->GetCurrentWorkerCount(), 1);
    EXPECT_EQ(ShownLook(), 2);  // still counted until its wait ends
    out->CancelTask();
    Step(1, 0.02f);
    EXPECT_EQ(ShownLook(), 1);
    EXPECT_EQ(bar.back(), "changed 1");
    bakery->GetWorker()->CancelTask();
    Step(1, 0.02f);
    EXPECT_EQ(bar.back(), "stop");
    EXPECT_EQ(ShownLook(), 0);
    EXPECT_EQ(tasks[0]->GetStatus(), level::ETaskStatus::Cancelled);
    EXPECT_EQ(bakery->GetWorker(), nullptr);
    // Longer than the 2 s period, so a timer still running after the stop would have given wood by
    // now.
    StepSeconds(3, 0.02f);
    EXPECT_EQ(Wood(), 0);  // nobody inside, nothing made
}

TEST_F(DroppableStatesTest, ExitPositionsCycleOverEveryWorkerEverSent) {
    BuildBakery({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    std::vector<level::WorkerFacade*> sent;
    for (int i = 0; i < 4; ++i) {
        sent.push_back(&Drop(*bakery, 3));
        Step(2, 0.02f);
    }
    // The bakery at (3, 0) plus each offset: (3 - 1, 0), (3, 0 + 1), (3 + 1, 0). The fourth worker
    // wraps round to the first exit, as 3 % 3 = 0.
    const std::vector<Vector3> expected = {{2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {2, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 at = sent[i]->transform().position();
        // Only x and y are compared; z is set to 0 on purpose.
        EXPECT_EQ(Vector3(at.x, at.y, 0), expected[i]) << "worker " << i;
    }
}

TEST_F(DroppableStatesTest, FrozenTheBuildingKeepsItsTimeAndALeftStateHearsNoMoreFreezes) {
    BuildBakery();
    Drop(*bakery, 3);
    StepSeconds(1, 0.02f);
    const float left = producing->GetCurrentTimeout();
    // The freeze is addressed by waypoint, so the signal must carry the one the bakery stands on.
    LevelBus().Fire(level::FrozenStateChangedSignal{bakery->GetWayPoint(), true});
    // One and a half periods: a timer that kept running could not come back to the same value by
    // wrapping round.
    StepSeconds(3, 0.02f);
    EXPECT_FLOAT_EQ(producing->GetCurrentTimeout(), left);
    producing->SetSpeedMultiplier(2);  // a booster while frozen waits for the thaw
    EXPECT_EQ(producing->GetCurrentMultiplier(), 0);
    LevelBus().Fire(level::FrozenStateChangedSignal{bakery->GetWayPoint(), false});
    EXPECT_EQ(producing->GetCurrentMultiplier(), 2);

    bakery->NextState();
    // The multiplier was 2 just before, and a state still listening would drop to 0 as it did in
    // the first freeze.
    LevelBus().Fire(level::FrozenStateChangedSignal{bakery->GetWayPoint(), true});
    EXPECT_EQ(producing->GetCurrentMultiplier(), 2);
}

TEST_F(DroppableStatesTest, AWorkerDroppedOnTheBakeryWalksInTeleportsHidesAndStaysUntilTakenOut) {
    BuildBakery({{1, 0, 0}});
    auto task = std::make_shared<level::Task>(*bakery, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                              level::ETaskType::Sync);
    auto& worker = NewWorker(3);
    EXPECT_EQ(states_test::PipelineSteps(*producing, *task, worker, true, gameState, Pause()),
              (std::vector<std::string>{"AIMoveToPositionWithCancelCallbackTask", "AITeleportToPositionTask",
                                        "AIFunctionTask", "AIFunctionTask", "AIFunctionTask", "AIWaitAndFunction"}));
    // With the flag false two of the three function steps drop out, while the walk, the teleport
    // and the final wait stay in the same order.
    EXPECT_EQ(states_test::PipelineSteps(*producing, *task, worker, false, gameState, Pause()),
              (std::vector<std::string>{"AIMoveToPositionWithCancelCallbackTask", "AITeleportToPositionTask",
                                        "AIFunctionTask", "AIWaitAndFunction"}));
}

// The spot and the flower share the waypoint at (4, 0), and that shared place is what ties them
// together: nothing here hands one to the other.
class HiddenSpotTest : public DroppableStatesTest {
protected:
    void BuildSpot(bool withFlower) {
        Line();
        BuildWorkersLevel();
        auto balance = Costing({}, {});
        balance->InteractionTime = 1;
        balance->WorkerCount = 1;
        spot = &MakeInteractable<level::DroppableStateController>(
            "Spot", {4, 0, 0},
            {State<level::HiddenDroppableProviderState>([balance](level::HiddenDroppableProviderState& s) {
                 s.BalanceSettings = balance;
                 s.DroppableSettings.SpawnPosition = {0, 1, 0};
             }),
             State<ProbeState>()});
        hidden = dynamic_cast<level::HiddenDroppableProviderState*>(spot->CurrentState());
        if (withFlower) {
            flower = &MakeInteractable<level::SelectStateController>(
                "Flower", {4, 0, 0}, {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
        }
        // Play starts only after both interactables stand on the graph, so a flower lookup made at
        // that moment can find it.
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
    }

    level::DroppableStateController* spot = nullptr;
    level::HiddenDroppableProviderState* hidden = nullptr;
    level::SelectStateController* flower = nullptr;
};

TEST_F(HiddenSpotTest, TheWorkerWorksOnceHiddenAndWaitsForTheFlowerToMoveOn) {
    BuildSpot(true);
    // Asserted rather than expected, since the rest of the test means nothing without the link to
    // the flower.
    ASSERT_EQ(hidden->GetSelectStateProvider(), static_cast<level::ISelectStateProvider*>(flower));
    EXPECT_TRUE(spot->IsDroppableState());
    EXPECT_TRUE(hidden->IsInteractable());
    auto& worker = Drop(*spot, 2);
    Step(1, 0.02f);
    // One frame after a drop 2 units away the flower is already blocked, so the block does not
    // wait for the work to begin.
    EXPECT_TRUE(flower->IsBlocked());
    EXPECT_FALSE(spot->IsDroppableState());  // no second drop meanwhile
    EXPECT_FALSE(hidden->IsInteractable());
    // Leaves room for the 1 s of work as well as bringing the worker in from x = 2.
    StepSeconds(3, 0.02f);
    EXPECT_EQ(flower->GetCurrentStateIndex(), 1);  // the work moved the flower on
    EXPECT_EQ(tasks[0]->GetStatus(), level::ETaskStatus::Finished);
    const Vector3 at = worker.transform().position();
    // The spawn point is the spot's (4, 0) plus the offset (0, 1), which gives (4, 1).
    EXPECT_LT(std::hypot(at.x - 4, at.y - 1), 0.3f);  // at the spawn point, within the arrival distance
}

TEST_F(HiddenSpotTest, TheHiddenWorkerIsDraggedInWorksAndWaitsForTheFlower) {
    BuildSpot(true);
    auto task = std::make_shared<level::Task>(*spot, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                              level::ETaskType::Sync);
    // Unlike at the bakery there is no walk or teleport: the worker is dragged in, and after the
    // interaction it waits for availability instead of staying until cancelled.
    EXPECT_EQ(states_test::PipelineSteps(*hidden, *task, NewWorker(2), true, gameState, Pause()),
              (std::vector<std::string>{"AIFunctionTask", "AIDragAndDropTask", "AIFunctionTask", "AIInteractTask",
                                        "AIFunctionTask", "AIFunctionTask", "AIWaitAviabilityTask"}));
}

TEST_F(HiddenSpotTest, WithoutAFlowerTheSpotSaysSoAndTakesNoWork) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder must be in place before BuildSpot, because the message is logged while the
    // level is being built and started.
    platform::log::ScopedLogHandler scope(log);
    BuildSpot(false);
    bool reported = false;
    for (const auto& entry : log->entries) {
        if (entry.message.find("Need attach to point with fruit's flower or etc.") != std::string::npos) reported = true;
    }
    EXPECT_TRUE(reported);
    EXPECT_FALSE(hidden->IsInteractable());
    EXPECT_FALSE(hidden->IsAvailable());
    EXPECT_FALSE(hidden->IsShowingOutline());
    // Being droppable does not depend on the flower, only on whether a worker is busy here, so it
    // alone does not mean the spot can take work.
    EXPECT_TRUE(hidden->IsDroppableState());
}

}  // namespace
}  // namespace kinds_test
