// The tap mini-game step on a recording worker that answers taps itself and
// a ticket state that counts cancellations: the swing's speed steps, the
// multiply bar signals, and the yield by the phase at the stop.

#include "AIFixture.h"

#include "level/interactables/states/ticket/RestoreableTicketState.h"
#include "level/workers/ai/working/AIWaitTapOnWorker.h"
#include "level/workers/worker/IWorkerTapProvider.h"
#include "ui/hud/bars/workers/MultiplySignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ai_test {
namespace {

using ::testing::ElementsAre;

class TapWorker : public RecordingWorker, public level::IWorkerTapProvider {
public:
    std::vector<std::pair<int, level::WorkerTapEvent>> handlers;
    int next = 1;

    void Tap() override {
        auto copy = handlers;
        for (auto& [handle, handler] : copy) handler();
    }
    void DisableTap() override {}
    void EnableTap() override {}
    int AddTapEvent(level::WorkerTapEvent handler) override {
        handlers.emplace_back(next, std::move(handler));
        return next++;
    }
    void RemoveTapEvent(int handle) override {
        std::erase_if(handlers, [handle](const auto& entry) { return entry.first == handle; });
    }
};

class Ticket : public level::RestoreableTicketState {
public:
    void OnInteractionCancelled() override {
        ++cancelled;
        RestoreableTicketState::OnInteractionCancelled();
    }
    int cancelled = 0;
};

class AIWaitTapOnWorkerTest : public AIFixture {
protected:
    AIWaitTapOnWorkerTest() {
        bus.DeclareSignal<ui::MultiplyStartSignal>();
        bus.DeclareSignal<ui::MultiplySpeedChangedSignal>();
        bus.DeclareSignal<ui::MultiplyStopSignal>();
        tokens.push_back(bus.Subscribe<ui::MultiplyStartSignal>([this](const ui::MultiplyStartSignal& s) {
            bar.push_back(RecordingWorker::Join("start", s.State == ticket, s.Multiplier, s.Speed));
        }));
        tokens.push_back(bus.Subscribe<ui::MultiplySpeedChangedSignal>([this](const ui::MultiplySpeedChangedSignal& s) {
            bar.push_back(RecordingWorker::Join("speed", s.State == ticket, s.Value, s.Multiplier));
        }));
        tokens.push_back(bus.Subscribe<ui::MultiplyStopSignal>(
            [this](const ui::MultiplyStopSignal& s) { bar.push_back(RecordingWorker::Join("stop", s.State == ticket)); }));

        tapWorker = &SceneObject::Create("ticket worker").AddComponent<TapWorker>();
        tapController = std::make_unique<level::AIController>(*tapWorker, gameState, pause);
        tapTick = host().AddPhaseHandler(platform::engine::FramePhase::Tick, [this] { tapController->Tick(); });
        SceneObject& office = SceneObject::Create("office");
        office.transform().SetPosition({0, -2, 0});
        ticket = &office.AddComponent<Ticket>();
        ticket->MinSpeed = 1;
        ticket->MaxSpeed = 1;
    }
    void Play() { tapController->PushTask(std::make_unique<level::AIWaitTapOnWorker>(ticket, tapWorker, bus)); }

    TapWorker* tapWorker = nullptr;
    std::unique_ptr<level::AIController> tapController;
    platform::engine::PhaseHandlerToken tapTick;
    Ticket* ticket = nullptr;
    std::vector<std::string> bar;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// At a steady speed of 1 the phase is the time worked; the step sees the tap
// on the frame after it, so a tap after n frames of 0.1 s stops at (n + 1) / 10.
TEST_F(AIWaitTapOnWorkerTest, TapEndsTheGameAndThePhaseThenGivesTheYield) {
    struct Case {
        int frames;
        int yield;
    };
    for (const Case c : {Case{4, 1}, Case{11, 3}, Case{19, 3}, Case{24, 1}}) {
        SCOPED_TRACE(c.frames);
        ticket->Multiplier = 0;
        Play();
        Step(c.frames, 0.1f);
        EXPECT_EQ(tapController->GetTaskCount(), 1);
        tapWorker->Tap();
        Step(1, 0.1f);
        EXPECT_EQ(tapController->GetTaskCount(), 0);
        EXPECT_EQ(ticket->Multiplier, c.yield);
        EXPECT_TRUE(tapWorker->handlers.empty());
    }
    EXPECT_EQ(ticket->cancelled, 0);
    EXPECT_EQ(std::count(tapWorker->log.begin(), tapWorker->log.end(), "Face 2"), 0);
    EXPECT_EQ(tapWorker->log.back(), "State 2 0");
}

TEST_F(AIWaitTapOnWorkerTest, StartFacesTheStateAndShowsTheBarAtMinSpeed) {
    tapWorker->transform().SetPosition({3, 2, 0});
    Play();
    Step();
    EXPECT_THAT(tapWorker->log, ElementsAre("Direction -3 -4", "State 2 0", "Interact 8"));
    EXPECT_THAT(bar, ElementsAre("start 1 1 1"));
    EXPECT_EQ(tapController->GetLastTimeCurrentTask(), std::numeric_limits<float>::max());
}

// Every 0.25 s the speed grows by 0.25; above the middle of the range the bar
// shows 2, held at the top it shows 3.
TEST_F(AIWaitTapOnWorkerTest, SwingSpeedsUpToItsTop) {
    ticket->MaxSpeed = 2;
    Play();
    Step(12, 0.125f);
    EXPECT_THAT(bar, ElementsAre("start 1 1 1", "speed 1 1.25 1", "speed 1 1.5 1", "speed 1 1.75 2", "speed 1 2 2",
                                 "speed 1 2 3", "speed 1 2 3"));
}

// Left until the queue is reset: the ticket hears the cancel, the worker
// turns to the front, and the yield still follows the phase.
TEST_F(AIWaitTapOnWorkerTest, ResetBeforeATapCancelsTheTicketAndKeepsThePhaseRule) {
    for (const auto& [frames, yield] : {std::pair{12, 3}, std::pair{5, 1}}) {
        SCOPED_TRACE(frames);
        Play();
        Step(frames, 0.1f);
        tapController->Reset();
        EXPECT_EQ(ticket->Multiplier, yield);
        EXPECT_EQ(bar.back(), "stop 1");
        EXPECT_TRUE(tapWorker->handlers.empty());
    }
    EXPECT_EQ(ticket->cancelled, 2);
    EXPECT_EQ(std::count(tapWorker->log.begin(), tapWorker->log.end(), "Face 2"), 2);
}

// The ticket's object may go while the worker plays; the step ends cleanly.
TEST_F(AIWaitTapOnWorkerTest, TicketDestroyedMidGame) {
    Play();
    Step(3, 0.1f);
    platform::engine::Object::DestroyImmediate(&ticket->gameObject());
    Step(3, 0.1f);
    tapWorker->Tap();
    Step();
    EXPECT_EQ(tapController->GetTaskCount(), 0);
    EXPECT_EQ(bar.back(), "stop 0");
}

}  // namespace
}  // namespace ai_test
