// Several real workers work one big object together, each from its own
// stand; the primary worker fetches the cost from home first when loads go
// home. The custom-return kind stands its co-workers at one shared spot and
// delivers the yield afterwards.

#include "level/interactables/states/bigobject/BigObjectCustomReturnState.h"
#include "level/interactables/states/bigobject/BigObjectState.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/level/interactables/states/customreturn/DeliveryFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace delivery_test {
namespace {

using Steps = std::vector<std::string>;

// A worker whose steps are only queued, never run.
class QueuedOnlyFacade final : public level::IAIFacade {
public:
    // Throwing a logic_error keeps two refusals apart: the test that passes this facade expects
    // std::bad_cast, so a pipeline that asked for a controller before checking the worker's type
    // would fail that test.
    level::IAIMovementController& GetMovementController() override { throw std::logic_error("not run"); }
    level::IAIViewController& GetViewController() override { throw std::logic_error("not run"); }
    level::IAIAnimationController& GetAnimationController() override { throw std::logic_error("not run"); }
};

// Both texts have to be in the same entry. The path ties a message to one object, so the same
// words logged by another object do not count.
bool Logged(const test_support::LogRecorder& log, const std::string& part, const std::string& path) {
    for (const auto& entry : log.entries) {
        if (entry.message.find(part) != std::string::npos && entry.message.find(path) != std::string::npos) return true;
    }
    return false;
}

// On the delivery level: "Rock" on the stub at (10, 1), worked 1 s by its
// balance's worker count; stands on the road at x 9, 11 and 12.
class BigObjectStatesTest : public DeliveryFixture {
protected:
    // Builds the state under test followed by a probe state, so that finished work shows as state
    // index 1. The offsets are added to the object's own place: (10, 1) with (-1, -1) gives (9,
    // 0), a point on the road. It also sets `rock`, which RockTask and the waits read, so call it
    // before them and after the level is built.
    template <class TState>
    TState& Rock(int workers, ResourceStacks cost = {}, const std::function<void(TState&)>& setup = {}) {
        auto balance = Costing(std::move(cost), Wood(2));
        balance->InteractionTime = 1;
        balance->WorkerCount = workers;
        auto& controller = MakeInteractable<level::ForwardStateController>(
            "Rock", {10, 1, 0},
            {State<TState>([balance, setup](TState& s) {
                 s.BalanceSettings = balance;
                 s.InteractPositionSettings.Positions = {{-1, -1, 0}, {1, -1, 0}, {2, -1, 0}};
                 // Runs after the defaults are set, so a test can replace the offsets or add
                 // further settings.
                 if (setup) setup(s);
             }),
             State<ProbeState>()});
        rock = &controller;
        return *dynamic_cast<TState*>(controller.CurrentState());
    }
    // The cost is asked from the object itself, so the task matches what Rock was given.
    // `createTime` matters only to the test that compares a fresh task with an older one.
    std::shared_ptr<level::Task> RockTask(float createTime = 0) {
        return std::make_shared<level::Task>(*rock, rock->GetRequireResourceStack(), createTime,
                                             level::ETaskPriority::Low, false, level::ETaskType::Sync);
    }
    // Assigns before running. The order of the Join calls decides the stands: the first worker to
    // join gets offset 0, the second offset 1.
    level::WorkerFacade& Join(const std::shared_ptr<level::Task>& on, float x) {
        auto& worker = MakeWorker(x);
        on->AssignWorker(worker);
        worker.RunTask(on);
        return worker;
    }
    // The steps `state` queues for the next worker assigned to `on`.
    Steps Queued(level::BaseState& of, const std::shared_ptr<level::Task>& on, level::IAIFacade& worker, bool primary,
                 level::AIController* keep = nullptr) {
        // This queue dies with the call, which is enough when only the step names are wanted. A
        // test that looks into the steps afterwards passes its own queue as `keep`, because the
        // tasks are reached through it.
        level::AIController queue(worker, gameState, Pause());
        level::AIController& into = keep != nullptr ? *keep : queue;
        // Only fills the queue. Nothing is ticked, so no worker moves and the level stays as it
        // was for the next call.
        of.ProvisionCustomPipeline(into, *on, worker, primary);
        return states_test::StepKinds(into);
    }
    // Where a worker stopped along the road: within its arrival distance of a waypoint.
    static float X(level::WorkerFacade& worker) { return worker.transform().position().x; }

    level::ForwardStateController* rock = nullptr;
};

// The work starts only when both have arrived, and two workers do not halve its time: it still
// lasts the 1 s of the balance.
TEST_F(BigObjectStatesTest, EachWorkerStandsAtTheStandOfItsTurnAndAllWorkTogether) {
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);
    BuildDeliveryLevel();
    Rock<level::BigObjectState>(2, {}, [](level::BigObjectState& s) { s.MoveToInteractPosition = true; });
    Play();
    auto shared = RockTask();
    auto& first = Join(shared, 2);
    auto& second = Join(shared, 3);
    StepUntil([&] { return rock->IsInteractaion(); });
    ASSERT_TRUE(rock->IsInteractaion());
    // The stands follow from the joining order: 10 - 1 = 9 for the first worker and 10 + 1 = 11
    // for the second.
    EXPECT_NEAR(X(first), 9, 0.25f);
    EXPECT_NEAR(X(second), 11, 0.25f);  // stand 2 (x 12) stays free
    // Counted from the start of the work, not of the walk. At 0.02 s a frame, 1 s is 50 frames,
    // and the tolerance lets 48 to 52 pass.
    const int frames = StepUntil([&] { return rock->GetCurrentStateIndex() != 0; });
    EXPECT_NEAR(frames * 0.02f, 1.0f, 0.05f);
}

// The object costs wood here, yet neither list holds an AIMoveToObjectTask, the step that leads
// home in the fetching test. The closing AIMoveToPositionTask comes from the after-work positions
// and is missing in the tests that give none.
TEST_F(BigObjectStatesTest, WithoutCarryingHomeEveryWorkerWalksStraightToItsStand) {
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::E);
    BuildDeliveryLevel();
    auto& state = Rock<level::BigObjectState>(2, Wood(1), [](level::BigObjectState& s) {
        s.AfterInteractPositionSettings.Positions = {{0, 2, 0}, {1, 2, 0}};
    });
    Play();
    auto shared = RockTask();
    auto& first = MakeWorker();
    auto& second = MakeWorker();
    shared->AssignWorker(first);
    // The primary worker gets AIInteractTask with a function step before it. The co-worker queued
    // below gets AISecondaryInteractTask alone in that place, while the steps up to the waiting
    // are the same for both.
    EXPECT_EQ(Queued(state, shared, first, true),
              (Steps{"AIFunctionTask", "AIMoveToPositionTask", "AIFunctionTask", "AIWaitForOtherWorkers",
                     "AIFunctionTask", "AIInteractTask", "AIMoveToPositionTask"}));
    shared->AssignWorker(second);
    EXPECT_EQ(Queued(state, shared, second, false),
              (Steps{"AIFunctionTask", "AIMoveToPositionTask", "AIFunctionTask", "AIWaitForOtherWorkers",
                     "AISecondaryInteractTask", "AIMoveToPositionTask"}));
}

// In the first row, age and work add up to 0.25 s (0.1 + 0.15). In the second the task is already
// 1 s old, and the expected work is 0, not a negative time.
TEST_F(BigObjectStatesTest, ThePrimaryFetchesFromHomeWithAShortWorkForAFreshTask) {
    BuildDeliveryLevel();
    auto& state = Rock<level::BigObjectState>(2, Wood(1));
    Play();
    const float now = platform::engine::Time::realtimeSinceStartup();
    struct Row {
        float age;
        float work;
    };
    for (const Row row : {Row{0.1f, 0.15f}, Row{1.0f, 0.0f}}) {
        // The task is dated back by its age instead of letting the time pass, so both rows can use
        // the clock value read once above.
        auto shared = RockTask(now - row.age);
        auto& worker = MakeWorker();
        shared->AssignWorker(worker);
        // Kept outside Queued, because the length of one of its steps is read after that call has
        // returned.
        level::AIController queue(worker, gameState, Pause());
        EXPECT_EQ(Queued(state, shared, worker, true, &queue),
                  (Steps{"AIFunctionTask", "AIMoveToObjectTask", "AIFakeInteractTask", "AIFunctionTask",
                         "AIMoveToPositionTask", "AIFunctionTask", "AIWaitForOtherWorkers", "AIFunctionTask",
                         "AIInteractTask"}));
        // Index 2 is the AIFakeInteractTask of the list above. It is queued even when its time is
        // 0, so the list is the same for both rows.
        EXPECT_NEAR(queue.GetTask(2)->LastTime(), row.work, 1e-4f) << row.age;
        // The co-worker walks straight.
        auto& other = MakeWorker();
        // Assigned second and queued as not primary. Index 1 is the first walk, which for the
        // primary worker was AIMoveToObjectTask.
        shared->AssignWorker(other);
        EXPECT_EQ(Queued(state, shared, other, false)[1], "AIMoveToPositionTask");
    }
}

// Compared with the list of the fetching test, the AIFakeInteractTask and the function step after
// it are gone. The walk to the home object stays, even though home is half a unit away.
TEST_F(BigObjectStatesTest, AHomeNextToTheObjectNeedsNoFetchWorkAndAStrangeWorkerIsRefused) {
    BuildDeliveryLevel();
    home->transform().SetPosition({10, 0.5f, 0});
    auto& state = Rock<level::BigObjectState>(2, Wood(1));
    Play();
    auto shared = RockTask();
    auto& worker = MakeWorker();
    shared->AssignWorker(worker);
    EXPECT_EQ(Queued(state, shared, worker, true),
              (Steps{"AIFunctionTask", "AIMoveToObjectTask", "AIMoveToPositionTask", "AIFunctionTask",
                     "AIWaitForOtherWorkers", "AIFunctionTask", "AIInteractTask"}));
    // This facade is not the kind of worker the pipeline casts to. The cast is made on a
    // reference, so the mismatch ends in std::bad_cast instead of a null pointer.
    QueuedOnlyFacade strange;
    EXPECT_THROW(Queued(state, shared, strange, true), std::bad_cast);
}

TEST_F(BigObjectStatesTest, WaypointsGivenReplaceTheOffsets) {
    BuildDeliveryLevel();
    auto& state = Rock<level::BigObjectState>(2);
    auto* graph = &scene->Resolve<level::IPathGraph>();
    // Waypoints count with their own places, not relative to the object: x 3 and 5 come back
    // unchanged. The offsets set by Rock stay stored and apply again once the list is cleared.
    state.InteractPositionSettings.Points = {graph->GetWayPoint(Vector3(3, 0, 0)), graph->GetWayPoint(Vector3(5, 0, 0))};
    EXPECT_EQ(state.GetWorkerPositions(), (std::vector<Vector3>{{3, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(state.GetWorkerPosition(1), Vector3(5, 0, 0));
    state.InteractPositionSettings.Points.clear();
    EXPECT_EQ(state.GetWorkerPositions(), (std::vector<Vector3>{{9, 0, 0}, {11, 0, 0}, {12, 0, 0}}));
    // The cast picks the overload that takes a worker instead of an index. This worker was never
    // assigned to a task, so it has no turn to look up, and that is an error rather than a
    // fallback.
    EXPECT_THROW(state.GetWorkerPosition(static_cast<level::IWorker&>(MakeWorker())), std::logic_error);
}

// Two workers meet a list with a single place, so the second one's index 1 is past the end. The
// object's own place is used instead, and the work still completes.
TEST_F(BigObjectStatesTest, AnIndexWithoutAPositionIsLoggedAndTheWorkStillHappens) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // Installed before the level is built, so messages from the setup onwards are recorded too.
    platform::log::ScopedLogHandler scope(log);
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);
    BuildDeliveryLevel();
    auto& state = Rock<level::BigObjectState>(2, {}, [](level::BigObjectState& s) {
        s.InteractPositionSettings.Positions = {{-1, -1, 0}};
        s.AfterInteractPositionSettings.Positions = {{-2, -1, 0}};
    });
    Play();
    // Any index past the end gives the object's place (10, 1, 0), without an offset. The same
    // holds for the after-work place below.
    EXPECT_EQ(state.GetWorkerPosition(4), Vector3(10, 1, 0));
    EXPECT_EQ(state.GetWorkerAfterInteractPosition(4), Vector3(10, 1, 0));
    auto shared = RockTask();
    Join(shared, 2);
    Join(shared, 3);
    StepUntil([&] { return rock->GetCurrentStateIndex() != 0; });
    EXPECT_EQ(rock->GetCurrentStateIndex(), 1);
    // The first 1 is the index of the second worker, the last 1 the number of places given. The
    // entry must name the state's path, so that bad level data can be traced to its object.
    EXPECT_TRUE(Logged(*log, "no stand position 1 of 1", "/Rock/Rock_state0"));
    EXPECT_TRUE(Logged(*log, "no after-work position 1 of 1", "/Rock/Rock_state0"));
}

// The order matters: this kind starts shut, so it is opened by SetInteractable before the task is
// made and the workers join.
TEST_F(BigObjectStatesTest, TheCustomReturnKindSharesOneStandAndDeliversAfterwards) {
    BuildDeliveryLevel();
    auto& state = Rock<level::BigObjectCustomReturnState>(3);
    auto& consumer = Consumer("Consumer", 16, Wood(2));
    Play();
    EXPECT_FALSE(state.Interactable);
    EXPECT_FALSE(rock->IsInteractable());
    state.SetInteractable(true);
    auto shared = RockTask();
    auto& first = Join(shared, 2);
    auto& second = Join(shared, 3);
    auto& third = Join(shared, 4);
    StepUntil([&] { return rock->IsInteractaion(); });
    ASSERT_TRUE(rock->IsInteractaion());
    // Never inclusive: each walk ends on the waypoint before its stand.
    EXPECT_NEAR(X(first), 8, 0.25f);
    // Both co-workers use offset 1 (x 11) and stop one waypoint short of it, at 10. The third does
    // not go to offset 2, as it would with the plain kind.
    EXPECT_NEAR(X(second), 10, 0.25f);
    EXPECT_NEAR(X(third), 10, 0.25f);
    StepUntil([&] { return Stock(EResourceType::Wood) == 2; });
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    // The number is shown at the consumer, which proves that the yield was dropped there and not
    // at home. The consumer stays in state 0, since a drop does not work it.
    EXPECT_EQ(floating.ShownNumbers().back().Position, Vector3(16, 1, 0));
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 0);
}

}  // namespace
}  // namespace delivery_test
