// A real worker carries a ladder after its work: to the ladder place while
// the place is reachable, to the home of the workers otherwise. A ladder
// place whose state builds no pipeline is not asked for one.

#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/components/controllers/LadderPlaceStateController.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/flow/LadderBaseState.h"
#include "level/interactables/states/flow/LadderPlaceBaseState.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/settings/EMoveType.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/worker/EWorkerState.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace kinds_test {
namespace {

// A ladder place state that adds one step of its own for the carrier.
class PipelinePlaceState : public level::LadderPlaceBaseState {
public:
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(level::AIController& aiController, level::Task&, level::IAIFacade&,
                                 bool isPrimaryMode) override {
        primary.push_back(isPrimaryMode);
        aiController.PushTask(std::make_unique<level::AIFunctionTask>([this](level::IAIFacade&) { ++ran; }));
    }
    std::vector<bool> primary;
    int ran = 0;
};

class LadderStatesTest : public RealWorkersFixture {
protected:
    // Waypoints 1 apart along x from 0 to 6, a branch up to (3, 1) and a lone
    // one at (0, 5); the home at 0, the ladder on the branch, the place at 6
    // or on the lone waypoint.
    template <class TPlaceState>
    void Build(bool placeReachable) {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i <= 6; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        for (int i = 1; i <= 6; ++i) {
            line[i - 1]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[i - 1]);
        }
        auto* branch = &AddWayPoint({3, 1, 0});
        line[3]->ConnectedWayPoints.emplace_back(branch);
        branch->ConnectedWayPoints.emplace_back(line[3]);
        AddWayPoint({0, 5, 0});
        BuildWorkersLevelWithTasks();
        // Standing on their waypoints, as the path checks find objects.
        auto attached = [](level::BaseState& s) { s.PathSettings.Attached = true; };
        home = &MakeInteractable<level::WorkerBuilding>("Home", {0, 0, 0},
                                                        {State<ProbeState>(attached), State<ProbeState>(attached)});
        auto cost = Costing({level::ResourceStack(1, level::EResourceType::Wood)});
        place = &MakeInteractable<level::LadderPlaceStateController>(
            "Place", placeReachable ? Vector3(6, 0, 0) : Vector3(0, 5, 0),
            {State<TPlaceState>([cost](TPlaceState& s) {
                 s.BalanceSettings = cost;
                 s.PathSettings.Attached = true;
             }),
             State<ProbeState>()});
        // Reachability by the place's own waypoint, as the path graph knows it.
        place->GetAviabilityHandler().SetCheckPathOnWayPoint(true);
        auto carry = Costing({});
        carry->InteractionTime = 0.2f;
        carry->WorkerCount = 1;
        carry->MoveType = level::EMoveType::Ladder;
        // A plain controller: the worker core asks the current state for the carry, so it must stay.
        ladder = &MakeInteractable<level::StateController>(
            "Ladder", {3, 1, 0}, {State<level::LadderBaseState>([carry](level::LadderBaseState& s) {
                                      s.BalanceSettings = carry;
                                      s.PathSettings.Attached = true;
                                  }),
                                  State<ProbeState>()});
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
    }

    level::WorkerFacade& NewWorker(float x) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        return *made.GetComponent<level::WorkerFacade>();
    }
    level::LadderBaseState& Carrier() { return *dynamic_cast<level::LadderBaseState*>(ladder->States[0]); }
    std::shared_ptr<level::Task> NewTask() {
        return std::make_shared<level::Task>(*ladder, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
    // Runs a task on the ladder; answers where the worker stood when it was
    // freed (its carry ends there, before it walks home).
    Vector3 CarryEnd() {
        auto task = NewTask();
        auto& worker = NewWorker(2);
        task->AssignWorker(worker);
        worker.RunTask(task);
        for (int i = 0; i < 600 && worker.GetWorkerState() != level::EWorkerState::Free; ++i) Step(1, 0.02f);
        EXPECT_EQ(worker.GetWorkerState(), level::EWorkerState::Free);
        return worker.GetGameObject().transform().position();
    }

    // Runs the queue on the worker frame by frame until it is empty; answers where the worker stands.
    Vector3 WalkEnd(level::AIController& queue, level::WorkerFacade& worker) {
        for (int i = 0; i < 600 && queue.GetTaskCount() > 0; ++i) {
            Step(1, 0.02f);
            queue.Tick();
        }
        EXPECT_EQ(queue.GetTaskCount(), 0);
        return worker.GetGameObject().transform().position();
    }

    level::WorkerBuilding* home = nullptr;
    level::LadderPlaceStateController* place = nullptr;
    level::StateController* ladder = nullptr;
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
};

TEST_F(LadderStatesTest, TheLadderGoesToAReachablePlaceWhoseStateIsNotAskedForAPipeline) {
    Build<level::LadderPlaceBaseState>(true);
    ASSERT_TRUE(place->IsPathAvailable());
    auto& worker = NewWorker(3);
    level::AIController queue(worker, gameState, Pause());
    Carrier().ProvisionCustomPostPipeline(queue, *NewTask(), worker, true);  // asking this place would throw
    EXPECT_EQ(states_test::StepKinds(queue), std::vector<std::string>{"AIMoveToObjectTask"});
    EXPECT_LT(Vector3::Distance2D(WalkEnd(queue, worker), {6, 0, 0}), 0.3f);
    EXPECT_TRUE(log->Exceptions().empty());
}

TEST_F(LadderStatesTest, APlaceStateWithAPipelineAddsItsStepsBeforeTheWalk) {
    Build<PipelinePlaceState>(true);
    ASSERT_TRUE(place->IsPathAvailable());
    auto& placeState = *dynamic_cast<PipelinePlaceState*>(place->States[0]);
    auto& carrier = Carrier();
    auto task = NewTask();
    auto& worker = NewWorker(2);
    level::AIController queue(worker, gameState, Pause());
    carrier.ProvisionCustomPostPipeline(queue, *task, worker, false);
    EXPECT_EQ(queue.GetTaskCount(), 0);  // only the primary worker carries
    carrier.ProvisionCustomPostPipeline(queue, *task, worker, true);
    EXPECT_EQ(states_test::StepKinds(queue), (std::vector<std::string>{"AIFunctionTask", "AIMoveToObjectTask"}));
    EXPECT_EQ(placeState.primary, std::vector<bool>{true});

    EXPECT_LT(Vector3::Distance2D(CarryEnd(), {6, 0, 0}), 0.3f);
    EXPECT_EQ(placeState.ran, 1);
}

TEST_F(LadderStatesTest, AnUnreachablePlaceSendsTheLadderHome) {
    Build<level::LadderPlaceBaseState>(false);
    ASSERT_FALSE(place->IsPathAvailable());
    auto& worker = NewWorker(3);
    level::AIController queue(worker, gameState, Pause());
    Carrier().ProvisionCustomPostPipeline(queue, *NewTask(), worker, true);
    EXPECT_EQ(states_test::StepKinds(queue), std::vector<std::string>{"AIMoveToObjectTask"});
    EXPECT_LT(Vector3::Distance2D(WalkEnd(queue, worker), {0, 0, 0}), 0.3f);
}

}  // namespace
}  // namespace kinds_test
