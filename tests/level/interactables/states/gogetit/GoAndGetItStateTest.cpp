// A real worker fetches what a well needs from the nearest reachable storage
// building, brings it and works; a worker taken off on the way back gives
// back to the building it took from.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/storage/StorageBuilding.h"
#include "level/interactables/states/gogetit/GoAndGetItState.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/PipelineSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// Puts one well and up to three storage buildings on a small waypoint graph and keeps pointers to
// them for the tests. Those pointers stay null until Build has run, and Build reads storages and
// workerCount, so a subclass has to set these two before it.
class GoAndGetItStateTest : public RealWorkersFixture {
protected:
    // Waypoints 1 apart along x from 0 to 10, a branch from x 10 up to
    // (10, 4) and one on its own at (0, 5). The well stands at x 10, storage
    // buildings at (10, 4) (near) and x 0 (far), a third one on the lone
    // waypoint.
    void Build(bool withTaskManager = false) {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i <= 10; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        // A link is stored on the waypoint it starts from, so each pair is joined from both ends;
        // with one end missing, the line could be walked in one direction and not in the other.
        for (int i = 1; i <= 10; ++i) {
            line[i - 1]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[i - 1]);
        }
        // The branch grows from the last point of the line, where the well stands. From the well
        // it is 4 to the near building and 10 to the far one; a worker starting at x 9 has 5 and 9
        // to go, so near wins from there too.
        level::WayPoint* previous = line.back();
        for (int i = 1; i <= 4; ++i) {
            auto* up = &AddWayPoint({10, static_cast<float>(i), 0});
            previous->ConnectedWayPoints.emplace_back(up);
            up->ConnectedWayPoints.emplace_back(previous);
            previous = up;
        }
        // This waypoint gets no links. A building on it therefore has a waypoint of its own but no
        // way leading to it.
        AddWayPoint({0, 5, 0});
        if (withTaskManager) {
            BuildWorkersLevelWithTasks();
        } else {
            BuildWorkersLevel();
        }
        // Far is made before near on purpose for the checks: the list of reachable buildings is
        // expected as near, far, which creation order alone could not produce, while the blocked
        // tap is expected to name far.
        if (storages) {
            far = &Storage("Far", {0, 0, 0});
            near = &Storage("Near", {10, 4, 0});
            lone = &Storage("Lone", {0, 5, 0});
        }
        auto balance = Costing({ResourceStack(2, EResourceType::Wood)});
        balance->InteractionTime = 1;
        balance->WorkerCount = workerCount;
        well = &MakeInteractable<level::ForwardStateController>(
            "Well", {10, 0, 0}, {WithBalance<level::GoAndGetItState>(balance), State<ProbeState>()});
        // Taken while the well is still on its first state; after the work is done the well stands
        // on the probe state and this cast would give null.
        state = dynamic_cast<level::GoAndGetItState*>(well->CurrentState());
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
    }
    // A take moves the building from state 0 to 1 and a give back returns it to 0, so the tests
    // read the state index as the record of what was taken. The third state leaves room for a
    // further move to show as 2.
    level::StorageBuilding& Storage(const std::string& name, const Vector3& at) {
        auto gives = Costing({}, {ResourceStack(3, EResourceType::Wood)});
        gives->InteractionTime = 0.5f;
        return MakeInteractable<level::StorageBuilding>(name, at,
                                                        {WithBalance<ProbeState>(gives), WithBalance<ProbeState>(gives),
                                                         WithBalance<ProbeState>(gives)});
    }
    // Makes a new worker on the line at the given x with each call, so several workers can share
    // one task. The task learns of the worker before the worker starts to run it.
    level::WorkerFacade& Send(const std::shared_ptr<level::Task>& task, float x) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        auto& worker = *made.GetComponent<level::WorkerFacade>();
        task->AssignWorker(worker);
        worker.RunTask(task);
        return worker;
    }
    // The task is built directly for the well with an empty resource list and does not pass
    // through a task manager, so these tests also work on a level built without one.
    std::shared_ptr<level::Task> NewTask() {
        return std::make_shared<level::Task>(*well, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
    // Steps until the storage building has handed out (moved on a state).
    void StepUntilTaken(level::StorageBuilding& from, int limit = 600) {
        // Gives up after 600 steps of 0.02, which is 12 seconds, without failing by itself.
        // Callers therefore have to check the index afterwards.
        for (int i = 0; i < limit && from.GetCurrentStateIndex() == 0; ++i) Step(1, 0.02f);
    }

    bool storages = true;
    // Goes into the balance of the well. The tap tests lower it to 1 because they register a
    // single worker.
    int workerCount = 2;
    level::StorageBuilding* far = nullptr;
    level::StorageBuilding* near = nullptr;
    level::StorageBuilding* lone = nullptr;
    level::ForwardStateController* well = nullptr;
    level::GoAndGetItState* state = nullptr;
};

TEST_F(GoAndGetItStateTest, TheNearestReachableBuildingServesAndOneWithoutAWayNever) {
    Build();
    // The full target list holds all three buildings, the lone one included; reachability is
    // applied in the second list, which also puts the nearest first.
    EXPECT_EQ(state->GetTargetBuildings().size(), 3u);
    EXPECT_EQ(state->GetAviabilityTargetBuildings(),
              (std::vector<level::StateController*>{near, far}));

    auto task = NewTask();
    Send(task, 9);
    StepUntilTaken(*near);
    EXPECT_EQ(near->GetCurrentStateIndex(), 1);
    EXPECT_EQ(&task->GetTarget(), static_cast<level::ITaskTarget*>(well));  // the building target is gone again
    // Long enough for the walk of 4 back to the well and the 1 second of work there, after which
    // the well has moved on to its second state.
    StepSeconds(8, 0.02f);
    EXPECT_EQ(well->GetCurrentStateIndex(), 1);
    EXPECT_EQ(near->GetCurrentStateIndex(), 1);  // a finished delivery keeps what it took
    EXPECT_EQ(far->GetCurrentStateIndex(), 0);
    EXPECT_EQ(lone->GetCurrentStateIndex(), 0);
}

TEST_F(GoAndGetItStateTest, TheWorkerFetchesFromTheNearestBuildingThenWalksWorksHere) {
    Build();
    auto task = NewTask();
    const std::vector<std::string> work{"AIMoveToPositionWithCancelCallbackTask", "AIFunctionTask", "AIInteractTask"};
    auto fetch = std::vector<std::string>{"AIMoveToObjectTask", "AIFunctionTask", "AIInteractTask", "AIFunctionTask"};
    // The four fetching steps come first and the three of the work follow, seven in all. The same
    // three stand alone when there is no building to fetch from.
    fetch.insert(fetch.end(), work.begin(), work.end());
    EXPECT_EQ(states_test::PipelineSteps(*state, *task, NewWorker(9), true, gameState, Pause()), fetch);
    // Every worker of the task gets the same steps.
    EXPECT_EQ(states_test::PipelineSteps(*state, *task, NewWorker(9), false, gameState, Pause()), fetch);
}

TEST_F(GoAndGetItStateTest, AWorkerTakenOffOnTheWayBackGivesBackExactlyOnce) {
    Build();
    auto task = NewTask();
    auto& worker = Send(task, 9);
    StepUntilTaken(*near);
    // Five steps are 0.1 seconds, far less than the way back takes, so the cancel meets a worker
    // that has taken but not yet delivered.
    Step(5, 0.02f);  // on the way back to the well
    ASSERT_EQ(near->GetCurrentStateIndex(), 1);
    worker.CancelTask();
    Step(1, 0.02f);
    EXPECT_EQ(near->GetCurrentStateIndex(), 0);
    state->OnInteractionCancelled();  // a second cancel right after
    EXPECT_EQ(near->GetCurrentStateIndex(), 0);
    EXPECT_EQ(well->GetCurrentStateIndex(), 0);
}

TEST_F(GoAndGetItStateTest, TheGiveBackGoesToTheBuildingThatWorkerTookFrom) {
    Build();
    auto task = NewTask();
    // The building is chosen when the worker starts the task, so near has to be moved after this
    // call and not before it.
    auto& first = Send(task, 9);  // picks the near building
    // The near building's own spot is off the graph now: the next worker picks the far one.
    near->transform().SetPosition({0, 5, 0});
    ASSERT_EQ(state->GetAviabilityTargetBuildings(), (std::vector<level::StateController*>{far}));
    // This later worker picks far. If the state kept just the latest choice, cancelling the first
    // worker would give back to the wrong building.
    Send(task, 1);
    StepUntilTaken(*near);
    Step(5, 0.02f);
    ASSERT_EQ(near->GetCurrentStateIndex(), 1);
    // The second worker starts 1 away from far and may already have taken there, so the index is
    // compared with this snapshot instead of with 0.
    const int farBefore = far->GetCurrentStateIndex();
    first.CancelTask();
    Step(1, 0.02f);
    EXPECT_EQ(near->GetCurrentStateIndex(), 0);
    EXPECT_EQ(far->GetCurrentStateIndex(), farBefore);
}

TEST_F(GoAndGetItStateTest, ADeliveryThatEndedLeavesNothingToGiveBackLater) {
    Build();
    auto task = NewTask();
    Send(task, 9);
    StepUntilTaken(*near);
    StepSeconds(8, 0.02f);
    ASSERT_EQ(near->GetCurrentStateIndex(), 1);
    // The delivery has ended, so this cancel must find no building to return to; a leftover entry
    // would move near from 1 back to 0.
    state->OnInteractionCancelled();  // a later cancelled work of this state
    EXPECT_EQ(near->GetCurrentStateIndex(), 1);
}

// The tap check, through the task manager, with one worker and its home.
class GoAndGetItTapTest : public GoAndGetItStateTest {
protected:
    // The constructor runs before SetUp, so Build already sees the lowered count.
    GoAndGetItTapTest() { workerCount = 1; }
    void SetUp() override {
        Build(true);
        auto& homeObject = SceneObject::Create("home");
        homeObject.transform().SetPosition({1, 0, 0});
        home = &homeObject.AddComponent<worker_test::Home>();
        Buildings().RegisterBuilding(*home);
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({9, 0, 0});
        Workers().RegisterWorker(*made.GetComponent<level::WorkerFacade>());
        // Recording begins after the level is built, so the lists hold what the test itself sets
        // off.
        free_ = Record<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
        blocked = Record<level::TaskCreationFailedPathBlockedSignal>();
        short_ = Record<level::TaskCreationFailedNotEnoughResourcesSignal>();
    }
    void Stock(int wood) { scene->Resolve<level::ResourceManager>().Push({ResourceStack(wood, EResourceType::Wood)}); }
    level::TaskManager& Tasks() { return scene->Resolve<level::TaskManager>(); }

    worker_test::Home* home = nullptr;
    std::shared_ptr<std::vector<level::TaskCreationFailedPathBlockedSignal>> blocked;
    std::shared_ptr<std::vector<level::TaskCreationFailedNotEnoughResourcesSignal>> short_;
    std::shared_ptr<std::vector<level::TaskCreationFailedNotEnoughFreeWorkersSignal>> free_;
};

TEST_F(GoAndGetItTapTest, AShortStockFailsForResourcesEvenWithABuildingInReach) {
    // There is a free worker and a way to near, so the empty stock is the one thing left to
    // refuse. The cost is 2 wood, and the same call passes once 2 are in stock.
    EXPECT_FALSE(state->CheckCustomAbilityCreateTask());
    EXPECT_TRUE(free_->empty());
    EXPECT_TRUE(blocked->empty());
    ASSERT_EQ(short_->size(), 1u);
    EXPECT_EQ(short_->front().TaskTarget, static_cast<level::ITaskTarget*>(well));
    Stock(2);
    EXPECT_TRUE(state->CheckCustomAbilityCreateTask());
    EXPECT_TRUE(blocked->empty());
}

TEST_F(GoAndGetItTapTest, WithNoBuildingInReachTheWayToTheFirstOneIsReported) {
    // The stock covers the cost of 2, so the refusal can come from the missing way alone.
    Stock(2);
    for (auto* building : {near, far}) building->transform().SetPosition({0, 5, 0});
    EXPECT_FALSE(state->CheckCustomAbilityCreateTask());
    ASSERT_EQ(blocked->size(), 1u);
    EXPECT_EQ(blocked->front().TaskTarget, static_cast<level::ITaskTarget*>(far));  // first registered
    EXPECT_TRUE(short_->empty());
}

// Runs the tap set-up on a level without storage buildings, so far, near and lone stay null here.
// Both constructors finish before SetUp calls Build, which is why the flag takes effect.
class GoAndGetItNoStorageTest : public GoAndGetItTapTest {
protected:
    GoAndGetItNoStorageTest() { storages = false; }
};

TEST_F(GoAndGetItNoStorageTest, WithoutAnyQualifyingBuildingTheTapFailsNamingTheWell) {
    Stock(2);
    EXPECT_TRUE(state->GetTargetBuildings().empty());
    EXPECT_FALSE(state->CheckCustomAbilityCreateTask());
    ASSERT_EQ(blocked->size(), 1u);
    // With no building to name, the signal falls back to the well itself.
    EXPECT_EQ(blocked->front().TaskTarget, static_cast<level::ITaskTarget*>(well));
}

TEST_F(GoAndGetItNoStorageTest, WithNoBuildingToFetchFromTheWorkerOnlyWalksAndWorksHere) {
    auto task = NewTask();
    EXPECT_EQ(states_test::PipelineSteps(*state, *task, NewWorker(9), true, gameState, Pause()),
              (std::vector<std::string>{"AIMoveToPositionWithCancelCallbackTask", "AIFunctionTask", "AIInteractTask"}));
}

TEST_F(GoAndGetItTapTest, AnOpenTaskOrNoLightRefusesSilently) {
    Stock(2);
    // The pushed task stays open on the well, and that alone turns the next check down, although
    // the stock would cover it and near can be reached.
    EXPECT_TRUE(Tasks().TryPushTask(*well, level::ETaskPriority::Low, false));
    EXPECT_FALSE(state->CheckCustomAbilityCreateTask());
    EXPECT_TRUE(blocked->empty());
    EXPECT_TRUE(short_->empty());
}

}  // namespace
}  // namespace kinds_test
