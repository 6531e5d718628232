/*
 * Checks buildings that level up, buildings that run a production cycle, and the aggregator that
 * stores their deliveries. The levelling tests put probe states under the real building classes
 * and read back the level, the tap flags and the refusal of work. The cycle is tested twice: first
 * with probe states, where the test fires the finish signals itself, then with the real production
 * states, which move on by their own timer and animation. In both, deliveries go into the
 * building's store, a frame pays the cost out of it, and collecting the goods leads back to
 * waiting.
 */
#include "level/interactables/kinds/production/CollectAggregator.h"
#include "level/interactables/kinds/production/ProducingBuilding.h"
#include "level/interactables/kinds/production/ProductionBuildingController.h"
#include "level/interactables/kinds/production/ProductionSignals.h"
#include "level/interactables/kinds/production/ResourceBuilding.h"
#include "level/interactables/kinds/production/ResourceBuildingWithWorker.h"
#include "level/interactables/states/production/PostProductionState.h"
#include "level/interactables/states/production/ProductionFinishedState.h"
#include "level/interactables/states/production/ProductionState.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/interactables/states/production/WaitResourceState.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "tests/level/interactables/kinds/KindsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace kinds_test {
namespace {

using level::EResourceType;
using level::ResourceStack;

class ProductionBuildingsTest : public KindsFixture {
protected:
    // Makes a building with the given number of probe states and hands the raw maximum over in the
    // configure callback, so tests can pass values outside the state range and see what the
    // building makes of them.
    template <class T>
    T& Building(int states, int maximum) {
        std::vector<std::function<level::BaseState&(SceneObject&)>> makers;
        for (int i = 0; i < states; ++i) makers.push_back(State<ProbeState>());
        return MakeInteractable<T>("Mill", {0, 0, 0}, makers, [maximum](T& b, SceneObject&) { b.MaximumState = maximum; });
    }
    // Reads the flags from the states, in index order. The cast result is used unchecked, so every
    // state of the controller has to be a BaseState.
    static std::vector<bool> Tappable(level::StateController& c) {
        std::vector<bool> flags;
        for (auto* state : c.States) flags.push_back(dynamic_cast<level::BaseState*>(state)->Interactable);
        return flags;
    }
};

// Levels below the maximum can be tapped; the maximum itself and what lies above it cannot. With
// four states and a maximum of 2 the flags are true, true, false, false.
TEST_F(ProductionBuildingsTest, MaximumStateIsNormalisedToTheLastStateAndSetsWhichLevelsAreTappable) {
    BuildKindsLevel();
    struct Case {
        int maximum;
        int expected;
    };
    // The last index of four states is 3. A maximum of 0 counts as not set and becomes 3; 4 is one
    // past the end and 9 far past it, and both come down to 3. A 2 is in range and stays.
    for (const Case& c : {Case{0, 3}, Case{4, 3}, Case{9, 3}, Case{2, 2}}) {
        auto& building = Building<level::ResourceBuilding>(4, c.maximum);
        EXPECT_EQ(building.GetMaxState(), c.expected) << c.maximum;
        std::vector<bool> expected(4, false);
        for (int i = 0; i < c.expected; ++i) expected[i] = true;
        EXPECT_EQ(Tappable(building), expected) << c.maximum;
    }
    // Every pass of the loop leaves its building in the level, so the registry holds one for each
    // of the four cases.
    ASSERT_EQ(Buildings().GetAllBuildings().size(), 4u);
}

// State 3 exists here but is out of reach, because the maximum is 2: the refusal comes from the
// maximum and not from running out of states.
TEST_F(ProductionBuildingsTest, PlainBuildingUpgradesToItsMaximumAndThenRefusesWork) {
    BuildKindsLevel();
    auto& building = Building<level::ResourceBuilding>(4, 2);
    // The building has to accept work before each step: it is asked at 0 and at 1, and finishing
    // the interaction takes it to 1 and then 2.
    for (int expected : {1, 2}) {
        EXPECT_TRUE(building.IsInteractable());
        building.OnInteractionFinished(1);
        EXPECT_EQ(building.GetCurrentStateIndex(), expected);
    }
    EXPECT_TRUE(building.IsLastState());
    EXPECT_FALSE(building.IsInteractable());
    EXPECT_FALSE(building.IsAvailableBonus());
}

TEST_F(ProductionBuildingsTest, UpgradeBoosterRaisesOneLevelBelowTheMaximumOnly) {
    BuildKindsLevel();
    // A maximum of 0 with three states becomes 2, so the booster has room to raise the building
    // from 0 to 1.
    auto& building = Building<level::ResourceBuilding>(3, 0);
    meta::BoosterSceneHandler::Settings upgrade;
    upgrade.BoosterType = core::BoosterType::UpgradeBuildings;
    building.AppliedBooster(upgrade);
    EXPECT_EQ(building.GetCurrentStateIndex(), 1);
    // Puts the building on its maximum, where the same booster must leave it at 2 and not wrap or
    // run past the end.
    building.SetState(2);
    building.AppliedBooster(upgrade);
    EXPECT_EQ(building.GetCurrentStateIndex(), 2);
    // Every state still hears of the boosters; the base keeps those it acts on.
    meta::BoosterSceneHandler::Settings pack;
    // The states hold one booster afterwards, the pack. The two upgrades applied before it left no
    // entry, since the building uses them up itself; were they passed on and kept, the count would
    // be higher.
    pack.BoosterType = core::BoosterType::StartPack;
    building.AppliedBooster(pack);
    for (auto* state : building.States) {
        EXPECT_EQ(dynamic_cast<level::BaseState*>(state)->GetAppliedBoosters()->size(), 1u);
    }
}

TEST_F(ProductionBuildingsTest, VariantsStayAtTheirMaximumAndKeepTheirTapRules) {
    BuildKindsLevel();
    // Unlike the plain building, this kind leaves all its levels tappable: the maximum of 1 limits
    // levelling but clears no flag.
    auto& producing = Building<level::ProducingBuilding>(3, 1);
    EXPECT_EQ(Tappable(producing), (std::vector<bool>{true, true, true}));
    // The first finish goes from 0 to 1, the second finds the maximum and stays there. The
    // building still takes work, where a plain one at its maximum refuses.
    producing.OnInteractionFinished(1);
    producing.OnInteractionFinished(1);
    EXPECT_EQ(producing.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(producing.IsInteractable());

    // The second state is configured as not tappable and must still be so once the building has
    // been set up.
    auto& withWorker = MakeInteractable<level::ResourceBuildingWithWorker>(
        "Hut", {0, 0, 0}, {State<ProbeState>(), State<ProbeState>([](ProbeState& s) { s.Interactable = false; })});
    EXPECT_EQ(Tappable(withWorker), (std::vector<bool>{true, false}));
}

TEST_F(ProductionBuildingsTest, LastTimeIsTheProvidingStatesTimerElseTheLargestFloat) {
    BuildKindsLevel();
    // The first list is the cost, left empty, and the second is what the state gives: 2 Wood.
    auto give = Costing({}, {ResourceStack(2, EResourceType::Wood)});
    give->FloatParam0 = 3;
    auto& building = MakeInteractable<level::ResourceBuilding>(
        "Farm", {0, 0, 0}, {State<ProbeState>(), WithBalance<level::ResourceProviderState>(give)});
    // Read through the interface, as code that knows the building just as a provider would see it.
    const level::IResourceProviderBuilding& provider = building;
    // State 0 is a probe and provides nothing, so there is no timer to report. The largest float
    // compares as no earlier than any real timer, so a caller looking for the smallest time needs
    // no special case.
    EXPECT_EQ(provider.GetLastTime(), std::numeric_limits<float>::max());
    EXPECT_TRUE(provider.GetGiveResources().empty());
    building.OnInteractionFinished(1);
    // 60 frames of 0.025 s make 1.5 s in the providing state; the tolerance below covers the
    // rounding of 60 float additions.
    Step(60, 0.025f);
    EXPECT_NEAR(provider.GetLastTime(), 1.5f, 1e-3);
    ASSERT_EQ(provider.GetGiveResources().size(), 1u);
    EXPECT_EQ(provider.GetGiveResources()[0], ResourceStack(2, EResourceType::Wood));
}

// Needs no level, as the aggregator works on its own. Stored amounts are kept by resource type,
// and a type that was not pushed counts as 0.
TEST(CollectAggregatorTest, PushesAddUpAndPopsClampAtZero) {
    level::CollectAggregator aggregator;
    aggregator.Push({ResourceStack(3, EResourceType::Wood)});
    aggregator.Push({ResourceStack(2, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)});
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Wood), 5);
    // The comparison includes equality: 3 + 2 = 5 stored Wood covers a cost of exactly 5, and
    // every type in the list has to be covered.
    EXPECT_TRUE(aggregator.HasResources({ResourceStack(5, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)}));
    EXPECT_FALSE(aggregator.HasResources({ResourceStack(1, EResourceType::Club)}));
    // An empty cost is met by any store; the cycle relies on this to start a batch that costs
    // nothing.
    EXPECT_TRUE(aggregator.HasResources({}));
    // Takes 7 from 5 stored Wood, which ends at 0 and not at -2, and takes a Club that is not
    // there. Clamping matters because a negative rest would be owed by later deliveries. Bone is
    // not in the list and keeps its 1.
    aggregator.Pop({ResourceStack(7, EResourceType::Wood), ResourceStack(1, EResourceType::Club)});
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Wood), 0);
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Bone), 1);
    EXPECT_EQ(aggregator.GetResourceCount(EResourceType::Club), 0);
}

// Uses probe states for all four steps, so nothing ends a step by itself and the tests decide when
// a finish signal arrives.
class ProductionCycleTest : public ProductionBuildingsTest {
protected:
    using Production = level::ProductionBuildingController;
    // The order of the states is the cycle: 0 waits for resources, 1 produces, 2 follows
    // production, 3 holds the finished goods. The batch cost sits on state 0, the one with a
    // balance.
    Production& Bakery(level::ResourceStacks cost) {
        auto& bakery = MakeInteractable<Production>(
            "Bakery", {0, 0, 0},
            {WithBalance<ProbeState>(Costing(std::move(cost))), State<ProbeState>(), State<ProbeState>(),
             State<ProbeState>()});
        return bakery;
    }
    // Finish signals name their sender by its scene object, so a test needs the object of a state
    // to speak for it.
    static SceneObject* StateObject(Production& p, int index) { return p.States[index]->GetGameObject(); }
};

TEST_F(ProductionCycleTest, ABatchRunsOnceItsCostIsStoredAndDeliveriesCountTowardsTheNext) {
    BuildKindsLevel();
    using State = Production::EProductionBuildingState;
    auto& bakery = Bakery({ResourceStack(2, EResourceType::Wood)});
    // One Wood of the two needed: three frames must pass without a batch starting and without the
    // delivery being lost.
    bakery.CollectResource({ResourceStack(1, EResourceType::Wood)});
    Step(3);
    EXPECT_EQ(bakery.GetProductionBuildingState(), State::WaitingResource);

    // The store now holds 1 + 3 = 4 Wood. The next frame pays 2 for the batch and leaves 2 behind.
    bakery.CollectResource({ResourceStack(3, EResourceType::Wood)});
    Step();
    EXPECT_EQ(bakery.GetProductionBuildingState(), State::Producing);
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 1);
    EXPECT_EQ(bakery.GetCollectAggregator().GetResourceCount(EResourceType::Wood), 2);

    auto& bus = bakery.GetSignalBus();
    // A signal from a state that is not current changes nothing.
    bus.Fire(level::ProductionBuilding_ProductionFinishedSignal{StateObject(bakery, 0)});
    // States 0 and 2 report while state 1 is current. Without the check on the sender, either
    // signal would push the building out of production early.
    bus.Fire(level::ProductionBuilding_PostProductionFinishedSignal{StateObject(bakery, 2)});
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 1);
    // Now the order counts: the signal from state 1 makes state 2 current, and just because of
    // that the one from state 2 is accepted and leads to 3.
    bus.Fire(level::ProductionBuilding_ProductionFinishedSignal{StateObject(bakery, 1)});
    bus.Fire(level::ProductionBuilding_PostProductionFinishedSignal{StateObject(bakery, 2)});
    EXPECT_EQ(bakery.GetProductionBuildingState(), State::Produced);
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 3);

    // Finishing the interaction in the last state wraps the index from 3 to 0.
    bakery.OnInteractionFinished(1);  // a worker collected the goods
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 0);
    Step();  // the two stored Wood pay the next batch at once
    EXPECT_EQ(bakery.GetProductionBuildingState(), State::Producing);
    EXPECT_EQ(bakery.GetCollectAggregator().GetResourceCount(EResourceType::Wood), 0);
}

TEST_F(ProductionCycleTest, AnEmptyCostProducesInTheFirstFrameEvenWhilePaused) {
    BuildKindsLevel();
    // Neither the pause nor the state before gameplay may hold back the check of the store,
    // although the real production timer does stop in a pause.
    Pause().SetGamePaused(true);
    gameState.state = save::GameState::PreGameplay;
    auto& bakery = Bakery({});
    Step();
    EXPECT_EQ(bakery.GetProductionBuildingState(), Production::EProductionBuildingState::Producing);
}


// The cycle through the production states themselves; nothing but the
// building declares their signals.
class ProductionStatesTest : public ProductionBuildingsTest {
protected:
    using Production = level::ProductionBuildingController;
    // Declares the bar signals so that Record can collect them. The other tests of this fixture
    // run the same states without them, so the states must work with or without a bar.
    void BuildWithBars() {
        BuildKindsLevel([](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::RoundBarStartSignal>();
            c.Bus().DeclareSignal<ui::RoundBarStopSignal>();
        });
    }
    // A batch costs 2 Wood and lasts 1 s. The producing state is configured by hand because it
    // takes the flag as well as its balance.
    Production& Bakery(bool toNextStateOnComplete = false) {
        auto producing = Balance(1);
        return MakeInteractable<Production>(
            "Bakery", {0, 0, 0},
            {WithBalance<level::ProductionBuilding::States::WaitResourceState>(Costing({ResourceStack(2, EResourceType::Wood)})),
             State<level::ProductionBuilding::States::ProductionState>([producing, toNextStateOnComplete](level::ProductionBuilding::States::ProductionState& p) {
                 p.BalanceSettings = producing;
                 p.ToNextStateOnComplete = toNextStateOnComplete;
             }),
             State<level::ProductionBuilding::States::PostProductionState>(), State<level::ProductionBuilding::States::ProductionFinishedState>()});
    }
};

TEST_F(ProductionStatesTest, ABatchProducesForItsTimeThenPlaysItsAnimationAndWaitsForCollection) {
    BuildWithBars();
    using State = Production::EProductionBuildingState;
    auto starts = Record<ui::RoundBarStartSignal>();
    auto stops = Record<ui::RoundBarStopSignal>();
    struct Case {
        const char* name;
        float speed;  // 0: no booster
        bool toNextState;
        int framesBelow;  // frames of 0.1 s that leave it producing
    };
    // Frames are 0.1 s and the batch lasts 1 s. At normal speed 9 frames reach 0.9 s and leave it
    // running. At speed 2, 4 frames count as 0.8 s, and a fifth would complete it. Moving on
    // through the flag must look the same from outside as moving on through the signal.
    for (const Case& c : {Case{"plain", 0, false, 9}, Case{"accelerated", 2, false, 4}, Case{"to next", 0, true, 9}}) {
        auto& bakery = Bakery(c.toNextState);
        if (c.speed > 0) {
            meta::BoosterSceneHandler::Settings acceleration;
            acceleration.BoosterType = core::BoosterType::Acceleration;
            acceleration.FloatParams = {c.speed};
            bakery.AppliedBooster(acceleration);
        }
        // The recorders are shared by the three passes. Earlier bakeries stay in the level, but
        // they wait with an empty store and so add no signals.
        starts->clear();
        stops->clear();
        bakery.CollectResource({ResourceStack(2, EResourceType::Wood)});
        // This frame pays the cost and enters the producing state, which starts the bar.
        Step(1, 0.1f);
        ASSERT_EQ(bakery.GetCurrentStateIndex(), 1) << c.name;
        ASSERT_EQ(starts->size(), 1u) << c.name;
        EXPECT_EQ(starts->front().State, bakery.States[1]) << c.name;
        // The bar gets the unscaled time and the speed separately: the accelerated batch still
        // reports 1 s, with a speed of 2.
        EXPECT_FLOAT_EQ(starts->front().Timeout, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(starts->front().Speed, c.speed > 0 ? c.speed : 1.0f) << c.name;

        Pause().SetGamePaused(true);  // the producing timer stands still
        // 2 s of paused frames are twice the batch time, so a timer that kept running would be
        // over by now.
        Step(20, 0.1f);
        Pause().SetGamePaused(false);
        Step(c.framesBelow, 0.1f);
        EXPECT_EQ(bakery.GetCurrentStateIndex(), 1) << c.name;
        EXPECT_TRUE(stops->empty()) << c.name;
        Step(3, 0.1f);  // runs out, then the post-production state (no animation) ends
        EXPECT_EQ(stops->size(), 2u) << c.name;  // when it runs out and when it is left
        EXPECT_EQ(bakery.GetCurrentStateIndex(), 3) << c.name;
        EXPECT_EQ(bakery.GetProductionBuildingState(), State::Produced) << c.name;
        // The finished state has no timer of its own; it stays until the goods are collected.
        Step(5, 0.1f);
        EXPECT_EQ(bakery.GetCurrentStateIndex(), 3) << c.name;

        bakery.OnInteractionFinished(1);
        EXPECT_EQ(bakery.GetCurrentStateIndex(), 0) << c.name;
        EXPECT_EQ(bakery.GetProductionBuildingState(), State::WaitingResource) << c.name;
        Step(2, 0.1f);
        EXPECT_EQ(bakery.GetCurrentStateIndex(), 0) << c.name;  // nothing stored for the next batch
    }
}

TEST_F(ProductionStatesTest, ReenteringTheProducingStateRestartsItsTimer) {
    BuildKindsLevel();
    auto& bakery = Bakery();
    // Enough for two batches of 2 Wood, so the second can start with no further delivery.
    bakery.CollectResource({ResourceStack(4, EResourceType::Wood)});
    Step(1, 0.1f);
    // The frame before entered the state; these five take 0.5 s off the full second, since
    // GetTimeout counts down.
    Step(5, 0.1f);
    auto* producing = dynamic_cast<level::ProductionBuilding::States::ProductionState*>(bakery.States[1]);
    EXPECT_NEAR(producing->GetTimeout(), 0.5f, 1e-3);
    bakery.OnInteractionFinished(1);  // collected early: back to waiting, the stored batch starts again
    Step(1, 0.1f);
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 1);
    // Reads the full second again instead of the 0.5 s left over from the interrupted batch. The
    // frame that enters the state uses up none of its time.
    EXPECT_NEAR(producing->GetTimeout(), 1.0f, 1e-3);
}


TEST_F(ProductionStatesTest, ThePostProductionStateWaitsForItsAnimation) {
    BuildKindsLevel();
    auto producing = Balance(1);
    // Built by hand, since the post-production state of the fixture's bakery has no animation and
    // ends at once. The empty cost starts the batch without a delivery.
    auto& bakery = MakeInteractable<Production>(
        "Bakery", {0, 0, 0},
        {WithBalance<level::ProductionBuilding::States::WaitResourceState>(Costing({})), WithBalance<level::ProductionBuilding::States::ProductionState>(producing),
         [](SceneObject& object) -> level::BaseState& {
             auto& skeleton = object.AddComponent<platform::anim::SkeletonAnimation>();
             skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(
                 nlohmann::json::parse(R"({"name": "oven", "animations": {"finish": {"duration": 0.5}}})"))));
             // Must match a name in the data above; the 0.5 s given there is how long the state
             // has to wait.
             skeleton.SetAnimationName("finish");
             return object.AddComponent<level::ProductionBuilding::States::PostProductionState>();
         },
         State<level::ProductionBuilding::States::ProductionFinishedState>()});
    // One frame enters production and about ten run the second down, so the state after it has
    // just begun.
    Step(12, 0.1f);  // produced for a second
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 2);
    // 0.3 s more is still short of the 0.5 s animation; the half second that follows takes it past
    // the end.
    Step(3, 0.1f);
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 2);
    StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 3);
}

}  // namespace
}  // namespace kinds_test
