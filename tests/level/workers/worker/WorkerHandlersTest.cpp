/*
 * Checks how a worker reacts to events outside its tasks: its way home being blocked or freed,
 * game state changes and taps. The tests toggle a rock on the walk graph or fire signals on the
 * level bus, then read the outcome from the registry, the worker's facade or a handler in the
 * worker's own container. Some set the game state directly, which tells no listener; ChangeState
 * also announces it.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/handlers/WorkerPlayingHandler.h"
#include "platform/di/ObjectContext.h"
#include "level/workers/worker/IWorkerTapProvider.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace worker_test {
namespace {

using level::EWorkerState;
using level::Path;

// Waypoints 0..4 with the home on 0 (a worker home never blocks a way); a
// rock can be put on waypoint 2.
class WorkerHandlersTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(5);
        home = &Place<Home>(0, "home");
        BuildLevel();
        Buildings().RegisterBuilding(*home);
        createdToken = container.Bus().Subscribe<level::WorkerCreatedSignal>(
            [this](const level::WorkerCreatedSignal&) { ++created; });
    }
    // The signal is built first because it carries both the new state and the one being left. The
    // source is updated before the fire, so a listener asking it finds the new state.
    void ChangeState(save::GameState state) {
        auto signal = std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{state, gameState.state});
        gameState.state = state;
        container.Bus().Fire<app::GameStateChangedSignalPtr>(signal);
    }
    // Each call makes a new rock and forgets the last, so calls must alternate with Unblock, or
    // the earlier rock stays attached. Unblock needs a Block first, as the rock starts null.
    void Block() {
        rock = &SceneObject::Create("rock");
        container.Resolve<level::IPathGraph>().ToggleGameObjectAttachment(points[2], rock, true);
    }
    void Unblock() { container.Resolve<level::IPathGraph>().ToggleGameObjectAttachment(points[2], rock, false); }
    static level::WorkerPlayingHandler* playingOf(level::WorkerFacade& worker) {
        return &worker.GetComponent<platform::di::ObjectContext>()->Container()->Resolve<level::WorkerPlayingHandler>();
    }

    Home* home = nullptr;
    SceneObject* rock = nullptr;
    int created = 0;
    platform::signals::SubscriptionToken createdToken;
};

// Leaving the loading state does not register a worker whose way is blocked; freeing the way later
// does, without another state change. The final block and unblock must not announce it again.
TEST_F(WorkerHandlersTest, WorkerJoinsTheRegistryOnceItsWayHomeIsFree) {
    gameState.state = save::GameState::LevelLoading;
    Block();
    level::WorkerFacade& worker = MakeWorker(points[4]->transform().position());
    EXPECT_FALSE(Workers().IsWorkerRegister(worker));
    ChangeState(save::GameState::PreGameplay);
    EXPECT_FALSE(Workers().IsWorkerRegister(worker));  // the rock is in the way
    Unblock();
    EXPECT_TRUE(Workers().IsWorkerRegister(worker));
    ChangeState(save::GameState::Gameplay);
    Block();
    Unblock();
    EXPECT_EQ(created, 1);
}

// The worker already stands on the home's waypoint, so the state change alone has to register it.
TEST_F(WorkerHandlersTest, WorkerStandingAtHomeIsRegisteredAtTheStartOfPlay) {
    gameState.state = save::GameState::LevelLoading;
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    ChangeState(save::GameState::Gameplay);
    EXPECT_TRUE(Workers().IsWorkerRegister(worker));
}

TEST_F(WorkerHandlersTest, BlockedIdleWorkerIsTeleportedHomeExceptInVictory) {
    level::WorkerFacade& worker = MakeWorker(points[4]->transform().position());
    home->WorkerEnter(worker);
    worker.GetWorkerModel()->SetWorkerState(EWorkerState::Free);
    auto& playing = *playingOf(worker);
    gameState.state = save::GameState::Victory;
    Block();
    EXPECT_FALSE(playing.IsBlockedOrWillBlocked());  // left as it was in Victory
    Unblock();
    gameState.state = save::GameState::Gameplay;
    // The blocked flag is expected at once, but the teleport needs ticks: 4 units at 100 times a
    // speed of 2 take about 0.02 s, well within the 0.5 s stepped.
    Block();
    EXPECT_TRUE(worker.IsWorkerBlocked());
    EXPECT_EQ(worker.GetWorkerState(), EWorkerState::Free);
    StepSeconds(0.5f);
    EXPECT_EQ(worker.GetWorkerState(), EWorkerState::InBuilding);  // teleported at 100 times its speed
    EXPECT_NEAR(worker.transform().position().x, 0.0f, 0.2f);
}

TEST_F(WorkerHandlersTest, CloudAndWorkersOffTheMainFloorAreNeverBlocked) {
    level::WorkerFacade& below = MakeWorker(Vector3(4, -20, 0));
    below.GetWorkerModel()->SetWorkerState(EWorkerState::Free);
    Block();
    EXPECT_FALSE(below.IsWorkerBlocked());
    EXPECT_EQ(below.GetWorkerState(), EWorkerState::Free);
}

TEST_F(WorkerHandlersTest, TapOnTheWorkerRaisesItsTapEventInPlayOnly) {
    level::WorkerFacade& worker = MakeWorker(points[3]->transform().position());
    int taps = 0;
    worker.GetWorkerController()->AddTapEvent([&] { ++taps; });
    auto press = [&] { container.Bus().Fire(app::InputPreDownSignal{&worker.gameObject(), {}}); };
    press();
    gameState.state = save::GameState::Menu;
    press();
    gameState.state = save::GameState::Gameplay;
    // Gameplay is restored before this pause, so only the pause can hold back the third press.
    container.Resolve<app::GamePauseManager>().SetGamePaused(true);
    press();
    EXPECT_EQ(taps, 1);
}

// No step follows the signal, so the animation has to change while it is being fired.
TEST_F(WorkerHandlersTest, GameOverStopsTheWorkerSad) {
    level::WorkerFacade& worker = MakeWorker(points[3]->transform().position());
    home->WorkerEnter(worker);
    worker.GetWorkerModel()->SetWorkerState(EWorkerState::Free);
    ChangeState(save::GameState::GameOver);
    EXPECT_EQ(worker.GetAnimationController().GetState(), level::EAIAnimationState::Sad);
}

}  // namespace
}  // namespace worker_test
