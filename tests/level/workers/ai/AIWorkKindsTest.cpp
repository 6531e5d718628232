// The other works at a target and the small kinds, each on the recording
// worker and target: what the target hears, when the step ends.

#include "AIFixture.h"
#include "RecordingTarget.h"

#include "level/interactables/providers/IProducingProvider.h"
#include "level/workers/ai/drag/AIDragAndDropTask.h"
#include "level/workers/ai/moving/AIMoveToTicketTask.h"
#include "level/workers/ai/waiting/AIWaitWhileTask.h"
#include "level/workers/ai/working/AIFakeInteractTask.h"
#include "level/workers/ai/working/AIInteractHungryTask.h"
#include "level/workers/ai/working/AIInteractProgressPrimaryTask.h"
#include "level/workers/ai/working/AIPressingButtonTask.h"
#include "level/workers/ai/working/AISecondaryInteractTask.h"
#include "level/workers/ai/working/AIWaitAndFunction.h"
#include "level/workers/ai/working/AIWaitWhileBusyTask.h"
#include "level/workers/kinds/IHungryProvider.h"
#include "level/workers/worker/WorkerSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ai_test {
namespace {

using ::testing::ElementsAre;

// Stands in for a producing building whose state the test controls. SetEmpty only counts its calls
// and leaves the flag alone, so a step cannot bring about its own end condition; the test flips
// the flag.
class Producer : public level::IProducingProvider {
public:
    bool IsEmpty() override { return empty; }
    void SetEmpty() override { ++setEmpty; }
    bool empty = false;
    int setEmpty = 0;
};

// Gives each test a fresh worker, target and producer. The speed signal is declared because the
// timed works below are handed the bus.
class AIWorkKindsTest : public AIFixture {
protected:
    AIWorkKindsTest() {
        target = &SceneObject::Create("mill").AddComponent<RecordingTarget>();
        bus.DeclareSignal<level::WorkerSpeedUpdatedSignal>();
    }
    RecordingTarget* target = nullptr;
    Producer producer;
};

TEST_F(AIWorkKindsTest, ButtonIsPressedUntilTheProducerIsEmpty) {
    controller->PushTask(std::make_unique<level::AIPressingButtonTask>(&producer, target));
    // Three frames with a producer that is not empty: the press is started once and held, so
    // neither the start call nor the "Interact 5" animation repeats.
    Step(3);
    EXPECT_THAT(target->calls, ElementsAre("started"));
    EXPECT_EQ(std::count(worker->log.begin(), worker->log.end(), "Interact 5"), 1);
    producer.empty = true;
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    // The step empties the producer exactly once at its end, besides telling the target that the
    // work is finished.
    EXPECT_EQ(producer.setEmpty, 1);
    EXPECT_THAT(target->calls, ElementsAre("started", "finished 1"));
}

TEST_F(AIWorkKindsTest, InsideABuildingTheWorkerIsHiddenUntilTheEnd) {
    controller->PushTask(std::make_unique<level::AIWaitWhileBusyTask>(&producer, *target));
    Step(2);
    EXPECT_EQ(worker->log.back(), "Visible 0");
    producer.empty = true;
    Step();
    EXPECT_EQ(worker->log.back(), "Visible 1");
    EXPECT_THAT(target->calls, ElementsAre("started", "finished 1"));

    int ended = 0;
    // This step has no end condition of its own: 30 frames later it is still queued. The reset is
    // its normal way out, so it runs the function, shows the worker again and tells the target
    // "finished", not "cancelled".
    controller->PushTask(std::make_unique<level::AIWaitAndFunction>([&](level::IAIFacade&) { ++ended; }, *target));
    Step(30);
    EXPECT_EQ(controller->GetTaskCount(), 1);
    controller->Reset();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(worker->log.back(), "Visible 1");
    // The list was not cleared between the halves, so it holds one start and finish pair for each
    // step.
    EXPECT_THAT(target->calls, ElementsAre("started", "finished 1", "started", "finished 1"));
}

TEST_F(AIWorkKindsTest, PrimaryProgressCallsSuccessOrFailByTheCheckAtTheEnd) {
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes);
        // The target is shared by both rounds, so its list is emptied to let each round compare
        // from the start.
        target->calls.clear();
        bool done = false;
        std::vector<std::string> results;
        // The duration is 0, yet the step stays queued while the check answers false: the check
        // decides the end, not the time. The callbacks hold references to locals of this round, so
        // the step has to be gone before the round closes.
        controller->PushTask(std::make_unique<level::AIInteractProgressPrimaryTask>(
            0.0f, target, [&](level::IAIFacade&) { results.emplace_back("success"); },
            [&](level::IAIFacade&) { results.emplace_back("fail"); }, [&] { return done; }));
        Step(2);
        // The frame that starts the work already reports progress, so two frames give one start
        // and two progress calls.
        EXPECT_THAT(target->calls, ElementsAre("started", "processed primary", "processed primary"));
        if (passes) {
            done = true;
            Step();
        } else {
            // Breaking the work off while the check is false takes the fail path. The target's
            // last call is then still a progress call, which means it heard neither a finish nor a
            // cancel.
            controller->Reset();
        }
        EXPECT_EQ(controller->GetTaskCount(), 0);
        EXPECT_THAT(results, ElementsAre(passes ? "success" : "fail"));
        EXPECT_EQ(target->calls.back(), passes ? "finished 1" : "processed primary");
    }
}

TEST_F(AIWorkKindsTest, SecondaryAndFakeWorksNeverTellTheTarget) {
    controller->PushTask(std::make_unique<level::AISecondaryInteractTask>(0.5f, 2.0f, target, worker, nullptr, bus));
    controller->PushTask(std::make_unique<level::AIFakeInteractTask>(0.5f, 3.0f, target, worker));
    Step(1, 0.1f);
    // The value covers the whole queue: 0.4 s left of the running step plus the full 0.5 s of the
    // one still waiting, 0.9 s in all.
    EXPECT_FLOAT_EQ(controller->GetLastTimeCurrentTask(), 0.4f + 0.5f);
    StepSeconds(1.2f, 0.1f);
    EXPECT_EQ(controller->GetTaskCount(), 0);
    EXPECT_TRUE(target->calls.empty());
    // Both steps put the worker into its working state, so they look like real work although the
    // target hears nothing.
    EXPECT_EQ(std::count(worker->log.begin(), worker->log.end(), "State 1 0"), 2);
}

TEST_F(AIWorkKindsTest, HungryWorkAlsoFinishesTheHungryViewWhenItIsATarget) {
    // One object with both roles, so the step can meet a hungry provider that is an interaction
    // target as well.
    class HungryView : public RecordingTarget, public level::IHungryProvider {
    public:
        bool IsHungry() override { return false; }
        void Feed() override {}
        void Hungry() override {}
        bool IsAllFeed() override { return false; }
    };
    auto& view = SceneObject::Create("view").AddComponent<HungryView>();
    controller->PushTask(std::make_unique<level::AIInteractHungryTask>(0.1f, 0.0f, target, worker, nullptr, bus, view));
    Step(10);
    EXPECT_THAT(target->calls, ElementsAre("started", "finished 1"));
    // The view is told about the end alone; the start goes to the main target only.
    EXPECT_THAT(view.calls, ElementsAre("finished 1"));
}

TEST_F(AIWorkKindsTest, SmallKinds) {
    // The carry goes straight to the point at its speed.
    worker->transform().SetPosition({0, 0, 3});
    // At speed 10 a frame of 0.1 s covers one unit: x goes from 0 to 1, then to 2, and the step
    // ends in the frame that arrives. The depth of 3 is kept on the way.
    controller->PushTask(std::make_unique<level::AIDragAndDropTask>(worker, Vector3(2, 0), 10.0f, 0.01f));
    Step(1, 0.1f);
    EXPECT_EQ(worker->transform().position(), Vector3(1, 0, 3));
    Step(1, 0.1f);
    EXPECT_EQ(controller->GetTaskCount(), 0);

    // The ticket walk calls back once when close, and ends when the walk does.
    int close = 0;
    controller->PushTask(std::make_unique<level::AIMoveToTicketTask>(Vector3(3, 0), 1.5f, 0.0f, true, [&] { ++close; }));
    Step();
    // The carry left the worker around (2, 0), one unit from the ticket point in the plane, so it
    // counts as close in the first frame.
    EXPECT_EQ(close, 1);
    // Staying close for three more frames must not call back again.
    Step(3);
    EXPECT_EQ(close, 1);
    worker->moving = false;
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);

    // The condition is captured by reference and asked again while the step waits, so changing the
    // variable is enough to end it in the next frame.
    bool wait = true;
    controller->PushTask(std::make_unique<level::AIWaitWhileTask>([&] { return wait; }));
    Step(5);
    EXPECT_EQ(controller->GetTaskCount(), 1);
    wait = false;
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
}

}  // namespace
}  // namespace ai_test
