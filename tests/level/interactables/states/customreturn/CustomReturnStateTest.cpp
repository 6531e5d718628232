// A real worker takes what it got at Mine to the nearest interactable that
// needs it: dropped there, handed over, or worked in; without a reachable
// consumer it goes home (or to the staircase of the sub-level shown). A
// delivery cut short gives back what its first step took.

#include "core/runtime/Exceptions.h"
#include "level/interactables/kinds/production/ProductionBuildingController.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/interactables/states/enemy/SpawnManyEnemyState.h"
#include "level/interactables/states/flow/LadderPlaceBaseState.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/worker/EWorkerState.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/level/interactables/states/customreturn/DeliveryFixture.h"
#include "tests/support/LogRecorder.h"
#include "ui/hud/bars/timers/CooldownSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace delivery_test {
namespace {

using Kind = level::CustomReturnState::CustomReturnInteractType;
using level::ETaskStatus;

// Goes through the whole log, so neither the order of messages nor extra ones matter.
bool Logged(const test_support::LogRecorder& log, const std::string& part, const std::string& path) {
    for (const auto& entry : log.entries) {
        if (entry.message.find(part) != std::string::npos && entry.message.find(path) != std::string::npos) return true;
    }
    return false;
}

class CustomReturnStateTest : public DeliveryFixture {
protected:
    level::CustomReturnState& Source() { return *dynamic_cast<level::CustomReturnState*>(state); }
    static level::BaseState& First(level::StateController& controller) {
        // Takes the first state even when the controller has moved on, so a test can check that a
        // consumer's first state was given back after its work.
        return *dynamic_cast<level::BaseState*>(controller.States.front());
    }
    // The post pipeline as a worker would get it now, read back without running it.
    std::vector<std::string> PostSteps(level::WorkerFacade& worker) {
        // Planning has effects beyond the queue: it can move Mine on or start the delayed switch.
        // A test that calls this again has to put Mine back to state 0 first, and `task` has to be
        // set. The queue is dropped unrun, so no load is delivered.
        level::AIController queue(worker, gameState, Pause());
        Source().ProvisionCustomPostPipeline(queue, *task, worker, true);
        return states_test::StepKinds(queue);
    }
    void DeclareCooldownSignals() {
        // Needed only where a cooldown is a consumer. Call it after the level is built and before
        // that consumer is made.
        LevelBus().DeclareSignal<ui::CooldownStartSignal>();
        LevelBus().DeclareSignal<ui::CooldownStopSignal>();
        LevelBus().DeclareSignal<ui::CooldownUpdatedSignal>();
    }
};

// --- who is a consumer ------------------------------------------------------

struct CandidateCase {
    const char* name;
    // What the consumer asks for, to be compared with the two wood that Mine gives.
    ResourceStacks cost;
    bool candidate;
};

class ConsumerCandidates : public CustomReturnStateTest, public ::testing::WithParamInterface<CandidateCase> {};

// The whole load has to fit: a consumer that asks for one wood would leave one of the two over, so
// it is passed by.
TEST_P(ConsumerCandidates, AConsumerMustAskForAtLeastAllThatIsGiven) {
    BuildDeliveryLevel();
    auto& consumer = Consumer("Consumer", 10, GetParam().cost);
    Play();
    EXPECT_EQ(Source().FindConsumer(), GetParam().candidate ? &consumer : nullptr) << GetParam().name;
}

// The third row shows that other costs do not get in the way, as long as the given resource is
// asked for in full. Asking for nothing does not make a consumer either.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsumerCandidates,
    ::testing::Values(CandidateCase{"less wood than given", {ResourceStack(1, EResourceType::Wood)}, false},
                      CandidateCase{"more wood than given", {ResourceStack(3, EResourceType::Wood)}, true},
                      CandidateCase{"wood among other costs",
                                    {ResourceStack(1, EResourceType::Bone), ResourceStack(2, EResourceType::Wood)},
                                    true},
                      CandidateCase{"another resource", {ResourceStack(2, EResourceType::Bone)}, false},
                      CandidateCase{"nothing asked", {}, false}));

// Five interactables want the wood. Each expected one is then moved on to its next state, so that
// the choice falls to the one after it. The final nullptr shows that the other three are not taken
// even when nothing else is left.
TEST_F(CustomReturnStateTest, ReadinessDecidesExceptForAccumulatorsAndLadderPlaces) {
    BuildDeliveryLevel();
    auto& busy = Consumer("Busy", 6, Wood(2));
    auto& shut = Consumer("Shut", 7, Wood(2));
    auto& waiting = Consumer<level::AccumulatorState>("Waiting", 12, Wood(4));
    auto& ladder = Consumer<level::LadderPlaceBaseState>("Ladder", 14, Wood(2));
    auto& away = Consumer("Away", 0, Wood(2), 0.5f, {}, 8);  // on the lone waypoint
    Play();
    MakeWorker();
    // Together with the worker above, this lets the push for Busy succeed: the two wood cover its
    // cost.
    scene->Resolve<level::ResourceManager>().Push(Wood(2));
    ASSERT_TRUE(Tasks().TryPushTask(busy, level::ETaskPriority::Low, false));
    // Shut by its flag alone, without a task, so it is turned down for another reason than Busy.
    First(shut).Interactable = false;
    // One of four wood is announced, which leaves three to ask for. That is still enough for the
    // two given, so only readiness could speak against this consumer, and for an accumulator it
    // does not.
    dynamic_cast<level::AccumulatorState&>(First(waiting)).PreAccumulate(Wood(1));  // a load on its way
    First(ladder).Interactable = false;
    ASSERT_FALSE(waiting.IsInteractable());
    // Makes sure that Away is left out for want of a path and not by chance.
    ASSERT_FALSE(away.IsPathAvailable());

    // The accumulator is nearer than the ladder place; neither interactable nor shut ones count.
    EXPECT_EQ(Source().FindConsumer(), &waiting);
    waiting.SetState(1);
    EXPECT_EQ(Source().FindConsumer(), &ladder);
    ladder.SetState(1);
    EXPECT_EQ(Source().FindConsumer(), nullptr);
}

TEST_F(CustomReturnStateTest, TheShortestPathWinsAndTheFirstRegisteredOnATie) {
    BuildDeliveryLevel();
    // Registered before the others, so if the order of registration alone decided, this one would
    // be chosen.
    auto& far = Consumer("Far", 12, Wood(2));
    auto& right = Consumer("Right", 6, Wood(2));  // 4 from Mine, as Left is
    auto& left = Consumer("Left", 2, Wood(2));
    Play();
    EXPECT_EQ(Source().FindConsumer(), &right);
    // In its second state Right no longer asks for anything, and the equally near Left takes its
    // place.
    right.SetState(1);
    EXPECT_EQ(Source().FindConsumer(), &left);
    (void)far;
}

TEST_F(CustomReturnStateTest, ProductionBuildingsOfTheKindAreTakenWhateverTheirPathAndAreTestedAfter) {
    // With a building kind set, the search looks at buildings of that kind instead of comparing
    // costs: the bakeries below ask for no wood at all.
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.ProductionBuildingType = level::EProductionBuildingType::Bakery; });
    auto bakery = [this](const std::string& name, float x, float y) -> level::ProductionBuildingController& {
        return MakeInteractable<level::ProductionBuildingController>(
            name, {x, y, 0}, {State<ProbeState>(), State<ProbeState>()},
            [](level::ProductionBuildingController& p, SceneObject&) {
                p.ProductionBuildingType = level::EProductionBuildingType::Bakery;
            });
    };
    // Stands at the lone waypoint, which no path reaches.
    auto& lone = bakery("Lone", 0, 8);
    Play();
    // The only one is taken without a search; its path is tested when the destination is planned.
    EXPECT_EQ(Source().FindConsumer(), &lone);
    // FindConsumer still names the building, but planning finds no path to it and takes the
    // fallback. That is why the wood ends in the stock.
    auto& worker = Deliver();
    StepUntilPlanned();
    StepUntil([&] { return Carried(worker).empty(); });
    EXPECT_EQ(Stock(EResourceType::Wood), 2);  // the fallback: home, into the stock
    EXPECT_TRUE(lone.GetCollectAggregator().HasResources({}));

    auto& near = bakery("Near", 8, 1);
    // Called again for the building just added, as the other tests do after each Consumer.
    Play();
    EXPECT_EQ(Source().FindConsumer(), &near);  // a found path replaces the first one's
}

// --- the three deliveries, step by step -------------------------------------

TEST_F(CustomReturnStateTest, EachDeliveryKindQueuesItsSteps) {
    struct Row {
        Kind kind;
        std::vector<std::string> steps;
    };
    // The leading function step of the two interactions takes the consumer before the walk, so
    // nobody else is sent there meanwhile. A drop has no such step and leaves the consumer free.
    // Full differs from short by the real work and a closing function step.
    const std::vector<Row> table{
        {Kind::OnlyDropResources, {"AIMoveToPositionTask", "AIFunctionTask"}},
        {Kind::ShortInteraction, {"AIFunctionTask", "AIMoveToPositionTask", "AIFunctionTask"}},
        {Kind::FullInteraction,
         {"AIFunctionTask", "AIMoveToPositionTask", "AIFunctionTask", "AIInteractTask", "AIFunctionTask"}},
    };
    BuildDeliveryLevel();
    Consumer("Consumer", 10, Wood(2));
    Play();
    auto& worker = MakeWorker();
    task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                         level::ETaskType::Sync);
    for (const Row& row : table) {
        // Planning the row before moved Mine on to state 1, so each row starts again from the
        // state under test.
        mine->SetState(0);
        Source().InteractType = row.kind;
        EXPECT_EQ(PostSteps(worker), row.steps) << static_cast<int>(row.kind);
        EXPECT_EQ(mine->GetCurrentStateIndex(), 1);  // moved on while planning
    }
}

// The first half calls the planning directly to see the exception. The second lets a real worker
// run into it, where it must end with the load at home and the worker free again.
TEST_F(CustomReturnStateTest, AnUnknownDeliveryKindIsRefusedBeforeAnyStepAndTheLoadGoesHome) {
    const auto unknown = static_cast<Kind>(7);
    BuildDeliveryLevel([unknown](level::CustomReturnState& s) { s.InteractType = unknown; });
    auto& consumer = Consumer("Consumer", 10, Wood(2));
    Play();
    auto& idle = MakeWorker();
    task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                         level::ETaskType::Sync);
    level::AIController queue(idle, gameState, Pause());
    EXPECT_THROW(Source().ProvisionCustomPostPipeline(queue, *task, idle, true), core::NotImplementedException);
    // The kind is checked before anything is queued or switched. A refusal after that would leave
    // half a delivery behind, or Mine moved on without one.
    EXPECT_EQ(queue.GetTaskCount(), 0);
    EXPECT_EQ(mine->GetCurrentStateIndex(), 0);  // not moved on either

    // A worker whose delivery is refused is not left standing with its load.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& worker = Deliver();
    StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; });
    StepUntil([&] { return Carried(worker).empty(); });
    // The two wood came home into the stock, and the consumer nearby was neither worked nor
    // changed.
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 0);
    StepUntil([&] { return worker.GetWorkerState() != level::EWorkerState::Busy; });
    EXPECT_NE(worker.GetWorkerState(), level::EWorkerState::Busy);
    EXPECT_TRUE(Logged(*log, "delivery kind 7", "/Mine/Mine_state0"));
}

TEST_F(CustomReturnStateTest, ADropGoesIntoTheStockAtTheConsumerOrIntoAProductionBuilding) {
    BuildDeliveryLevel();
    auto& consumer = Consumer("Consumer", 10, Wood(2));
    Play();
    auto& worker = Deliver();
    StepUntilPlanned();
    // Mine moves on as soon as the way is planned, while the worker still holds both wood.
    EXPECT_EQ(mine->GetCurrentStateIndex(), 1);
    EXPECT_EQ(Carried(worker), Wood(2));
    StepUntil([&] { return Carried(worker).empty(); });
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    ASSERT_FALSE(floating.ShownNumbers().empty());
    // The place of the consumer, not of home: the resources join the common stock, but the number
    // appears where they were dropped.
    EXPECT_EQ(floating.ShownNumbers().back().Position, Vector3(10, 1, 0));
    EXPECT_EQ(floating.ShownNumbers().back().Stacks, Wood(2));
    EXPECT_TRUE(floating.ShownNumbers().back().Plus);
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 0);  // a drop does not work the consumer
}

TEST_F(CustomReturnStateTest, AShortDeliveryAnnouncesToAnAccumulatorAndArrives) {
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.InteractType = Kind::ShortInteraction; });
    auto& consumer = Consumer<level::AccumulatorState>("Silo", 10, Wood(4));
    auto& silo = dynamic_cast<level::AccumulatorState&>(First(consumer));
    Play();
    auto& worker = Deliver();
    StepUntilPlanned();
    // One more frame runs the first queued step, which announces the load to the silo.
    Step(1, 0.02f);
    EXPECT_EQ(silo.GetCostResources(), Wood(2));  // announced: new tasks ask only for the rest
    // Announced and arrived loads are counted apart. The cost falls at once from 4 to 2, while the
    // need stays at 4 until the worker arrives and then falls to 2.
    EXPECT_EQ(silo.GetNeedResources(), Wood(4));
    EXPECT_FALSE(silo.Interactable);
    StepUntil([&] { return Carried(worker).empty(); });
    EXPECT_EQ(silo.GetNeedResources(), Wood(2));
    // Shut only while the load is on its way. Two wood are still missing, so the silo has to be
    // open for further tasks.
    EXPECT_TRUE(silo.Interactable);
    // The wood went into the silo; putting it into the stock as well would count it twice.
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
}

TEST_F(CustomReturnStateTest, AShortDeliveryToAnotherStateFinishesItsWorkAtOnce) {
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.InteractType = Kind::ShortInteraction; });
    auto& consumer = Consumer("Consumer", 10, Wood(2));
    Play();
    auto& worker = Deliver();
    StepUntilPlanned();
    Step(1, 0.02f);
    // Taken by the first step, before the worker has walked, so no second worker is sent to the
    // same work.
    EXPECT_FALSE(First(consumer).Interactable);
    StepUntil([&] { return consumer.GetCurrentStateIndex() != 0; });
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 1);
    // Exactly one finish was reported, with the value 1.
    EXPECT_EQ(dynamic_cast<ProbeState&>(First(consumer)).finishes, std::vector<int>{1});
    // The state that was left is opened again too, or it would still be shut if the controller
    // came back to it.
    EXPECT_TRUE(First(consumer).Interactable);
    EXPECT_TRUE(Carried(worker).empty());
}

TEST_F(CustomReturnStateTest, AFullDeliveryWorksAtTheConsumerForItsTimeUnderATaskOfItsOwn) {
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.InteractType = Kind::FullInteraction; });
    auto& consumer = Consumer("Consumer", 10, Wood(2), 1.0f);
    // Recorded before the level plays, so no early status change is missed.
    auto statuses = Record<level::TaskStatusChangedSignal>();
    Play();
    Deliver();
    StepUntilPlanned();
    Step(1, 0.02f);
    EXPECT_FALSE(First(consumer).Interactable);
    EXPECT_EQ(Source().InteractionTypeWithTarget, level::EInteractionType::Axe);
    // Mine's own task reports over the same signal. Only changes whose main target is the consumer
    // are kept, in the order they came.
    auto consumerStatuses = [&] {
        std::vector<ETaskStatus> seen;
        for (const auto& s : *statuses) {
            if (&s.Task->GetMainTarget() == static_cast<level::ITaskTarget*>(&consumer)) seen.push_back(s.ETaskStatus);
        }
        return seen;
    };
    StepUntil([&] { return !consumerStatuses().empty(); });
    EXPECT_EQ(consumerStatuses(), std::vector<ETaskStatus>{ETaskStatus::Running});
    // Counted from Running, which marks the start of the work and not of the walk: 1 s is 50
    // frames of 0.02 s.
    const int frames = StepUntil([&] { return consumer.GetCurrentStateIndex() != 0; });
    EXPECT_NEAR(frames * 0.02f, 1.0f, 0.05f);
    Step(1, 0.02f);
    // Finished and then Done follow Running, each once. The frame stepped before this gives the
    // last one time to arrive.
    EXPECT_EQ(consumerStatuses(), (std::vector<ETaskStatus>{ETaskStatus::Running, ETaskStatus::Finished, ETaskStatus::Done}));
    EXPECT_TRUE(First(consumer).Interactable);
    // The wood was used up by the consumer's work, so nothing reaches the stock.
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
}

// --- a delivery cut short ---------------------------------------------------

struct CancelCase {
    const char* name;
    Kind kind;
    int consumer;  // 0 plain, 1 accumulator, 2 cooldown, 3 spawner
};

class CancelledDeliveries : public CustomReturnStateTest, public ::testing::WithParamInterface<CancelCase> {};

// What the first step took depends on the consumer: the open flag at each, the announced load at
// an accumulator, the running clock at a cooldown, and the timer speed at a spawner. A cancel has
// to undo all of it.
TEST_P(CancelledDeliveries, ACancelOnTheWayGivesBackWhatTheFirstStepTook) {
    const CancelCase row = GetParam();
    SCOPED_TRACE(row.name);
    BuildDeliveryLevel([&](level::CustomReturnState& s) { s.InteractType = row.kind; });
    // Before the consumer is made, because a cooldown sends its start signal on entry.
    if (row.consumer == 2) DeclareCooldownSignals();
    level::StateController* consumer = nullptr;
    if (row.consumer == 0) consumer = &Consumer("Consumer", 14, Wood(2));
    if (row.consumer == 1) consumer = &Consumer<level::AccumulatorState>("Consumer", 14, Wood(4));
    if (row.consumer == 2) {
        consumer = &Consumer<level::CooldownState>("Consumer", 14, Wood(2), 0.5f, [](level::CooldownState& s) {
            // The balance is shared by pointer, so it is copied, changed and swapped in. Other
            // holders of the first one keep their values.
            auto b = std::make_shared<level::BalanceSettings>(*s.BalanceSettings);
            b->FloatParam0 = 100;
            s.BalanceSettings = b;
        });
    }
    if (row.consumer == 3) consumer = &Consumer<level::SpawnManyEnemyState>("Consumer", 14, Wood(2));
    Play();
    auto& worker = Deliver();
    StepUntilPlanned();
    // Ten frames are only 0.2 s, and the consumer stands at x 14, so the worker is still walking
    // when it is cancelled.
    Step(10, 0.02f);  // on the way
    level::BaseState& taken = First(*consumer);
    // Proves that the first step has run. Otherwise the check for an open consumer below would
    // pass without anything having been given back.
    ASSERT_FALSE(taken.Interactable);
    worker.CancelTask();
    Step(1, 0.02f);
    EXPECT_TRUE(taken.Interactable);
    if (auto* silo = dynamic_cast<level::AccumulatorState*>(&taken)) {
        // The announced two wood are withdrawn: the cost is 4 again. Left at 2, later tasks would
        // bring too little.
        EXPECT_EQ(silo->GetCostResources(), Wood(4));
    }
    if (auto* cooldown = dynamic_cast<level::CooldownState*>(&taken)) {
        EXPECT_EQ(cooldown->GetState(), level::CooldownState::EState::Process);
        const float left = cooldown->GetTimeLeft();
        Step(5, 0.02f);
        // Process alone is not enough; the time must really go down again after the hold.
        EXPECT_LT(cooldown->GetTimeLeft(), left);  // the clock runs again
    }
    if (auto* spawner = dynamic_cast<level::SpawnManyEnemyState*>(&taken)) {
        // Back to full speed. Left at 0, the spawner's timer would stand still for good.
        EXPECT_EQ(spawner->GetRequestedSpeedMultiplier(), 1.0f);
    }
    // Two more seconds, to show that no leftover step finishes the consumer's work later.
    Step(100, 0.02f);
    EXPECT_EQ(consumer->GetCurrentStateIndex(), 0);
    EXPECT_TRUE(taken.Interactable);
}

// Only the two kinds with a first step that takes the consumer are listed; a plain drop has
// nothing to give back.
INSTANTIATE_TEST_SUITE_P(Table, CancelledDeliveries,
                         ::testing::Values(CancelCase{"full at a plain state", Kind::FullInteraction, 0},
                                           CancelCase{"full at a cooldown", Kind::FullInteraction, 2},
                                           CancelCase{"full at a spawner", Kind::FullInteraction, 3},
                                           CancelCase{"short at an accumulator", Kind::ShortInteraction, 1},
                                           CancelCase{"short at a plain state", Kind::ShortInteraction, 0}));

TEST_F(CustomReturnStateTest, ASpawnersTimerStandsStillForAFullDeliveryAndRunsAgainAfterIt) {
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.InteractType = Kind::FullInteraction; });
    auto& consumer = Consumer<level::SpawnManyEnemyState>("Spawner", 10, Wood(2));
    auto& spawner = dynamic_cast<level::SpawnManyEnemyState&>(First(consumer));
    Play();
    Deliver();
    StepUntilPlanned();
    Step(1, 0.02f);
    // The timer is held by asking for speed 0, from the first step until the work is done, so the
    // spawner cannot run out while a worker is on the way.
    EXPECT_EQ(spawner.GetRequestedSpeedMultiplier(), 0.0f);
    EXPECT_FALSE(spawner.Interactable);
    StepUntil([&] { return consumer.GetCurrentStateIndex() != 0; });
    Step(1, 0.02f);
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 1);
    // The speed is restored even though the controller has already left this state.
    EXPECT_EQ(spawner.GetRequestedSpeedMultiplier(), 1.0f);
}

TEST_F(CustomReturnStateTest, AFullDeliveryStoppedDuringItsWorkCancelsTheWorkAndItsTask) {
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.InteractType = Kind::FullInteraction; });
    // Five seconds of work and a near consumer: the cancel after ten frames (0.2 s) falls well
    // inside the work.
    auto& consumer = Consumer("Consumer", 8, Wood(2), 5.0f);
    auto statuses = Record<level::TaskStatusChangedSignal>();
    Play();
    auto& worker = Deliver();
    StepUntilPlanned();
    StepUntil([&] { return consumer.IsInteractaion(); });
    ASSERT_TRUE(consumer.IsInteractaion());
    Step(10, 0.02f);
    worker.CancelTask();
    Step(1, 0.02f);
    // The cancel has to reach the consumer as well as the worker: its work stops, it opens again,
    // and it does not move on.
    EXPECT_FALSE(consumer.IsInteractaion());
    EXPECT_TRUE(First(consumer).Interactable);
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 0);
    ASSERT_FALSE(statuses->empty());
    EXPECT_EQ(statuses->back().ETaskStatus, ETaskStatus::Cancelled);
    // The last status belongs to the consumer's own task, not to Mine's, so the inner task is
    // closed along with the delivery.
    EXPECT_EQ(&statuses->back().Task->GetMainTarget(), static_cast<level::ITaskTarget*>(&consumer));
}

// --- no consumer ------------------------------------------------------------

TEST_F(CustomReturnStateTest, WithoutAConsumerTheGoodsGoHomeAndLaterDeliveriesOnlyDrop) {
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.InteractType = Kind::FullInteraction; });
    Play();
    auto& worker = Deliver();
    StepUntilPlanned();
    // Planning without a consumer overwrites the configured kind on the state itself. This is what
    // later deliveries from the same state find.
    EXPECT_EQ(Source().InteractType, Kind::OnlyDropResources);
    StepUntil([&] { return Carried(worker).empty(); });
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    // The place of home, which shows that the fallback was taken.
    EXPECT_EQ(floating.ShownNumbers().back().Position, Vector3(0, 0, 0));

    // Kept for later deliveries, with a consumer around now.
    auto& consumer = Consumer("Consumer", 10, Wood(2));
    Play();
    // Back to the state that delivers; its changed kind is not reset by entering it again.
    mine->SetState(0);
    Deliver();
    StepUntilPlanned();
    Step(1, 0.02f);
    // A full delivery would have shut the consumer by now. A drop takes nothing, so it stays open.
    EXPECT_TRUE(First(consumer).Interactable);
    // Two wood from the first delivery and two from the second. The consumer is now the place of
    // the drop at most, and its state does not change.
    StepUntil([&] { return Stock(EResourceType::Wood) == 4; });
    EXPECT_EQ(Stock(EResourceType::Wood), 4);
    EXPECT_EQ(consumer.GetCurrentStateIndex(), 0);
}

// A worker that never entered the staircase home stands at the staircase itself.
TEST_F(CustomReturnStateTest, OnALowerSubLevelTheFallbackIsItsStaircase) {
    BuildDeliveryLevel();
    // Two staircases, one at the height of the road and one far below it, so the place of the
    // number tells which of them was chosen.
    MakeInteractable<level::StaircaseBuildingEntity>("Upper", {19, 1, 0}, {State<ProbeState>()});
    MakeInteractable<level::StaircaseBuildingEntity>("Lower", {20, -11, 0}, {State<ProbeState>()});
    Play();
    // Set before the delivery starts, because the fallback depends on the sub-level shown when the
    // way is planned.
    scene->Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::SubDown0);
    auto& worker = Deliver();
    StepUntilPlanned();
    StepUntil([&] { return Carried(worker).empty(); });
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
    // Dropped at the lower staircase, yet counted in the same stock as a drop at home.
    EXPECT_EQ(floating.ShownNumbers().back().Position, Vector3(20, -11, 0));
}

TEST_F(CustomReturnStateTest, AMissingHomeIsLoggedAndTheGoodsStillReachTheStock) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Read while the level is built, so it has to be set before that.
    withHome = false;
    BuildDeliveryLevel();
    Play();
    auto& worker = MakeWorker();
    task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                         level::ETaskType::Sync);
    // The queue is filled and ticked by the test itself, so what happens without a home can be
    // followed step by step, apart from the worker's own task.
    level::AIController queue(worker, gameState, Pause());
    Source().ProvisionCustomPostPipeline(queue, *task, worker, true);
    EXPECT_TRUE(Logged(*log, "no home of Worker workers", "/Mine/Mine_state0"));
    // At most 300 frames, or 6 s. A step that never ends stops the loop and then fails the check
    // for an empty queue instead of hanging the test.
    for (int i = 0; i < 300 && queue.GetTaskCount() > 0; ++i) {
        queue.Tick();
        Step(1, 0.02f);
    }
    EXPECT_EQ(queue.GetTaskCount(), 0);
    // No place to go does not mean that the load is lost: the final step still puts both wood into
    // the stock.
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
}

// --- moving Mine on ---------------------------------------------------------

TEST_F(CustomReturnStateTest, MineMovesOnAtOnceOrAfterTheDelayToTheStateItNames) {
    struct Row {
        // Seconds to wait before the switch. It counts only when a state is named: the row with -1
        // has 1.5 here and still moves at once.
        int next;
        float delay;
        int atOnce;
        int later;
    };
    // Without a named state (-1) Mine goes on to the next one, 1, at once. With state 2 and no
    // delay it jumps there directly. With a delay it stays at 0 first and then goes to 2 or 3.
    const std::vector<Row> table{{-1, 1.5f, 1, 1}, {2, 0, 2, 2}, {2, 1.5f, 0, 2}, {3, 1.5f, 0, 3}};
    BuildDeliveryLevel();
    Play();
    auto& worker = MakeWorker();
    task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                         level::ETaskType::Sync);
    for (const Row& row : table) {
        SCOPED_TRACE(row.next);
        mine->SetState(0);
        Source().CustomNextState = row.next;
        Source().DelayForCustomNextState = row.delay;
        // Called for its effect on Mine: planning makes the switch or starts the delay.
        PostSteps(worker);
        EXPECT_EQ(mine->GetCurrentStateIndex(), row.atOnce);
        // 1.4 s is just short of the delay of 1.5 s, and the 0.2 s stepped below carry the clock
        // past it to 1.6 s.
        StepSeconds(1.4f, 0.02f);
        // Rows that switch at once have already left state 0, so only the delayed ones are checked
        // for still waiting.
        if (row.delay > 0 && row.next >= 0) {
            EXPECT_EQ(mine->GetCurrentStateIndex(), 0);
        }
        StepSeconds(0.2f, 0.02f);
        EXPECT_EQ(mine->GetCurrentStateIndex(), row.later);
    }
}

TEST_F(CustomReturnStateTest, AnInteractableLeftBeforeTheDelayIsNotSwitched) {
    BuildDeliveryLevel([](level::CustomReturnState& s) {
        s.CustomNextState = 3;
        s.DelayForCustomNextState = 1;
    });
    Play();
    auto& worker = MakeWorker();
    task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                         level::ETaskType::Sync);
    PostSteps(worker);
    // Something else moves Mine on while the delay runs. When the second is over, the pending
    // switch must not pull it from state 1 to 3.
    mine->SetState(1);
    StepSeconds(2, 0.02f);
    EXPECT_EQ(mine->GetCurrentStateIndex(), 1);
}

TEST_F(CustomReturnStateTest, NoSwitchForALastStateOrAPlainControllerAndABadIndexIsLogged) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // No state has index 9. Mine must stay where it is, and the log has to name both the number
    // and the state's path.
    BuildDeliveryLevel([](level::CustomReturnState& s) { s.CustomNextState = 9; });
    Play();
    auto& worker = MakeWorker();
    task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                         level::ETaskType::Sync);
    PostSteps(worker);
    EXPECT_EQ(mine->GetCurrentStateIndex(), 0);
    EXPECT_TRUE(Logged(*log, "CustomNextState 9", "/Mine/Mine_state0"));

    auto balance = Costing({}, Wood(2));
    // A plain controller has a following state here but is not the forward kind, so planning a
    // delivery leaves it where it is.
    auto& plain = MakeInteractable<level::StateController>(
        "Plain", {6, 1, 0}, {WithBalance<level::CustomReturnState>(balance), State<ProbeState>()});
    auto& last = MakeInteractable<level::ForwardStateController>(
        "Last", {8, 1, 0}, {State<ProbeState>(), WithBalance<level::CustomReturnState>(balance)});
    // Put on its final state by hand: a forward controller with nothing left to go on to.
    last.SetState(1);
    for (level::StateController* controller : {static_cast<level::StateController*>(&plain),
                                               static_cast<level::StateController*>(&last)}) {
        const int before = controller->GetCurrentStateIndex();
        level::AIController queue(worker, gameState, Pause());
        dynamic_cast<level::CustomReturnState*>(controller->CurrentState())
            ->ProvisionCustomPostPipeline(queue, *task, worker, true);
        // Both plan their delivery without an error and keep their index.
        EXPECT_EQ(controller->GetCurrentStateIndex(), before) << controller->gameObject().name();
    }
}

}  // namespace
}  // namespace delivery_test
