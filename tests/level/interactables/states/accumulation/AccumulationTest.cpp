/*
 * These tests follow an accumulator state from its cost to its completion. Announced loads reduce
 * what is still to be sent, arrived loads reduce what is still needed, and once nothing is needed
 * a delivery finishes the interaction. The tests watch this through the state's two resource
 * lists, its `Interactable` flag and the signals on its controller's bus. Further cases cover
 * firework hits, the hint, the bare executor and the variant that reports goals.
 */
#include "core/enums/GameLevelGroup.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/accumulation/AccumulateExecutorInitializeException.h"
#include "level/interactables/states/accumulation/AccumulatorState.h"
#include "level/tasks/goals/GoalSignals.h"
#include "tests/level/interactables/states/StatesFixture.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/hud/hints/UIHint.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::AccumulatorState;

class AccumulationTest : public StatesFixture {
protected:
    // Makes a state with the given cost and the resources already in place, and starts fresh
    // signal logs on its controller. A second call replaces both logs, so they then describe the
    // newest state only.
    AccumulatorState& Accumulator(ResourceStacks cost, ResourceStacks exists = {}) {
        auto& state = Single<AccumulatorState>([cost, exists](AccumulatorState& s) {
            s.BalanceSettings = Gives({}, 0, cost);
            s.AccumulateExecutor.ExistsResources = exists;
        });
        finishes = RecordOn<level::InteractionFinishedSignal>(ControllerOf(state).GetSignalBus());
        changes = RecordOn<level::StateChangedSignal>(ControllerOf(state).GetSignalBus());
        return state;
    }
    std::shared_ptr<std::vector<level::InteractionFinishedSignal>> finishes;
    std::shared_ptr<std::vector<level::StateChangedSignal>> changes;
};

TEST_F(AccumulationTest, DeliveriesOnTheirWayAndArrivedAreCountedApartAndTheLastUnitCompletes) {
    BuildStatesLevel();
    auto& state = Accumulator(Stacks({{3, EResourceType::Wood}, {2, EResourceType::Club}}),
                              Stacks({{1, EResourceType::Wood}}));
    // A cost of 3 wood and 2 clubs with 1 wood in place leaves 2 wood and 2 clubs.
    EXPECT_EQ(state.GetNeedResources(), Stacks({{2, EResourceType::Wood}, {2, EResourceType::Club}}));
    EXPECT_EQ(state.GetCostResources(), state.GetNeedResources());

    // Announcing the wood takes it off the cost list, so nobody brings it twice, but the need
    // keeps it until it arrives.
    state.PreAccumulate(Stacks({{2, EResourceType::Wood}}));
    EXPECT_EQ(state.GetCostResources(), Stacks({{2, EResourceType::Club}}));
    EXPECT_EQ(state.GetNeedResources(), Stacks({{2, EResourceType::Wood}, {2, EResourceType::Club}}));
    // The state is closed while a load is on its way.
    EXPECT_FALSE(state.Interactable);

    state.Accumulate(Stacks({{2, EResourceType::Wood}}));
    EXPECT_TRUE(state.Interactable);
    EXPECT_EQ(state.GetNeedResources(), Stacks({{2, EResourceType::Club}}));
    // An arrival reports a change, but with 2 clubs still open nothing is finished.
    EXPECT_EQ(changes->size(), 1u);
    EXPECT_TRUE(finishes->empty());

    // One club more than needed is accepted: the need ends empty, and the finish comes exactly
    // once.
    state.PreAccumulate(Stacks({{3, EResourceType::Club}}));
    state.Accumulate(Stacks({{3, EResourceType::Club}}));
    EXPECT_EQ(finishes->size(), 1u);
    EXPECT_TRUE(state.GetNeedResources().empty());
    EXPECT_TRUE(state.GetCostResources().empty());
}

TEST_F(AccumulationTest, InteractableComesBackOnlyWhenEveryAnnouncedLoadHasArrived) {
    BuildStatesLevel();
    auto& state = Accumulator(Stacks({{5, EResourceType::Wood}}));
    state.PreAccumulate(Stacks({{1, EResourceType::Wood}}));
    state.PreAccumulate(Stacks({{1, EResourceType::Wood}}));
    // Two loads were announced and one has arrived, so the state stays closed.
    state.Accumulate(Stacks({{1, EResourceType::Wood}}));
    EXPECT_FALSE(state.Interactable);
    // A load of an unneeded type still counts as an arrival.
    state.Accumulate(Stacks({{1, EResourceType::Bone}}));
    EXPECT_TRUE(state.Interactable);
    // The bone does not lower the need: 5 wood less the 1 that arrived is 4, even though 2 were
    // announced.
    EXPECT_EQ(state.GetNeedResources(), Stacks({{4, EResourceType::Wood}}));
    EXPECT_EQ(changes->size(), 2u);
}

// Having 3 of the 2 wood needed empties the need at once, yet the finish waits for a delivery. An
// empty delivery is enough to trigger it.
TEST_F(AccumulationTest, ExistingResourcesThatCoverTheCostCompleteOnTheFirstDelivery) {
    BuildStatesLevel();
    auto& state = Accumulator(Stacks({{2, EResourceType::Wood}}), Stacks({{3, EResourceType::Wood}}));
    EXPECT_TRUE(state.GetNeedResources().empty());
    state.Accumulate({});
    EXPECT_EQ(finishes->size(), 1u);
}

TEST_F(AccumulationTest, AFireworksHitDeliversOneOpenUnitOrTheWholeCost) {
    BuildStatesLevel();
    auto& one = Accumulator(Stacks({{2, EResourceType::Wood}, {1, EResourceType::Club}}));
    // The answer is false although the hit does deliver something; the delivery shows in the need,
    // not in the return value.
    EXPECT_FALSE(one.TryChangeStateAfterFireworkRocketHit());
    const auto need = one.GetNeedResources();
    int left = 0;
    // The units are summed over all types, so the test does not depend on which type the hit
    // chose: 3 units less 1 leaves 2.
    for (const auto& s : need) left += s.ResourceCount;
    EXPECT_EQ(left, 2);
    EXPECT_TRUE(one.Interactable);

    auto& all = Accumulator(Stacks({{2, EResourceType::Wood}, {1, EResourceType::Club}}));
    // With this flag one hit brings all 3 units and so finishes the interaction.
    all.FireworkIncreaseAllIn = true;
    EXPECT_FALSE(all.TryChangeStateAfterFireworkRocketHit());
    EXPECT_EQ(finishes->size(), 1u);
    EXPECT_TRUE(all.GetNeedResources().empty());

    // Without any cost a hit has nothing to deliver and must not cause a finish. The log is the
    // new one for this state.
    auto& empty = Accumulator({});
    EXPECT_FALSE(empty.TryChangeStateAfterFireworkRocketHit());
    EXPECT_TRUE(finishes->empty());
}

TEST_F(AccumulationTest, TheNeedComesFromTheDefaultRecordWhileTheHintFollowsTheEffectiveOne) {
    // This replaces the group D that the fixture's constructor set.
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::B);
    BuildStatesLevel();
    auto& state = Single<AccumulatorState>([](AccumulatorState& s) {
        s.BalanceSettings = Gives({}, 0, Stacks({{4, EResourceType::Wood}}));
        // The group B record is left without a cost, so the two records disagree: the need still
        // reads 4 wood, while the hint shows no row.
        s.BalanceSettingsGroupB = Gives({}, 0, {});
    });
    EXPECT_EQ(state.GetNeedResources(), Stacks({{4, EResourceType::Wood}}));
    auto& hint = platform::engine::SceneObject::Create("Hint").AddComponent<ui::UIHint>();
    state.OnHintShown(&hint);
    EXPECT_TRUE(hint.Rows().empty());

    // This state has no group B record, so the hint falls back to the default one and shows the 4
    // wood less the 1 delivered.
    auto& shown = Accumulator(Stacks({{4, EResourceType::Wood}}));
    shown.Accumulate(Stacks({{1, EResourceType::Wood}}));
    shown.OnHintShown(&hint);
    EXPECT_EQ(hint.GetHintType(), ui::UIHintType::Require);
    ASSERT_EQ(hint.Rows().size(), 1u);
    EXPECT_EQ(hint.Rows()[0].Kind, ui::UIRowKind::Negative);
    EXPECT_EQ(hint.Rows()[0].Resources, Stacks({{3, EResourceType::Wood}}));
}

TEST_F(AccumulationTest, TheExecutorRefusesWorkBeforeItIsStarted) {
    // A bare executor that no state has started throws on both calls, even for an empty load.
    level::AccumulateExecutor executor;
    EXPECT_THROW(executor.TryAccummulate({}), level::AccumulateExecutorInitializeException);
    EXPECT_THROW(executor.TryPreAccummulate({}), level::AccumulateExecutorInitializeException);
}

TEST_F(AccumulationTest, TheGoalVariantCountsOneGoalEventEachTimeItIsLeft) {
    // The shared level setup does not list the goal signal, so it is declared here before the
    // recorder subscribes.
    BuildStatesLevel([](platform::di::DiContainer& c) { c.DeclareSignal<level::GoalEventSignalPtr>(); });
    auto goals = Record<level::GoalEventSignalPtr>();
    auto& controller = MakeInteractable<level::StateController>(
        "Nest", {0, 0, 0}, {State<level::AccumulatorWithGoalState>(), State<level::BaseState>()},
        [](level::StateController& c, SceneObject&) { c.GoalTag = "nest"; });
    // State 0 is left here and again by the last call; going back to 0 in between leaves only the
    // plain state. That makes two goal events from three moves.
    controller.NextState();
    controller.SetState(0);
    controller.SetState(1);
    ASSERT_EQ(goals->size(), 2u);
    EXPECT_EQ(goals->front()->String, "nest");
    EXPECT_EQ(goals->front()->GoalTarget, dynamic_cast<level::IGoalTarget*>(&controller));
}

}  // namespace
}  // namespace states_test
