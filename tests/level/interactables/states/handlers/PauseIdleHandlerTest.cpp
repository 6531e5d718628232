/*
 * Drives the handler that freezes a one-shot idle on its last pose and replays it after a random
 * rest. Lamp builds a two-state object and publishes its skeleton and handler through the
 * fixture's pointers, which the other helpers then read, so it has to be called first. Tests
 * advance in 0.1 s frames and measure the wait with UntilPlay, whose 25 s limit exceeds the
 * longest rest of 20 s. A result of -1 therefore means that the countdown was held.
 */
#include "level/interactables/states/handlers/SkeletonAnimationPauseIdleHandler.h"
#include "tests/level/interactables/states/handlers/SkeletonStatesFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::BaseState;
using Handler = level::SkeletonAnimationPauseIdleHandler;

class PauseIdleHandlerTest : public SkeletonStatesFixture {
protected:
    // Two states; the first carries a 1 s "blink" idle with the handler.
    level::StateController& Lamp() {
        auto& controller = MakeInteractable<level::StateController>(
            "Owl", {0, 0, 0},
            {[this](SceneObject& object) -> BaseState& {
                 auto& state = object.AddComponent<BaseState>();
                 skeleton = &Skeleton(object, {{"blink", 1.0f}}, "blink", false);
                 handler = &object.AddComponent<Handler>();
                 return state;
             },
             State<BaseState>()});
        return controller;
    }
    // Reads the speed of the whole skeleton component, not of its track entry. It also hides the
    // base fixture's Playing(skeleton) inside this class.
    bool Playing() const { return skeleton->timeScale() > 0.0f; }
    // Seconds of frames until the idle plays; -1 when it does not within `limit`.
    float UntilPlay(float limit) {
        for (float t = 0; t < limit; t += 0.1f) {
            Step(1, 0.1f);
            // t does not include the frame just stepped, so a replay in the very first frame gives
            // 0, and results run about 0.1 s short of the time elapsed.
            if (Playing()) return t;
        }
        return -1;
    }

    // Both are null until Lamp has run its builder.
    platform::anim::SkeletonAnimation* skeleton = nullptr;
    Handler* handler = nullptr;
};

TEST_F(PauseIdleHandlerTest, TheIdleRestsOnItsLastPoseAndReplaysOnceAtRandomIntervals) {
    BuildSkeletonLevel();
    Lamp();
    Step(1, 0.1f);
    EXPECT_FALSE(Playing());
    // One 0.1 s frame would reach only about 0.1, so 0.99 shows that the handler moved the 1 s
    // clip to its end.
    EXPECT_NEAR(Track0(*skeleton)->trackTime(), 0.99f, 1e-4f);
    EXPECT_GE(handler->GetRest(), 9.8f);
    EXPECT_LE(handler->GetRest(), 20.0f);

    const float first = UntilPlay(25);
    // Fatal on purpose: a -1 here would make the checks that follow meaningless.
    ASSERT_GE(first, 9.5f);
    EXPECT_LE(first, 20.1f);
    // One pass (1 s), then frozen again on the last pose with a new interval.
    Step(12, 0.1f);
    EXPECT_FALSE(Playing());
    EXPECT_NEAR(Track0(*skeleton)->trackTime(), 0.99f, 1e-4f);
    EXPECT_GE(UntilPlay(25), 9.5f);
}

TEST_F(PauseIdleHandlerTest, TheCountdownHoldsWhilePausedOutsideGameplayOrAtWork) {
    BuildSkeletonLevel();
    auto& controller = Lamp();
    auto& state = *dynamic_cast<BaseState*>(controller.States.front());
    Step(1, 0.1f);
    const float rest = handler->GetRest();
    Pause().SetGamePaused(true);
    EXPECT_EQ(UntilPlay(25), -1);
    Pause().SetGamePaused(false);
    gameState.state = save::GameState::PreGameplay;
    EXPECT_EQ(UntilPlay(25), -1);
    gameState.state = save::GameState::Gameplay;
    state.OnInteractionStarted();
    EXPECT_EQ(UntilPlay(25), -1);
    // Three waits of 25 s, each under a different block, have taken nothing off the rest.
    EXPECT_FLOAT_EQ(handler->GetRest(), rest);
    state.OnInteractionFinished(1);
    const float after = UntilPlay(25);
    // The tolerance allows for the frame that UntilPlay leaves out and for rounding in the summed
    // steps.
    EXPECT_NEAR(after, rest, 0.15f);
}

TEST_F(PauseIdleHandlerTest, AnotherCurrentStateStopsTheCountdown) {
    BuildSkeletonLevel();
    auto& controller = Lamp();
    Step(1, 0.1f);
    // The state's object is shown (by another owner) while the controller is on its second state.
    controller.NextState();
    // With the object active again, the -1 below comes from the current-state check and not from a
    // hidden object.
    skeleton->gameObject().SetActive(true);
    EXPECT_EQ(UntilPlay(25), -1);
}

TEST_F(PauseIdleHandlerTest, AResetAnimationIsTakenAgainInsteadOfTouchingTheOldEntry) {
    BuildSkeletonLevel();
    Lamp();
    Step(1, 0.1f);
    // Rebuilds the animation state after the handler has already worked with the old track entry,
    // so it must fetch the new one.
    skeleton->Initialize(true);
    Step(1, 0.1f);
    EXPECT_FALSE(Playing());
    EXPECT_NEAR(Track0(*skeleton)->trackTime(), 0.99f, 1e-4f);
    EXPECT_GE(UntilPlay(25), 9.5f);
}

}  // namespace
}  // namespace states_test
