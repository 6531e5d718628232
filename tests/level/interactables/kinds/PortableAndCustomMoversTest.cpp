/*
 * Takes a carried object and a cart along their waypoints and checks which state they are in at
 * each stop. The carried object advances through ReleasePoint, which puts it down at the next
 * waypoint without any frames passing. The cart walks between stops over simulated frames and
 * needs a finished interaction to set off again. In both cases arriving at the last waypoint, and
 * not at an earlier one, leads out of the loop.
 */
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/movers/CustomMovingStateController.h"
#include "level/interactables/kinds/movers/PortableStateController.h"
#include "level/interactables/states/moving/MovingState.h"
#include "level/interactables/states/portable/PortableState.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

class PortableAndCustomMoversTest : public KindsFixture {};

TEST_F(PortableAndCustomMoversTest, ACarriedObjectIsPutDownAtEachWaypointAndTheLastMovesWhatStandsThere) {
    auto& a = AddWayPoint({2, 0, 0});
    auto& b = AddWayPoint({4, 0, 0});
    auto& c = AddWayPoint({6, 0, 0});
    BuildKindsLevel();
    auto& graph = scene->Resolve<level::IPathGraph>();
    auto& gate = MakeInteractable<level::ForwardStateController>("Gate", {4, 0, 0},
                                                                 {State<ProbeState>(), State<ProbeState>()});
    // Being at the same position is not relied on: the gate is attached to b explicitly, which
    // makes it what stands at the end of the log's route.
    graph.ToggleGameObjectAttachment(&b, &gate.gameObject(), true);
    auto& log = MakeInteractable<level::PortableStateController>(
        "Log", {0, 0, 0}, {State<level::PortableState>(), State<ProbeState>()},
        [&](level::PortableStateController& p, SceneObject&) { p._wayPoints = {&a, &b}; });

    EXPECT_EQ(log.GetNextWaypoint(), &a);
    log.OnInteractionFinished(3);  // the carrying state moves itself on
    EXPECT_EQ(log.GetCurrentStateIndex(), 0);
    // Puts the log down at a, moves it there and attaches it. As b is still ahead, it stays in the
    // portable state and the gate is left alone.
    log.ReleasePoint();
    EXPECT_EQ(log.transform().position(), Vector3(2, 0, 0));
    EXPECT_TRUE(a.IsAttached(&log.gameObject()));
    EXPECT_EQ(log.GetNextWaypoint(), &b);
    EXPECT_EQ(log.GetCurrentStateIndex(), 0);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 0);

    // At the last waypoint there is no next one, so the pointer is null and the log moves to state
    // 1. The gate standing there is moved on as well, from 0 to 1.
    log.ReleasePoint();
    EXPECT_EQ(log.transform().position(), Vector3(4, 0, 0));
    EXPECT_TRUE(b.IsAttached(&log.gameObject()));
    EXPECT_EQ(log.GetNextWaypoint(), nullptr);
    EXPECT_EQ(log.GetCurrentStateIndex(), 1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);

    // Nothing stands at the end: it finishes alone.
    auto& lone = MakeInteractable<level::PortableStateController>(
        "Lone", {0, 0, 0}, {State<level::PortableState>(), State<ProbeState>()},
        [&](level::PortableStateController& p, SceneObject&) { p._wayPoints = {&c}; });
    // Its only waypoint is c, where nothing is attached, so a single release finishes it. The gate
    // at b keeps the state it had.
    lone.ReleasePoint();
    EXPECT_EQ(lone.GetCurrentStateIndex(), 1);
    EXPECT_EQ(gate.GetCurrentStateIndex(), 1);
}

TEST_F(PortableAndCustomMoversTest, ACustomMoverWorksAtEachStopAndLeavesPastItsExitStateAfterTheLast) {
    auto& a = AddWayPoint({2, 0, 0});
    auto& b = AddWayPoint({4, 0, 0});
    a.ConnectedWayPoints.emplace_back(&b);  // the walk follows the graph
    BuildKindsLevel();
    // 0 tap, 1 walk, 2 work at a stop (first loop state), 3 exit, 4 gone.
    auto& cart = MakeInteractable<level::CustomMovingStateController>(
        "Cart", {0, 0, 0},
        {State<ProbeState>(), State<level::MovingState>(), State<ProbeState>(), State<ProbeState>(),
         State<ProbeState>()},
        [&](level::CustomMovingStateController& m, SceneObject& root) {
            m._wayPoints = {&a, &b};
            // Child i of the root carries state i of the list above. The captured root is used
            // only inside this callback, so the reference stays valid.
            auto state = [&root](int i) { return root.transform().GetChild(i).gameObject().GetComponent<level::BaseState>(); };
            m.MovingState = state(1);
            m.FirstLoopState = state(2);
            m.ExitState = state(3);
        });
    // The test sets only the three state pointers; the controller works out these indices from
    // them.
    EXPECT_EQ(cart.MovingStateIndex, 1);
    EXPECT_EQ(cart.FirstLoopStateIndex, 2);
    EXPECT_EQ(cart.ExitStateIndex, 3);

    cart.OnInteractionFinished(1);
    EXPECT_EQ(cart.GetCurrentStateIndex(), 1);
    StepSeconds(2.2f, 0.1f);
    EXPECT_EQ(cart.GetCurrentStateIndex(), 2);  // arrived at a with b still ahead: work there
    EXPECT_TRUE(a.IsAttached(&cart.gameObject()));

    // Finishing the work state leads back to the moving state, not on to the next index, which
    // would be the exit state 3.
    cart.OnInteractionFinished(1);  // the work done, back to walking
    EXPECT_EQ(cart.GetCurrentStateIndex(), 1);
    StepSeconds(2.2f, 0.1f);
    // After the last waypoint the cart lands one past its exit state, 3 + 1 = 4. It does not stop
    // at b to work, and a has been freed on the way.
    EXPECT_EQ(cart.GetCurrentStateIndex(), 4);
    EXPECT_TRUE(b.IsAttached(&cart.gameObject()));
    EXPECT_FALSE(a.IsAttached(&cart.gameObject()));
}

}  // namespace
}  // namespace kinds_test
