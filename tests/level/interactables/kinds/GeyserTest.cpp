/*
 * Checks a geyser's cycle in a level with real workers: state 0 is inactive, 1 is active, and 2
 * holds its worker while it rests. The tests call BuildWorkersLevel first and then MakeGeyser,
 * which sets up the three states. OnInteractionFinished(1) or a start state of 1 creates the
 * worker, WorkerEnter brings it in to rest, and Step lets the rest run out so that the geyser
 * returns to state 1.
 */
#include "level/interactables/kinds/molehills/Geyser.h"
#include "level/workers/worker/EAIAnimationState.h"
#include "level/workers/worker/EWorkerState.h"
#include "level/workers/worker/IAIAnimationController.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include <gtest/gtest.h>

namespace kinds_test {
namespace {

class GeyserTest : public RealWorkersFixture {
protected:
    // Only the third state gets the 0.5 s balance, so that time governs the rest in state 2 and
    // not the other two states. The start state and worker settings are filled in by the setup
    // callback passed to MakeInteractable.
    level::Geyser& MakeGeyser(int startState = 0) {
        auto rest = Balance();
        rest->InteractionTime = 0.5f;
        auto& original = WorkerOriginal();
        return MakeInteractable<level::Geyser>(
            "Geyser", {3, 0, 0}, {State<ProbeState>(), State<ProbeState>(), WithBalance<ProbeState>(rest)},
            [&original, startState](level::Geyser& g, SceneObject&) {
                g.WorkerPrefab = &original;
                g.StartState = startState;
                g.WorkerBuildingSettings = std::make_shared<level::WorkerBuildingSettings>();
                // The position is relative to the geyser: with the geyser at x = 3 and an offset
                // of 1, the worker appears at x = 4.
                g.WorkerBuildingSettings->WorkerStartPositions = {{{1, 0, 0}}};
            });
    }
    // Needs a geyser that already has its worker, because element 0 of an empty list must not be
    // read. The cast to a reference throws std::bad_cast if the worker is of another type.
    static level::WorkerFacade& Cloud(level::Geyser& g) { return dynamic_cast<level::WorkerFacade&>(*g.GetWorkers()[0]); }
};

TEST_F(GeyserTest, ATaskActivatesItAndItsWorkerRestsAtHomeBetweenJobs) {
    BuildWorkersLevel();
    auto& geyser = MakeGeyser();
    EXPECT_TRUE(geyser.GetWorkers().empty());
    // The building registry already has its one entry while the geyser is inactive and has no
    // worker.
    ASSERT_EQ(Buildings().GetAllBuildings().size(), 1u);

    geyser.OnInteractionFinished(1);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
    ASSERT_EQ(geyser.GetWorkers().size(), 1u);
    auto& cloud = Cloud(geyser);
    EXPECT_EQ(cloud.GetGameObject().name(), "Cloud0");
    EXPECT_EQ(cloud.GetGameObject().transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(cloud.GetWorkerState(), level::EWorkerState::InBuilding);
    EXPECT_TRUE(Workers().IsWorkerRegister(cloud));
    geyser.OnInteractionFinished(1);  // only the inactive geyser is activated
    EXPECT_EQ(geyser.GetWorkers().size(), 1u);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);

    // Back from a job: rests for the resting state's time, in every game state and paused.
    geyser.WorkerEnter(cloud);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 2);
    EXPECT_FLOAT_EQ(geyser.GetTimeout(), 0.5f);
    EXPECT_FALSE(geyser.IsShowingHint());
    ChangeGameState(save::GameState::PreGameplay);
    Pause().SetGamePaused(true);
    // Overwritten on each pass before the step, so after the loop it tells what the worker's
    // animation was in the last frame before the geyser left state 2.
    bool appearedBeforeLeaving = false;
    int frames = 0;
    // The cap of 20 frames ends the loop if the geyser stays in state 2, and the bounds below then
    // fail.
    while (geyser.GetCurrentStateIndex() == 2 && frames < 20) {
        appearedBeforeLeaving = cloud.GetAnimationController().GetState() == level::EAIAnimationState::Appearing;
        Step(1, 0.1f);
        ++frames;
    }
    // The 0.5 s rest takes five frames of 0.1 s, and the bounds allow one or two frames more.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7);
    EXPECT_TRUE(appearedBeforeLeaving);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
    EXPECT_EQ(cloud.GetWorkerState(), level::EWorkerState::Free);
}

TEST_F(GeyserTest, AFastResetReleasesTheRestingWorkerWithinTwoFrames) {
    BuildWorkersLevel();
    auto& geyser = MakeGeyser();
    geyser.OnInteractionFinished(1);
    EXPECT_FALSE(geyser.IsAviabilityReset());
    geyser.WorkerEnter(Cloud(geyser));
    EXPECT_TRUE(geyser.IsAviabilityReset());
    geyser.Reset();
    // Two frames add up to 0.02 s, far less than the 0.5 s rest, so the release has to come from
    // Reset and not from the timer running out.
    Step(2, 0.01f);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
    EXPECT_EQ(Cloud(geyser).GetWorkerState(), level::EWorkerState::Free);
}

TEST_F(GeyserTest, StartingActiveMakesTheWorkerAtOnceAndRegistersItOnlyInPlay) {
    struct Case {
        save::GameState state;
        bool registered;
    };
    BuildWorkersLevel();
    for (const Case& c : {Case{save::GameState::Gameplay, true}, Case{save::GameState::BoosterApplying, true},
                          Case{save::GameState::PreGameplay, true}, Case{save::GameState::LevelLoading, false},
                          Case{save::GameState::Menu, false}}) {
        // The state is assigned directly, without the signal that ChangeGameState sends, and
        // before the geyser is made, since registration depends on the state in force at that
        // moment. The level is shared by the five cases, and each adds a geyser of its own.
        gameState.state = c.state;
        auto& geyser = MakeGeyser(1);
        ASSERT_EQ(geyser.GetWorkers().size(), 1u) << static_cast<int>(c.state);
        EXPECT_EQ(Workers().IsWorkerRegister(Cloud(geyser)), c.registered) << static_cast<int>(c.state);
        EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
        EXPECT_EQ(Cloud(geyser).GetWorkerState(), level::EWorkerState::InBuilding);
    }
}

TEST_F(GeyserTest, SuperWorkerBoosterChangesTheSkin) {
    BuildWorkersLevel();
    auto& geyser = MakeGeyser();
    EXPECT_EQ(geyser.GetWorkerSkinType(), level::WorkerSkinType::Simple);
    meta::BoosterSceneHandler::Settings super;
    super.BoosterType = core::BoosterType::SuperWorker;
    // The skin is Simple until the booster is applied, and the change needs no worker: this geyser
    // is still inactive.
    geyser.AppliedBooster(super);
    EXPECT_EQ(geyser.GetWorkerSkinType(), level::WorkerSkinType::SuperWorker);
}

}  // namespace
}  // namespace kinds_test
