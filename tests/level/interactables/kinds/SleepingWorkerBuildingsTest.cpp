/*
 * Checks buildings whose worker or dinosaur sleeps until something wakes it. Den builds one with a
 * worker original, a start position, a sleep object and a state machine, and the tests then watch
 * what waking does to them. A custom worker building wakes through a finished interaction or
 * through another controller reaching a given state, and makes its worker then. The dinosaur
 * building is woken by feeding, without gaining a level, and refuses work when its dinosaur is not
 * hungry.
 */
#include "level/interactables/buildings/CustomWorkerBuilding.h"
#include "level/interactables/buildings/DinosaurHungryBuilding.h"
#include "level/workers/worker/WorkerController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::CustomWorkerBuilding;
using ::testing::Contains;

class SleepingWorkerBuildingsTest : public RealWorkersFixture {
protected:
    // Everything is attached inside the configure callback, and the test's own setup runs last, so
    // it can override what was set before it. It may be empty, as the dinosaur test shows.
    template <class T>
    T& Den(const std::function<void(T&)>& setup) {
        // Made before the building, since the callback needs its address. It is used as a pattern
        // to copy from and does not count among the building's workers.
        auto& original = WorkerOriginal();
        return MakeInteractable<T>("Den", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>()},
                                   [this, &original, setup](T& b, SceneObject& root) {
                                       b.WorkerPrefab = &original;
                                       b.WorkerBuildingSettings.WorkerStartPositions = {{{1, 0, 0}}};
                                       auto& sleep = SceneObject::Create("sleep");
                                       sleep.transform().SetParent(&root.transform());
                                       sleep.AddComponent<platform::anim::SkeletonAnimation>();
                                       // This and the state machine pointer are overwritten by
                                       // each call, so they refer to the den made last.
                                       sleepObject = &sleep;
                                       fsm = &AddFsm(root);
                                       if (setup) setup(b);
                                   });
    }
    SceneObject* sleepObject = nullptr;
    platform::fsm::StateMachineComponent* fsm = nullptr;
};

TEST_F(SleepingWorkerBuildingsTest, TheWorkerSleepsUntilThereIsWorkAndTheWakingInteractionMakesIt) {
    BuildWorkersLevel();
    auto finished = Record<level::InteractionFinishedGlobalSignal>();
    auto& den = Den<CustomWorkerBuilding>([](CustomWorkerBuilding& b) { b._spawnWorkerAfterFirstState = true; });
    EXPECT_TRUE(sleepObject->activeSelf());
    EXPECT_TRUE(den.IsNeedToSpawn());
    EXPECT_FALSE(den.IsInteractable());  // nothing on the map needs its worker
    Step(2);
    // Two frames but one signal: the announcement must not be repeated in every frame.
    EXPECT_EQ(finished->size(), 1u);  // announced once so hints refresh

    // A balance makes the stone something a worker can work on. The den opens up as soon as it
    // exists, without a frame in between.
    MakeInteractable<level::StateController>("Stone", {5, 0, 0}, {WithBalance<ProbeState>(Balance())});
    EXPECT_TRUE(den.IsInteractable());
    EXPECT_TRUE(den.IsShowingOutline());

    den.OnInteractionFinished(1);
    EXPECT_EQ(den.GetCurrentStateIndex(), 1);
    ASSERT_EQ(den.GetWorkers().size(), 1u);
    // The cast to a reference throws if the worker is of another type, so a wrong one fails the
    // test here.
    auto& worker = dynamic_cast<level::WorkerFacade&>(*den.GetWorkers()[0]);
    EXPECT_EQ(worker.transform().position(), Vector3(1, 0, 0));
    EXPECT_FALSE(sleepObject->activeSelf());
    EXPECT_THAT(Events(*fsm), Contains("WORKER_READY"));
    // The worker has been made, so there is nothing left to spawn and the den closes for good in
    // this test, although the stone still needs work.
    EXPECT_FALSE(den.IsInteractable());
    EXPECT_FALSE(den.IsShowingOutline());
    EXPECT_FALSE(den.IsNeedToSpawn());
}

// No frame is stepped here on purpose of the check: the den must already listen to its target when
// it has been set up, or a change before the first frame would be missed.
TEST_F(SleepingWorkerBuildingsTest, ATargetReachingItsStateWakesTheWorkerEvenBeforeTheFirstFrame) {
    BuildWorkersLevel();
    auto& lever = MakeInteractable<level::StateController>("Lever", {5, 0, 0},
                                                           {State<ProbeState>(), State<ProbeState>()});
    auto& den = Den<CustomWorkerBuilding>([&lever](CustomWorkerBuilding& b) {
        b._waitForTargetState = true;
        b._targetStateController = &lever;
        b._targetState = 1;
    });
    EXPECT_FALSE(den.IsInteractable());
    // Reaches the awaited state 1 and wakes the worker within this call, with no interaction on
    // the den.
    lever.SetState(1);
    EXPECT_FALSE(sleepObject->activeSelf());
    EXPECT_THAT(Events(*fsm), Contains("WORKER_READY"));
}

TEST_F(SleepingWorkerBuildingsTest, AWokenWorkerAimsAtTheTargetWhenItIsToSwitchItAtTheEnd) {
    BuildWorkersLevel();
    MakeInteractable<level::StateController>("Stone", {5, 0, 0}, {WithBalance<ProbeState>(Balance())});
    auto& lever = MakeInteractable<level::StateController>("Lever", {5, 0, 0},
                                                           {State<ProbeState>(), State<ProbeState>()});
    // Both dens share the stone and the lever and differ in the flag alone, so the goal can come
    // from nothing else.
    for (bool aim : {false, true}) {
        auto& den = Den<CustomWorkerBuilding>([&lever, aim](CustomWorkerBuilding& b) {
            b._spawnWorkerAfterFirstState = true;
            b._targetStateController = &lever;
            // The lever has the states 0 and 1, so the target cannot wake the worker and the
            // interaction below has to do it.
            b._targetState = 5;  // never reached
            b.SwitchTargetToNextStateAtEnd = aim;
        });
        den.OnInteractionFinished(1);
        ASSERT_EQ(den.GetWorkers().size(), 1u);
        auto* controller = dynamic_cast<level::WorkerFacade&>(*den.GetWorkers()[0]).GetWorkerController();
        ASSERT_NE(controller, nullptr);
        // The cast turns the lever into the pointer type of the goal before comparing. Without the
        // flag the worker is left with no goal, even though a target controller is set.
        EXPECT_EQ(controller->GetGoalTarget(), aim ? static_cast<level::IGoalTarget*>(&lever) : nullptr) << aim;
    }
}

TEST_F(SleepingWorkerBuildingsTest, HungryDinosaursAreFedWithoutLevellingUpAndFedOnesRefuseWork) {
    BuildWorkersLevel();
    MakeInteractable<level::StateController>("Stone", {5, 0, 0}, {WithBalance<ProbeState>(Balance())});
    auto finished = Record<level::InteractionFinishedGlobalSignal>();
    auto& den = Den<level::DinosaurHungryBuilding>({});
    EXPECT_TRUE(den.IsHungry());  // no dinosaurs: all of them are hungry
    EXPECT_TRUE(den.IsInteractable());
    Step(2);
    EXPECT_EQ(finished->size(), 1u);
    den.OnInteractionFinished(1);
    // Feeding leaves the level alone, where the custom worker building above goes from 0 to 1.
    EXPECT_EQ(den.GetCurrentStateIndex(), 0);  // it never levels up
    EXPECT_FALSE(sleepObject->activeSelf());
    EXPECT_THAT(Events(*fsm), Contains("DINO_READY"));
    // With no dinosaurs the den still counts as hungry, so the next frame shows the sleep object
    // again.
    Step();
    EXPECT_TRUE(sleepObject->activeSelf());  // hungry again at once
    meta::BoosterSceneHandler::Settings upgrade;
    upgrade.BoosterType = core::BoosterType::UpgradeBuildings;
    den.AppliedBooster(upgrade);
    // The upgrade neither reaches the state's list of boosters nor has any level to raise here.
    EXPECT_TRUE(dynamic_cast<level::BaseState*>(den.States[0])->GetAppliedBoosters()->empty());

    // A dinosaur that is not hungry (its view has no hunger) keeps the building shut.
    auto& fed = Den<level::DinosaurHungryBuilding>([](level::DinosaurHungryBuilding& b) { b.StartState = 1; });
    // Starting in state 1 makes the dinosaur at once, with no interaction. One that is not hungry
    // is enough to turn off work, hint and outline together.
    ASSERT_EQ(fed.GetWorkers().size(), 1u);
    EXPECT_FALSE(fed.IsHungry());
    EXPECT_FALSE(fed.IsInteractable());
    EXPECT_FALSE(fed.IsShowingHint());
    EXPECT_FALSE(fed.IsShowingOutline());
}

}  // namespace
}  // namespace kinds_test
