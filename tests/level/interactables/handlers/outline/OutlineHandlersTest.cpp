// Outline colours through a level with tasks, workers and stock: the
// multi-click default and its custom-return variant, the normal-mode handler
// and its hidden drop-target variant.

#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/installers/CustomReturnOutlineInstaller.h"
#include "level/interactables/installers/DroppableHiddenInstaller.h"
#include "level/interactables/installers/InteractableInstaller.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/worker/WorkerModel.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"

#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

// The base installer with the normal-mode outline.
class NormalModeInstaller : public level::InteractableInstaller {
protected:
    void BindOutlineHandler(ETaskManagerMode) override {
        InteractableInstaller::BindOutlineHandler(ETaskManagerMode::Normal);
    }
};

// A drop target that is always in its drop state and holds `held` workers.
class Pool : public level::DroppableStateController {
public:
    bool IsDroppableState() const override { return true; }
    int GetCurrentWorkerCount() override { return held; }
    int held = 0;
};

class OutlineHandlersTest : public HandlersFixture {
protected:
    void Start() {
        platform::di::RegisterComponent<Pool>(host().Components(), "Pool");
        Line(5);
        BuildHandlersLevel();
        Home({0, 0, 0});
        gameState.state = save::GameState::LevelLoading;
    }
    void Drag(level::WorkerFacade& worker) { LevelBus().Fire(app::WorkerDragedSignal{&worker}); }
    void Drop() { LevelBus().Fire(app::WorkerDropedSignal{}); }
    std::shared_ptr<level::Task> Push(level::StateController& target) {
        EXPECT_TRUE(Tasks().TryPushTask(target, level::ETaskPriority::Low, false));
        return Tasks().GetTaskForTarget(target);
    }
};

TEST_F(OutlineHandlersTest, MulticlickOutlineFollowsStockWorkersDragAndTheOwnTask) {
    Start();
    auto& worker = Worker({0, 0, 0});
    auto& gate = MakeInteractable<level::StateController>(
        "Gate", {4, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(2, EResourceType::Wood)}))});
    EXPECT_EQ(OutlineOf(gate), "none");  // nothing before the level has loaded

    ChangeGameState(save::GameState::BoosterApplying);
    EXPECT_EQ(OutlineOf(gate), "red");
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    EXPECT_EQ(OutlineOf(gate), "green");

    Drag(worker);
    EXPECT_EQ(OutlineOf(gate), "none");
    Drop();
    EXPECT_EQ(OutlineOf(gate), "green");

    ChangeGameState(save::GameState::Gameplay);
    auto task = Push(gate);
    EXPECT_EQ(OutlineOf(gate), "none");
    Tasks().SetTaskStatus(task, level::ETaskStatus::Cancelled);  // a cancel clears the own task at once
    EXPECT_EQ(OutlineOf(gate), "red");                          // the task paid: the stock is short again
}

// The level's effects installer declares the outline update, so an object
// changed without a signal of its own is redrawn when it asks.
TEST_F(OutlineHandlersTest, AnOutlineUpdateRedrawsTheObjectItNamesOnly) {
    Start();
    Worker({0, 0, 0});
    auto& gate = MakeInteractable<level::StateController>(
        "Gate", {4, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(1, EResourceType::Wood)}))});
    ChangeGameState(save::GameState::BoosterApplying);
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    ASSERT_EQ(OutlineOf(gate), "green");
    dynamic_cast<level::BaseState&>(*gate.States[0]).Interactable = false;
    LevelBus().Fire(fx::OutlineUpdatedSignal{nullptr});
    EXPECT_EQ(OutlineOf(gate), "green");  // an update for another object
    gate.UpdateOutline();
    EXPECT_EQ(OutlineOf(gate), "none");
}

TEST_F(OutlineHandlersTest, MulticlickWorkerTypesCountExistingWorkersOthersFreeOnesAndPlayerNone) {
    struct Case {
        level::EWorkerType type;
        bool busy;
        const char* outline;
    };
    const std::vector<Case> cases = {
        {level::EWorkerType::Worker, true, "green"},   // a multi-click type: existing is enough
        {level::EWorkerType::Dinosaur, true, "red"},   // needs a free one
        {level::EWorkerType::Citizen, false, "green"},
        {level::EWorkerType::Player, false, "red"},    // never evaluated: stays red
    };
    Start();
    std::vector<level::StateController*> targets;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto& worker = Worker({0, 0, 0}, cases[i].type);
        if (cases[i].busy) worker.GetWorkerModel()->SetWorkerState(level::EWorkerState::Busy);
        auto balance = Costing({});
        balance->WorkerType = cases[i].type;
        targets.push_back(&MakeInteractable<level::StateController>("T" + std::to_string(i), {4, 0, 0},
                                                                     {WithBalance<ProbeState>(balance)}));
    }
    ChangeGameState(save::GameState::PreGameplay);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(OutlineOf(*targets[i]), cases[i].outline) << i;
}

TEST_F(OutlineHandlersTest, CustomReturnStatesShowRedOnlyWhileSomeCostIsPartlyInStock) {
    Start();
    Worker({0, 0, 0});
    auto cost = Costing({ResourceStack(2, EResourceType::Wood), ResourceStack(2, EResourceType::Bone)});
    auto& cart = Compose<level::CustomReturnOutlineInstaller, level::StateController>(
        "Cart", {4, 0, 0}, {WithBalance<ProbeState>(cost)},
        [](level::StateController& c, SceneObject&) {
            c.GetComponent<level::CustomReturnOutlineInstaller>()->CustomReturnOutlineStates = {0};
        });
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(OutlineOf(cart), "none");  // nothing of the cost in stock
    Stock().Push({ResourceStack(1, EResourceType::Bone)});
    EXPECT_EQ(OutlineOf(cart), "red");
    Stock().Push({ResourceStack(1, EResourceType::Bone), ResourceStack(2, EResourceType::Wood)});
    EXPECT_EQ(OutlineOf(cart), "green");
}

TEST_F(OutlineHandlersTest, NormalModeOutlineWaitsForThePathAndKeepsACancelledTaskUntilRemoved) {
    Start();
    Worker({0, 0, 0});
    auto& gate = Compose<NormalModeInstaller, level::StateController>(
        "Gate", {4, 0, 0}, {WithBalance<ProbeState>(Costing({ResourceStack(1, EResourceType::Wood)}))});
    EXPECT_EQ(OutlineOf(gate), "none");  // no path reported yet
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(OutlineOf(gate), "red");
    Stock().Push({ResourceStack(3, EResourceType::Wood)});
    EXPECT_EQ(OutlineOf(gate), "green");

    ChangeGameState(save::GameState::Gameplay);
    auto task = Push(gate);
    EXPECT_EQ(OutlineOf(gate), "none");
    Tasks().SetTaskStatus(task, level::ETaskStatus::Cancelled);
    EXPECT_EQ(OutlineOf(gate), "none");  // this family forgets a cancelled task only on removal
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_EQ(OutlineOf(gate), "green");

    // An outline update for another object is ignored; a block on the way home hides it.
    auto& rock = SceneObject::Create("Rock");
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[2], &rock, true);
    EXPECT_EQ(OutlineOf(gate), "none");
}

TEST_F(OutlineHandlersTest, AHiddenDropTargetLightsUpOnlyWhileAWorkerOfItsTypeIsDragged) {
    Start();
    auto& worker = Worker({0, 0, 0});
    auto& dino = Worker({0, 0, 0}, level::EWorkerType::Dinosaur);
    auto balance = Costing({}, 2);
    auto& pool = Compose<level::DroppableHiddenInstaller, Pool>("Pool", {4, 0, 0}, {WithBalance<ProbeState>(balance)});
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(OutlineOf(pool), "none");
    Drag(dino);
    EXPECT_EQ(OutlineOf(pool), "none");
    Drag(worker);
    EXPECT_EQ(OutlineOf(pool), "green");
    pool.held = 2;
    Drag(worker);
    EXPECT_EQ(OutlineOf(pool), "red");  // every place taken
    Drop();
    EXPECT_EQ(OutlineOf(pool), "none");
}

}  // namespace
}  // namespace handlers_test
