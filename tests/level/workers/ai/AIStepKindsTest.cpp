// Step kinds driven through frames on a recording worker: walks, waits,
// callbacks and the timed work at a target.

#include "AIFixture.h"

#include "level/workers/ai/working/TimedWorkSpeedRelay.h"
#include "RecordingTarget.h"

#include "../paths/PathFixture.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionWithCancelCallbackTask.h"
#include "level/workers/ai/moving/AITeleportToPositionTask.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"
#include "level/workers/ai/waiting/AIWaitAviabilityPathTask.h"
#include "level/workers/ai/waiting/AIWaitFoodTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/waiting/AIWaitPlayingAnimationTask.h"
#include "level/workers/kinds/IAnimationProvider.h"
#include "level/workers/ai/working/AIInteractProgressOtherTask.h"
#include "level/workers/ai/working/AIInteractTask.h"
#include "level/workers/worker/WorkerSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace ai_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Shared setup for the tests that drive one recording worker's queue against one recording target.
// Both signals are declared on the bus before any step is pushed, so a step that subscribes at its
// start finds its signal known. Checks read three places: the queue length, the worker's log of
// facade calls, and the target's list of interaction calls.
class AIStepKindsTest : public AIFixture {
protected:
    AIStepKindsTest() {
        target = &SceneObject::Create("tree").AddComponent<RecordingTarget>();
        // The worker stands at (0, 0) unless a test moves it, so this position is what gives the
        // "Direction 3 4" and "Boost 3 4" entries checked below.
        target->transform().SetPosition({3, 4});
        bus.DeclareSignal<level::WorkerSpeedUpdatedSignal>();
        bus.DeclareSignal<level::StateChangedGlobalSignal>();
    }
    // Makes a task on the target with an empty resource list and the fixture's worker already
    // assigned as its first. Steps take the task as a raw pointer, so the caller has to hold the
    // returned shared pointer while they are queued.
    std::shared_ptr<level::Task> MakeTask() {
        auto task = std::make_shared<level::Task>(*target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                                  false, level::ETaskType::Sync);
        task->AssignWorker(*worker);
        return task;
    }
    // Matches a whole entry anywhere in the log. It says nothing about order or repeats, so tests
    // that care about those compare the log itself.
    bool Logged(const std::string& entry) const {
        return std::find(worker->log.begin(), worker->log.end(), entry) != worker->log.end();
    }
    RecordingTarget* target = nullptr;
};

TEST_F(AIStepKindsTest, WalkToAnObjectEndsWhenTheWorkerStops) {
    controller->PushTask(std::make_unique<level::AIMoveToObjectTask>(&target->gameObject(), 1.0f, true));
    // Two frames, yet each start entry is expected once: the walk gives its orders when it starts
    // and then just watches the worker.
    Step(2);
    EXPECT_EQ(controller->GetTaskCount(), 1);
    EXPECT_THAT(worker->log, ElementsAre("State 0 0", "MoveType 1", "MoveTo tree 1"));
    // Clearing the flag plays the part of arriving. The walk notices it in the next frame, and its
    // end adds "Reset" and then "State 2 0" to the log.
    worker->moving = false;
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    EXPECT_THAT(worker->log, ElementsAre("State 0 0", "MoveType 1", "MoveTo tree 1", "Reset", "State 2 0"));
}

TEST_F(AIStepKindsTest, CancelCallbackRunsOnlyWhenStoppedInMidWalk) {
    int cancelled = 0;
    // The step is pushed twice, once to arrive and once to be broken off, with the same counter
    // captured by reference, so the two endings can be told apart by the count alone.
    auto push = [&] {
        controller->PushTask(std::make_unique<level::AIMoveToPositionWithCancelCallbackTask>(
            Vector3(5, 0), 0.0f, [&](level::IAIFacade&) { ++cancelled; }));
    };
    worker->moveVector = Vector2(1, 0);
    push();
    Step();
    worker->moving = false;  // arrived: the move vector is zero now
    Step();
    EXPECT_EQ(cancelled, 0);

    push();
    Step();
    // No frame follows the reset before the count is checked, so the callback has to run inside
    // Reset itself. The count of 1 also shows that the first walk, which arrived, added nothing.
    controller->Reset();  // still walking
    EXPECT_EQ(cancelled, 1);
}

TEST_F(AIStepKindsTest, TeleportMovesTheWorkerWhenStoppedInTheFrameItStarted) {
    // The z of 7 is there to show that a teleport to a 2D point replaces x and y and keeps the
    // depth: (1, 1, 7) becomes (4, -2, 7).
    worker->transform().SetPosition({1, 1, 7});
    controller->PushTask(std::make_unique<level::AITeleportToPositionTask>(Vector2(4, -2)));
    // A second step waits behind the teleport. After one frame the count is 1, so the teleport was
    // started, ended and removed in that frame and the timeout is what remains.
    controller->PushTask(std::make_unique<level::AITimeoutTask>(1.0f));
    // Pushing alone must not move the worker; the jump belongs to the frame.
    EXPECT_EQ(worker->transform().position(), Vector3(1, 1, 7));
    Step();
    EXPECT_EQ(worker->transform().position(), Vector3(4, -2, 7));
    EXPECT_EQ(controller->GetTaskCount(), 1);
}

TEST_F(AIStepKindsTest, FunctionStepsRunBetweenStepsInTheSameFrame) {
    std::vector<int> order;
    controller->PushTask(std::make_unique<level::AIFunctionTask>([&](level::IAIFacade& f) {
        // The callback is handed the queue's own worker as its facade, not a copy or a wrapper.
        EXPECT_EQ(&f, worker);
        order.push_back(1);
    }));
    controller->PushTask(std::make_unique<level::AIFunctionTask>([&](level::IAIFacade&) { order.push_back(2); }));
    // A single frame has to run both functions, in the order they were pushed. If each used up a
    // frame, the list would hold just 1 here.
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(AIStepKindsTest, TimedWorkWithMultiplierTwoHalvesItsTimeAndShowsTheBoost) {
    // Set before the step starts, because the start reads the multiplier: 3 s of work at 2x
    // becomes 1.5 s.
    worker->interactMultiplier = 2.0f;
    auto task = MakeTask();
    controller->PushTask(std::make_unique<level::AIInteractTask>(3.0f, 7.0f, target, worker, task.get(), bus));
    Step(1, 0.1f);
    // The frame that starts the work also counts towards it, so 1.5 - 0.1 leaves 1.4 s.
    EXPECT_NEAR(controller->GetLastTimeCurrentTask(), 1.4f, 1e-4);
    EXPECT_THAT(target->calls, ElementsAre("started"));
    EXPECT_TRUE(Logged("State 1 0"));
    EXPECT_TRUE(Logged("Interact 7"));
    EXPECT_TRUE(Logged("Direction 3 4"));  // toward the target's object from (0, 0)
    Step(13, 0.1f);  // 1.4 s
    EXPECT_EQ(controller->GetTaskCount(), 1);
    // At 1.4 s worked the step is still queued with about 0.1 s to go. Two frames instead of one
    // carry it clearly past 1.5 s, so float rounding at the exact end cannot decide the result.
    Step(2, 0.1f);
    EXPECT_EQ(controller->GetTaskCount(), 0);
    // The argument of the finish call is 1 although the speed multiplier is 2: working faster
    // shortens the time and does not raise the yield.
    EXPECT_THAT(target->calls, ElementsAre("started", "finished 1"));
    EXPECT_TRUE(Logged("Boost 3 4"));
    EXPECT_EQ(worker->log.back(), "State 2 0");
}

TEST_F(AIStepKindsTest, TimedWorkReadsTheMultiplierAgainOnInteractSpeedChanges) {
    auto task = MakeTask();
    auto step = std::make_unique<level::AIInteractTask>(4.0f, 0.0f, target, worker, task.get(), bus);
    // The reference is taken before the pointer is moved into the queue. It stays valid because
    // the step still has seconds to run when the test ends.
    level::AIInteractTask& work = *step;
    controller->PushTask(std::move(step));
    Step(1, 0.1f);
    worker->interactMultiplier = 4.0f;
    // The multiplier has already changed to 4, but a movement signal must not make the work read
    // it, so the 3.9 s left after one frame stay as they are.
    bus.Fire(level::WorkerSpeedUpdatedSignal{worker, level::WorkerSpeedMultiplierType::Movement});
    EXPECT_NEAR(work.LastTime(), 3.9f, 1e-4);
    bus.Fire(level::WorkerSpeedUpdatedSignal{worker, level::WorkerSpeedMultiplierType::Interact});
    // The interact signal rescales what is left and not the full length: 3.9 s at 1x becomes 0.975
    // s at 4x.
    EXPECT_NEAR(work.LastTime(), 3.9f / 4.0f, 1e-4);
}

// A worker that keeps a relay lends its one subscription to each timed work
// in turn: the running work follows the changes, a finished one no more.
TEST_F(AIStepKindsTest, TimedWorksOfAWorkerWithARelayShareOneSubscription) {
    worker->speedRelay = std::make_shared<level::TimedWorkSpeedRelay>();
    auto task = MakeTask();
    auto first = std::make_unique<level::AIInteractTask>(0.15f, 0.0f, target, worker, task.get(), bus);
    auto second = std::make_unique<level::AIInteractTask>(4.0f, 0.0f, target, worker, task.get(), bus);
    level::AIInteractTask& firstWork = *first;
    level::AIInteractTask& secondWork = *second;
    controller->PushTask(std::move(first));
    controller->PushTask(std::move(second));
    Step(1, 0.1f);
    EXPECT_EQ(bus.SubscriberCount<level::WorkerSpeedUpdatedSignal>(), 1u);
    worker->interactMultiplier = 2.0f;
    bus.Fire(level::WorkerSpeedUpdatedSignal{worker, level::WorkerSpeedMultiplierType::Interact});
    // After one frame 0.05 s of the first work's 0.15 s remain, and going from 1x to 2x halves
    // that to 0.025 s.
    EXPECT_NEAR(firstWork.LastTime(), 0.05f / 2.0f, 1e-4);
    EXPECT_NEAR(secondWork.LastTime(), 4.0f, 1e-4);  // not started: reads the multiplier at its start
    Step(1, 0.1f);  // the first ends, the second starts at 2x
    // The lines below read secondWork, which is valid only while its step is queued, hence an
    // assertion that stops the test. firstWork refers to a removed step from here on and must not
    // be used.
    ASSERT_EQ(controller->GetTaskCount(), 1);
    EXPECT_EQ(bus.SubscriberCount<level::WorkerSpeedUpdatedSignal>(), 1u);
    worker->interactMultiplier = 4.0f;
    bus.Fire(level::WorkerSpeedUpdatedSignal{worker, level::WorkerSpeedMultiplierType::Interact});
    // The second work started at 2x with 4 / 2 = 2 s and spent 0.1 s of the same frame, leaving
    // 1.9 s. Going from 2x to 4x halves that to 0.95 s, which is 3.8 / 4.
    EXPECT_NEAR(secondWork.LastTime(), 3.8f / 4.0f, 1e-3);
    controller->Reset();
    bus.Fire(level::WorkerSpeedUpdatedSignal{worker, level::WorkerSpeedMultiplierType::Interact});  // nobody armed
    EXPECT_EQ(bus.SubscriberCount<level::WorkerSpeedUpdatedSignal>(), 1u);  // kept by the worker
    // The relay owns the subscription, so letting go of it is what takes the subscriber count to
    // zero.
    worker->speedRelay.reset();
    EXPECT_EQ(bus.SubscriberCount<level::WorkerSpeedUpdatedSignal>(), 0u);
}

TEST_F(AIStepKindsTest, TimedWorkResetInMidWorkCancelsOnceAndNeverFinishes) {
    auto task = MakeTask();
    controller->PushTask(std::make_unique<level::AIInteractTask>(3.0f, 0.0f, target, worker, task.get(), bus));
    Step(5);
    controller->Reset();
    // Many further frames after the reset show that no leftover timer finishes the work later; the
    // target hears one start and one cancel.
    Step(200);
    EXPECT_THAT(target->calls, ElementsAre("started", "cancelled"));
    EXPECT_FALSE(Logged("Boost 3 4"));
    // Without a relay the work holds its own subscription, which has to go together with the step.
    EXPECT_EQ(bus.SubscriberCount<level::WorkerSpeedUpdatedSignal>(), 0);
}

TEST_F(AIStepKindsTest, WaitForOtherWorkersHoldsUntilAllAreReady) {
    // The target asks for two workers, while MakeTask assigns one, so the step begins with a place
    // still open.
    target->workerCount = 2;
    auto task = MakeTask();
    controller->PushTask(std::make_unique<level::AIWaitForOtherWorkers>(task.get()));
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 1);
    SceneObject& other = SceneObject::Create("other");
    auto& second = other.AddComponent<RecordingWorker>();
    // Assigning fills the second place but does not make that worker ready, and the step has to
    // tell the two apart. The test marks only this second worker ready, so the step's own worker
    // counts without outside help.
    task->AssignWorker(second);
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 1);  // the second one is not ready yet
    task->SetWorkerReady(second);
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
}

TEST_F(AIStepKindsTest, ProgressOfAFurtherWorkerOnACompleteTargetEndsAtOnceAndTouchesNothing) {
    int callbacks = 0;
    // The completion check answers true from the first frame. The step then leaves without its
    // callback and without a single call to the target, so a worker who comes too late cannot
    // finish the work a second time.
    controller->PushTask(std::make_unique<level::AIInteractProgressOtherTask>(
        0.0f, target, [&](level::IAIFacade&) { ++callbacks; }, [] { return true; }));
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    EXPECT_TRUE(target->calls.empty());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AIStepKindsTest, FoodWaitCountsOnlyNotHungryTime) {
    class Hunger : public level::IHungryProvider {
    public:
        bool IsHungry() override { return hungry; }
        void Feed() override { hungry = false; }
        void Hungry() override { hungry = true; }
        bool IsAllFeed() override { return false; }
        // Starts hungry, so the step begins in the state in which its time must stand still.
        bool hungry = true;
    } hunger;
    auto step = std::make_unique<level::AIWaitFoodTask>(&hunger);
    level::AIWaitFoodTask& wait = *step;
    controller->PushTask(std::move(step));
    Step(100, 0.1f);
    EXPECT_EQ(controller->GetTaskCount(), 1);
    // While hunger lasts there is no meaningful end time, so the largest float is reported. The 10
    // s that have passed count for nothing.
    EXPECT_EQ(wait.LastTime(), std::numeric_limits<float>::max());
    hunger.Feed();
    // Counting starts with the feeding: 0.2 s is not enough, and the third frame of 0.1 s ends the
    // wait.
    Step(2, 0.1f);
    EXPECT_EQ(controller->GetTaskCount(), 1);
    Step(1, 0.1f);
    EXPECT_EQ(controller->GetTaskCount(), 0);
}

TEST_F(AIStepKindsTest, AnimationWaitUsesTheDefaultSkinAndEndsOnTheCallback) {
    class Player : public level::IAnimationProvider {
    public:
        void Play(std::function<void()> callback, const std::vector<std::string>& clips, const std::string& skin) override {
            // The callback is kept instead of called, so the test decides when the animation ends.
            // It stays stored after use and is called again once the step has left the queue, so
            // it must not depend on the step being alive.
            done = std::move(callback);
            played = clips;
            this->skin = skin;
        }
        std::function<void()> done;
        std::vector<std::string> played;
        std::string skin;
    } player;
    controller->PushTask(std::make_unique<level::AIWaitPlayingAnimationTask>(
        &player, std::vector<std::string>{"jump", "land"}, worker));
    Step(3);
    EXPECT_EQ(player.skin, "default");
    EXPECT_THAT(player.played, ElementsAre("jump", "land"));
    EXPECT_EQ(controller->GetTaskCount(), 1);
    player.done();
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    player.done();  // a late callback after the step is gone is harmless
}

// Uses the waypoint fixture in place of AIFixture, so the test below builds its own worker, pause
// manager and queue and ticks the queue by hand.
class WaitPathTest : public paths_test::PathFixture {};

TEST_F(WaitPathTest, WaitForAWayEndsWhenItOpensOrCannotBeFound) {
    bus.DeclareSignal<level::StateChangedGlobalSignal>();
    Add({0, 0});
    Add({1, 0});
    Add({2, 0});
    Add({9, 9});  // not linked
    Chain({0, 1, 2});
    // The rock sits on the middle point of the chain 0-1-2, the only way from the worker's end to
    // point 2.
    SceneObject& rock = Put(1, "rock");
    Build();
    app::GamePauseManager pause(bus);
    bus.DeclareSignal<app::GamePauseChangedSignal>();
    ai_test::FixedGameState state;
    auto& worker = SceneObject::Create("worker").AddComponent<RecordingWorker>();
    level::AIController queue(worker, state, pause);

    queue.PushTask(std::make_unique<level::AIWaitAviabilityPathTask>(&points[2]->gameObject(), *graph, bus));
    queue.Tick();
    queue.Tick();
    EXPECT_EQ(queue.GetTaskCount(), 1);
    bus.Fire(level::StateChangedGlobalSignal{});  // searched again: still blocked
    queue.Tick();
    EXPECT_EQ(queue.GetTaskCount(), 1);
    // The blocked points are counted on the waypoints as they are now.
    graph->ToggleGameObjectAttachment(points[1], &rock, false);
    // No signal is fired after the rock is detached, so the tick itself has to notice that the way
    // is open.
    queue.Tick();
    EXPECT_EQ(queue.GetTaskCount(), 0);
    EXPECT_EQ(bus.SubscriberCount<level::StateChangedGlobalSignal>(), 0);

    // Point 3 has no links, so no change of blocked points could ever open a way to it. The step
    // ends in its first tick instead of holding up the queue for good.
    queue.PushTask(std::make_unique<level::AIWaitAviabilityPathTask>(&points[3]->gameObject(), *graph, bus));
    queue.Tick();
    EXPECT_EQ(queue.GetTaskCount(), 0);
}

}  // namespace
}  // namespace ai_test
