// A real worker picks a portable object up (it disappears), carries it to
// its controller's next waypoint and puts it down there (it appears). A
// pick-up cut short shows the object where it lay.

#include "level/interactables/kinds/movers/PortableStateController.h"
#include "level/interactables/states/portable/PortableState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/level/interactables/states/customreturn/DeliveryFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace delivery_test {
namespace {

// On the delivery level (group D: nothing is carried home): "Log" lies on
// the stub at (4, 1) and goes to the stubs at (8, 1), then (12, 1), where
// "Gate" stands.
class PortableStateTest : public DeliveryFixture {
protected:
    // The group is set on the saved profile before any test builds its level.
    PortableStateTest() { saveManager.profile.SetLevelGroup(core::GameLevelGroup::D); }

    // Must run first in each test: it fills the pointers below, which are null until then. Without
    // a look the object has no child to hide.
    void Build(bool withLook = true) {
        BuildDeliveryLevel();
        auto& graph = scene->Resolve<level::IPathGraph>();
        // The waypoints come from the built graph and are looked up by position, so the level has
        // to exist before this line.
        first = graph.GetWayPoint(Vector3(8, 1, 0));
        last = graph.GetWayPoint(Vector3(12, 1, 0));
        gate = &Consumer("Gate", 12, {});
        auto balance = Costing({});
        // Half a second is 25 frames of 0.02 s, long enough to cancel a pick-up partway.
        balance->InteractionTime = 0.5f;
        balance->InteractionType = level::EInteractionType::Minecartgrab;
        log = &MakeInteractable<level::PortableStateController>(
            "Log", {4, 1, 0},
            {State<level::PortableState>([balance, withLook](level::PortableState& s) {
                 s.BalanceSettings = balance;
                 if (!withLook) return;
                 auto& look = SceneObject::Create("look");
                 look.transform().SetParent(&s.transform());
                 look.AddComponent<platform::anim::SkeletonAnimation>();
             }),
             State<ProbeState>()},
            [this](level::PortableStateController& p, SceneObject&) { p._wayPoints = {first, last}; });
        portable = dynamic_cast<level::PortableState*>(log->CurrentState());
        // Null when no look was made, which Shown takes into account.
        look = portable->transform().childCount() > 0 ? &portable->transform().GetChild(0).gameObject() : nullptr;
        // Comes last, when the gate, the log and its waypoints are all in place.
        Play();
    }
    // Sends a new worker each time and replaces the task, so task refers to the latest carry only.
    // The worker is assigned before the task is run.
    level::WorkerFacade& Carry() {
        auto& worker = MakeWorker(2);
        task = std::make_shared<level::Task>(*log, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
        task->AssignWorker(worker);
        worker.RunTask(task);
        return worker;
    }
    // True without a look, so it says something about hiding only when Build made one.
    bool Shown() const { return look == nullptr || look->activeSelf(); }

    level::WayPoint* first = nullptr;
    level::WayPoint* last = nullptr;
    level::ForwardStateController* gate = nullptr;
    level::PortableStateController* log = nullptr;
    level::PortableState* portable = nullptr;
    SceneObject* look = nullptr;
};

TEST_F(PortableStateTest, TheObjectIsHiddenWhileCarriedAndPutDownAtEachWaypointInTurn) {
    Build();
    auto detached = Record<level::InteractableDeattachedSignal>();
    Carry();
    // The object vanishes when the pick-up begins, not when it ends; the frames counted below
    // start from here.
    StepUntil([&] { return portable->IsHidden(); });
    EXPECT_FALSE(Shown());
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Running);
    EXPECT_TRUE(detached->empty());  // still on its waypoint while picked up
    // The task ignoring cancels marks the end of the pick-up. From then on the object has left its
    // waypoint and must be delivered.
    const int pickUp = StepUntil([&] { return task->IsIgnoreCancel(); });
    EXPECT_NEAR(pickUp * 0.02f, 0.5f, 0.05f);
    // Finished comes when the object is picked up, Done only once it is put down, so the carrying
    // lies between the two.
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Finished);
    EXPECT_EQ(detached->size(), 1u);
    EXPECT_EQ(log->GetCurrentStateIndex(), 0);  // its finish is ignored
    StepUntil([&] { return !portable->IsHidden(); });
    EXPECT_TRUE(Shown());
    EXPECT_EQ(log->transform().position(), Vector3(8, 1, 0));
    EXPECT_TRUE(first->IsAttached(&log->gameObject()));
    // The controller has moved on to its second waypoint, and the state is still 0 because the
    // journey is not over.
    EXPECT_EQ(log->GetNextWaypoint(), last);
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Done);

    Carry();
    // At the last waypoint the log leaves its portable state, so the index and not the next
    // waypoint tells that the journey has ended.
    StepUntil([&] { return log->GetCurrentStateIndex() != 0; });
    EXPECT_EQ(log->transform().position(), Vector3(12, 1, 0));
    EXPECT_EQ(log->GetCurrentStateIndex(), 1);
    // The arrival at the gate's place also moves the gate on by one state.
    EXPECT_EQ(gate->GetCurrentStateIndex(), 1);
}

TEST_F(PortableStateTest, ACancelDuringThePickUpShowsTheObjectWhereItLay) {
    Build();
    auto& worker = Carry();
    StepUntil([&] { return portable->IsHidden(); });
    // Five frames are 0.1 s of the 0.5 s pick-up, so the cancel falls well inside it.
    Step(5, 0.02f);
    ASSERT_FALSE(Shown());
    worker.CancelTask();
    Step(1, 0.02f);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(portable->IsHidden());
    EXPECT_EQ(log->transform().position(), Vector3(4, 1, 0));
    // An aborted carry must not use up a waypoint: the next worker still heads for the first one.
    EXPECT_EQ(log->GetNextWaypoint(), first);

    Carry();  // and it can still be carried
    // The next waypoint changes only when the object has been put down, which makes it a sign of a
    // completed delivery.
    StepUntil([&] { return log->GetNextWaypoint() == last; });
    EXPECT_EQ(log->transform().position(), Vector3(8, 1, 0));
    EXPECT_TRUE(Shown());
}

TEST_F(PortableStateTest, AnObjectWithoutLooksIsCarriedAllTheSame) {
    Build(false);
    Carry();
    // Waits for the waypoint to change and not for the look to return, since there is no look to
    // watch.
    StepUntil([&] { return log->GetNextWaypoint() == last; });
    EXPECT_EQ(log->transform().position(), Vector3(8, 1, 0));
}

TEST_F(PortableStateTest, ASuperWorkerBoosterIsNotKeptInTheList) {
    Build();
    meta::BoosterSceneHandler::Settings super;
    super.BoosterType = core::BoosterType::SuperWorker;
    meta::BoosterSceneHandler::Settings pack;
    pack.BoosterType = core::BoosterType::StartPack;
    log->AppliedBooster(super);
    // A second booster of another kind shows that the list does work and that just the SuperWorker
    // entry is left out.
    log->AppliedBooster(pack);
    // Stops the test before the null pointer would be dereferenced below.
    ASSERT_NE(portable->GetAppliedBoosters(), nullptr);
    ASSERT_EQ(portable->GetAppliedBoosters()->size(), 1u);
    EXPECT_EQ(portable->GetAppliedBoosters()->front().BoosterType, core::BoosterType::StartPack);
}

}  // namespace
}  // namespace delivery_test
