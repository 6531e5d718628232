/*
 * Checks how a worker building turns its start and maximum settings into a usable range of states,
 * climbs through it as upgrades finish, reacts to a booster and places its workers. Each test
 * builds the level before it makes a building, and the settings go in through the setup callback.
 * Results are read from the state index, the states' interactable flags and the signals on the
 * level bus.
 */
#include "level/interactables/buildings/WorkerBuilding.h"
#include "tests/level/interactables/InteractableFixture.h"

#include <gtest/gtest.h>

namespace interactables_test {
namespace {

using level::WorkerBuilding;

class WorkerBuildingTest : public InteractableFixture {
protected:
    WorkerBuilding& Make(int states, int start, int maximum) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers(states, State<ProbeState>());
        return MakeInteractable<WorkerBuilding>("Home", {2, 1, 0}, makers, [=](WorkerBuilding& b, SceneObject&) {
            b.StartState = start;
            b.MaximumState = maximum;
            b.WorkerBuildingSettings.WorkerStartPositions = {{{1, 0, 0}}, {{-1, 0, 0}}};
        });
    }
    // The cast result is used without a null check, which holds because Make fills the building
    // with ProbeState only.
    static std::vector<bool> Interactables(WorkerBuilding& b) {
        std::vector<bool> flags;
        for (auto* state : b.States) flags.push_back(dynamic_cast<level::BaseState*>(state)->Interactable);
        return flags;
    }
};

TEST_F(WorkerBuildingTest, MaximumStateZeroOrTooLargeMeansTheLastState) {
    BuildLevel();
    // Five states end at index 4, so 0 (no maximum given), 5 (one past the end) and 9 all resolve
    // to 4. The last state has nothing to upgrade to and is therefore not interactable.
    for (int maximum : {0, 5, 9}) {
        auto& b = Make(5, 0, maximum);
        EXPECT_EQ(b.GetMaxState(), 4) << maximum;
        EXPECT_EQ(Interactables(b), (std::vector<bool>{true, true, true, true, false})) << maximum;
    }
    // With a maximum of 2 only states 0 and 1 can be worked on. The maximum itself and the states
    // beyond it are closed, although 3 and 4 exist.
    auto& capped = Make(5, 0, 2);
    EXPECT_EQ(Interactables(capped), (std::vector<bool>{true, true, false, false, false}));
    capped.SetState(2);
    EXPECT_TRUE(capped.IsLastState());
    EXPECT_FALSE(capped.IsInteractable());
    EXPECT_FALSE(capped.IsShowingHint());
}

TEST_F(WorkerBuildingTest, FinishedUpgradeMovesOneLevelUpAndReportsIt) {
    BuildLevel();
    std::vector<int> upgrades;
    auto token = LevelBus().Subscribe<level::BaseBuildingUpgrade>(
        [&](const level::BaseBuildingUpgrade& s) { upgrades.push_back(s.State); });
    auto& b = Make(3, 0, 0);
    b.OnInteractionFinished(1);
    EXPECT_EQ(b.GetCurrentStateIndex(), 1);
    b.OnInteractionFinished(1);
    EXPECT_TRUE(b.IsLastState());
    // The signal carries the level reached, not the one left: going from 0 to 1 reports 1.
    EXPECT_EQ(upgrades, (std::vector<int>{1, 2}));
    EXPECT_NE(b.GetGameObject(), nullptr);  // the last level stays
}

TEST_F(WorkerBuildingTest, ProductionVanJumpsToTheVanStatesAndUpgradesToTheirEnd) {
    BuildLevel();
    meta::BoosterSceneHandler::Settings van;
    van.BoosterType = core::BoosterType::ProductionVan;
    auto& early = Make(6, 1, 2);
    // Six states end at index 5. Start 1 and maximum 2 are both raised to it, and the current
    // state follows.
    early.AppliedBooster(van);
    EXPECT_EQ(early.GetMaxState(), 5);
    EXPECT_EQ(early.GetCurrentStateIndex(), 5);
    EXPECT_EQ(early.StartState, 5);

    auto& late = Make(6, 4, 5);
    // The maximum is 5 already, yet the building still moves from its start at 4 to the end.
    late.AppliedBooster(van);
    EXPECT_EQ(late.GetMaxState(), 5);  // neither start nor maximum moves
    EXPECT_EQ(late.GetCurrentStateIndex(), 5);
}

TEST_F(WorkerBuildingTest, WorkerPositionsFallBackToTheBuilding) {
    BuildLevel();
    auto& b = Make(2, 0, 0);
    // Offsets are added to the building's position (2, 1, 0): offset (1, 0, 0) gives (3, 1, 0) and
    // (-1, 0, 0) gives (1, 1, 0). Index 2 has no offset, so the building's own position comes
    // back.
    EXPECT_EQ(b.GetWorkerPosition(0), Vector3(3, 1, 0));
    EXPECT_EQ(b.GetWorkerPosition(1), Vector3(1, 1, 0));
    EXPECT_EQ(b.GetWorkerPosition(2), Vector3(2, 1, 0));
    EXPECT_EQ(b.GetWorkerPositions().size(), 2u);
}

}  // namespace
}  // namespace interactables_test
