// The ticket states: a real worker walks to the ticket point and waits for
// the player's tap; the timing game sets the payout multiplier; the object
// pays out at each work beat and restores after the work.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/ticket/RestoreableTicketState.h"
#include "level/interactables/states/ticket/TicketBaseState.h"
#include "level/interactables/states/ticket/TicketRocketBaseState.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/DropResources.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/support/LogRecorder.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ETaskStatus;
using level::ResourceStack;

// Puts a worker, a walk graph and a ticket object on a small level and checks how the tap, the
// work beat and the end of the work change the looks, the stock and the state. Build makes the
// level and the restoreable ticket object, and has to run before Send, which gives a worker a task
// on that object. TapOn then stands in for the player's finger. The fixture and the state share
// one balance record, so a test can read it after a payout.
class TicketStatesTest : public RealWorkersFixture {
protected:
    // Lays five waypoints at x 0 to 4 and puts the object on the last one. An empty list for give
    // makes an object whose balance pays nothing.
    void Build(level::ResourceStacks give = {ResourceStack(2, EResourceType::Wood)}) {
        for (int i = 0; i <= 4; ++i) AddWayPoint({static_cast<float>(i), 0, 0});
        auto& points = *wayPoints;
        for (int i = 1; i <= 4; ++i) {
            auto* a = points.transform().GetChild(i - 1).gameObject().GetComponent<level::WayPoint>();
            auto* b = points.transform().GetChild(i).gameObject().GetComponent<level::WayPoint>();
            a->ConnectedWayPoints.emplace_back(b);
            b->ConnectedWayPoints.emplace_back(a);
        }
        BuildWorkersLevel([](platform::di::DiContainer& c) { c.DeclareSignal<ui::RestoreableStartRestoreSignal>(); });
        balance = Costing({}, std::move(give));
        balance->FloatParam0 = 5;  // restore time
        balance->InteractionTime = 1;
        balance->WorkerCount = 1;
        // The state and the fixture hold the same settings object through this pointer, so a
        // change made by one is seen by the other.
        auto shared = balance;
        striker = &MakeInteractable<level::StateController>(
            "Striker", {4, 0, 0}, {State<level::RestoreableTicketState>([shared](level::RestoreableTicketState& s) {
                s.BalanceSettings = shared;
                s.MinSpeed = 1;
                s.MaxSpeed = 1;
                // An offset from the object: 4 - 1 puts the ticket point at x 3, where Send(3)
                // places a worker with no distance left to walk.
                s.WorkerPoint = {-1, 0, 0};
                for (const char* look : {"ready", "empty", "half"}) {
                    SceneObject::Create(look).transform().SetParent(&s.transform());
                }
                s.EmptyState = &SceneObject::Create("waiting").AddComponent<platform::anim::SkeletonAnimation>();
                s.ReadyState = &SceneObject::Create("idle").AddComponent<platform::anim::SkeletonAnimation>();
                // Order matters here: the payout look is found at multiplier - 1, so multiplier 3
                // plays the animation at index 2.
                for (const char* payout : {"x1", "x2", "x3"}) {
                    s.InteractAnimation.push_back(
                        &SceneObject::Create(payout).AddComponent<platform::anim::SkeletonAnimation>());
                }
            })});
        ticket = dynamic_cast<level::RestoreableTicketState*>(striker->CurrentState());
    }
    // Puts a worker at x on the line and starts it on a fresh task that asks for no resources. The
    // task is assigned before it runs and stays in the fixture, so a test can follow its status.
    level::WorkerFacade& Send(float x) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        auto& worker = *made.GetComponent<level::WorkerFacade>();
        task = std::make_shared<level::Task>(*striker, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
        task->AssignWorker(worker);
        worker.RunTask(task);
        return worker;
    }
    void TapOn(level::WorkerFacade& worker) { LevelBus().Fire(app::InputPreDownSignal{&worker.gameObject(), {}}); }
    int Wood() { return scene->Resolve<level::ResourceManager>().GetResourceCount(EResourceType::Wood); }
    static bool Active(platform::anim::SkeletonAnimation* look) { return look->gameObject().activeSelf(); }

    std::shared_ptr<level::BalanceSettings> balance;
    level::StateController* striker = nullptr;
    level::RestoreableTicketState* ticket = nullptr;
    std::shared_ptr<level::Task> task;
};

// At speed 1 the swing's phase is the time the game ran.
struct Swing {
    // One more 0.1 s frame is part of the phase: 12 frames make 1.2 s, and the phase at the tap
    // comes to 1.3.
    int frames;  // of 0.1 s before the tap
    int multiplier;
};

class TicketSwingTest : public TicketStatesTest, public ::testing::WithParamInterface<Swing> {};

// Takes one task through waiting, tap, work and restore. cos 1.3 is about 0.27, so a tap there
// pays threefold; cos 0.8 is about 0.70 and pays once.
TEST_P(TicketSwingTest, TheTapPhaseSetsTheMultiplierAndTheStateRestoresAfterTheWork) {
    Build();
    auto& worker = Send(3);  // the ticket point is x 3
    Step(1, 0.1f);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::WaitingAction);
    // EmptyState carries the waiting look and ReadyState the idle one, so a worker waiting for the
    // tap shows the first and hides the second.
    EXPECT_TRUE(Active(ticket->EmptyState));
    EXPECT_FALSE(Active(ticket->ReadyState));
    Step(GetParam().frames, 0.1f);
    TapOn(worker);
    Step(1, 0.1f);
    EXPECT_EQ(ticket->Multiplier, GetParam().multiplier);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Running);
    // Long enough for the 1 s of work and well short of the 5 s restore, so the state is still
    // restoring when checked.
    StepSeconds(1.2f, 0.1f);
    EXPECT_TRUE(ticket->IsRestore());
    EXPECT_FALSE(Active(ticket->EmptyState));
    EXPECT_TRUE(Active(ticket->ReadyState));
    EXPECT_FALSE(worker.IsContainsResources());  // the object paid, the worker carries nothing
}

INSTANTIATE_TEST_SUITE_P(Phases, TicketSwingTest,
                         ::testing::Values(Swing{12, 3},    // |cos 1.3| below 0.5
                                           Swing{7, 1}));  // |cos 0.8| 0.7

// Two wood times multiplier 3 is 6 in stock. Give still reads 2 afterwards: multiplying the shared
// record itself would make the next beat start from 6.
TEST_F(TicketStatesTest, EachWorkBeatPaysGiveTimesTheMultiplierAndKeepsTheRecord) {
    Build();
    ticket->Multiplier = 3;
    ticket->OnInteractionProcessed("hit");
    EXPECT_EQ(Wood(), 6);
    EXPECT_EQ(balance->Give.front().ResourceCount, 2);
    EXPECT_TRUE(Active(ticket->InteractAnimation[2]));
    EXPECT_FALSE(Active(ticket->InteractAnimation[0]));
    EXPECT_FALSE(Active(ticket->ReadyState));
}

TEST_F(TicketStatesTest, ACancelWhileWaitingForTheTapMakesTheStateReadyWithoutPayout) {
    Build();
    auto& worker = Send(3);
    Step(5, 0.1f);
    worker.CancelTask();
    Step(1, 0.1f);
    EXPECT_TRUE(ticket->IsReady());
    EXPECT_FALSE(Active(ticket->EmptyState));
    EXPECT_EQ(Wood(), 0);
}

TEST_F(TicketStatesTest, BadLevelDataIsLoggedWithTheScenePathAndPaysWhatItCan) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // Set before Build, so that lines logged while the object is being made are recorded too.
    platform::log::ScopedLogHandler scope(log);
    Build({});
    auto bars = Record<ui::RestoreableStartRestoreSignal>();
    ticket->InteractAnimation.resize(1);
    ticket->Multiplier = 3;
    ticket->OnInteractionProcessed("hit");  // no third animation, nothing to give
    ticket->OnInteractionStarted();
    ticket->OnInteractionFinished(1);  // restores, with no bar for a restore of nothing
    EXPECT_TRUE(ticket->IsRestore());
    EXPECT_TRUE(bars->empty());
    std::vector<std::string> found;
    for (const auto& entry : log->entries) {
        // Lines from other objects are skipped by path. The rest keep the order they were logged
        // in, so the comparison checks order and number: one animation line, then two about the
        // empty give.
        if (entry.message.find("/Striker/Striker_state0") == std::string::npos) continue;
        if (entry.message.find("no payout animation for multiplier 3") != std::string::npos) found.push_back("animation");
        if (entry.message.find("the balance gives nothing") != std::string::npos) found.push_back("give");
    }
    EXPECT_EQ(found, (std::vector<std::string>{"animation", "give", "give"}));
}

TEST_F(TicketStatesTest, TheSimpleTicketsMoveOnOrPayOnTheSpot) {
    BuildWorkersLevel();
    auto give = Costing({}, {ResourceStack(4, EResourceType::Wood)});
    auto& gate = MakeInteractable<level::StateController>(
        "Gate", {0, 0, 0}, {WithBalance<level::TicketBaseState>(give), State<ProbeState>()});
    auto& rocket = MakeInteractable<level::StateController>("Rocket", {0, 0, 0},
                                                            {WithBalance<level::TicketRocketBaseState>(give)});
    EXPECT_TRUE(dynamic_cast<level::BaseState*>(gate.CurrentState())->GetDropResources()->ResourceStacks.empty());
    EXPECT_TRUE(dynamic_cast<level::BaseState*>(rocket.CurrentState())->GetDropResources()->ResourceStacks.empty());
    gate.OnInteractionFinished(1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
    rocket.OnInteractionFinished(1);
    EXPECT_EQ(rocket.GetCurrentStateIndex(), 0);
    // Read after both objects have finished: a total of 4 means that one payout was made, not two.
    EXPECT_EQ(Wood(), 4);
}


TEST_F(TicketStatesTest, WithNothingToFetchTheWorkerWalksToTheTicketPointAndOnlyThePrimaryPlays) {
    Build();
    level::Task own(*striker, {}, 0.0f, level::ETaskPriority::Low, false, level::ETaskType::Sync);
    auto& worker = NewWorker(0);
    const std::vector<std::string> walk{"AIFunctionTask", "AIMoveToPositionTask", "AIFunctionTask",
                                        "AIWaitForOtherWorkers"};
    // The primary worker starts with the same four steps and gets five more, from the tap to the
    // work, so nine in all; a second worker stops after waiting for the others.
    auto primary = walk;
    for (const char* step : {"AIFunctionTask", "AIWaitTapOnWorker", "AIFunctionTask", "AIInteractTask", "AIFunctionTask"}) {
        primary.push_back(step);
    }
    EXPECT_EQ(states_test::PipelineSteps(*ticket, own, worker, true, gameState, Pause()), primary);
    EXPECT_EQ(states_test::PipelineSteps(*ticket, own, worker, false, gameState, Pause()), walk);
}

}  // namespace
}  // namespace kinds_test
