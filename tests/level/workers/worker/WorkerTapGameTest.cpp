// The tap mini-game in a target's own pipeline, on a real worker: the
// player's tap reaches the step through the worker's input handler, and the
// yield multiplies what the worker carries home.

#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/interactables/states/ticket/RestoreableTicketState.h"
#include "level/workers/ai/working/AIWaitTapOnWorker.h"
#include "level/workers/worker/WorkerModel.h"

#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EResourceType;

class Ticket : public level::RestoreableTicketState {
public:
    void OnInteractionCancelled() override {
        ++cancelled;
        RestoreableTicketState::OnInteractionCancelled();
    }
    int cancelled = 0;
};

class TicketTarget : public Target {
public:
    Ticket* ticket = nullptr;
    platform::signals::SignalBus* bus = nullptr;
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(level::AIController& ai, level::Task&, level::IAIFacade& facade, bool) override {
        ai.PushTask(std::make_unique<level::AIWaitTapOnWorker>(ticket, &facade, *bus));
    }
};

class WorkerTapGameTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(3);
        home = &Place<Home>(0, "home");
        target = &Place<TicketTarget>(2, "ticket office");
        target->balance->Give = {level::ResourceStack(2, EResourceType::Wood)};
        target->ticket = &target->gameObject().AddComponent<Ticket>();
        target->ticket->MinSpeed = 1;
        target->ticket->MaxSpeed = 1;
        BuildLevel();
        target->bus = &container.Bus();
        Buildings().RegisterBuilding(*home);
        worker = &MakeWorker(home->transform().position());
        home->WorkerEnter(*worker);
    }

    Home* home = nullptr;
    TicketTarget* target = nullptr;
    level::WorkerFacade* worker = nullptr;
};

// At speed 1 the phase is the time played: a tap after 1.1 s stops it at
// 1.2 (|cos| 0.36), a tap after 0.4 s at 0.5 (|cos| 0.88).
TEST_F(WorkerTapGameTest, TapOnTheWorkerEndsTheGameAndTheYieldMultipliesTheDelivery) {
    for (const auto& [frames, wood] : {std::pair{11, 6}, std::pair{4, 2}}) {
        SCOPED_TRACE(frames);
        const int before = Stock().GetResourceCount(EResourceType::Wood);
        auto task = TaskFor(*target, *worker);
        worker->RunTask(task);
        Step(frames, 0.1f);
        EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Preparing);
        container.Bus().Fire(app::InputPreDownSignal{&worker->gameObject(), {}});
        Step(1, 0.1f);
        EXPECT_EQ(target->ticket->Multiplier, wood / 2);
        StepSeconds(3.0f);
        EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood) - before, wood);
        EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    }
    EXPECT_EQ(target->ticket->cancelled, 0);
}

TEST_F(WorkerTapGameTest, CancelledWorkerLeavesTheGameAndLaterTapsReachNothing) {
    auto task = TaskFor(*target, *worker);
    worker->RunTask(task);
    Step(12, 0.1f);
    worker->CancelTask();
    EXPECT_EQ(target->ticket->cancelled, 1);
    EXPECT_EQ(target->ticket->Multiplier, 3);  // the phase at the stop, 1.2
    container.Bus().Fire(app::InputPreDownSignal{&worker->gameObject(), {}});
    StepSeconds(3.0f);
    EXPECT_EQ(target->ticket->cancelled, 1);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 0);
}

}  // namespace
}  // namespace worker_test
