/*
 * Runs two states of a catapult that throw an object and move on when it lands: one spawns it
 * during or at the end of the work, the other once a worker has walked away from the work.
 * Catapult builds either state with the same balance and flight path and remembers the controller
 * that CatapultTask and several checks use, so it has to be called before them. Most tests call
 * the state's interaction callbacks directly, while one hands a shared task to two workers and
 * steps time until they are done.
 */
#include "level/interactables/states/spawnmove/SpawnAndMoveBigObjectState.h"
#include "level/interactables/states/spawnmove/SpawnAndMoveObjectState.h"
#include "platform/engine/scene/Template.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/states/PipelineSteps.h"
#include "tests/level/interactables/states/customreturn/DeliveryFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace spawnmove_test {
namespace {

using delivery_test::DeliveryFixture;
using kinds_test::ProbeState;
using level::SpawnAndMoveBigObjectState;
using level::SpawnAndMoveObjectState;
using level::StateController;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// A thrown interactable that announces the end of its flight (one second).
platform::engine::Template Boulder() {
    // The order of the children sets the state index: rolling is 0 during the flight, resting is 1
    // after the landing.
    return platform::engine::Template::Parse(R"({"objects": [{"name": "Boulder",
        "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                       {"type": "FlyingStateController", "AttachToGraphAfter": false}],
        "children": [{"name": "rolling", "components": [{"type": "ProbeState"}]},
                     {"name": "resting", "components": [{"type": "ProbeState"}]}]}]})",
                                             "boulder");
}

// Finds a fragment in any recorded entry, so two calls may be satisfied by two different messages.
bool LoggedPart(const test_support::LogRecorder& log, const std::string& part) {
    for (const auto& entry : log.entries) {
        if (entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

class SpawnAndMoveStatesTest : public DeliveryFixture {
protected:
    template <class TState>
    TState& Catapult(const std::function<void(TState&)>& setup = {}) {
        // The work costs nothing and pays one wood, which the tests later read back through Stock.
        auto balance = Costing({}, Wood(1));
        balance->InteractionTime = 0.5f;
        balance->WorkerCount = 2;
        auto& controller = MakeInteractable<StateController>(
            "Catapult", {10, 1, 0},
            {State<TState>([balance, setup](TState& s) {
                 s.BalanceSettings = balance;
                 s.SetResourcePrefab(Boulder());
                 // Both positions are offsets from the catapult at (10, 1, 0): the flight starts
                 // at (10, 2, 0) and ends at (14, 1, 0).
                 s.ResourceDropSettings.StartDropPosition = {0, 1, 0};
                 s.ResourceDropSettings.EndDropPosition = {4, 0, 0};
                 // Runs last, so a test can replace the values set above.
                 if (setup) setup(s);
             }),
             State<ProbeState>()});
        catapult = &controller;
        return *dynamic_cast<TState*>(controller.CurrentState());
    }
    // Gives null until something has been spawned. The pointer cast tries one state type; the
    // reference cast in the other branch throws std::bad_cast for a state that is neither.
    StateController* Flying(level::BaseState& state) {
        auto* object = dynamic_cast<SpawnAndMoveObjectState*>(&state) != nullptr
                           ? dynamic_cast<SpawnAndMoveObjectState&>(state).GetSpawnedObject()
                           : dynamic_cast<SpawnAndMoveBigObjectState&>(state).GetSpawnedObject();
        return object != nullptr ? object->GetComponent<StateController>() : nullptr;
    }
    std::shared_ptr<level::Task> CatapultTask() {
        return std::make_shared<level::Task>(*catapult, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }

    StateController* catapult = nullptr;
};

TEST_F(SpawnAndMoveStatesTest, TheFirstWorkBeatSpawnsOneObjectAndItsArrivalAdvancesBoth) {
    BuildDeliveryLevel();
    auto& state = Catapult<SpawnAndMoveObjectState>();
    Play();
    state.OnInteractionProcessed("hit");
    StateController* boulder = Flying(state);
    ASSERT_NE(boulder, nullptr);
    // With no parent the object doesn't follow the catapult's transform, and the position checked
    // next is a world position.
    EXPECT_EQ(boulder->transform().parent(), nullptr);
    EXPECT_EQ(boulder->transform().position(), (Vector3{10, 2, 0}));
    EXPECT_EQ(boulder->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(state.Interactable);
    // A further beat and the end of the work must leave the first object in place; comparing the
    // pointers shows that no second one took over.
    state.OnInteractionProcessed("hit");
    state.OnInteractionFinished(1);
    EXPECT_EQ(Flying(state), boulder);
    StepSeconds(0.5f, 0.02f);
    EXPECT_EQ(catapult->GetCurrentStateIndex(), 0);  // still in the air
    // Takes the total to 1.1 s, just past the end of the flight.
    StepSeconds(0.6f, 0.02f);
    EXPECT_EQ(boulder->transform().position(), (Vector3{14, 1, 0}));
    EXPECT_EQ(boulder->GetCurrentStateIndex(), 1);
    EXPECT_EQ(catapult->GetCurrentStateIndex(), 1);
}

TEST_F(SpawnAndMoveStatesTest, WithoutWorkBeatsTheEndOfTheWorkSpawns) {
    BuildDeliveryLevel();
    auto& state = Catapult<SpawnAndMoveObjectState>();
    Play();
    // No OnInteractionProcessed came before, so the end of the work has to do the spawning itself.
    state.OnInteractionFinished(1);
    ASSERT_NE(Flying(state), nullptr);
    EXPECT_TRUE(state.IsSpawned());
}

TEST_F(SpawnAndMoveStatesTest, ARocketHitAdvancesTheObjectAndTheInteractable) {
    BuildDeliveryLevel();
    auto& state = Catapult<SpawnAndMoveObjectState>();
    Play();
    state.OnInteractionFinished(1);
    StateController* boulder = Flying(state);
    ASSERT_NE(boulder, nullptr);
    // No time is stepped after the spawn, so both state changes come from the hit and not from a
    // landing.
    EXPECT_TRUE(state.TryChangeStateAfterFireworkRocketHit());
    EXPECT_EQ(boulder->GetCurrentStateIndex(), 1);
    EXPECT_EQ(catapult->GetCurrentStateIndex(), 1);
}

TEST_F(SpawnAndMoveStatesTest, AMissingTemplateIsLoggedAndTheStateKeepsTakingWork) {
    BuildDeliveryLevel();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto balance = Costing({}, Wood(1));
    // Built by hand because Catapult would supply a working boulder template. The member catapult
    // therefore stays null here.
    auto& controller = MakeInteractable<StateController>(
        "Catapult", {10, 1, 0}, {State<SpawnAndMoveObjectState>([balance](SpawnAndMoveObjectState& s) {
                                     s.BalanceSettings = balance;
                                     s.ResourceDropSettings.ResourcePrefab = "no/such_boulder";
                                 })});
    auto& state = *dynamic_cast<SpawnAndMoveObjectState*>(controller.CurrentState());
    state.OnInteractionFinished(1);
    EXPECT_EQ(state.GetSpawnedObject(), nullptr);
    // A successful spawn turns Interactable off. After a failed one it must stay on, or the
    // catapult could not be worked again.
    EXPECT_TRUE(state.Interactable);
    EXPECT_TRUE(LoggedPart(*log, "no/such_boulder"));
    EXPECT_TRUE(LoggedPart(*log, "/Catapult/Catapult_state0"));
}

TEST_F(SpawnAndMoveStatesTest, TwoWorkersStandAtTheirPositionsAndTheFirstToEndItsAfterWalkSpawns) {
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);
    BuildDeliveryLevel();
    auto& state = Catapult<SpawnAndMoveBigObjectState>([](SpawnAndMoveBigObjectState& s) {
        // These are offsets from the catapult too: the stands are at x 9 and 11, the places to
        // walk to after the work at x 7 and 15.
        s.InteractPositionSettings.Positions = {{-1, -1, 0}, {1, -1, 0}};
        s.AfterInteractPositionSettings.Positions = {{-3, -1, 0}, {5, -1, 0}};
    });
    Play();
    auto shared = CatapultTask();
    auto& first = MakeWorker(2);
    auto& second = MakeWorker(3);
    // Both workers share one task object, and each is assigned to it before running it.
    shared->AssignWorker(first);
    first.RunTask(shared);
    shared->AssignWorker(second);
    second.RunTask(shared);
    StepUntil([&] { return catapult->IsInteractaion(); });
    ASSERT_TRUE(catapult->IsInteractaion());
    EXPECT_LT(first.transform().position().x, 10);  // stand 0 left of the catapult, stand 1 right
    EXPECT_GT(second.transform().position().x, first.transform().position().x + 1);
    // The work is under way and nothing has been spawned, unlike the other state, which spawns at
    // the first beat.
    EXPECT_EQ(Flying(state), nullptr);
    // The first has next to no way back; the second is still walking on when the object appears.
    StepUntil([&] { return state.IsSpawned(); });
    ASSERT_TRUE(state.IsSpawned());
    // The second worker is bound for x 15, so a value below 13.5 means that its walk isn't over.
    EXPECT_LT(second.transform().position().x, 13.5f);
    StateController* boulder = Flying(state);
    ASSERT_NE(boulder, nullptr);
    StepUntil([&] { return catapult->GetCurrentStateIndex() == 1; });
    EXPECT_EQ(boulder->GetCurrentStateIndex(), 1);
    // One wood is paid for the whole task, not one per worker.
    EXPECT_EQ(Stock(level::EResourceType::Wood), 1);
}

TEST_F(SpawnAndMoveStatesTest, WithoutAfterWorkPositionsTheBigPipelineNeverSpawnsButTheWorkFinishes) {
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);
    BuildDeliveryLevel();
    auto& state = Catapult<SpawnAndMoveBigObjectState>([](SpawnAndMoveBigObjectState& s) {
        s.InteractPositionSettings.Positions = {{-1, -1, 0}, {1, -1, 0}};
    });
    Play();
    auto shared = CatapultTask();
    auto& worker = MakeWorker(2);
    shared->AssignWorker(worker);
    using Steps = std::vector<std::string>;
    // The list stops at the interaction. No walk follows, and it is the end of that walk that
    // spawns the object.
    EXPECT_EQ(states_test::PipelineSteps(state, *shared, worker, true, gameState, Pause()),
              (Steps{"AIFunctionTask", "AIMoveToPositionTask", "AIFunctionTask", "AIWaitForOtherWorkers",
                     "AIFunctionTask", "AIInteractTask"}));
    // The same call makes SpawnAndMoveObjectState spawn; here it pays the reward and no more is
    // thrown.
    state.OnInteractionFinished(1);
    EXPECT_FALSE(state.IsSpawned());
    EXPECT_EQ(Stock(level::EResourceType::Wood), 1);
}

TEST_F(SpawnAndMoveStatesTest, PositionIndicesBeyondTheLevelDataAreLoggedAndAnswerTheStatesPosition) {
    BuildDeliveryLevel();
    auto& state = Catapult<SpawnAndMoveBigObjectState>([](SpawnAndMoveBigObjectState& s) {
        s.InteractPositionSettings.Positions = {{-1, -1, 0}};
    });
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // The offset is added to the state's position: 10 - 1 = 9 and 1 - 1 = 0.
    EXPECT_EQ(state.GetWorkerPosition(0), (Vector3{9, 0, 0}));
    EXPECT_EQ(state.GetWorkerPosition(3), (Vector3{10, 1, 0}));
    // No after-work positions were set, so even index 0 is out of range.
    EXPECT_EQ(state.GetWorkerAfterInteractPosition(0), (Vector3{10, 1, 0}));
    EXPECT_TRUE(LoggedPart(*log, "/Catapult/Catapult_state0"));
    // This worker was never assigned a task and has no stand. The overload taking a worker throws
    // then, where the one taking an index falls back to the state's position.
    EXPECT_THROW(state.GetWorkerPosition(MakeWorker()), std::logic_error);
}

}  // namespace
}  // namespace spawnmove_test
