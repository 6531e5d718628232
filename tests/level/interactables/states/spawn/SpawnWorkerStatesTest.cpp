/*
 * Runs the spawning states inside a real controller and checks the workers they make: where they
 * stand, whether they are registered, and which home, goal and target they carry. A spawner is the
 * first state of its controller and is configured by a callback while it is built, since it may
 * spawn as soon as it is entered. Otherwise a test triggers it by reporting a finished interaction
 * or calling the spawn directly. The runner tests add two places that can be occupied; a game
 * state change makes them known to the spawner, and the task signals then reserve and free one.
 * Waypoints are added before the level is built.
 */
#include "app/flow/GameSignals.h"
#include "level/interactables/kinds/droppable/OccupiedStateController.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "level/interactables/states/spawn/SpawnFloodedState.h"
#include "level/interactables/states/spawn/SpawnRunnerWorkerState.h"
#include "level/interactables/states/spawn/SpawnRunnerWorkerToTargetState.h"
#include "level/interactables/states/spawn/SpawnWorkerState.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/spawn/SpawnFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace spawn_test {
namespace {

using level::SpawnWorkerState;
using level::StateController;

class SpawnWorkerStatesTest : public SpawnFixture {
protected:
    // Builds an interactable whose first state is a T prepared by setup, followed by as many probe
    // states as more says. The default of one gives the spawner a state to move on to.
    template <class T>
    T& Spawner(const Vector3& position, std::function<void(T&)> setup, int more = 1) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> states{State<T>(setup)};
        for (int i = 0; i < more; ++i) states.push_back(State<ProbeState>());
        auto& controller = MakeInteractable<StateController>("Spawner", position, states);
        // Taken from the list rather than from the current state, because a spawner that moves on
        // after spawning has already left its state when the controller is returned.
        return *dynamic_cast<T*>(controller.States.front());
    }
    // The state sits on a child object of its interactable, so the controller is found on the
    // parent.
    static StateController& Owner(level::BaseState& state) {
        return *state.transform().parent()->gameObject().GetComponent<StateController>();
    }
    // The task is only created here. Tests fire the created and removed signals themselves, so
    // they decide when the spawner hears of it.
    std::shared_ptr<level::Task> TaskOn(StateController& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
};

TEST_F(SpawnWorkerStatesTest, APlainWorkerSpawnedOnEntryJoinsTheHomeAtTheSpawnPointAndTheSpawnerMovesOnAtOnce) {
    auto& spawnPoint = AddWayPoint({3, 1, 7});
    BuildWorkersLevel();
    // The home and the path counter must exist before the spawner, which spawns while it is being
    // made.
    auto& home = Home();
    auto& original = Original("WorkerInstaller", EWorkerType::Worker);
    auto changes = CountPathChanges();
    auto& state = Spawner<SpawnWorkerState>({0, 0, 0}, [&](SpawnWorkerState& s) {
        s.WorkerPrefab = &original;
        s.SpawnPoint = &spawnPoint;
        s.SpawnOnEnter = true;
        s.ToNextStateAfterSpawn = true;
    });
    EXPECT_EQ(Owner(state).GetCurrentStateIndex(), 1);
    ASSERT_EQ(Workers().GetAllWorkersOnAllSubLevel().size(), 1u);
    auto& worker = dynamic_cast<level::WorkerFacade&>(*Workers().GetAllWorkersOnAllSubLevel().front());
    // All three coordinates are compared, so the spawn point's z of 7 has to reach the worker too.
    EXPECT_EQ(worker.transform().position(), (Vector3{3, 1, 7}));
    ASSERT_EQ(home.GetWorkers().size(), 1u);
    EXPECT_EQ(home.GetWorkers().front(), &worker);
    EXPECT_EQ(home.WorkerInBuildingCount(), 1);
    EXPECT_EQ(worker.GetSubLevelType(), level::ESubLevelType::Main);
    EXPECT_GE(*changes, 1);
}

TEST_F(SpawnWorkerStatesTest, ACitizenIsRegisteredOnlyWhenAskedAndGetsItsGoalAndHome) {
    BuildWorkersLevel();
    Home();
    auto& original = Original("CitizenWorkerInstaller", EWorkerType::Citizen);
    auto& house = SceneObject::Create("House");
    for (bool registerWorker : {false, true}) {
        SCOPED_TRACE(registerWorker);
        // The second pass still has the workers of the first in the level, so both counts are
        // compared with their values at the start of the pass.
        const std::size_t before = Made().size();
        const std::size_t registeredBefore = Workers().GetAllWorkersOnAllSubLevel().size();
        auto& state = Spawner<SpawnWorkerState>({0, 0, 0}, [&](SpawnWorkerState& s) {
            s.WorkerPrefab = &original;
            s.IsRegisterWorker = registerWorker;
            s.HomeTarget = &house;
            s.WorkerIndex = 2;
        });
        EXPECT_EQ(Made().size(), before);  // not on entry
        state.OnInteractionFinished(1);
        state.OnInteractionFinished(1);
        ASSERT_EQ(Made().size(), before + 2);  // one per finished interaction
        auto* citizen = ControllerOf<level::CitizenController>(*Made().back());
        ASSERT_NE(citizen, nullptr);
        EXPECT_EQ(citizen->GetHomeTarget(), &house);
        // The goal is the spawner's own controller. The cast turns it into the interface pointer
        // that the getter is compared with.
        EXPECT_EQ(citizen->GetGoalTarget(), static_cast<level::IGoalTarget*>(&Owner(state)));
        EXPECT_EQ(Workers().GetAllWorkersOnAllSubLevel().size(), registeredBefore + (registerWorker ? 2u : 0u));
    }
}

TEST_F(SpawnWorkerStatesTest, WithoutASpawnPointTheWorkerStandsOnTheFirstNeighbourOfTheInteractablesWaypoint) {
    auto& own = AddWayPoint({0, 0, 0});
    auto& next = AddWayPoint({2, 1, 0});
    Link(own, next);
    BuildWorkersLevel();
    auto& original = Original("FloodedWorkerInstaller", EWorkerType::Citizen);
    auto& target = MakeInteractable<StateController>("Boat", {9, 0, 0}, {State<ProbeState>()});
    auto& state = Spawner<level::SpawnFloodedState>({0, 0, 0}, [&](level::SpawnFloodedState& s) {
        s.WorkerPrefab = &original;
        s.SpawnOnEnter = true;
        s.TargetController = &target;
    });
    // The waypoint is set only after the spawner was made, so a spawn on entry came before it. The
    // direct call spawns with the waypoint in place, and taking the last of Made() picks that
    // newest worker.
    Owner(state).SetWayPoint(&own);
    state.SpawnWorker();
    ASSERT_FALSE(Made().empty());
    // The spawner's waypoint at (0, 0, 0) has one link, to (2, 1, 0), and the worker stands on
    // that neighbour rather than on the waypoint itself.
    EXPECT_EQ(Made().back()->transform().position(), (Vector3{2, 1, 0}));
    auto* flooded = ControllerOf<level::FloodedController>(*Made().back());
    ASSERT_NE(flooded, nullptr);
    EXPECT_EQ(flooded->TargetController.Get(), &target);
}

TEST_F(SpawnWorkerStatesTest, ARunnerToATargetCarriesItsTargetAndPointOnlyWhenAsked) {
    auto& point = AddWayPoint({4, 4, 0});
    BuildWorkersLevel();
    auto& original = Original("RunnerWorkerInstaller", EWorkerType::Citizen);
    auto& target = MakeInteractable<StateController>("Gate", {9, 0, 0}, {State<ProbeState>()});
    for (bool toPoint : {false, true}) {
        SCOPED_TRACE(toPoint);
        auto& state = Spawner<level::SpawnRunnerWorkerToTargetState>(
            {0, 0, 0}, [&](level::SpawnRunnerWorkerToTargetState& s) {
                s.WorkerPrefab = &original;
                s.TargetController = &target;
                s.WithGoalEventEnd = false;
                s.GoToTargetPoint = toPoint;
                // Set in both passes, so the null point expected in the first one comes from the
                // flag and not from an empty field.
                s.TargetPoint = &point;
            });
        state.OnInteractionFinished(1);
        ASSERT_FALSE(Made().empty());
        auto* runner = ControllerOf<level::RunnerController>(*Made().back());
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->TargetController, &target);
        EXPECT_FALSE(runner->WithGoalEventEnd);
        EXPECT_EQ(runner->GoToTargetPoint, toPoint);
        EXPECT_EQ(runner->TargetPoint, toPoint ? &point : nullptr);
        // Unlike the runners of SpawnRunnerWorkerState below, these get no goal, and they are not
        // registered either.
        EXPECT_EQ(runner->GetGoalTarget(), nullptr);
        EXPECT_TRUE(Workers().GetAllWorkersOnAllSubLevel().empty());
    }
}

TEST_F(SpawnWorkerStatesTest, AMissingTemplateIsLoggedWithTheScenePathAndSpawnsNothing) {
    BuildWorkersLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto changes = CountPathChanges();
    // The empty setup leaves the worker template unset, which is the failure under test.
    auto& state = Spawner<SpawnWorkerState>({0, 0, 0}, [](SpawnWorkerState&) {});
    state.OnInteractionFinished(1);
    EXPECT_TRUE(Made().empty());
    EXPECT_EQ(*changes, 0);
    bool logged = false;
    // The path is the interactable's name followed by that of its state object, enough to find the
    // faulty spawner in the scene.
    for (const auto& entry : log->entries) logged |= entry.message.find("/Spawner/Spawner_state0") != std::string::npos;
    EXPECT_TRUE(logged);
}

// One runner spawner with two places to send to, at distances 2 and 8. The members point to
// objects that live in the scene, so a test that destroys one must drop its pointer.
class SpawnRunnerWorkerStateTest : public SpawnWorkerStatesTest {
protected:
    void SetUp() override {
        // home(0,0) - near(2,0) - far(8,0)
        auto& spawnerPoint = AddWayPoint({0, 0, 0});
        auto& nearPoint = AddWayPoint({2, 0, 0});
        auto& farPoint = AddWayPoint({8, 0, 0});
        Link(spawnerPoint, nearPoint);
        Link(nearPoint, farPoint);
        BuildWorkersLevel();
        original = &Original("RunnerWorkerInstaller", EWorkerType::Citizen);
        // The far place is made first on purpose for the check of the handler list: the list is
        // {far, near}, so picking its first entry would not pass for picking the nearest.
        far = &Place("Far", {8, 0, 0});
        near = &Place("Near", {2, 0, 0});
        state = &Spawner<level::SpawnRunnerWorkerState>({0, 0, 0}, [this](level::SpawnRunnerWorkerState& s) {
            s.WorkerPrefab = original;
        });
    }
    level::OccupiedStateController& Place(const std::string& name, const Vector3& position) {
        return MakeInteractable<level::OccupiedStateController>(name, position, {State<level::OccupiedState>()});
    }

    SceneObject* original = nullptr;
    level::OccupiedStateController* far = nullptr;
    level::OccupiedStateController* near = nullptr;
    level::SpawnRunnerWorkerState* state = nullptr;
};

TEST_F(SpawnRunnerWorkerStateTest, ATaskReservesTheNearestFreePlaceWhichTheRunnerIsSentToAndItsRemovalFrees) {
    EXPECT_FALSE(state->IsInteractable());  // no places known before the level starts
    // This change of game state is what makes the spawner collect its places; the reservation
    // below depends on it.
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(state->GetHandlers(), (std::vector<level::OccupiedStateController*>{far, near}));
    EXPECT_TRUE(state->IsInteractable());
    auto task = TaskOn(Owner(*state));
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(state->GetHandlerTarget(), near);
    EXPECT_TRUE(near->IsOccupied());
    EXPECT_FALSE(far->IsOccupied());
    state->OnInteractionFinished(1);
    ASSERT_EQ(Made().size(), 1u);
    auto* runner = ControllerOf<level::RunnerController>(*Made().back());
    ASSERT_NE(runner, nullptr);
    // The runner goes to the place reserved when the task was created, not to one chosen at spawn
    // time.
    EXPECT_EQ(runner->TargetController, near);
    EXPECT_EQ(runner->GetGoalTarget(), static_cast<level::IGoalTarget*>(&Owner(*state)));
    LevelBus().Fire(level::TaskRemovedSignal{task});
    EXPECT_EQ(state->GetHandlerTarget(), nullptr);
    EXPECT_FALSE(near->IsOccupied());
}

TEST_F(SpawnRunnerWorkerStateTest, WithEveryPlaceTakenItRefusesWorkAndACancelReleasesTheReservation) {
    ChangeGameState(save::GameState::PreGameplay);
    // Leaves near as the only free place, so once the task reserves it both places are taken.
    far->Occupied();
    auto task = TaskOn(Owner(*state));
    LevelBus().Fire(level::TaskCreatedSignal{task});
    ASSERT_EQ(state->GetHandlerTarget(), near);
    EXPECT_TRUE(state->IsInteractable());  // its own reservation counts
    state->OnInteractionCancelled();
    EXPECT_FALSE(near->IsOccupied());
    // The cancel has freed near. Taking it directly fills both places again, this time without a
    // reservation by the spawner, so it now has to refuse.
    near->Occupied();
    EXPECT_FALSE(state->IsInteractable());
    EXPECT_FALSE(state->IsAvailable());
    EXPECT_FALSE(state->IsShowingOutline());
}

TEST_F(SpawnRunnerWorkerStateTest, ItsGameStateSubscriptionIsMadeOnceAndEndsWithTheState) {
    auto& bus = LevelBus();
    // Looks the signal up by part of its type name and gives 0 if the bus lists no such entry. The
    // count covers all subscribers of that signal, so the test compares counts and never expects a
    // fixed number.
    auto countGameState = [&bus] {
        for (const auto& entry : bus.SubscriberCounts()) {
            if (entry.TypeName.find("GameStateChangedSignal") != std::string_view::npos) return entry.Count;
        }
        return std::size_t{0};
    };
    const std::size_t with = countGameState();
    state->Init();  // a moved interactable initialises its states again
    EXPECT_EQ(countGameState(), with);
    // Destroys the whole interactable, its state child included. The state pointer would dangle
    // after this and is cleared.
    platform::engine::Object::DestroyImmediate(&Owner(*state).gameObject());
    state = nullptr;
    const std::size_t after = countGameState();
    EXPECT_LT(after, with);
    ChangeGameState(save::GameState::PreGameplay);  // reaches no destroyed state
    // A new spawner subscribes exactly as the first did.
    Spawner<level::SpawnRunnerWorkerState>({0, 0, 0}, [this](level::SpawnRunnerWorkerState& s) { s.WorkerPrefab = original; });
    // Back to the first count: the new spawner adds as many subscriptions as the destroyed one
    // gave up, so none were left behind or doubled by the second Init.
    EXPECT_EQ(countGameState(), with);
}

}  // namespace
}  // namespace spawn_test
