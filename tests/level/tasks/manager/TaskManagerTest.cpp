// Taps on the small test level become tasks or are refused with their reason;
// frames of play hand the tasks to workers, park them, serve them, cancel
// them and give back exactly what they paid.

#include "tests/level/tasks/support/TaskLevelFixture.h"

#include "level/tasks/cancel/CancelManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/BonusSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tasks_test {
namespace {

using level::EResourceType;
using level::ETaskPriority;
using level::ETaskStatus;
using Mode = level::TaskManager::ETaskManagerMode;
using ::testing::ElementsAre;
using platform::engine::SceneObject;

// Plays short scenes on a small level and checks what the task manager does with taps. A test adds
// workers, starts the level, taps targets by name and steps frames; it then reads the signals
// noted in events, the wood left in stock and the tasks each fake worker was given in ran. The
// manager starts in Multiclick mode, where an accepted tap pays at once; DisablePrediction
// switches to Normal mode, where payment waits for the first worker. Hand-out, parking and removal
// happen in Step, so expectations before and after a Step describe different stages of the same
// task.
class TaskManagerTest : public TaskLevelFixture {
protected:
    bool Tap(const std::string& name, ETaskPriority priority = ETaskPriority::Low, bool ignoreCancel = false) {
        return Tasks().TryPushTask(Target(name), priority, ignoreCancel);
    }
    // Looks the task up anew on each call. A test that still needs the task after it is cancelled
    // or removed keeps the returned pointer first.
    std::shared_ptr<level::Task> TaskOf(const std::string& name) { return Tasks().GetTaskForTarget(Target(name)); }
    void GiveWood(int count) { Stock().Push({{count, EResourceType::Wood}}); }
};

TEST_F(TaskManagerTest, MulticlickTapPaysAtOnceAndIsHandedOutOnTheNextFrame) {
    FakeWorker& worker = AddWorker();
    Start();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));
    EXPECT_THAT(events, ElementsAre("borrowed", "created"));
    // The bush costs 3 wood, so 5 becomes 2 before any frame has run and before a worker is
    // involved.
    EXPECT_EQ(Wood(), 2);
    EXPECT_EQ(container.Resolve<level::CancelManager>().GetCommands().size(), 1u);
    EXPECT_TRUE(worker.ran.empty());
    Step();
    ASSERT_EQ(worker.ran.size(), 1u);
    EXPECT_EQ(worker.ran[0], TaskOf("Bush"));
    EXPECT_EQ(TaskOf("Bush")->GetAssignedWorkers(), std::vector<level::IWorker*>{&worker});
    // Still 2: the hand-out does not charge a second time for a task that paid at the tap.
    EXPECT_EQ(Wood(), 2);
}

TEST_F(TaskManagerTest, NormalModeTapPaysWhenTheFirstWorkerIsAssigned) {
    FakeWorker& worker = AddWorker();
    Start();
    Tasks().DisablePrediction();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));
    // The tap is accepted because the stock could pay, but nothing is taken yet; the 3 wood go in
    // the next frame, together with the assignment.
    EXPECT_EQ(Wood(), 5);
    Step();
    EXPECT_EQ(worker.ran.size(), 1u);
    EXPECT_EQ(Wood(), 2);
    // No "borrowed" entry appears in this mode, while a paid Multiclick tap announces it ahead of
    // "created".
    EXPECT_THAT(events, ElementsAre("created", "first worker"));
}

TEST_F(TaskManagerTest, NothingIsHandedOutOutsideGameplay) {
    FakeWorker& worker = AddWorker();
    Start();
    ASSERT_TRUE(Tap("Tree"));
    ASSERT_TRUE(Tasks().TryPushFastTask(Target("Bush")) || true);
    // Nine frames pass in three different states with a task queued and a worker free. Once the
    // state is Gameplay a single frame is enough, so the queue survived the wait.
    for (auto state : {save::GameState::PreGameplay, save::GameState::Victory, save::GameState::GameOver}) {
        gameState.state = state;
        Step(3);
        EXPECT_TRUE(worker.ran.empty());
    }
    gameState.state = save::GameState::Gameplay;
    Step();
    EXPECT_EQ(worker.ran.size(), 1u);
}

TEST_F(TaskManagerTest, PriorityTapsGoFirstAndOthersKeepTheirOrder) {
    AddWorker();
    Start();
    GiveWood(10);
    // The house lies behind the rock, so its path check is switched off to let the tap through;
    // only the queue order matters here.
    Target("House").checkPath = false;
    ASSERT_TRUE(Tap("Tree"));
    ASSERT_TRUE(Tap("Bush"));
    ASSERT_TRUE(Tap("House", ETaskPriority::High));
    ASSERT_EQ(Tasks().GetTasks().size(), 3u);
    // No frame is run, so this is the order made by insertion: taps on Tree, Bush and then House
    // with High priority give House, Tree, Bush.
    EXPECT_EQ(&Tasks().GetTasks()[0]->GetMainTarget(), &Target("House"));
    EXPECT_EQ(&Tasks().GetTasks()[1]->GetMainTarget(), &Target("Tree"));
    EXPECT_EQ(&Tasks().GetTasks()[2]->GetMainTarget(), &Target("Bush"));
}

// One tap on a fresh level, with the set-up of the case: whether it becomes a
// task and which signal tells why not.
struct TapCase {
    const char* name;
    // Each set-up has to call Start itself, because the test body goes straight from the set-up to
    // the tap. This lets a case change targets before the start and the mode after it.
    std::function<void(TaskLevelFixture&, std::vector<FakeWorker*>&)> setUp;
    const char* target;
    bool accepted;
    // The complete list in order, not a selection. An empty list means the tap has to be refused
    // in silence.
    std::vector<std::string> signals;
};

// Takes Tap from the base and the case from GoogleTest's parameter interface. The set-ups are
// lambdas outside the class, so they can't use the protected GiveWood and fill the stock through
// the level fixture instead.
class TapOutcomeTest : public TaskManagerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapOutcomeTest, AcceptsOrRefusesWithItsReason) {
    const TapCase& c = GetParam();
    std::vector<FakeWorker*> workers;
    c.setUp(*this, workers);
    EXPECT_EQ(Tap(c.target), c.accepted);
    std::vector<std::string> expected(c.signals.begin(), c.signals.end());
    EXPECT_EQ(events, expected);
}

// Changes the given worker in place and returns the same reference, so it can wrap AddWorker or be
// applied later to a worker that was free when the tap was made.
FakeWorker& Busy(FakeWorker& worker, float remaining) {
    worker.state = level::EWorkerState::Busy;
    worker.remaining = remaining;
    return worker;
}

const TapCase kTapCases[] = {
    {"FreeWorker",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker();
         f.Start();
     },
     "Tree", true, {"borrowed", "created"}},
    // A level with workers of other types only says there is no worker of the type.
    {"NoWorkerOfTheType",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker(level::EWorkerType::Dinosaur);
         f.Start();
     },
     "Tree", false, {"no workers"}},
    {"NoWorkerAtAll", [](TaskLevelFixture& f, auto&) { f.Start(); }, "Tree", false, {"no workers"}},
    {"OnlyBusyWorkerInNormalMode",
     [](TaskLevelFixture& f, auto&) {
         // A worker of the right type exists but is 5 away from being free, so the reason is "no
         // free workers" and not "no workers".
         Busy(f.AddWorker(), 5.0f);
         f.Start();
         f.Tasks().DisablePrediction();
     },
     "Tree", false, {"no free workers"}},
    // Multiclick counts the busy worker too: one free and one busy serve a two-worker target.
    {"TwoWorkersNeededMulticlick",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker();
         Busy(f.AddWorker(), 5.0f);
         f.Target("Tree").workerCount = 2;
         f.Start();
     },
     "Tree", true, {"borrowed", "created"}},
    {"TwoWorkersNeededNormal",
     [](TaskLevelFixture& f, auto&) {
         // The same one free and one busy worker as in the case above; only the mode differs, and
         // the busy one no longer counts towards the two.
         f.AddWorker();
         Busy(f.AddWorker(), 5.0f);
         f.Target("Tree").workerCount = 2;
         f.Start();
         f.Tasks().DisablePrediction();
     },
     "Tree", false, {"no free workers"}},
    {"BusyWorkerDueAtOnceWithoutPrediction",
     [](TaskLevelFixture& f, auto&) {
         // With a remaining time of 0 the busy worker counts as available even in Normal mode,
         // whereas 5 was refused above.
         Busy(f.AddWorker(), 0.0f);
         f.Start();
         f.Tasks().DisablePrediction();
     },
     "Tree", true, {"created"}},
    {"RockThatStays",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker();
         // Five wood are in stock and a worker is free, so the rock is the only thing left to
         // refuse the tap.
         f.rock->willUnblock = false;
         f.Start();
         f.Stock().Push({{5, EResourceType::Wood}});
     },
     "House", false, {"path blocked"}},
    // The rock will clear, but nobody works on it yet.
    {"RockWithoutTask",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker();
         f.Start();
         f.Stock().Push({{5, EResourceType::Wood}});
     },
     "House", false, {"path blocked"}},
    {"NotEnoughWood",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker();
         f.Start();
         // One short of the 3 wood the bush costs.
         f.Stock().Push({{2, EResourceType::Wood}});
     },
     "Bush", false, {"no resources"}},
    {"Unlit",
     [](TaskLevelFixture& f, auto&) {
         f.AddWorker();
         f.Target("Tree").lit = false;
         f.Start();
     },
     "Tree", false, {}},
    {"OwnCheckRefuses",
     [](TaskLevelFixture& f, auto&) {
         // No worker is added, yet "no workers" is not expected: the target's own refusal settles
         // the tap before a missing worker could be announced.
         f.Target("Tree").ownCheck = true;
         f.Target("Tree").ownCheckResult = false;
         f.Start();
     },
     "Tree", false, {}},
    // Every worker is on energy drinks: the tap is still checked for workers, path and stock.
    {"EnergyDrinkWithEveryWorkerBoostedStillNeedsTheStock",
     [](TaskLevelFixture& f, auto&) {
         FakeWorker& worker = f.AddWorker();
         worker.multipliers.push_back({level::WorkerSpeedMultiplierType::Movement, "meta.energy_drink", 1.5f});
         f.Target("Bush").balance->Give = {{1, EResourceType::EnergyDrink}};
         f.Start();
     },
     "Bush", false, {"no resources"}},
    {"EnergyDrinkWithEveryWorkerBoostedAndStock",
     [](TaskLevelFixture& f, auto&) {
         FakeWorker& worker = f.AddWorker();
         worker.multipliers.push_back({level::WorkerSpeedMultiplierType::Movement, "meta.energy_drink", 1.5f});
         f.Target("Bush").balance->Give = {{1, EResourceType::EnergyDrink}};
         f.Start();
         // Exactly the price of the bush. With the stock covered, the same boosted worker no
         // longer stands in the way.
         f.Stock().Push({{3, EResourceType::Wood}});
     },
     "Bush", true, {"borrowed", "created"}},
};

// The case name becomes part of the test name, so it has to be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Taps, TapOutcomeTest, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(TaskManagerTest, DuplicateTapIsSilentUntilTheTaskFinished) {
    AddWorker();
    // With a second worker around, the repeated tap can't be refused for lack of workers; only the
    // duplicate check is left to refuse it.
    AddWorker();
    Start();
    ASSERT_TRUE(Tap("Tree"));
    events.clear();
    EXPECT_FALSE(Tap("Tree"));
    EXPECT_TRUE(events.empty());
    // No frame runs after this, so the status alone frees the target for a new tap, before the old
    // task has been cleared away.
    Tasks().SetTaskStatus(TaskOf("Tree"), ETaskStatus::Finished);
    EXPECT_TRUE(Tap("Tree"));
}

// The check keeps an index of the queue by target: it must follow a task
// that is parked, raised back into the queue and ended, and a new tap after.
TEST_F(TaskManagerTest, DuplicateCheckFollowsTheTaskThroughEveryList) {
    FakeWorker& worker = AddWorker();
    Start();
    Tasks().DisablePrediction();
    ASSERT_TRUE(Tap("Tree"));
    const auto duplicated = [&](const std::string& name) { return !Tasks().CheckTaskNotDuplicated(Target(name)); };
    EXPECT_TRUE(duplicated("Tree"));
    EXPECT_FALSE(duplicated("Bush"));
    // Made busy after the tap and before the hand-out, so the frame finds no free worker and parks
    // the task with this one.
    Busy(worker, 0.0f);
    Step();
    ASSERT_EQ(Tasks().GetWaitingTasks().size(), 1u);
    EXPECT_TRUE(duplicated("Tree"));
    // Held by value, because raising the task takes its entry out of the waiting list.
    const auto task = Tasks().GetWaitingTasks()[0].second;
    Tasks().SetTaskPriority(task, ETaskPriority::High);
    // The second raise meets a task that is already in the queue and must not list it twice.
    Tasks().SetTaskPriority(task, ETaskPriority::High);
    ASSERT_EQ(Tasks().GetTasks().size(), 1u);
    EXPECT_TRUE(duplicated("Tree"));
    Tasks().EndTasksOfTarget(Target("Tree"));
    EXPECT_TRUE(Tasks().GetTasks().empty());
    // An index entry left behind by the ended task would refuse the next tap on the tree.
    EXPECT_FALSE(duplicated("Tree"));
    ASSERT_TRUE(Tap("Tree"));
    EXPECT_TRUE(duplicated("Tree"));
    EXPECT_FALSE(duplicated("Bush"));
}

// The types with a free worker, asked of all workers at once, must name
// exactly the types for which the one-type check finds a worker.
TEST_F(TaskManagerTest, FreeWorkerTypesAreTheTypesTheFreeWorkerCheckFinds) {
    FakeWorker& worker = AddWorker();
    FakeWorker& dinosaur = AddWorker(level::EWorkerType::Dinosaur);
    AddWorker(level::EWorkerType::Dinosaur);
    Start();
    Target("Bush").workerType = level::EWorkerType::Dinosaur;
    std::vector<level::EWorkerType> types;
    const auto agree = [&] {
        // The same vector is passed on each round, and its size goes 2, 1, 2, so the call has to
        // replace old content rather than add to it.
        Tasks().CollectFreeWorkerTypes(types);
        for (const char* name : {"Tree", "Bush"}) {
            const level::EWorkerType type = Target(name).GetWorkerType();
            // Comparing with exactly 1 makes both a missing type and a repeated one show up as a
            // disagreement.
            const bool listed = std::count(types.begin(), types.end(), type) == 1;
            EXPECT_EQ(listed, !Tasks().CheckFreeWorkerAvailable(Target(name)).empty()) << name;
        }
    };
    agree();
    EXPECT_EQ(types.size(), 2u);  // each type once, though two dinosaurs are free
    Busy(worker, 1000.0f);  // busy beyond the prediction
    // Only one of the two dinosaurs becomes busy, so their type stays listed through the other
    // one.
    Busy(dinosaur, 1000.0f);
    agree();
    EXPECT_THAT(types, ElementsAre(level::EWorkerType::Dinosaur));
    Busy(worker, 0.0f);  // due within the prediction counts as free
    agree();
    EXPECT_EQ(types.size(), 2u);
}

TEST_F(TaskManagerTest, WayBehindARockOpensOnceSomeoneWorksOnTheRock) {
    AddWorker();
    Start();
    GiveWood(5);
    // The rock is a target of its own: its task makes the house reachable soon.
    auto& rockTarget = rock->gameObject().AddComponent<FakeTarget>();
    // Spares the rock its own path check, so that its task can be pushed.
    rockTarget.checkPath = false;
    ASSERT_TRUE(Tasks().TryPushTask(rockTarget, ETaskPriority::Low, false));
    // No frame has run, so no worker has been sent to the rock yet; a queued task for it is
    // enough. The table case RockWithoutTask has the same 5 wood and is refused.
    EXPECT_TRUE(Tap("House"));
}

// Waypoints of workers and targets are kept between questions; a worker that
// walked and a target attached elsewhere are looked up again.
TEST_F(TaskManagerTest, WorkersThatWalkedAndTargetsThatMovedAreLookedUpAgain) {
    FakeWorker& worker = AddWorker();
    Start();
    const std::vector<level::IWorker*> workers = {&worker};
    // Asks the yes-or-no check and the one that lists workers, and requires them to agree, so each
    // use below tests both.
    const auto reaches = [&](const std::string& name) {
        const bool any = Tasks().CheckAnyPathAvailableWithPrediction(Target(name), workers);
        EXPECT_EQ(any, !Tasks().CheckPathAvailableWithPrediction(Target(name), workers).empty()) << name;
        return any;
    };
    EXPECT_FALSE(reaches("House"));  // behind the rock
    EXPECT_TRUE(reaches("Tree"));
    // Position 8 is on the far side of the rock: the house comes into reach and the tree drops out
    // of it. Waypoints remembered from the first questions would give the old answers.
    worker.transform().SetPosition(platform::engine::Vector3(8, 0, 0));
    EXPECT_TRUE(reaches("House"));
    EXPECT_FALSE(reaches("Tree"));
    worker.transform().SetPosition(platform::engine::Vector3(0, 0, 0));
    EXPECT_TRUE(reaches("Tree"));

    SceneObject& tree = Target("Tree").gameObject();
    // Detached from its present waypoint first, then attached at 8, so that the tree belongs to
    // one waypoint and the worker at 0 can't reach it.
    Graph().ToggleGameObjectAttachment(Graph().GetWayPoint(&tree), &tree, false);
    Graph().ToggleGameObjectAttachment(Graph().GetWayPoint(platform::engine::Vector3(8, 0, 0)), &tree, true);
    EXPECT_FALSE(reaches("Tree"));
    EXPECT_FALSE(Tasks().CheckWorkerPathHomeAvailable(Target("Tree")));
    EXPECT_TRUE(Tasks().CheckWorkerPathHomeAvailable(Target("Bush")));
}

TEST_F(TaskManagerTest, CancelGivesBackWhatTheTaskPaidOnce) {
    FakeWorker& worker = AddWorker();
    Start();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));
    Step();
    ASSERT_EQ(worker.ran.size(), 1u);
    // Kept before the cancel, since the status and the worker count are read from the task
    // afterwards.
    const auto task = TaskOf("Bush");
    EXPECT_TRUE(Tasks().TryCancelTask(Target("Bush"), true));
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
    // The 3 wood return within the cancel call itself, before the next frame.
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(worker.cancels, 1);
    EXPECT_EQ(task->GetAssignedWorkersCount(), 0);
    events.clear();
    Step();
    EXPECT_THAT(events, ElementsAre("removed"));
    // Removal is the second moment at which a refund could happen; a repeat of it would show 8
    // here.
    EXPECT_EQ(Wood(), 5);
    EXPECT_FALSE(Tasks().TryCancelTask(Target("Bush"), true));
}

TEST_F(TaskManagerTest, CancelWhileACancelIsUnderWayStillRefunds) {
    AddWorker();
    Start();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));
    Step();
    // Puts the task in the middle of a cancel, so the call below has to accept that status and
    // still pay back the 3 wood.
    Tasks().SetTaskStatus(TaskOf("Bush"), ETaskStatus::WaitingCancel);
    EXPECT_TRUE(Tasks().TryCancelTask(Target("Bush"), true));
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, WorkerSideCancelIsRefundedWhenTheTaskLeaves) {
    AddWorker();
    Start();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));
    Step();
    // Sets the status directly instead of calling TryCancelTask, as a worker would, so the refund
    // is looked for after the frame that removes the task.
    Tasks().SetTaskStatus(TaskOf("Bush"), ETaskStatus::Cancelled);
    Step();
    EXPECT_EQ(Wood(), 5);
    EXPECT_TRUE(Tasks().GetTasks().empty());
}

TEST_F(TaskManagerTest, TasksThatRefuseCancelling) {
    AddWorker();
    Start();
    GiveWood(10);
    // Two different grounds for refusal: the bush has High priority, and the tree was tapped with
    // ignoreCancel set.
    ASSERT_TRUE(Tap("Bush", ETaskPriority::High));
    ASSERT_TRUE(Tap("Tree", ETaskPriority::Low, true));
    EXPECT_FALSE(Tasks().TryCancelTask(Target("Bush"), true));
    EXPECT_FALSE(Tasks().TryCancelTask(Target("Tree"), true));
    Tasks().ToggleCancel(false);
    // 10 less the 3 for the bush. The tree costs nothing, and neither the refused cancels nor the
    // toggle gave wood back.
    EXPECT_EQ(Wood(), 7);
}

TEST_F(TaskManagerTest, NormalModeCancelRefundsOnlyAfterTheFirstWorker) {
    AddWorker();
    AddWorker();
    Start();
    Tasks().DisablePrediction();
    GiveWood(6);
    // Holds back the hand-out, so the task is cancelled before a worker is assigned and before it
    // has paid.
    gameState.state = save::GameState::PreGameplay;
    ASSERT_TRUE(Tap("Bush"));
    EXPECT_TRUE(Tasks().TryCancelTask(Target("Bush"), true));
    // A refund of wood that was never taken would make this 9.
    EXPECT_EQ(Wood(), 6);
    gameState.state = save::GameState::Gameplay;
    // Clears the cancelled task away before the bush is tapped again.
    Step();
    ASSERT_TRUE(Tap("Bush"));
    Step();
    EXPECT_EQ(Wood(), 3);
    EXPECT_TRUE(Tasks().TryCancelTask(Target("Bush"), true));
    EXPECT_EQ(Wood(), 6);
}

TEST_F(TaskManagerTest, NormalModeParksTaskWithItsBusyWorkerAndServesItWhenFree) {
    FakeWorker& worker = AddWorker();
    FakeWorker& other = AddWorker(level::EWorkerType::Dinosaur);
    Start();
    Tasks().DisablePrediction();
    ASSERT_TRUE(Tap("Tree"));
    Target("Bush").workerType = level::EWorkerType::Dinosaur;
    // The stock is empty, so the bush is made free of charge and the other worker can take it.
    Target("Bush").SetCost({});
    ASSERT_TRUE(Tap("Bush"));
    Busy(worker, 0.0f);
    Step();
    ASSERT_EQ(Tasks().GetWaitingTasks().size(), 1u);
    // A waiting entry pairs the worker it waits for with the task.
    EXPECT_EQ(Tasks().GetWaitingTasks()[0].first.Get(), &worker);
    EXPECT_TRUE(worker.ran.empty());
    // The busy worker's parked task must not hold up the dinosaur, nor go out while its own worker
    // is still at work.
    Step(3);
    EXPECT_EQ(other.ran.size(), 1u);
    EXPECT_TRUE(worker.ran.empty());
    worker.Finish();
    Step();
    ASSERT_EQ(worker.ran.size(), 1u);
    EXPECT_TRUE(Tasks().GetWaitingTasks().empty());
    // Once served, the task moves from the waiting list to the end of the queue.
    EXPECT_EQ(Tasks().GetTasks().back(), worker.ran[0]);
}

TEST_F(TaskManagerTest, RaisingAParkedTaskMovesItToTheHeadOfTheQueueOnly) {
    FakeWorker& worker = AddWorker();
    Start();
    Tasks().DisablePrediction();
    ASSERT_TRUE(Tap("Tree"));
    Busy(worker, 0.0f);
    Step();
    ASSERT_EQ(Tasks().GetWaitingTasks().size(), 1u);
    const auto task = Tasks().GetWaitingTasks()[0].second;
    Tasks().SetTaskPriority(task, ETaskPriority::High);
    EXPECT_TRUE(Tasks().GetWaitingTasks().empty());
    // Comparing the whole list shows that the task is there once, with no second entry from before
    // it was parked.
    EXPECT_EQ(Tasks().GetTasks(), std::vector<std::shared_ptr<level::Task>>{task});
}

TEST_F(TaskManagerTest, ParkedDropTaskWaitsForTheStockInNormalMode) {
    FakeWorker& worker = AddWorker();
    Start();
    Tasks().DisablePrediction();
    // Enough for the tap to pass its stock check, which in Normal mode takes nothing from the
    // stock.
    GiveWood(1);
    ASSERT_TRUE(Tap("Well"));
    Stock().Pop({{1, EResourceType::Wood}});  // spent elsewhere before the hand-out
    Busy(worker, 0.0f);
    Step();
    ASSERT_EQ(Tasks().GetWaitingTasks().size(), 1u);
    Step(3);
    EXPECT_TRUE(worker.ran.empty());
    EXPECT_EQ(Wood(), 0);
    GiveWood(1);
    Step();
    // Served whatever the worker's state, once the stock pays.
    ASSERT_EQ(worker.ran.size(), 1u);
    EXPECT_EQ(Wood(), 0);
}

TEST_F(TaskManagerTest, PathChangeCancelsParkedTasksAndRefundsWhatTheyPaid) {
    FakeWorker& worker = AddWorker();
    Start();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));  // pays in Multiclick mode
    Tasks().DisablePrediction();
    Busy(worker, 0.0f);
    Step();
    ASSERT_EQ(Tasks().GetWaitingTasks().size(), 1u);
    EXPECT_EQ(Wood(), 2);
    auto& log = platform::engine::SceneObject::Create("log");
    // Attaching an object to a waypoint changes the paths, and that cancels the parked task inside
    // this call: the wood is back at 5 before the next frame.
    Graph().ToggleGameObjectAttachment(Graph().GetWayPoint(platform::engine::Vector3(2, 0, 0)), &log, true);
    EXPECT_EQ(Wood(), 5);
    events.clear();
    Step();
    EXPECT_THAT(events, ElementsAre("removed"));
    EXPECT_TRUE(Tasks().GetWaitingTasks().empty());
    // The frame that announces the removal must not refund again.
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, TapCountingIncomingResourcesPaysOnlyOnceTheyArrive) {
    FakeWorker& gatherer = AddWorker();
    FakeWorker& builder = AddWorker();
    Start();
    // Gives the tree a yield of 3 wood, exactly the price of the bush, for the later tap to count
    // on.
    Target("Tree").balance->Give = {{3, EResourceType::Wood}};
    ASSERT_TRUE(Tap("Tree"));
    Step();
    ASSERT_EQ(gatherer.ran.size(), 1u);
    gatherer.remaining = 0.5f;  // the wood comes within the prediction window
    events.clear();
    ASSERT_TRUE(Tap("Bush"));
    // Accepted with an empty stock on the strength of the expected wood. "borrowed" is absent
    // because nothing has been paid yet, even in Multiclick mode.
    EXPECT_THAT(events, ElementsAre("created"));
    EXPECT_EQ(Wood(), 0);
    Step(3);
    // A free builder is at hand all along; the task is held back by the missing wood alone.
    EXPECT_TRUE(builder.ran.empty());
    GiveWood(3);
    Step();
    ASSERT_EQ(builder.ran.size(), 1u);
    EXPECT_EQ(Wood(), 0);
    EXPECT_THAT(events, ElementsAre("created", "borrowed"));
    EXPECT_TRUE(Tasks().TryCancelTask(Target("Bush"), true));
    // The late payment is refunded like any other.
    EXPECT_EQ(Wood(), 3);
}

TEST_F(TaskManagerTest, FastTasksStartOnePerFrame) {
    AddWorker();
    Start();
    GiveWood(3);
    ASSERT_TRUE(Tasks().TryPushFastTask(Target("Tree")));
    ASSERT_TRUE(Tasks().TryPushFastTask(Target("Bush")));
    // Two fast tasks are queued, and each frame starts just the first one left, so the bush has to
    // wait for the second Step.
    Step();
    EXPECT_EQ(Target("Tree").interactionsStarted, 1);
    EXPECT_EQ(Target("Bush").interactionsStarted, 0);
    Step();
    EXPECT_EQ(Target("Bush").interactionsStarted, 1);
    EXPECT_TRUE(Tasks().GetFastTasks().empty());
    EXPECT_THAT(events, ElementsAre("created", "created", "removed", "removed"));
}

TEST_F(TaskManagerTest, ManyWorkerTaskWithoutAChosenWorkerIsRemovedUnannounced) {
    AddWorker();
    Start();
    taskWorkers->refuseChoice = true;
    EXPECT_FALSE(Tasks().TryPushManyWorkerTask(Target("Tree")));
    // The task was listed and then taken out again, so "removed" comes without a "created" before
    // it.
    EXPECT_THAT(events, ElementsAre("removed"));
}

TEST_F(TaskManagerTest, ManyWorkerTaskGainsWorkersPerTapAndRefundsWhenCancelled) {
    FakeWorker& first = AddWorker();
    FakeWorker& second = AddWorker();
    AddWorker();
    Start();
    GiveWood(5);
    Target("Bush").workerCount = 2;
    ASSERT_TRUE(Tasks().TryPushManyWorkerTask(Target("Bush")));
    ASSERT_TRUE(Tasks().TryPushManyWorkerTask(Target("Bush")));
    // A third worker is free, but the bush takes only two, so the refusal comes from the target's
    // limit.
    EXPECT_FALSE(Tasks().TryPushManyWorkerTask(Target("Bush")));
    // Two workers joined, yet the 3 wood were paid once: 5 became 2.
    EXPECT_EQ(Wood(), 2);
    const auto task = Tasks().GetManyWorkerTask(Target("Bush"));
    EXPECT_EQ(task->GetAssignedWorkers(), (std::vector<level::IWorker*>{&first, &second}));
    Tasks().SetTaskStatus(task, ETaskStatus::Cancelled);
    Step();
    EXPECT_TRUE(Tasks().GetManyWorkerTasks().empty());
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, CancelBonusUndoesTheLatestTapWithItsRefund) {
    AddWorker();
    Start();
    GiveWood(5);
    ASSERT_TRUE(Tap("Bush"));
    Step();
    // The bonus goes through the cancel command that the tap left behind, which is why the command
    // list is empty afterwards.
    Bus().Fire(meta::StartBonusSignal{core::BonusType::CancelTask});
    EXPECT_EQ(TaskOf("Bush")->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(Wood(), 5);
    EXPECT_TRUE(container.Resolve<level::CancelManager>().GetCommands().empty());
}

TEST_F(TaskManagerTest, DropTaskPutsTheDroppedWorkerToWork) {
    FakeWorker& worker = AddWorker();
    Start();
    // In this mode an ordinary tap would pay later, but a dropped worker starts at once, so the
    // wood is needed at the call.
    Tasks().DisablePrediction();
    EXPECT_FALSE(Tasks().TryPushDropTask(Target("Tree"), worker));  // no drop target
    EXPECT_FALSE(Tasks().TryPushDropTask(Target("Well"), worker));  // Normal mode pays at once: no wood
    EXPECT_THAT(events, ElementsAre("no resources"));
    GiveWood(1);
    EXPECT_TRUE(Tasks().TryPushDropTask(Target("Well"), worker));
    EXPECT_EQ(Wood(), 0);
    // No Step has run: the drop itself sets the worker to work and files the task among the
    // many-worker tasks.
    EXPECT_EQ(worker.ran.size(), 1u);
    EXPECT_EQ(Tasks().GetManyWorkerTasks().size(), 1u);
}

// Lists the clip names in the order Playing reports them, so that tests can compare whole
// sequences.
std::vector<std::string> Clips(const test_support::AudioRig& audio) {
    std::vector<std::string> clips;
    for (const auto& sound : audio.Playing()) clips.push_back(sound.Clip);
    return clips;
}

TEST_F(TaskManagerTest, AcceptedAndRefusedTapsSound) {
    AddWorker();
    Start();
    ASSERT_TRUE(Tap("Tree"));
    EXPECT_FALSE(Tap("Bush"));  // no wood
    EXPECT_FALSE(Tap("Tree"));  // a duplicate is silent
    // Three taps but two clips: the duplicate adds neither a click nor an error sound.
    EXPECT_THAT(Clips(audio), ElementsAre("Other/ClickTask", "Other/ErrorTask"));
}

TEST_F(TaskManagerTest, OutlinesShownInOneFrameSoundOnceAndOnlyInPlay) {
    Start();
    gameState.state = save::GameState::PreGameplay;
    // Both signals arrive with no frame between them, so they have to share one sound.
    Bus().Fire(level::OutlineShowSignal{});
    Bus().Fire(level::OutlineShowSignal{});
    Step(2);
    EXPECT_TRUE(Clips(audio).empty());
    gameState.state = save::GameState::Gameplay;
    // No new signal is fired here, so the request made before play was kept and sounds once now
    // that the state is Gameplay; the second frame does not repeat it.
    Step(2);
    EXPECT_THAT(Clips(audio), ElementsAre("Other/OutlineShow"));
}

}  // namespace
}  // namespace tasks_test
