/*
 * Checks two controllers that take and free waypoints over time: a mole that changes holes and ice
 * that freezes an occupied spot. The tests attach objects to waypoints through the path graph,
 * create the controller, then tap or step frames and read both its state and the attachments. Ice
 * is tested without a workers' home, where only Frost freezes it, and with a home linked to its
 * spot, where its own timer does.
 */
#include "level/interactables/kinds/incubator/IceForwardStateController.h"
#include "level/interactables/kinds/molehills/Molehills.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/interactables/states/tap/TapableState.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "tests/level/interactables/kinds/KindsFixture.h"
#include "tests/level/workers/worker/WorkerFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

class MolehillsAndIceTest : public KindsFixture {};

TEST_F(MolehillsAndIceTest, TheMoleMovesToItsOtherHoleATimeAfterATap) {
    // The first waypoint of the graph lies at the second hole.
    auto& secondHole = AddWayPoint({4, 0, 0});
    // Added second although it belongs to hole 0, so a lookup that simply took the graph's first
    // waypoint would return the wrong one.
    auto& firstHole = AddWayPoint({0, 0, 0});
    BuildKindsLevel();
    auto& graph = scene->Resolve<level::IPathGraph>();
    auto timed = Balance();
    timed->InteractionTime = 0.5f;
    auto& mole = MakeInteractable<level::Molehills>(
        "Mole", {0, 0, 0}, {WithBalance<level::TapableState>(timed), WithBalance<level::TapableState>(timed)},
        [&](level::Molehills& m, SceneObject& root) {
            m.DelayMoleUnderground = 1;
            // Child 1 is the object of the second state. Moving it to x = 4 puts the second hole
            // on the other waypoint, apart from the first.
            root.transform().GetChild(1).SetPosition({4, 0, 0});
            // The mole starts out attached to both holes, and afterwards only the hole of its
            // current state may stay attached.
            graph.ToggleGameObjectAttachment(&firstHole, &root, true);
            graph.ToggleGameObjectAttachment(&secondHole, &root, true);
        });
    EXPECT_EQ(mole.GetHoleWayPoint(0), &firstHole);
    EXPECT_TRUE(firstHole.IsAttached(&mole.gameObject()));
    EXPECT_FALSE(secondHole.IsAttached(&mole.gameObject()));
    EXPECT_FALSE(mole.IsAvailableBonus());
    EXPECT_TRUE(mole.IsIgnoreHammerBonus());

    Pause().SetGamePaused(true);  // the mole's clock runs while paused too
    mole.OnInteractionStarted();
    // Six frames make 0.6 s, past the 0.5 s interaction time. The state index is already 1, but
    // the mole is still underground for 1 s, so neither hole is occupied.
    Step(6, 0.1f);
    EXPECT_EQ(mole.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(firstHole.IsAttached(&mole.gameObject()));
    EXPECT_FALSE(secondHole.IsAttached(&mole.gameObject()));
    // Covers the 1 s underground, after which the mole takes the second hole and its object is
    // shown.
    StepSeconds(1.1f, 0.1f);
    EXPECT_TRUE(secondHole.IsAttached(&mole.gameObject()));
    EXPECT_TRUE(mole.States[1]->GetGameObject()->activeSelf());
}

TEST_F(MolehillsAndIceTest, IceFreezesAnOccupiedSpotUntilTappedAwayAndThawsWhenTheSpotIsEmpty) {
    auto& spot = AddWayPoint({0, 0, 0});
    BuildKindsLevel();
    auto frozen = Record<level::FrozenStateChangedSignal>();
    auto& graph = scene->Resolve<level::IPathGraph>();
    auto& bush = SceneObject::Create("Bush");
    graph.ToggleGameObjectAttachment(&spot, &bush, true);
    auto& ice = MakeInteractable<level::IceForwardStateController>(
        "Ice", {0, 0, 0}, {WithBalance<level::ManyTapState>(Balance(1)), State<ProbeState>()},
        [](level::IceForwardStateController& i, SceneObject&) { i.FreezingTime = 1; });
    // No workers' home on the map: the freezing timer never starts.
    StepSeconds(2, 0.1f);
    EXPECT_FALSE(ice.IsFrozen());
    // Freezes at once, without the timer, and attaches the ice to the spot that the bush already
    // occupies.
    ice.Frost();
    EXPECT_TRUE(ice.IsFrozen());
    EXPECT_TRUE(spot.IsAttached(&ice.gameObject()));
    ASSERT_FALSE(frozen->empty());
    EXPECT_TRUE(frozen->back().Flag);
    // The player's taps complete the ice's tap state.
    auto& taps = *dynamic_cast<level::ManyTapState*>(ice.CurrentState());
    taps.OnInteractionStarted();
    taps.OnInteractionFinished(1);
    // The tap was finished on the state directly, and the ice is checked after one more frame.
    Step();
    EXPECT_EQ(ice.GetCurrentStateIndex(), 0);
    EXPECT_FALSE(ice.IsFrozen());
    // The bush still stands on the spot, so the ice stays in state 0 with its timer back at the
    // full freezing time of 1 s.
    EXPECT_FLOAT_EQ(ice.GetTimeout(), 1);
    // With the spot empty, the next frame moves the ice to state 1 and the last recorded signal
    // carries a false flag.
    graph.ToggleGameObjectAttachment(&spot, &bush, false);
    Step();
    EXPECT_EQ(ice.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(frozen->back().Flag);
}

// A timer that lands exactly on 0 (1 s in frames of 0.25 s) freezes then,
// as one that overshoots does.
TEST_F(MolehillsAndIceTest, IceFreezesInTheFrameItsTimerReachesZero) {
    auto& spot = AddWayPoint({0, 0, 0});
    auto& door = AddWayPoint({2, 0, 0});
    // Linked in both directions, so there is a way between the home at the door and the ice's
    // spot.
    spot.ConnectedWayPoints.emplace_back(&door);
    door.ConnectedWayPoints.emplace_back(&spot);
    BuildKindsLevel();
    auto& graph = scene->Resolve<level::IPathGraph>();
    auto& homeObject = SceneObject::Create("Home");
    homeObject.transform().SetPosition({2, 0, 0});
    // The home is registered before the ice is made. Without one, as in the test above, the timer
    // would not start.
    scene->Resolve<level::BuildingManager>().RegisterBuilding(homeObject.AddComponent<worker_test::Home>());
    auto& bush = SceneObject::Create("Bush");
    graph.ToggleGameObjectAttachment(&spot, &bush, true);
    auto& ice = MakeInteractable<level::IceForwardStateController>(
        "Ice", {0, 0, 0}, {WithBalance<level::ManyTapState>(Balance(1)), State<ProbeState>()},
        [](level::IceForwardStateController& i, SceneObject&) { i.FreezingTime = 1; });
    Step(1, 0.25f);  // started: the way from home is open
    // Starts at 1 because the step above already counts: the timer goes 0.75, 0.5, 0.25, 0, so
    // four frames are expected. 0.25 is exact in binary, so the timer really lands on 0. The cap
    // of 12 ends the loop if the ice never freezes.
    int frames = 1;
    while (!ice.IsFrozen() && frames < 12) {
        Step(1, 0.25f);
        ++frames;
    }
    EXPECT_TRUE(ice.IsFrozen()) << "timer at " << ice.GetTimeout();
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(spot.IsAttached(&ice.gameObject()));
}

}  // namespace
}  // namespace kinds_test
