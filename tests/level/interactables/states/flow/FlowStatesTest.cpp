// The small flow states steer their own and other interactables through the
// controllers, frame by frame; bad indices and missing references from level
// data are logged with the state's scene path and change nothing.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/flow/DinosaurHungryState.h"
#include "level/interactables/states/flow/FinishedTargetObjectState.h"
#include "level/interactables/states/flow/LadderPlaceBaseState.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/flow/PaddockCowState.h"
#include "level/interactables/states/flow/RepeatState.h"
#include "level/interactables/states/flow/ShipBoatState.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipBoatHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipPassenger.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace states_test {
namespace {

using level::ForwardStateController;
using level::StateController;
using ::testing::HasSubstr;

// Probe states stand in for the neighbours of the state under test. They record the finishes they
// receive, and the tests read the outcome from the current index of each controller and from the
// collected errors.
class FlowStatesTest : public StateFamilyFixture {
protected:
    ForwardStateController& Target(const std::string& name, int states = 4) {
        // The same maker is repeated, and each call of it adds a separate probe. With the default
        // of 4 the valid indices are 0 to 3.
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers(states, State<ProbeState>());
        return MakeInteractable<ForwardStateController>(name, {5, 5, 0}, makers);
    }
    // Only valid for an index that holds a probe, because the result of the cast is dereferenced
    // directly.
    static ProbeState& Probe(StateController& c, int index) { return *dynamic_cast<ProbeState*>(c.States[index]); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        // Only entries of type Error are returned, so an expected count is not disturbed by
        // warnings or plain messages.
        for (const auto& entry : log->entries) {
            if (entry.type == platform::log::LogType::Error) lines.push_back(entry.message);
        }
        return lines;
    }

    // Declared ahead of logScope, which is initialised from it. Swapping the two would hand the
    // scope a pointer that is not constructed yet.
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
};

TEST_F(FlowStatesTest, AFinishedTargetStateActsOnTheOtherInteractableThenMovesOn) {
    BuildFamilyLevel();
    struct Case {
        int customTargetState;
        int targetIndex;
        std::size_t targetFinishes;
        bool logged;
    };
    // With -1 the target's current state is finished, so it steps from 0 to 1 and its probe notes
    // one finish. With 2 the target is set straight to state 2 and no finish is noted. With 7,
    // beyond its four states, the target stays at 0 and an error is logged.
    for (const Case& c : {Case{-1, 1, 1, false}, Case{2, 2, 0, false}, Case{7, 0, 0, true}}) {
        // The log is shared by the three rounds, so it is emptied to count the errors of this
        // round alone.
        log->entries.clear();
        auto& target = Target("Gate" + std::to_string(c.customTargetState));
        auto& own = MakeInteractable<StateController>(
            "Lever" + std::to_string(c.customTargetState), {0, 0, 0},
            {State<ProbeState>(), State<level::FinishedTargetObjectState>([&](level::FinishedTargetObjectState& s) {
                 s._targetObject = &target;
                 s._customTargetState = c.customTargetState;
             }),
             State<ProbeState>()});
        // One call carries the lever from 0 through state 1 to 2. State 1 acts on the target
        // during its entry and then moves its own controller on, without waiting for a frame.
        own.NextState();
        EXPECT_EQ(own.GetCurrentStateIndex(), 2) << c.customTargetState;  // in the same entry
        EXPECT_EQ(target.GetCurrentStateIndex(), c.targetIndex) << c.customTargetState;
        EXPECT_EQ(Probe(target, 0).finishes.size(), c.targetFinishes) << c.customTargetState;
        // Asserted and not only expected, because the next check reads the first error.
        ASSERT_EQ(Errors().size(), c.logged ? 1u : 0u) << c.customTargetState;
        if (c.logged) {
            EXPECT_THAT(Errors().front(), HasSubstr("/Lever7/Lever7_state1"));
        }
    }
}

TEST_F(FlowStatesTest, AFinishedTargetStateWithoutItsTargetLogsAndStillMovesOn) {
    BuildFamilyLevel();
    // The middle state gets no setup, so its target reference is left unset.
    auto& own = MakeInteractable<StateController>(
        "Lever", {0, 0, 0}, {State<ProbeState>(), State<level::FinishedTargetObjectState>(), State<ProbeState>()});
    own.NextState();
    // The missing target does not hold the lever up: it ends at state 2, as it would with a
    // target.
    EXPECT_EQ(own.GetCurrentStateIndex(), 2);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors().front(), HasSubstr("No target object on /Lever/Lever_state1"));
}

TEST_F(FlowStatesTest, ARepeatStateReturnsUntilItsCountAndTheCountIsNeverReset) {
    BuildFamilyLevel();
    auto& c = MakeInteractable<ForwardStateController>(
        "Well", {0, 0, 0},
        {State<ProbeState>(), State<level::RepeatState>([](level::RepeatState& s) { s.RepeatCount = 3; }),
         State<ProbeState>(), State<ProbeState>()});
    std::vector<int> visited;
    // The count is 3. The first and second finish lead back to state 0, and the third one reaches
    // the count and goes on to state 2.
    for (int round = 0; round < 3; ++round) {
        c.OnInteractionFinished(1);  // the probe at 0 steps into the repeat state
        ASSERT_EQ(c.GetCurrentStateIndex(), 1);
        c.OnInteractionFinished(1);
        visited.push_back(c.GetCurrentStateIndex());
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 0, 2}));
    // The controller is put back by hand, which enters the state anew. If entry reset the count,
    // the finish below would lead to 0 instead of 2.
    c.SetState(1);
    c.OnInteractionFinished(1);  // past the count every finish leaves it
    EXPECT_EQ(c.GetCurrentStateIndex(), 2);
}

TEST_F(FlowStatesTest, ARepeatStateWithACustomNextStateLeavesThereAndSkipsWhenNotInteractable) {
    BuildFamilyLevel();
    auto& c = MakeInteractable<ForwardStateController>(
        "Well", {0, 0, 0},
        {State<ProbeState>(), State<level::RepeatState>([](level::RepeatState& s) {
             s.RepeatCount = 2;
             s._customNextState = true;
             s._customNextStateNumber = 3;
         }),
         State<ProbeState>(), State<ProbeState>()});
    // First visit: with a count of 2, the first finish still returns to state 0.
    c.NextState();
    c.OnInteractionFinished(1);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    c.NextState();
    c.OnInteractionFinished(1);
    // The second finish reaches the count and leads to the custom state 3, where the ordinary next
    // state would have been 2.
    EXPECT_EQ(c.GetCurrentStateIndex(), 3);

    // Changed only now, after the state has used up its count, so the skip below is seen to take
    // the custom exit as well.
    dynamic_cast<level::RepeatState*>(c.States[1])->Interactable = false;
    c.SetState(1);  // entered while not interactable: on at once, no interaction
    // The index was 3 before SetState too, so the entry into state 1 and the way out of it both
    // happened inside that call.
    EXPECT_EQ(c.GetCurrentStateIndex(), 3);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FlowStatesTest, ARepeatStateWithAnIndexItsInteractableLacksLogsAndStays) {
    BuildFamilyLevel();
    auto& c = MakeInteractable<ForwardStateController>(
        "Well", {0, 0, 0}, {State<level::RepeatState>([](level::RepeatState& s) {
                               s.RepeatCount = 5;
                               s._repeatStateNumber = 9;
                           }),
                            State<ProbeState>()});
    // The count of 5 makes this first finish a return, and the return asks for state 9 of an
    // interactable that has two. The index is refused with an error, and the controller stays
    // where it was.
    c.OnInteractionFinished(1);
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors().front(), HasSubstr("/Well/Well_state0"));
}

TEST_F(FlowStatesTest, AWaitingOccupiedStateIsNeverTappableAndMovesOnInTheTickAfterOccupied) {
    BuildFamilyLevel();
    auto& c = MakeInteractable<StateController>(
        "Seat", {0, 0, 0},
        {State<level::OccupiedState>([](level::OccupiedState& s) { s.WaitForOccupied = true; }), State<ProbeState>()});
    auto& seat = *dynamic_cast<level::OccupiedState*>(c.States[0]);
    // Three ticks without an occupant must leave the state as it is, so waiting alone does not
    // move it on.
    Step(3);
    EXPECT_FALSE(c.IsInteractable());
    // Sets the flag only. The controller is moved by the next tick, which is why the index is
    // still 0 right after the call.
    seat.Occupied();
    EXPECT_EQ(c.GetCurrentStateIndex(), 0);
    Step();
    EXPECT_EQ(c.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(seat.IsOccupied());  // kept across the move; only Freed clears it
    // Called when the seat is no longer the current state, so clearing the flag does not depend on
    // being current.
    seat.Freed();
    EXPECT_FALSE(seat.IsOccupied());
}

TEST_F(FlowStatesTest, AHungryDinosaurOccupiesItsPlaceOnEntryOrLogsWithoutOne) {
    BuildFamilyLevel();
    // The place belongs to another interactable. The dinosaur reaches it only through the
    // reference set below.
    auto& nest = MakeInteractable<StateController>("Nest", {3, 0, 0}, {State<level::OccupiedState>()});
    auto& place = *dynamic_cast<level::OccupiedState*>(nest.States[0]);
    auto& dino = MakeInteractable<StateController>(
        "Dino", {0, 0, 0},
        {State<ProbeState>(), State<level::DinosaurHungryState>([&](level::DinosaurHungryState& s) {
             s._occupy = true;
             s._occupiedState = &place;
         }),
         State<level::DinosaurHungryState>([](level::DinosaurHungryState& s) { s._occupy = true; })});
    // Enters state 1, which has a place and occupies it in the same call, without a frame in
    // between.
    dino.NextState();
    EXPECT_TRUE(place.IsOccupied());
    EXPECT_TRUE(Errors().empty());
    // State 2 also wants to occupy but has no place, so its entry logs one error that carries its
    // own path.
    dino.NextState();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors().front(), HasSubstr("/Dino/Dino_state2"));
}

TEST_F(FlowStatesTest, APaddockMovesOnWhatStandsOnItsWaypointItselfOnlyWhenAttached) {
    // Cow and paddock are both placed at the origin, on this single waypoint, and their first
    // states attach them to it.
    AddWayPoint({0, 0, 0});
    BuildFamilyLevel();
    for (bool attached : {true, false}) {
        // The tag keeps the names of the two rounds apart, since the objects of the first round
        // still exist in the second.
        const std::string tag = attached ? "A" : "D";
        auto standing = [](level::BaseState& s) { s.PathSettings.Attached = true; };
        auto& cow = MakeInteractable<ForwardStateController>("Cow" + tag, {0, 0, 0},
                                                             {State<ProbeState>(standing), State<ProbeState>()});
        auto& paddock = MakeInteractable<ForwardStateController>(
            "Paddock" + tag, {0, 0, 0},
            {State<ProbeState>(standing),
             State<level::PaddockCowState>([attached](level::PaddockCowState& s) { s.PathSettings.Attached = attached; }),
             State<ProbeState>()});
        // Entering the paddock state moves the cow on from 0 to 1, although nothing was called on
        // the cow itself.
        paddock.NextState();
        EXPECT_EQ(cow.GetCurrentStateIndex(), 1) << tag;
        // An attached paddock stands on the waypoint too and so moves itself on, from 1 to 2. A
        // detached one is not found there and stays at 1.
        EXPECT_EQ(paddock.GetCurrentStateIndex(), attached ? 2 : 1) << tag;
        cow.SetState(0);  // leave the waypoint as the next round expects it
        cow.NextState();
        // Both leave the waypoint. Left attached, they would still be standing there when the next
        // round's paddock moves on what it finds.
        cow.DetachFromPath();
        paddock.DetachFromPath();
    }
}

TEST_F(FlowStatesTest, ABoatMovesToItsNewWaypointAndNamesItsControllerToTheLevel) {
    // The boat is created at the origin, so this is the waypoint it takes first. The dock lies 4
    // units away and is reached only through the state's settings.
    auto& old = AddWayPoint({0, 0, 0});
    auto& dock = AddWayPoint({4, 0, 0});
    BuildFamilyLevel();
    auto changes = Record<level::StateChangedGlobalSignal>();
    auto attached = [](level::BaseState& s) { s.PathSettings.Attached = true; };
    auto& boat = MakeInteractable<StateController>(
        "Boat", {0, 0, 0},
        {State<ProbeState>(attached), State<level::ShipBoatState>([&](level::ShipBoatState& s) {
             s.PathSettings.Attached = true;
             s.ShipBoatSettings.IsNewAttachPointOnEnter = true;
             s.ShipBoatSettings.NewWayPoint = &dock;
         }),
         State<level::ShipBoatState>(attached)});
    // Makes sure of the starting point, so that the later checks really show a move from one
    // waypoint to the other.
    ASSERT_EQ(boat.GetWayPoint(), &old);
    ASSERT_TRUE(old.IsAttached(&boat.gameObject()));
    // Making the boat may already have announced a state, so the list is emptied to count the next
    // entry alone.
    changes->clear();
    boat.NextState();
    EXPECT_EQ(boat.GetWayPoint(), &dock);
    // The old waypoint has to let go of the boat as well. Otherwise the boat would count as
    // standing on both.
    EXPECT_FALSE(old.IsAttached(&boat.gameObject()));
    EXPECT_TRUE(dock.IsAttached(&boat.gameObject()));
    ASSERT_EQ(changes->size(), 2u);  // the boat's own, then the controller's
    for (const auto& change : *changes) EXPECT_EQ(change.Controller, &boat);

    // Without a new attach point the entry leaves the path alone.
    changes->clear();
    // The third state is attached but asks for no new attach point. One signal is fired now,
    // against two for the entry before.
    boat.NextState();
    EXPECT_EQ(boat.GetWayPoint(), &dock);
    EXPECT_TRUE(dock.IsAttached(&boat.gameObject()));
    EXPECT_EQ(changes->size(), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FlowStatesTest, ABoatSeatsAPassengerByNameAndOneWithoutPassengersLogs) {
    BuildFamilyLevel();
    level::SkeletonAnimationShipPassenger* cat = nullptr;
    auto& boat = MakeInteractable<StateController>(
        "Boat", {0, 0, 0}, {[&cat](SceneObject& object) -> level::BaseState& {
            // The seat is built by hand because skeleton, passenger and handler share one child of
            // the state's object. The boat state is added last and is not given the handler, so it
            // has to find it from its own object.
            auto& seat = SceneObject::Create("cat");
            seat.transform().SetParent(&object.transform());
            auto& skeleton = seat.AddComponent<platform::anim::SkeletonAnimation>();
            skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
                platform::anim::SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"sit": {"duration": 1}}})"))));
            cat = &seat.AddComponent<level::SkeletonAnimationShipPassenger>();
            cat->_skeletonAnimationSequence = {{&skeleton, {"sit"}}};
            auto& handler = seat.AddComponent<level::SkeletonAnimationShipBoatHandler>();
            // The key is the name that Passenger compares with. It happens to equal the name of
            // the seat object, but it is set separately.
            handler._animationShipPassengerSkins = {{"cat", cat}};
            return object.AddComponent<level::ShipBoatState>();
        }});
    auto& state = *dynamic_cast<level::ShipBoatState*>(boat.States[0]);
    // No passenger goes by this name, so the seat stays free. The single error at the end of the
    // test shows that this call logged nothing.
    state.Passenger("dog");
    EXPECT_TRUE(cat->IsAvaibility());
    state.Passenger("cat");
    // The matching name takes the seat, and the passenger then no longer counts as available.
    EXPECT_FALSE(cat->IsAvaibility());

    // This boat has no handler and no passengers at all, which is an error in the level data and
    // is logged, unlike an unknown name.
    auto& empty = MakeInteractable<StateController>("Raft", {0, 0, 0}, {State<level::ShipBoatState>()});
    dynamic_cast<level::ShipBoatState*>(empty.States[0])->Passenger("cat");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors().front(), HasSubstr("/Raft/Raft_state0"));
}

TEST_F(FlowStatesTest, ALadderPlaceNeverShowsAHint) {
    BuildFamilyLevel();
    // The balance asks for one Wood, so there is something a hint could show. With an empty
    // balance the false below would say little.
    auto& c = MakeInteractable<StateController>(
        "Place", {0, 0, 0},
        {WithBalance<level::LadderPlaceBaseState>(Balanced(0, {ResourceStack(1, EResourceType::Wood)}))});
    EXPECT_FALSE(c.IsShowingHint());
}

}  // namespace
}  // namespace states_test
