/*
 * Checks a state that looks for another interactable whose goal tag matches the one given to its
 * worker prefab, sends one runner to it and moves it on by one state. The fixture lays three
 * waypoints in a row and has helpers that register candidates and build the spawner. A test first
 * places its candidates, then gives the spawner's controller a waypoint, and that change starts
 * the search. A candidate counts once it is in state 1 and has a waypoint.
 */
#include "level/interactables/states/spawn/SpawnWorkerWithFoundState.h"
#include "level/workers/paths/IPathGraph.h"
#include "tests/level/interactables/states/spawn/SpawnFixture.h"

#include <gtest/gtest.h>

namespace spawn_test {
namespace {

using level::SpawnWorkerWithFoundState;
using level::StateController;

// west(-2,0) - own(0,0) - east(2,0): both candidates equally far.
class SpawnWorkerWithFoundStateTest : public SpawnFixture {
protected:
    void SetUp() override {
        own = &AddWayPoint({0, 0, 0});
        east = &AddWayPoint({2, 0, 0});
        west = &AddWayPoint({-2, 0, 0});
        Link(*own, *east);
        Link(*own, *west);
        BuildWorkersLevel();
        original = &Original("RunnerWorkerInstaller", EWorkerType::Citizen, "bridge");
    }

    // Three probe states leave room to go from state 1 to state 2 when the candidate is chosen.
    // The setup callback holds tag by reference, so it has to run before this call returns.
    StateController& Candidate(const std::string& name, WayPoint& point, const std::string& tag, int state) {
        auto& candidate = MakeInteractable<StateController>(
            name, point.transform().position(), {State<ProbeState>(), State<ProbeState>(), State<ProbeState>()},
            [&tag](StateController& c, SceneObject&) { c.GoalTag = tag; });
        candidate.SetWayPoint(&point);
        candidate.SetState(state);
        return candidate;
    }

    // With -1 the controller goes on to the following state once the runner is sent, here from 0
    // to 1. With 0 it is told to go to state 0, where it already is.
    SpawnWorkerWithFoundState& Spawner(int customNextState = -1) {
        auto& controller = MakeInteractable<StateController>(
            "Watch", {0, 0, 0}, {State<SpawnWorkerWithFoundState>([this, customNextState](SpawnWorkerWithFoundState& s) {
                                     s.WorkerPrefab = original;
                                     s.CustomNextState = customNextState;
                                 }),
                                 State<ProbeState>()});
        return *dynamic_cast<SpawnWorkerWithFoundState*>(controller.States.front());
    }
    static StateController& Owner(level::BaseState& state) {
        return *state.transform().parent()->gameObject().GetComponent<StateController>();
    }

    WayPoint *own = nullptr, *east = nullptr, *west = nullptr;
    SceneObject* original = nullptr;
};

TEST_F(SpawnWorkerWithFoundStateTest, OfTwoEquallyNearMatchesTheFirstRegisteredIsAdvancedAndGetsTheRunner) {
    auto& first = Candidate("First", *east, "bridge", 1);
    auto& second = Candidate("Second", *west, "bridge", 1);
    // Shares a waypoint with Second and is in the right state, so the tag alone keeps it out of
    // the list below.
    Candidate("Other", *west, "tower", 1);
    auto& state = Spawner();
    EXPECT_EQ(state.GetStateControllers(), (std::vector<StateController*>{&first, &second}));
    EXPECT_TRUE(Made().empty());
    Owner(state).SetWayPoint(own);  // a path change starts the search
    ASSERT_EQ(Made().size(), 1u);
    // Both ways are 2 long, so distance can't decide and the order of registration does: First
    // goes from 1 to 2, Second stays at 1.
    EXPECT_EQ(first.GetCurrentStateIndex(), 2);
    EXPECT_EQ(second.GetCurrentStateIndex(), 1);
    auto* runner = ControllerOf<level::RunnerController>(*Made().back());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->TargetController, &first);
    EXPECT_TRUE(runner->WithGoalEventEnd);
    EXPECT_EQ(Owner(state).GetCurrentStateIndex(), 1);
}

TEST_F(SpawnWorkerWithFoundStateTest, AMatchInAnotherStateWaitsForAStateChangeAndOnlyOneRunnerIsEverSent) {
    // Tag and waypoint already fit, so state 0 alone holds the runner back until SetState(1).
    auto& far = Candidate("Far", *east, "bridge", 0);
    auto& state = Spawner(0);
    Owner(state).SetWayPoint(own);
    EXPECT_TRUE(Made().empty());
    far.SetState(1);
    ASSERT_EQ(Made().size(), 1u);
    EXPECT_TRUE(state.IsAlreadySpawnWorker());
    // CustomNextState 0 on state 0 changes nothing; later changes send no second runner.
    EXPECT_EQ(Owner(state).GetCurrentStateIndex(), 0);
    far.SetState(1);
    // Changes the graph at west, away from the candidate on east, to show that a path change after
    // the spawn sends nobody.
    scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(west, &SceneObject::Create("Rock"), true);
    EXPECT_EQ(Made().size(), 1u);
}

TEST_F(SpawnWorkerWithFoundStateTest, AMatchWithoutAWaypointCountsAsNotFound) {
    auto& loose = MakeInteractable<StateController>("Loose", {5, 5, 0}, {State<ProbeState>(), State<ProbeState>()},
                                                    [](StateController& c, SceneObject&) { c.GoalTag = "bridge"; });
    loose.SetWayPoint(nullptr);
    // State 1 would be accepted, so the null waypoint is the one reason no runner is sent.
    loose.SetState(1);
    auto& state = Spawner();
    Owner(state).SetWayPoint(own);
    EXPECT_TRUE(Made().empty());
    EXPECT_FALSE(state.IsAlreadySpawnWorker());
}

}  // namespace
}  // namespace spawn_test
