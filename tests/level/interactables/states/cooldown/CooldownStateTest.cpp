/*
 * Drives a cooldown in fixed frames and checks its state, the time left, the warning sound and the
 * start and stop signals of its bar. The clock goes from Process to PreComplete near the end and
 * then completes. A task on the same interactable holds it in Waiting until that task is removed.
 * Signals about tasks, bonuses and the game state reach it over the level bus, so the recorders
 * are set up before the cooldown, whose entry already sends the first start signal.
 */
#include "level/interactables/kinds/cooldown/CooldownStateController.h"
#include "level/interactables/states/cooldown/CooldownState.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "tests/level/interactables/states/StatesFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::CooldownState;
using EState = level::CooldownState::EState;

class CooldownStateTest : public StatesFixture {
protected:
    // A cooldown of `seconds` on a plain controller (the state is polled, not advanced).
    CooldownState& Cooldown(float seconds, std::function<void(CooldownState&)> more = {}) {
        return Single<CooldownState>([seconds, more](CooldownState& s) {
            s.BalanceSettings = Gives({}, seconds, Stacks({{1, EResourceType::Wood}}));
            // The clip name that AlarmPlaying looks for. `more` runs after these settings and can
            // replace them.
            s.AudioSettings.Special1 = "alarm";
            if (more) more(s);
        });
    }
    std::shared_ptr<level::Task> TaskOn(CooldownState& state) {
        // The task aims at the controller that holds the state, which lets a cooldown tell its own
        // tasks from those of other interactables.
        return std::make_shared<level::Task>(ControllerOf(state), ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                             false, level::ETaskType::Sync);
    }
    bool AlarmPlaying() {
        for (const auto& sound : audio.Playing()) {
            // A listed sound that has stopped does not count, so the clip name alone is not
            // enough.
            if (sound.Clip == "alarm" && sound.IsPlaying) return true;
        }
        return false;
    }
};

// With 5 s, the last fifth begins below 1 s. Eight frames of 0.5 s leave exactly 1 s, which is
// still Process; the ninth leaves 0.5 s and starts the warning. The tenth reaches 0 but stays in
// PreComplete, and only the eleventh completes.
TEST_F(CooldownStateTest, CountsDownWarnsInTheLastFifthAndCompletes) {
    BuildStatesLevel();
    auto starts = Record<ui::CooldownStartSignal>();
    auto& state = Cooldown(5);
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->back().Time, 5.0f);
    EXPECT_EQ(starts->back().MaxTime, 5.0f);
    EXPECT_EQ(state.GetState(), EState::Process);
    Step(8, 0.5f);
    EXPECT_EQ(state.GetState(), EState::Process);
    EXPECT_FALSE(AlarmPlaying());
    Step(1, 0.5f);
    EXPECT_EQ(state.GetState(), EState::PreComplete);
    EXPECT_TRUE(AlarmPlaying());
    Step(1, 0.5f);
    EXPECT_EQ(state.GetState(), EState::PreComplete);
    Step(1, 0.5f);
    EXPECT_TRUE(state.IsCompleted());
    EXPECT_FALSE(AlarmPlaying());
}

// Even without any time to count, PreComplete is passed through for one frame, so completion never
// falls in the first one.
TEST_F(CooldownStateTest, AZeroDurationCompletesOnTheSecondCountedFrame) {
    BuildStatesLevel();
    auto& state = Cooldown(0);
    Step(1, 0.1f);
    EXPECT_EQ(state.GetState(), EState::PreComplete);
    Step(1, 0.1f);
    EXPECT_TRUE(state.IsCompleted());
}

TEST_F(CooldownStateTest, ATaskOnTheInteractableHoldsTheClockUntilItIsRemoved) {
    BuildStatesLevel();
    auto starts = Record<ui::CooldownStartSignal>();
    auto stops = Record<ui::CooldownStopSignal>();
    auto& state = Cooldown(5);
    Step(9, 0.5f);
    ASSERT_EQ(state.GetState(), EState::PreComplete);
    auto task = TaskOn(state);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(state.GetState(), EState::Waiting);
    EXPECT_EQ(stops->size(), 1u);
    // The warning goes on while waiting.
    EXPECT_TRUE(AlarmPlaying());
    // Ten frames are 5 s, far more than the 0.5 s left, so an unchanged value proves that the
    // clock stands.
    Step(10, 0.5f);
    EXPECT_FLOAT_EQ(state.GetTimeLeft(), 0.5f);
    LevelBus().Fire(level::TaskRemovedSignal{task});
    // Waiting ends in Process even though less than a fifth is left. The next counted frame finds
    // that out and enters PreComplete again.
    EXPECT_EQ(state.GetState(), EState::Process);
    EXPECT_FLOAT_EQ(starts->back().Time, 0.5f);
    Step(1, 0.5f);
    EXPECT_EQ(state.GetState(), EState::PreComplete);
    // Another interactable's task changes nothing.
    auto& other = Cooldown(5);
    LevelBus().Fire(level::TaskCreatedSignal{TaskOn(other)});
    EXPECT_EQ(state.GetState(), EState::PreComplete);
}

TEST_F(CooldownStateTest, LeavingGameplayStopsTheWarningForTheRestOfTheRun) {
    BuildStatesLevel();
    auto& state = Cooldown(1);
    // Seven frames of 0.125 s leave 0.125 s of 1 s, which is below the fifth of 0.2 s, so the
    // warning has begun.
    Step(7, 0.125f);
    ASSERT_TRUE(AlarmPlaying());
    ChangeGameState(save::GameState::LevelLoading);
    EXPECT_FALSE(AlarmPlaying());
    ChangeGameState(save::GameState::Gameplay);
    // Back in gameplay the clock goes on and reaches 0, but the sound is not started again,
    // although the state is still PreComplete.
    Step(1, 0.125f);
    EXPECT_FALSE(AlarmPlaying());
    EXPECT_EQ(state.GetState(), EState::PreComplete);
}

TEST_F(CooldownStateTest, TheHammerHidesTheBarAndACancelAfterAFinishedWorkKeepsItHidden) {
    BuildStatesLevel();
    auto starts = Record<ui::CooldownStartSignal>();
    auto stops = Record<ui::CooldownStopSignal>();
    auto& state = Cooldown(10);
    LevelBus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_EQ(stops->size(), 1u);
    // The second start signal: the first came from entering the state, this one shows the bar
    // again after the hammer.
    LevelBus().Fire(meta::StopBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_EQ(starts->size(), 2u);
    // Another bonus leaves the bar alone, so the number of stop signals stays at 1.
    LevelBus().Fire(meta::StartBonusSignal{core::BonusType::FireworksStrikeBonus});
    EXPECT_EQ(stops->size(), 1u);
    // From here on the work counts as finished. The cancel below must not bring the bar back, so
    // the count of starts stays at 2.
    state.OnInteractionFinished(1);
    LevelBus().Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    LevelBus().Fire(meta::CancelBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_EQ(starts->size(), 2u);
}

TEST_F(CooldownStateTest, AnInactiveObjectShowsNoBarAndDoesNotCount) {
    BuildStatesLevel();
    auto starts = Record<ui::CooldownStartSignal>();
    auto& state = Cooldown(1);
    // Left first, so that Enter below runs anew on an object that is already inactive.
    state.Exit();
    ControllerOf(state).gameObject().SetActive(false);
    const auto before = starts->size();
    state.Enter();
    EXPECT_EQ(starts->size(), before);
    EXPECT_EQ(state.GetState(), EState::Process);
    // Called directly, so it is the state itself that refuses to count, not a frame loop that
    // passes the object over.
    state.Tick();
    EXPECT_FLOAT_EQ(state.GetTimeLeft(), 1.0f);
}

TEST_F(CooldownStateTest, ItsControllerMovesOnWhenItCompletes) {
    BuildStatesLevel();
    auto& controller = MakeInteractable<level::CooldownStateController>(
        "Egg", {0, 0, 0},
        {State<CooldownState>([](CooldownState& s) { s.BalanceSettings = Gives({}, 1); }), State<level::BaseState>()});
    // Ten frames of 0.1 s use up the second and one more completes it. The 1.3 s leave room for
    // rounding and for the controller to move on.
    StepSeconds(1.3f, 0.1f);
    EXPECT_EQ(controller.GetCurrentStateIndex(), 1);
}

// A finished work on a current cooldown state removes its object without
// leaving the state: its handlers must go with it, or the next task signal
// reaches a freed state.
TEST_F(CooldownStateTest, APickedObjectTakesItsHandlersWithIt) {
    BuildStatesLevel();
    const std::size_t created = LevelBus().ListenerCount<level::TaskCreatedSignal>();
    const std::size_t removed = LevelBus().ListenerCount<level::TaskRemovedSignal>();
    auto& controller = MakeInteractable<level::CooldownStateController>(
        "Mushroom", {0, 0, 0},
        {State<CooldownState>([](CooldownState& s) { s.BalanceSettings = Gives({}, 30); }), State<level::BaseState>()});
    Step(1, 0.1f);
    // Without this check the equal counts at the end would prove nothing for a state that had
    // never subscribed.
    ASSERT_GT(LevelBus().ListenerCount<level::TaskCreatedSignal>(), created);
    controller.OnInteractionFinished(1);
    // One frame for the object to be taken away; the counts are compared with those from before it
    // was made.
    Step(1, 0.1f);
    EXPECT_EQ(LevelBus().ListenerCount<level::TaskCreatedSignal>(), created);
    EXPECT_EQ(LevelBus().ListenerCount<level::TaskRemovedSignal>(), removed);
}

}  // namespace
}  // namespace states_test
