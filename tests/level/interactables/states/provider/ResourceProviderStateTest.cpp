/*
 * Steps a timed provider frame by frame and checks what reaches the stock, the bar signals and the
 * level bus. SetUp places two way points and builds the level; Provider() then creates one
 * provider, which has already given its first resources when the call returns. Tests that look at
 * the signals of entering must therefore start recording before they create the state. The last
 * two tests need no provider and drive two neighbouring state classes through a StateController.
 */
#include "level/interactables/states/base/BaseStateToNextState.h"
#include "level/interactables/states/base/BaseStateWithExitSound.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/workers/paths/WayPoint.h"
#include "tests/level/interactables/states/StatesFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace states_test {
namespace {

using level::ResourceProviderState;

class ResourceProviderStateTest : public StatesFixture {
protected:
    void SetUp() override {
        own = &AddWayPoint({0, 0, 0});
        other = &AddWayPoint({10, 0, 0});
        BuildStatesLevel();
    }
    ResourceProviderState& Provider(float period = 10) {
        // The callback fills the settings before the state is entered, so the gift on entering
        // already uses them: Count is 3 as soon as this returns.
        return Single<ResourceProviderState>(
            [period](ResourceProviderState& s) { s.BalanceSettings = Gives(Stacks({{3, EResourceType::Wood}}), period); });
    }
    void Freeze(level::WayPoint* point, bool flag) { LevelBus().Fire(level::FrozenStateChangedSignal{point, flag}); }

    level::WayPoint* own = nullptr;
    level::WayPoint* other = nullptr;
};

TEST_F(ResourceProviderStateTest, GivesOnEnteringAndAfterEachPeriodOfPlayFasterWhenAccelerated) {
    auto starts = Record<ui::ProducingStartSignal>();
    auto& provider = Provider();
    EXPECT_EQ(Count(EResourceType::Wood), 3);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->back().Value, 10.0f);
    EXPECT_EQ(floating.ShownNumbers().size(), 1u);
    // The gift goes straight to the stock with a floating number, and no resource object is
    // dropped.
    EXPECT_TRUE(drops.ResourceDrops().empty());
    // Binary-exact frames: the period runs out exactly at 40, falls below 0 at 41.
    Step(40, 0.25f);
    EXPECT_EQ(Count(EResourceType::Wood), 3);
    Step(1, 0.25f);
    EXPECT_EQ(Count(EResourceType::Wood), 6);
    EXPECT_EQ(starts->size(), 2u);
    provider.AppliedBooster({core::BoosterType::Acceleration, {}, {2.0f}});
    // At speed 2 a frame counts for 0.5, so 20 frames use up exactly 10 and the 21st gives. The
    // timer must restart from the full period: carrying over the 0.25 overshoot of frame 41 would
    // give one frame earlier.
    Step(20, 0.25f);
    EXPECT_EQ(Count(EResourceType::Wood), 6);
    Step(1, 0.25f);
    EXPECT_EQ(Count(EResourceType::Wood), 9);
    EXPECT_EQ(starts->back().Speed, 2.0f);
    EXPECT_TRUE(provider.IsInteractableOrWorking());
}

TEST_F(ResourceProviderStateTest, IceOnItsOwnWaypointHoldsTheTimeUntilItThawsAtTheLastSpeed) {
    auto speeds = Record<ui::ProducingSpeedChangedSignal>();
    auto& provider = Provider();
    provider.SetSpeedMultiplier(2);
    StepSeconds(1.0f, 0.1f);
    const float left = provider.GetLastTime();
    // The signal goes out on the shared bus, so the provider has to compare the way point with its
    // own and ignore this one.
    Freeze(other, true);
    EXPECT_EQ(provider.GetSpeedMultiplier(), 2.0f);
    Freeze(ControllerOf(provider).GetWayPoint(), true);
    EXPECT_EQ(speeds->back().Value, 0.0f);
    // At speed 0 the next gift has no foreseeable time, and the largest float stands for that.
    EXPECT_EQ(provider.GetLastTime(), std::numeric_limits<float>::max());
    StepSeconds(20.0f, 0.1f);
    EXPECT_EQ(Count(EResourceType::Wood), 3);
    Freeze(ControllerOf(provider).GetWayPoint(), false);
    EXPECT_EQ(speeds->back().Value, 2.0f);
    EXPECT_FLOAT_EQ(provider.GetLastTime(), left);
}

TEST_F(ResourceProviderStateTest, OutsideGameplayItDoesNotCountAndAStartPackChangesNothing) {
    auto& provider = Provider(1);
    provider.AppliedBooster({core::BoosterType::StartPack, Stacks({{5, EResourceType::Wood}}), {}});
    gameState.state = save::GameState::Victory;
    provider.Tick();
    StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(Count(EResourceType::Wood), 3);
    gameState.state = save::GameState::Gameplay;
    // 1.05 s holds one whole period of 1 s. A count of 6 shows that the 3 s in Victory stored
    // nothing up and that the pack's 5 wood did not enlarge the gift.
    StepSeconds(1.05f, 0.1f);
    EXPECT_EQ(Count(EResourceType::Wood), 6);
}

TEST_F(ResourceProviderStateTest, LeavingStopsTheBarAndTheFrozenListener) {
    auto stops = Record<ui::ProducingStopSignal>();
    const auto listeners = LevelBus().SubscriberCount<level::FrozenStateChangedSignal>();
    auto& controller = MakeInteractable<level::StateController>(
        "Farm", {0, 0, 0},
        {State<ResourceProviderState>([](ResourceProviderState& s) { s.BalanceSettings = Gives({}, 5); }),
         State<level::BaseState>()});
    const auto entered = LevelBus().SubscriberCount<level::FrozenStateChangedSignal>();
    controller.SetState(1);
    ASSERT_EQ(stops->size(), 1u);
    // Shows that creating the farm added listeners, so the drop by one below is a real
    // unsubscription.
    EXPECT_GT(entered, listeners);
    EXPECT_EQ(LevelBus().SubscriberCount<level::FrozenStateChangedSignal>(), entered - 1);
}

TEST_F(ResourceProviderStateTest, ACustomNextStatePassesANonInteractableStateStraightThrough) {
    auto make = [this](bool interactable) -> level::StateController& {
        return MakeInteractable<level::StateController>(
            "Gate" + std::to_string(objects++), {0, 0, 0},
            {State<level::BaseState>(), State<level::BaseStateToNextState>([interactable](level::BaseStateToNextState& s) {
                 s.Interactable = interactable;
                 s._customNextState = true;
                 s._customNextStateNumber = 3;
             }),
             State<level::BaseState>(), State<level::BaseState>()});
    };
    auto& passing = make(false);
    // State 1 is entered and, not being interactable, passes on to state 3 within the same call,
    // skipping state 2.
    passing.NextState();
    EXPECT_EQ(passing.GetCurrentStateIndex(), 3);
    auto& waiting = make(true);
    waiting.NextState();
    EXPECT_EQ(waiting.GetCurrentStateIndex(), 1);
    // An interactable state holds the controller at 1 until the work is finished, and then the
    // same custom number applies.
    waiting.OnInteractionFinished(1);
    EXPECT_EQ(waiting.GetCurrentStateIndex(), 3);
}

TEST_F(ResourceProviderStateTest, AStateWithExitSoundPlaysFinishOnTheFinishAndAgainOnLeaving) {
    auto& controller = MakeInteractable<level::StateController>(
        "Door", {0, 0, 0},
        {State<level::BaseStateWithExitSound>([](level::BaseStateWithExitSound& s) { s.AudioSettings.Finish = "slam"; }),
         State<level::BaseState>()});
    controller.OnInteractionFinished(1);
    controller.NextState();
    EXPECT_EQ(Plays("slam"), 2);
}

}  // namespace
}  // namespace states_test
