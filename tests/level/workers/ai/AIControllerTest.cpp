// The step queue: start, tick and stop order, pause rules, reset, expected
// time, and steps that reset their own queue.

#include "AIFixture.h"

#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ai_test {
namespace {

using ::testing::ElementsAre;

// Logs its calls into a shared list; Tick answers what `finish` says.
class ScriptedStep : public level::AITask {
public:
    // The list is held by reference and must outlive the step, whose destructor writes to it too.
    // Without `finish` the step is done on its first tick.
    ScriptedStep(std::string name, std::vector<std::string>& calls, std::function<bool()> finish = nullptr)
        : _name(std::move(name)), _calls(calls), _finish(std::move(finish)) {}
    // Logging the release puts lifetime into the same order as the calls, so a test can see a step
    // freed too early or too late.
    ~ScriptedStep() override { _calls.push_back(_name + " freed"); }
    void Start(level::IAIFacade& f) override {
        AITask::Start(f);
        _calls.push_back(_name + " start");
        // Runs after the entry is logged, so a reset made from the hook shows its stop behind the
        // start.
        if (onStart) onStart();
    }
    bool Tick(level::IAIFacade&) override {
        _calls.push_back(_name + " tick");
        // The hook may reset the queue that owns this step. _finish is read afterwards, so the
        // queue has to keep the step alive until Tick returns.
        if (onTick) onTick();
        return !_finish || _finish();
    }
    void Stop(level::IAIFacade& f) override {
        AITask::Stop(f);
        _calls.push_back(_name + " stop");
    }
    float LastTime() const override { return lastTime; }
    std::function<void()> onStart;
    std::function<void()> onTick;
    float lastTime = 10;

private:
    std::string _name;
    std::vector<std::string>& _calls;
    std::function<bool()> _finish;
};

class AIControllerTest : public AIFixture {
protected:
    // The steps still queued write to `calls` as they are freed: free them while it lives.
    ~AIControllerTest() override { controller.reset(); }

    // The queue owns the step. The returned reference is good for setting hooks before the next
    // Step and dangles once the queue has freed it.
    ScriptedStep& Push(const std::string& name, std::function<bool()> finish = nullptr) {
        auto step = std::make_unique<ScriptedStep>(name, calls, std::move(finish));
        ScriptedStep& raw = *step;
        controller->PushTask(std::move(step));
        return raw;
    }
    std::vector<std::string> calls;
};

TEST_F(AIControllerTest, InstantStepsAllRunInOneFrameInOrder) {
    Push("a");
    Push("b");
    Push("c");
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    EXPECT_THAT(calls, ElementsAre("a start", "a tick", "a stop", "a freed", "b start", "b tick", "b stop", "b freed",
                                   "c start", "c tick", "c stop", "c freed"));
}

TEST_F(AIControllerTest, AnUnfinishedHeadHoldsTheQueueAndStartsOnlyOnce) {
    int frames = 0;
    // False on ticks one and two, true on the third, so the step outlives the two frames below and
    // ends in the next.
    Push("wait", [&] { return ++frames == 3; });
    Push("next");
    Step(2);
    EXPECT_THAT(calls, ElementsAre("wait start", "wait tick", "wait tick"));
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    // Entries 0 to 2 are the start and two ticks. A second start would shift the list and put
    // something else at 3 or 4.
    EXPECT_EQ(calls[3], "wait tick");
    EXPECT_EQ(calls[4], "wait stop");
}

TEST_F(AIControllerTest, PauseStopsTheQueueExceptInVictoryOrBetweenSubLevels) {
    pause.SetGamePaused(true);
    Push("a", [] { return false; });
    Step();
    EXPECT_TRUE(calls.empty());

    // Victory lets the queue run although the pause is still on.
    gameState.state = save::GameState::Victory;
    Step();
    EXPECT_THAT(calls, ElementsAre("a start", "a tick"));

    gameState.state = save::GameState::Gameplay;
    Step();
    // Back in Gameplay the same pause holds the step that is already running, so no third entry
    // appears.
    EXPECT_EQ(calls.size(), 2u);
    // The worker's own flag lifts the pause too, and one more tick makes three entries.
    worker->betweenSubLevel = true;
    Step();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AIControllerTest, ResetStopsOnlyTheRunningHead) {
    Push("head", [] { return false; });
    Push("queued");
    Step();
    controller->Reset();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    // "queued" was never started, so it is freed without a stop. Reset is called outside a tick
    // here, and both steps are gone as soon as it returns.
    EXPECT_THAT(calls, ElementsAre("head start", "head tick", "head stop", "head freed", "queued freed"));
}

TEST_F(AIControllerTest, ExpectedTimeSumsTheQueue) {
    // An empty queue answers with the largest float, not with zero.
    EXPECT_EQ(controller->GetLastTimeCurrentTask(), std::numeric_limits<float>::max());
    controller->PushTask(std::make_unique<level::AITimeoutTask>(2.0f));
    controller->PushTask(std::make_unique<level::AIFunctionTask>([](level::IAIFacade&) {}));
    // The timeout gives its 2 seconds and the function step adds nothing.
    EXPECT_FLOAT_EQ(controller->GetLastTimeCurrentTask(), 2.0f);
    EXPECT_NE(controller->GetCurrentTask(), nullptr);
}

TEST_F(AIControllerTest, StepThatResetsItsQueueKeepsTheStepsPushedAfter) {
    // A step's tick resets the queue and queues a new sequence (a teleport
    // decided inside the delivery step): the new steps all run, the
    // resetting step is stopped once and stays alive through its own tick.
    ScriptedStep& decide = Push("decide");
    Push("old");
    // Set before the first Step, so the reset happens in the middle of the queue's own loop over
    // its steps.
    decide.onTick = [&] {
        controller->Reset();
        Push("new1");
        Push("new2");
    };
    Step();
    EXPECT_EQ(controller->GetTaskCount(), 0);
    // "decide" is stopped by the reset and not again when its tick reports it done. It and "old"
    // are freed last, after the new steps have run in the same frame.
    EXPECT_THAT(calls, ElementsAre("decide start", "decide tick", "decide stop", "new1 start", "new1 tick",
                                   "new1 stop", "new1 freed", "new2 start", "new2 tick", "new2 stop", "new2 freed",
                                   "decide freed", "old freed"));
}

TEST_F(AIControllerTest, StepThatResetsItsQueueOnStartIsNotTicked) {
    ScriptedStep& first = Push("first");
    first.onStart = [&] {
        controller->Reset();
        Push("second");
    };
    Step();
    // No "first tick" appears: after a start the queue has to check that the step is still its
    // head before ticking it.
    EXPECT_THAT(calls, ElementsAre("first start", "first stop", "second start", "second tick", "second stop",
                                   "second freed", "first freed"));
}

TEST_F(AIControllerTest, SendEventReachesOnlyTheHead) {
    class Listening : public level::AITask {
    public:
        explicit Listening(std::vector<std::string>& events) : _events(events) {}
        void SendEvent(std::string_view ev) override { _events.emplace_back(ev); }
        std::vector<std::string>& _events;
    };
    std::vector<std::string> first, second;
    // With an empty queue the event is dropped without an error.
    controller->SendEvent("nobody");
    controller->PushTask(std::make_unique<Listening>(first));
    controller->PushTask(std::make_unique<Listening>(second));
    // No frame has run, so the head receives events even before it is started.
    controller->SendEvent("hit");
    EXPECT_THAT(first, ElementsAre("hit"));
    EXPECT_TRUE(second.empty());
}

}  // namespace
}  // namespace ai_test
