/*
 * Covers production that takes its cost from the level stock and production inside a building that
 * is handed its resources directly. The stock state starts by itself once the stock covers its
 * cost, counts down and reports to a round bar through recorded signals; boosters and frozen
 * waypoints change its speed. The building walks through four states, from waiting to collection,
 * and its tests follow the state index. Both countdowns run on stepped time, so the expected
 * values follow from tick length times speed.
 */
#include "level/interactables/kinds/production/ProductionBuildingController.h"
#include "level/interactables/kinds/production/ProductionSignals.h"
#include "level/interactables/states/production/PostProductionState.h"
#include "level/interactables/states/production/ProductionFinishedState.h"
#include "level/interactables/states/production/ProductionState.h"
#include "level/interactables/states/production/WaitResourceState.h"
#include "level/interactables/states/production/stock/ProductionState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/paths/WayPoint.h"
#include "tests/level/interactables/states/StateFamilyFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace states_test {
namespace {

namespace building = level::ProductionBuilding::States;
using StockProduction = level::States::ProductionState;

meta::BoosterSceneHandler::Settings Acceleration(float speed) {
    // The speed factor travels as the first float parameter: 2 makes a countdown run twice as
    // fast.
    meta::BoosterSceneHandler::Settings settings;
    settings.BoosterType = core::BoosterType::Acceleration;
    settings.FloatParams = {speed};
    return settings;
}

class StockProductionTest : public StateFamilyFixture {
protected:
    void SetUp() override {
        // Lies where the oven will stand, so frost on this waypoint concerns the oven. It is added
        // before the level is built.
        point = &AddWayPoint({0, 0, 0});
        BuildFamilyLevel();
        // Recording starts before an oven is made, so signals sent while it enters its state are
        // caught as well.
        starts = Record<ui::RoundBarStartSignal>();
        stops = Record<ui::RoundBarStopSignal>();
        speeds = Record<ui::RoundBarSpeedChangedSignal>();
    }
    StockProduction& Oven(ResourceStacks cost, float seconds = 1) {
        auto balance = Balanced(seconds, std::move(cost));
        // Keeps the controller in the field too, so a test can move the oven out of its state.
        auto& oven = *(controller = &MakeInteractable<level::StateController>(
            "Oven", {0, 0, 0}, {State<StockProduction>([balance](StockProduction& s) { s.BalanceSettings = balance; }),
                                State<ProbeState>()}));
        return *dynamic_cast<StockProduction*>(oven.CurrentState());
    }

    level::WayPoint* point = nullptr;
    level::StateController* controller = nullptr;
    std::shared_ptr<std::vector<ui::RoundBarStartSignal>> starts;
    std::shared_ptr<std::vector<ui::RoundBarStopSignal>> stops;
    std::shared_ptr<std::vector<ui::RoundBarSpeedChangedSignal>> speeds;
};

TEST_F(StockProductionTest, StartsOnlyOnceTheStockCoversTheWholeCostAndTakesIt) {
    auto& oven = Oven({ResourceStack(2, EResourceType::Wood), ResourceStack(1, EResourceType::Bone)});
    Step(3, 0.1f);
    EXPECT_FALSE(oven.IsProducing());
    EXPECT_TRUE(starts->empty());

    // Wood alone would cover its own share, but Bone is missing. Nothing may be taken until the
    // whole cost is there, so all 5 stay.
    Stock().Push({ResourceStack(5, EResourceType::Wood)});  // only part of the cost
    Step(3, 0.1f);
    EXPECT_FALSE(oven.IsProducing());
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 5);

    Stock().Push({ResourceStack(1, EResourceType::Bone)});
    Step(1, 0.1f);
    EXPECT_TRUE(oven.IsProducing());
    // 5 - 2 = 3 Wood and 1 - 1 = 0 Bone, taken in the same tick that starts production.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 3);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Bone), 0);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->front().State, &oven);
    EXPECT_FLOAT_EQ(starts->front().Timeout, 1.0f);
    EXPECT_FLOAT_EQ(starts->front().CurrentTime, 1.0f);
    ASSERT_FALSE(floating.ShownNumbers().empty());
    // The cost is shown as a loss, not a gain.
    EXPECT_FALSE(floating.ShownNumbers().back().Plus);

    // Together with the starting tick at most 0.9 s of the 1 s has passed; three more ticks take
    // it safely beyond the end.
    Step(8, 0.1f);
    EXPECT_TRUE(oven.IsProducing());
    Step(3, 0.1f);
    EXPECT_FALSE(oven.IsProducing());
    EXPECT_EQ(stops->size(), 1u);
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Wood), 3);  // it gives nothing itself
    // 3 Wood would pay for another round, but no Bone is left, so it does not restart.
    Step(1, 0.1f);  // the stock still holds nothing of the Bone
    EXPECT_FALSE(oven.IsProducing());
}

// An empty cost is covered by any stock, so without a special case the oven would start at once
// and run again and again.
TEST_F(StockProductionTest, AnEmptyCostNeverStarts) {
    auto& oven = Oven({});
    Step(5, 0.1f);
    EXPECT_FALSE(oven.IsProducing());
    EXPECT_TRUE(starts->empty());
}

TEST_F(StockProductionTest, SpeedFollowsTheBoosterAndAFrozenWaypointStopsIt) {
    auto& oven = Oven({ResourceStack(1, EResourceType::Wood)}, 2);
    // Applied while idle: the speed is announced now and carried into the later start signal.
    oven.AppliedBooster(Acceleration(2));
    ASSERT_EQ(speeds->size(), 1u);
    EXPECT_FLOAT_EQ(speeds->back().Speed, 2);
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(starts->back().Speed, 2);
    // 2 s less one tick of 0.1 s at double speed leaves 1.8, so the tick that starts production
    // already counts.
    EXPECT_NEAR(oven.GetLastTime(), 1.8f, 1e-4);

    auto& other = AddWayPoint({9, 9, 0});
    // The signal reaches every listener on the level, so the state has to compare the waypoint
    // with its own.
    LevelBus().Fire(level::FrozenStateChangedSignal{&other, true});  // not its waypoint
    EXPECT_FLOAT_EQ(oven.GetCurrentMultiplier(), 2);
    LevelBus().Fire(level::FrozenStateChangedSignal{point, true});
    EXPECT_FLOAT_EQ(speeds->back().Speed, 0);
    // At speed zero the end is never reached, and the largest float stands for that instead of a
    // division by zero.
    EXPECT_EQ(oven.GetLastTime(), std::numeric_limits<float>::max());
    Step(20, 0.1f);
    EXPECT_TRUE(oven.IsProducing());
    // The booster's speed returns after the thaw, not the plain speed of 1.
    LevelBus().Fire(level::FrozenStateChangedSignal{point, false});
    EXPECT_FLOAT_EQ(speeds->back().Speed, 2);
    // Ten ticks at double speed are worth 2 s, more than the 1.8 s that were left when the frost
    // came.
    Step(10, 0.1f);
    EXPECT_FALSE(oven.IsProducing());
}

TEST_F(StockProductionTest, ALeftStateHearsNoFrost) {
    auto& oven = Oven({ResourceStack(1, EResourceType::Wood)});
    // Leaving the state must end its interest in frost, or an inactive oven would go on changing
    // its speed and its bar.
    controller->NextState();
    const auto before = speeds->size();
    LevelBus().Fire(level::FrozenStateChangedSignal{point, true});
    EXPECT_EQ(speeds->size(), before);
    EXPECT_FLOAT_EQ(oven.GetCurrentMultiplier(), 1);
}

class BuildingProductionTest : public StateFamilyFixture {
protected:
    // State indices are 0 waiting for 1 Wood, 1 producing for 2 s, 2 post-production and 3
    // finished with 3 Food. Each test builds the level itself before calling this.
    level::ProductionBuildingController& Bakery() {
        auto producing = Balanced(2);
        return MakeInteractable<level::ProductionBuildingController>(
            "Bakery", {0, 0, 0},
            {WithBalance<building::WaitResourceState>(Balanced(0, {ResourceStack(1, EResourceType::Wood)})),
             WithBalance<building::ProductionState>(producing), State<building::PostProductionState>(),
             WithBalance<building::ProductionFinishedState>(Balanced(0, {}, {ResourceStack(3, EResourceType::Food)}))},
            {});
    }
};

TEST_F(BuildingProductionTest, AnAccelerationDuringProductionSpeedsUpTheRunningCountdownAndItsBar) {
    BuildFamilyLevel();
    auto speeds = Record<ui::RoundBarSpeedChangedSignal>();
    auto& bakery = Bakery();
    // The Wood is handed to the building directly and does not pass through the stock.
    bakery.CollectResource({ResourceStack(1, EResourceType::Wood)});
    Step(1, 0.1f);
    ASSERT_EQ(bakery.GetCurrentStateIndex(), 1);
    Step(5, 0.1f);  // 0.5 s of 2 s done
    bakery.AppliedBooster(Acceleration(3));
    ASSERT_FALSE(speeds->empty());
    EXPECT_FLOAT_EQ(speeds->back().Speed, 3);
    // Four ticks of 0.1 s at speed 3 make 1.2 s; two more make 1.8 s, past the 1.5 s that were
    // left.
    Step(4, 0.1f);  // 1.2 of the 1.5 s left, at three times the speed
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 1);
    Step(2, 0.1f);
    // Not an exact index, because post-production without an animation passes on by itself.
    EXPECT_GE(bakery.GetCurrentStateIndex(), 2);
}

TEST_F(BuildingProductionTest, APostProductionWithoutAnimationMovesOnAndTheGoodsLeaveAtCollection) {
    BuildFamilyLevel();
    auto& bakery = Bakery();
    bakery.CollectResource({ResourceStack(1, EResourceType::Wood)});
    Step(1, 0.1f);
    // 0.4 s beyond the 2 s of production, which leaves time to pass through state 2 without
    // stopping there.
    StepSeconds(2.4f, 0.1f);
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 3);
    EXPECT_EQ(bakery.GetProductionBuildingState(), level::ProductionBuildingController::EProductionBuildingState::Produced);
    bakery.OnInteractionFinished(1);
    // Collecting closes the cycle, and the building waits for Wood again.
    EXPECT_EQ(bakery.GetCurrentStateIndex(), 0);
    ASSERT_FALSE(floating.ShownNumbers().empty());
    EXPECT_FALSE(floating.ShownNumbers().back().Plus);
    EXPECT_EQ(floating.ShownNumbers().back().Stacks, (ResourceStacks{ResourceStack(3, EResourceType::Food)}));
    // The goods are shown leaving the building but are not booked into the stock here.
    EXPECT_EQ(Stock().GetResourceCount(EResourceType::Food), 0);
}

}  // namespace
}  // namespace states_test
