/*
 * Checks interactables that steer others or change places: a queue that serves customers along a
 * path, a gate that follows its buttons, and a building that swaps between two waypoints. The
 * queue alternates between accumulating states, which take the current customer's cost, and moving
 * states, which shift the customers along. The gate gets its buttons in the configure callback and
 * reacts to their interactions within the call. The building uses the path graph to hold or
 * release its waypoints while it works.
 */
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/buttons/ReturnSteeringStateController.h"
#include "level/interactables/kinds/queue/QueueAccumulateController.h"
#include "level/interactables/kinds/storage/SwitchingBuilding.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/interactables/states/switchable/SwitchableState.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

class QueueAndSwitchesTest : public KindsFixture {
protected:
    // The wish is the cost on state 2 of five. A customer that has been served stands in state 3,
    // just past it.
    level::ForwardStateController& Customer(const std::string& name, level::EResourceType wants) {
        return MakeInteractable<level::ForwardStateController>(
            name, {0, 0, 0},
            {State<ProbeState>(), State<ProbeState>(), WithBalance<ProbeState>(Costing({ResourceStack(1, wants)})),
             State<ProbeState>(), State<ProbeState>()});
    }
};

TEST_F(QueueAndSwitchesTest, AQueueServesItsCustomersOneByOneFromItsDeliveries) {
    BuildKindsLevel();
    auto& first = Customer("Cave0", EResourceType::Wood);
    auto& second = Customer("Cave1", EResourceType::Bone);
    auto& queue = MakeInteractable<level::QueueAccumulateController>(
        "Queue", {0, 0, 0},
        {State<ProbeState>(), State<level::AccumulatorState>(), State<ProbeState>(), State<level::AccumulatorState>(),
         State<ProbeState>()},
        [&](level::QueueAccumulateController& q, SceneObject&) {
            // The order of this list is the order of serving.
            q.ChildrenControllers = {&first, &second};
            // The path is 20 units long with points 1 apart, so the index is the distance from its
            // start: point 10 lies at -10 + 10 = 0.
            q.PathPoints = {Vector3{-10, 0, 0}, Vector3{10, 0, 0}};
            // An index into the queue's own states: entering state 2 starts the walk.
            q.NumberMoveState = 2;
            q.NumberInteractState = 4;
        });
    EXPECT_EQ(queue.GetTargetQueuePoint().Index, 10);
    EXPECT_FLOAT_EQ(second.transform().position().x, -4);  // four points behind the target
    Step();  // the queue's start: the first customer is served
    ASSERT_EQ(queue.GetCurrentStateIndex(), 1);
    auto& accumulator = *dynamic_cast<level::AccumulatorState*>(queue.CurrentState());
    EXPECT_EQ(accumulator.CurrentStateController, &first);
    // The accumulating state was given no balance, so what it needs is taken from the customer
    // being served.
    EXPECT_EQ(accumulator.GetNeedResources().front().ResourceType, EResourceType::Wood);

    // One Wood is the whole cost, so the queue moves on inside this call, with no frame in
    // between.
    accumulator.Accumulate({ResourceStack(1, EResourceType::Wood)});
    EXPECT_EQ(queue.GetCurrentStateIndex(), 2);  // the first leaves, the second walks up
    // Long enough for both walks: the first customer goes on to the path's end at 10, the second
    // covers the 4 units to the target at 0. The queue leaves its move state by itself once they
    // are there.
    StepSeconds(5, 0.1f);
    EXPECT_NEAR(second.transform().position().x, 0, 1e-3);
    EXPECT_NEAR(first.transform().position().x, 10, 1e-3);
    EXPECT_EQ(first.GetCurrentStateIndex(), 3);
    ASSERT_EQ(queue.GetCurrentStateIndex(), 3);
    // A different accumulating state, index 3, now bound to the second customer: the need has
    // changed from Wood to Bone.
    auto& next = *dynamic_cast<level::AccumulatorState*>(queue.CurrentState());
    EXPECT_EQ(next.CurrentStateController, &second);
    EXPECT_EQ(next.GetNeedResources().front().ResourceType, EResourceType::Bone);
}

TEST_F(QueueAndSwitchesTest, APausedGameFreezesTheQueueMoves) {
    BuildKindsLevel();
    auto& first = Customer("Cave0", EResourceType::Wood);
    auto& second = Customer("Cave1", EResourceType::Wood);
    // Probe states replace the accumulating ones, so no delivery is needed and the test moves the
    // queue on itself.
    auto& queue = MakeInteractable<level::QueueAccumulateController>(
        "Queue", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>(), State<ProbeState>(), State<ProbeState>()},
        [&](level::QueueAccumulateController& q, SceneObject&) {
            q.ChildrenControllers = {&first, &second};
            q.PathPoints = {Vector3{-10, 0, 0}, Vector3{10, 0, 0}};
            q.NumberMoveState = 2;
        });
    Step();
    queue.NextState();  // into the move state
    Step(5, 0.1f);
    Pause().SetGamePaused(true);
    // Taken after half a second of moving and compared after 2 s of paused frames; without the
    // freeze the customer would have walked on.
    const float x = second.transform().position().x;
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(second.transform().position().x, x);
    Pause().SetGamePaused(false);
    // The pause suspends the move and does not cancel it: the same walk now ends at the target
    // point.
    StepSeconds(5, 0.1f);
    EXPECT_NEAR(second.transform().position().x, 0, 1e-3);
}

// The clamped button acts on both ends of an interaction: the start sets it and the gate to 1, the
// finish sets both back to 0.
TEST_F(QueueAndSwitchesTest, AReturnGateIsOpenOnlyWhileItsClampedButtonIsHeld) {
    BuildKindsLevel();
    auto& clamp = MakeInteractable<level::ClampedButtonController>("Clamp", {0, 0, 0},
                                                                   {State<ProbeState>(), State<ProbeState>()});
    auto& plain = MakeInteractable<level::ButtonController>("Plain", {0, 0, 0},
                                                            {State<ProbeState>(), State<ProbeState>()});
    auto& gate = MakeInteractable<level::ReturnSteeringStateController>(
        "Gate", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>()},
        [&](level::ReturnSteeringStateController& g, SceneObject&) { g.Buttons = {&clamp, &plain}; });
    EXPECT_EQ(clamp.GetCancelType(), level::ECancelCommandType::Hold);
    EXPECT_TRUE(clamp.IsProvideCustomPipeline());
    clamp.OnInteractionStarted();
    EXPECT_EQ(clamp.GetCurrentStateIndex(), 1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
    // Being busy makes the button unavailable; SetEmpty takes that back before the hold ends.
    clamp.SetBusy();
    EXPECT_FALSE(clamp.IsAvailable());
    clamp.SetEmpty();
    clamp.OnInteractionFinished(1);
    EXPECT_EQ(clamp.GetCurrentStateIndex(), 0);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 0);
    // A plain button moves the gate with the finish alone, from 0 to 1, and without a start before
    // it.
    plain.OnInteractionFinished(1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
}

TEST_F(QueueAndSwitchesTest, ASwitchingBuildingStandsOnBothWaypointsForHalfTheWorkAndThenSwaps) {
    auto& far = AddWayPoint({4, 0, 0});
    auto& near = AddWayPoint({0, 0, 0});
    BuildKindsLevel();
    auto& graph = scene->Resolve<level::IPathGraph>();
    // The work lasts 1 s, so half of it is over after 0.5 s.
    auto timed = Balance();
    timed->InteractionTime = 1;
    auto& bridge = MakeInteractable<level::SwitchingBuilding>(
        "Bridge", {0, 0, 0}, {WithBalance<level::SwitchableState>(timed), WithBalance<level::SwitchableState>(timed)},
        [&](level::SwitchingBuilding&, SceneObject& root) {
            // Moves the object of state 1 onto the far waypoint. State 0 stays at the origin with
            // the near one, which gives each state its own waypoint.
            root.transform().GetChild(1).SetPosition({4, 0, 0});
            // Attached far first on purpose of the check below: the building has to order the
            // waypoints by its states, near first, and keep only the current state's one attached.
            graph.ToggleGameObjectAttachment(&far, &root, true);
            graph.ToggleGameObjectAttachment(&near, &root, true);
        });
    EXPECT_EQ(bridge.GetAttachWayPoints()[0], &near);
    EXPECT_TRUE(near.IsAttached(&bridge.gameObject()));
    EXPECT_FALSE(far.IsAttached(&bridge.gameObject()));
    // Starting the work attaches the other waypoint as well, so both ends are held during the
    // first half.
    bridge.OnInteractionStarted();
    EXPECT_TRUE(far.IsAttached(&bridge.gameObject()));
    EXPECT_TRUE(near.IsAttached(&bridge.gameObject()));
    // 0.6 s is past the half, so the waypoint being left is released before the work is finished.
    StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(near.IsAttached(&bridge.gameObject()));
    bridge.OnInteractionFinished(1);
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 1);
    bridge.OnInteractionFinished(1);
    EXPECT_EQ(bridge.GetCurrentStateIndex(), 0);  // wraps for ever
}

}  // namespace
}  // namespace kinds_test
