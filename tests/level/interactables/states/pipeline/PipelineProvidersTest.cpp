#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/pipeline/ProducingProviderState.h"
#include "level/interactables/states/pipeline/ResourceIncreamentProviderState.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/worker/IAIFacade.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "ui/hud/bars/producing/ProducingSignals.h"
#include "ui/hud/bars/producing/WorkerProducingSignals.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace states_test {
namespace {

// A worker whose steps are only queued, never run.
class QueuedOnlyFacade final : public level::IAIFacade {
public:
    // Throwing makes a test fail at once if building a pipeline already touches the worker's
    // controllers.
    level::IAIMovementController& GetMovementController() override { throw std::logic_error("not run"); }
    level::IAIViewController& GetViewController() override { throw std::logic_error("not run"); }
    level::IAIAnimationController& GetAnimationController() override { throw std::logic_error("not run"); }
};

class PipelineProvidersTest : public StateFamilyFixture {
protected:
    void SetUp() override {
        // The producing signals are declared while the level's container is set up, ahead of the
        // workshop that fires them and the tests that record them.
        BuildFamilyLevel([](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::ProducingStartSignal>();
            c.Bus().DeclareSignal<ui::ProducingStopSignal>();
            c.Bus().DeclareSignal<ui::ProducingSpeedChangedSignal>();
            c.Bus().DeclareSignal<ui::WorkerProducingStartSignal>();
            c.Bus().DeclareSignal<ui::WorkerProducingStopSignal>();
        });
    }
    // Yields 2 Bread per period for a crew of two. It also sets owner, which the step helpers
    // dereference, so it has to be called before them.
    template <class TState>
    TState& Workshop(float period) {
        auto balance = Balanced(period, {}, {ResourceStack(2, EResourceType::Bread)});
        balance->WorkerCount = 2;
        auto& controller = MakeInteractable<level::StateController>(
            "Workshop", {0, 0, 0}, {WithBalance<TState>(balance), State<ProbeState>()});
        owner = &controller;
        return *dynamic_cast<TState*>(controller.CurrentState());
    }
    int Steps(level::BaseState& state, bool primary) { return static_cast<int>(Kinds(state, primary).size()); }
    std::vector<std::string> Kinds(level::BaseState& state, bool primary) {
        // A fresh task for each call, so steps queued for one worker do not add to the next count.
        // It ends with the call, and only names are returned.
        level::Task task(*owner, {}, 0.0f, level::ETaskPriority::Low, false, level::ETaskType::Sync);
        return PipelineSteps(state, task, facade, primary, gameState, Pause());
    }

    QueuedOnlyFacade facade;
    level::StateController* owner = nullptr;
};

TEST_F(PipelineProvidersTest, OnlyThePrimaryWorkerSwitchesTheWorkshopBusy) {
    auto& workshop = Workshop<level::ProducingProviderState>(1);
    EXPECT_TRUE(workshop.IsProvideCustomPipeline());
    EXPECT_EQ(Steps(workshop, true), 6);
    // The one step fewer is the function that sets the workshop busy; if each worker queued it,
    // the switch would happen more than once.
    EXPECT_EQ(Steps(workshop, false), 5);
}

TEST_F(PipelineProvidersTest, AWorkshopQueuesShowWalkInWaitForTheOthersAndStayWhileBusy) {
    auto& workshop = Workshop<level::ProducingProviderState>(1);
    const std::vector<std::string> primary{"AIFunctionTask",        "AIMoveToObjectTask", "AIFunctionTask",
                                           "AIWaitForOtherWorkers", "AIFunctionTask",     "AIWaitWhileBusyTask"};
    EXPECT_EQ(Kinds(workshop, true), primary);
    auto other = primary;
    // Index 4 is the function step right after the wait for the others. The function steps at 0
    // and 2 are queued for both workers.
    other.erase(other.begin() + 4);  // only the primary worker switches the workshop busy
    EXPECT_EQ(Kinds(workshop, false), other);
}

TEST_F(PipelineProvidersTest, AWorkshopProducesOnlyWhileBusy) {
    auto starts = Record<ui::WorkerProducingStartSignal>();
    auto stops = Record<ui::WorkerProducingStopSignal>();
    auto& workshop = Workshop<level::ProducingProviderState>(1);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bread), 0);  // nothing at entry
    // Two whole periods pass idle, so a workshop that ran without workers would show up as 4
    // Bread.
    StepSeconds(2, 0.1f);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bread), 0);
    EXPECT_FALSE(workshop.IsAvailableBonus());

    owner->OnInteractionStarted();
    // Being busy is what starts the first production cycle; the start signal comes at once,
    // without a tick.
    workshop.SetBusy();
    EXPECT_EQ(starts->size(), 1u);
    // Two periods of 1 s and a little more, so the second cycle is surely over and the third has
    // just begun: 2 * 2 = 4 Bread.
    StepSeconds(2.15f, 0.1f);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bread), 4);
    EXPECT_EQ(stops->size(), 2u);
    // One start on getting busy and one after each of the two finished cycles.
    EXPECT_EQ(starts->size(), 3u);

    // Cuts the third cycle short. It still sends its stop signal, the third one, but yields
    // nothing.
    workshop.SetEmpty();
    owner->OnInteractionFinished(1);
    StepSeconds(2, 0.1f);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bread), 4);  // the produced bread stays
    EXPECT_EQ(stops->size(), 3u);
}

// The target accepts drops, yet the facade used here is not a standard worker, so the pipeline
// stays empty instead of failing.
TEST_F(PipelineProvidersTest, AnIncrementProviderGivesNoStepsToAnythingButAStandardWorker) {
    auto& target = Workshop<level::ResourceIncreamentProviderState>(1);
    EXPECT_TRUE(target.IsDroppableState());
    EXPECT_EQ(Steps(target, true), 0);
}

// A standard worker dropped on the increment provider walks to it, waits for
// its co-workers and works there; nothing is carried home.
class IncrementProviderStepsTest : public kinds_test::RealWorkersFixture {};

TEST_F(IncrementProviderStepsTest, AStandardWorkerWalksWaitsAndWorksWithoutCarryingHome) {
    // A waypoint at the target's own spot, added before the level is built, gives the worker a
    // place to walk to.
    AddWayPoint({0, 0, 0});
    BuildWorkersLevel();
    auto balance = Costing({}, {ResourceStack(1, EResourceType::Bread)});
    auto& target = MakeInteractable<level::StateController>(
        "Drop", {0, 0, 0}, {WithBalance<level::ResourceIncreamentProviderState>(balance), State<ProbeState>()});
    auto& state = *dynamic_cast<level::BaseState*>(target.CurrentState());
    level::Task task(target, {}, 0.0f, level::ETaskPriority::Low, false, level::ETaskType::Sync);
    // The list ends with the interaction, so no step for a way home follows it.
    EXPECT_EQ(PipelineSteps(state, task, NewWorker(0), true, gameState, Pause()),
              (std::vector<std::string>{"AIMoveToObjectTask", "AIFunctionTask", "AIWaitForOtherWorkers",
                                        "AIFunctionTask", "AIInteractTask"}));
    // Queuing the steps must not move the task on; that happens when a worker runs them.
    EXPECT_EQ(task.GetStatus(), level::ETaskStatus::Preparing);
}

}  // namespace
}  // namespace states_test
