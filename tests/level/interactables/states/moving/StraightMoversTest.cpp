/*
 * Covers two states that travel in a straight line to a point instead of along the waypoint graph.
 * MovingObjectsState moves a list of objects, or its own state object when the list is empty,
 * while DirectMovingState moves the whole interactable and keeps chosen waypoints attached to it
 * during the trip. Both cover 0.5 units in a 0.1 s step here, and arrival is acted on in the tick
 * after the one that reaches the point. The direct mover tests count path changes to prove that
 * waypoints are blocked and freed once.
 */
#include "level/interactables/states/moving/DirectMovingState.h"
#include "level/interactables/states/moving/MovingObjectsState.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/moving/MovingFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moving_test {
namespace {

using interactables_test::ProbeState;
using level::DirectMovingState;
using level::MovingObjectsState;

// A direct mover whose interactable the workers cannot reach until opened.
class GatedDirectMovingState : public DirectMovingState {
public:
    // Replaces the real path check with a flag, so a test decides in which tick the path opens.
    bool IsPathAvailable() override { return open; }
    bool open = false;
};

class StraightMoversTest : public MovingFixture {
protected:
    StraightMoversTest() {
        // Done in the constructor, which GoogleTest runs before SetUp, so the type is registered
        // before a level is built.
        platform::di::RegisterComponent<GatedDirectMovingState>(host().Components(), "GatedDirectMovingState");
    }

    template <class T>
    T& StateOf(level::StateController& controller, int index) {
        // T must be the real type of the state at that index: a failed cast gives null, which is
        // dereferenced here.
        return *dynamic_cast<T*>(controller.States[index]);
    }
};

// The first object needs 3 / 0.5 = 6 steps. The second starts at (0, -1), about 3.16 units away,
// so after six steps it is still 0.16 short.
TEST_F(StraightMoversTest, ListedObjectsHeadForOnePointAndTheListStopsWhenItsFirstArrives) {
    BuildStatesLevel();
    auto& first = SceneObject::Create("Log1");
    auto& second = SceneObject::Create("Log2");
    second.transform().SetPosition({0, -1, 2});
    auto& raft = MakeInteractable<level::StateController>(
        "Raft", {0, 0, 0}, {State<MovingObjectsState>([&](MovingObjectsState& s) {
                                s.MoveOnEnter = true;
                                s.ToNextStateAfterMove = true;
                                s._targetPoint = {3, 0};
                                s.ObjectsToMove = {&first, &second};
                            }),
                            State<ProbeState>()});
    Step(6, 0.1f);  // 0.5 a frame: the first lands on the point exactly
    EXPECT_EQ(first.transform().position(), (Vector3{3, 0, 0}));
    // Reaching the point does not yet switch the state; the next tick notices the arrival.
    EXPECT_EQ(raft.GetCurrentStateIndex(), 0);
    Step(1, 0.1f);
    EXPECT_EQ(raft.GetCurrentStateIndex(), 1);
    // The second had further to go and stays where the list stopped, at its own depth.
    EXPECT_LT(second.transform().position().x, 3);
    EXPECT_FLOAT_EQ(second.transform().position().z, 2);
    // With a list given, the state's own object is not moved.
    EXPECT_EQ(raft.States[0]->GetGameObject()->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(StraightMoversTest, WithNoListTheStateObjectTravelsOutsidePlayButNotWhilePaused) {
    BuildStatesLevel();
    auto& raft = MakeInteractable<level::StateController>(
        "Raft", {0, 0, 0}, {State<MovingObjectsState>([](MovingObjectsState& s) {
                                s.MoveOnEnter = true;
                                s._targetPoint = {10, 0};
                            })});
    // The state's own object is what travels here, not the controller it belongs to.
    auto& own = raft.States[0]->GetGameObject()->transform();
    // Movement does not depend on the game being in its play phase; only the pause below holds it.
    gameState.state = save::GameState::PreGameplay;
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(own.position().x, 1.0f);
    Pause().SetGamePaused(true);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(own.position().x, 1.0f);
    Pause().SetGamePaused(false);
    Step(1, 0.1f);
    // One more step of 0.5 from 1.0: the five paused steps are not caught up afterwards.
    EXPECT_FLOAT_EQ(own.position().x, 1.5f);
}

// Applying the scale once would give (1 + 2, 1 + 3) = (3, 4). Target points set in level data rely
// on the double scaling, so the expected value pins it down.
TEST_F(StraightMoversTest, TheTargetOffsetIsScaledByTheStateObjectsOwnScaleOnceMore) {
    BuildStatesLevel();
    auto& raft = MakeInteractable<level::StateController>(
        "Raft", {1, 1, 0}, {[](SceneObject& object) -> level::BaseState& {
                                // The scale has to sit on the state object itself, which is why
                                // this builder is written out instead of using State.
                                object.transform().SetLocalScale({2, 3, 1});
                                auto& s = object.AddComponent<MovingObjectsState>();
                                s._targetPoint = {1, 1};
                                return s;
                            }});
    // Local (2, 3) under a scale of (2, 3): world (1 + 4, 1 + 9).
    EXPECT_EQ(StateOf<MovingObjectsState>(raft, 0).GetWorldTargetPoint(), (platform::engine::Vector2{5, 10}));
}

TEST_F(StraightMoversTest, AMissingListedObjectIsLoggedAndTheOthersStillMove) {
    BuildStatesLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    // Installed before the raft is made, so messages from its creation are recorded as well as
    // those from its ticks.
    platform::log::ScopedLogHandler scope(log);
    auto& log1 = SceneObject::Create("Log1");
    MakeInteractable<level::StateController>("Raft", {0, 0, 0}, {State<MovingObjectsState>([&](MovingObjectsState& s) {
                                                 s.MoveOnEnter = true;
                                                 s._targetPoint = {3, 0};
                                                 // The gap comes first in the list, so the object
                                                 // after it moves only if the loop goes on past a
                                                 // null entry.
                                                 s.ObjectsToMove = {nullptr, &log1};
                                             })});
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(log1.transform().position().x, 1.0f);
    bool logged = false;
    for (const auto& entry : log->entries) {
        // Both parts must stand in the same message: the index of the empty slot and the scene
        // path of the state that holds the list.
        logged |= entry.message.find("ObjectsToMove[0]") != std::string::npos &&
                  entry.message.find("/Raft/Raft_state0") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

class DirectMovingTest : public StraightMoversTest {
protected:
    void SetUp() override {
        AddWayPoint({0, 0, 0});  // the boat's own spot, apart from the gates it blocks
        gate1 = &AddWayPoint({5, 5, 0});
        gate2 = &AddWayPoint({6, 5, 0});
        BuildStatesLevel();
        // Counting starts after the level is built, and tests reset the counter where they need a
        // clean start.
        changes = CountPathChanges();
    }

    // The target is one unit away, so the trip takes two steps and the third handles the arrival.
    // The depth of 4 shows whether the trip keeps it.
    level::StateController& Boat(bool moveOnEnter, bool toNext = false, bool reinit = false) {
        return MakeInteractable<level::StateController>(
            "Boat", {0, 0, 4},
            {State<GatedDirectMovingState>([=, this](GatedDirectMovingState& s) {
                 s._blockWayPointWhileMoving = {gate1, gate2};
                 s.MoveOnEnter = moveOnEnter;
                 s.ToNextStateAfterMove = toNext;
                 s.NeedReinitAllState = reinit;
                 s._targetPoint = {1, 0};
             }),
             State<ProbeState>()});
    }
    // Not the opposite of Free: with just one gate attached both return false, so a half-done
    // block or release fails either check.
    bool Blocked(level::StateController& boat) const {
        return gate1->IsAttached(&boat.gameObject()) && gate2->IsAttached(&boat.gameObject());
    }
    bool Free(level::StateController& boat) const {
        return !gate1->IsAttached(&boat.gameObject()) && !gate2->IsAttached(&boat.gameObject());
    }

    WayPoint *gate1 = nullptr, *gate2 = nullptr;
    std::shared_ptr<int> changes;
};

TEST_F(DirectMovingTest, ItTravelsBlockingItsWaypointsFreesThemOnArrivalAndThenRestsQuietly) {
    *changes = 0;
    auto& boat = Boat(true);
    EXPECT_TRUE(Blocked(boat));
    // Taken as a baseline because the boat's own attachment counts too; later checks look only at
    // the difference.
    const int onEntry = *changes;  // the gates and the boat's own spot
    Step(2, 0.1f);  // 0.5 a frame: on the point after two
    EXPECT_EQ(boat.transform().position(), (Vector3{1, 0, 4}));
    EXPECT_TRUE(Blocked(boat));
    Step(1, 0.1f);
    EXPECT_TRUE(Free(boat));
    // One change for each of the two gates when they are released.
    EXPECT_EQ(*changes, onEntry + 2);
    auto& state = StateOf<GatedDirectMovingState>(boat, 0);
    // Opening the path after arrival must not start a second trip or block the gates again, which
    // the unchanged counter shows over 30 ticks.
    state.open = true;
    Step(30, 0.1f);
    EXPECT_TRUE(Free(boat));
    EXPECT_EQ(*changes, onEntry + 2);
    EXPECT_EQ(boat.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(state.IsArrived());
}

TEST_F(DirectMovingTest, WaitingItBlocksFromTheFirstTickOnceAndSetsOffWhenThePathOpens) {
    auto& boat = Boat(false);
    // Without MoveOnEnter nothing is blocked on entry; the first tick does it.
    EXPECT_TRUE(Free(boat));
    *changes = 0;
    Step(1, 0.1f);
    EXPECT_TRUE(Blocked(boat));
    Step(20, 0.1f);
    // Two gates attached once each. Attaching them again every tick would have raised this far
    // above 2 after 21 ticks.
    EXPECT_EQ(*changes, 2);
    EXPECT_EQ(Planar(boat.transform().position()), (Vector3{0, 0, 0}));
    StateOf<GatedDirectMovingState>(boat, 0).open = true;
    Step(2, 0.1f);  // the first takes the availability, the second moves
    EXPECT_FLOAT_EQ(boat.transform().position().x, 0.5f);
}

TEST_F(DirectMovingTest, LeftMidWayItFreesItsWaypoints) {
    auto& boat = Boat(true);
    Step(1, 0.1f);
    ASSERT_TRUE(Blocked(boat));
    // After one step the boat is halfway, so the arrival code has not run and leaving the state
    // has to free the gates.
    boat.SetState(1);
    EXPECT_TRUE(Free(boat));
}

TEST_F(DirectMovingTest, OnArrivalItCanReinitialiseEveryStateAndAdvance) {
    auto& boat = Boat(true, true, true);
    auto& probe = StateOf<ProbeState>(boat, 1);
    // Moved after creation, so the position the probe took in its first Init is out of date.
    probe.transform().SetPosition({7, 7, 0});
    Step(3, 0.1f);
    EXPECT_EQ(boat.GetCurrentStateIndex(), 1);
    // The probe rides along with the boat, so one unit of travel takes it from x = 7 to 8. Reading
    // 8 shows that Init ran again after the trip and not before it.
    EXPECT_EQ(probe.GetPosition(), (Vector3{8, 7, 0}));  // Init took where the move left it
    EXPECT_TRUE(Free(boat));
}

}  // namespace
}  // namespace moving_test
