/*
 * Checks states that play an animation when they become current: a sprite that fades or grows in,
 * a skeletal clip after an interaction, and a queue of clips. The class template helper builds an
 * interactable whose first state is the one under test and hands back that state, already entered.
 * From there a test steps time by hand and reads the sprite, the skeleton track or the
 * controller's current index. States send their signals while they are being built, so a recorder
 * has to exist before the helper is called. Frame counts are chosen just below or just above the
 * end of a clip.
 */
#include "app/cameras/CameraSignals.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/animation/AnimationQueueState.h"
#include "level/interactables/states/animation/FadeInBaseState.h"
#include "level/interactables/states/animation/LastFarmTruckState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/level/interactables/states/handlers/SkeletonStatesFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::BaseState;
using level::FadeInBaseState;
using Action = level::FadeInBaseStateStartActionVariants;

// Each test runs on a fresh instance, so the name counter restarts at 0 and object paths in the
// error checks can be written out in full.
class AnimationStatesTest : public SkeletonStatesFixture {
protected:
    // An interactable whose first state is T (set up by `setup`), followed by `after` plain states.
    template <class T>
    T& First(std::function<void(T&, SceneObject&)> setup, level::StateController** controllerOut = nullptr,
             int after = 1) {
        // Setup is held by value and runs right after the component is added, before the
        // controller enters the state. Values set there are therefore the ones the first entry
        // uses. An empty setup is allowed and leaves the state with its defaults.
        std::vector<std::function<BaseState&(SceneObject&)>> states{[setup](SceneObject& object) -> BaseState& {
            auto& state = object.AddComponent<T>();
            if (setup) setup(state, object);
            return state;
        }};
        // Plain states give the controller somewhere to go. With after = 2 the indexes run from 0
        // to 2, so one advance too many would show up as index 2.
        for (int i = 0; i < after; ++i) states.push_back(State<BaseState>());
        auto& controller = MakeInteractable<level::StateController>("Gate" + std::to_string(count++), {0, 0, 0}, states);
        // The pointer is filled in only once the interactable is complete, so setup must not read
        // it.
        if (controllerOut != nullptr) *controllerOut = &controller;
        // The factory for T was put first in the list, so the front state is a T and the cast
        // holds.
        return *dynamic_cast<T*>(controller.States.front());
    }
    int count = 0;
};

TEST_F(AnimationStatesTest, TheSpriteAppearsByItsActionAfterTheDelay) {
    BuildSkeletonLevel();
    struct Case {
        Action action;
        float alphaAtStart;
        float alphaAfterOne, scaleAfterOne;  // 0.5 s delay + 1 s
        float alphaAfterTwo, scaleAfterTwo;  // + another 1 s
    };
    // Action::All runs its two parts in sequence, not together: after the first second alpha is 1
    // while the scale is still 0.5, and the scale reaches 2 a second later. Action::Scale starts
    // fully visible, and Action::Fade never leaves the start scale.
    const Case cases[] = {
        {Action::Fade, 0.0f, 1.0f, 0.5f, 1.0f, 0.5f},
        {Action::Scale, 1.0f, 1.0f, 2.0f, 1.0f, 2.0f},
        {Action::All, 0.0f, 1.0f, 0.5f, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        auto& state = First<FadeInBaseState>([&c](FadeInBaseState& s, SceneObject& object) {
            // The state works on a sprite of its own object, so the renderer is added here, before
            // the state is entered.
            object.AddComponent<platform::engine::SpriteRenderer>();
            s._startActionType = c.action;
            s.Delay = 0.5f;
            s.StartScaleSize = {0.5f, 0.5f, 0.5f};
            s.EndScaleSize = {2, 2, 2};
        });
        auto& sprite = *state.GetComponent<platform::engine::SpriteRenderer>();
        const int action = static_cast<int>(c.action);
        EXPECT_EQ(sprite.color().a, c.alphaAtStart) << action;
        EXPECT_EQ(sprite.transform().localScale().x, 0.5f) << action;
        // Four steps of 0.1 s make 0.4 s, still inside the 0.5 s delay, so nothing may have moved
        // yet.
        Step(4, 0.1f);
        EXPECT_EQ(sprite.color().a, c.alphaAtStart) << action;
        EXPECT_EQ(sprite.transform().localScale().x, 0.5f) << action;
        // The total is now 1.5 s, exactly the delay plus one second. Sums of 0.1f can land a hair
        // short of that, hence the wider tolerance here than in the last check.
        Step(11, 0.1f);
        EXPECT_NEAR(sprite.color().a, c.alphaAfterOne, 1e-3f) << action;
        EXPECT_NEAR(sprite.transform().localScale().x, c.scaleAfterOne, 1e-3f) << action;
        // At 2.6 s the second part, due to end at 2.5 s, is over for every action.
        Step(11, 0.1f);
        EXPECT_NEAR(sprite.color().a, c.alphaAfterTwo, 1e-4f) << action;
        EXPECT_NEAR(sprite.transform().localScale().x, c.scaleAfterTwo, 1e-4f) << action;
    }
}

TEST_F(AnimationStatesTest, EnteringTheFadeAgainStartsOverInvisibleAtTheStartScale) {
    BuildSkeletonLevel();
    auto& state = First<FadeInBaseState>([](FadeInBaseState& s, SceneObject& object) {
        object.AddComponent<platform::engine::SpriteRenderer>();
        s._startActionType = Action::All;
        s.StartScaleSize = {0.5f, 0.5f, 0.5f};
    });
    auto& sprite = *state.GetComponent<platform::engine::SpriteRenderer>();
    // After 1.5 s the fade part is done, so the second entry has a visible sprite to reset and an
    // earlier run to cancel.
    Step(15, 0.1f);
    ASSERT_NEAR(sprite.color().a, 1.0f, 1e-4f);
    // Values are read straight after the call, without a step, because entering itself must put
    // alpha and scale back.
    state.Enter();
    EXPECT_EQ(sprite.color().a, 0.0f);
    EXPECT_EQ(sprite.transform().localScale().x, 0.5f);
    Step(5, 0.1f);
    // Only the new appearance runs: fading, and the old growth no longer pulls the scale.
    EXPECT_GT(sprite.color().a, 0.2f);
    // The upper bound proves the fade is still under way. Since growth follows the fade, any scale
    // other than 0.5 at this moment could only come from the first run.
    EXPECT_LT(sprite.color().a, 0.95f);
    EXPECT_EQ(sprite.transform().localScale().x, 0.5f);
}

TEST_F(AnimationStatesTest, AFadeWithoutASpriteIsLoggedAndShowsNothing) {
    BuildSkeletonLevel();
    // An empty setup adds no sprite renderer. Entering the state must then log one error under its
    // own path and go no further.
    First<FadeInBaseState>({});
    EXPECT_EQ(ErrorsAt("/Gate0/Gate0_state0"), 1);
}

TEST_F(AnimationStatesTest, TheAfterInteractionAnimationMovesTheInteractableOnWhenItCompletes) {
    BuildSkeletonLevel();
    // Both signals are expected right after construction, with no step in between, so the
    // recorders must be listening first.
    auto goals = Record<level::GoalEventSignalPtr>();
    auto shakes = Record<app::CameraShakedSignal>();
    platform::anim::SkeletonAnimation* pairAnimation = nullptr;
    level::StateController* controller = nullptr;
    auto& state = First<level::AnimationAfterInteractState>(
        [&](level::AnimationAfterInteractState& s, SceneObject& object) {
            Skeleton(object, {{"fall", 1.0f}});
            pairAnimation = &Skeleton(SceneObject::Create("Bird"), {{"fly", 1.0f}});
            s.IsGoalEvent = true;
            s.AfterInteractAnim = "fall";
            s._cameraShakeTime = 0.4f;
            // The second pair has no animator and has to be passed over, while Bird must still end
            // up playing "fly".
            s._animationPairs = {{pairAnimation, "fly"}, {nullptr, "fly"}, {pairAnimation, ""}};
        },
        &controller);
    ASSERT_EQ(goals->size(), 1u);
    // The goal is reported for the controller, not for the state that sent it.
    EXPECT_EQ(goals->front()->GoalTarget, static_cast<level::IGoalTarget*>(controller));
    ASSERT_EQ(shakes->size(), 1u);
    EXPECT_FLOAT_EQ(shakes->front().Time, 0.4f);
    EXPECT_FALSE(state.AppearanceSettings.UseAnimationForJumping);
    EXPECT_FALSE(state.IsShowingHint());
    auto& animator = *state.GetAnimator();
    EXPECT_EQ(Playing(animator), "fall");
    EXPECT_FLOAT_EQ(Track0(animator)->timeScale(), 0.95f);
    EXPECT_EQ(Playing(*pairAnimation), "fly");
    EXPECT_FLOAT_EQ(Track0(*pairAnimation)->timeScale(), 0.95f);

    // A 1 s clip at time scale 0.95 lasts about 1.053 s. With frames of 1/60 s, 62 of them make
    // 1.033 s, just too early, and 65 make 1.083 s, just past the end.
    Step(62);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 0);
    Step(3);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 1);
}

TEST_F(AnimationStatesTest, AControllerAlreadyMovedOnIsNotMovedAgainByTheAnimation) {
    BuildSkeletonLevel();
    level::StateController* controller = nullptr;
    auto& state = First<level::AnimationAfterInteractState>(
        [](level::AnimationAfterInteractState& s, SceneObject& object) {
            Skeleton(object, {{"fall", 1.0f}});
            s.AfterInteractAnim = "fall";
        },
        &controller, /*after=*/2);
    // The controller leaves the state by hand while "fall" is still playing, so the later
    // completion arrives at a state that is no longer current.
    controller->NextState();
    ASSERT_EQ(controller->GetCurrentStateIndex(), 1);
    // The animator keeps running while shown by someone else.
    state.gameObject().SetActive(true);
    // Seventy frames outlast the clip, so its completion does occur. Index 2 exists, and a second
    // advance would reach it.
    Step(70);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 1);
}

TEST_F(AnimationStatesTest, WithoutASkeletalAnimationTheStateWaitsAndAnUnknownNameIsLogged) {
    BuildSkeletonLevel();
    auto shakes = Record<app::CameraShakedSignal>();
    level::StateController* plain = nullptr;
    // This object has no skeleton at all. The camera shake must still go out, but with no clip to
    // complete the state stays current.
    First<level::AnimationAfterInteractState>(
        [](level::AnimationAfterInteractState& s, SceneObject&) { s._cameraShakeTime = 1.0f; }, &plain);
    level::StateController* named = nullptr;
    First<level::AnimationAfterInteractState>(
        [](level::AnimationAfterInteractState& s, SceneObject& object) {
            Skeleton(object, {{"fall", 1.0f}});
            s.AfterInteractAnim = "crash";
        },
        &named);
    // One signal comes from the first gate. The second sets no shake time and sends none.
    EXPECT_EQ(shakes->size(), 1u);
    EXPECT_EQ(ErrorsAt("/Gate1/Gate1_state0"), 1);
    // Far longer than the 1 s clip, so neither a missing skeleton nor an unknown clip name may
    // count as a completion.
    Step(120);
    EXPECT_EQ(plain->GetCurrentStateIndex(), 0);
    EXPECT_EQ(named->GetCurrentStateIndex(), 0);
}

TEST_F(AnimationStatesTest, TheQueueMovesOnAtTheFirstCompletionWhileItGoesOnPlaying) {
    BuildSkeletonLevel();
    level::StateController* controller = nullptr;
    auto& state = First<level::AnimationQueueState>(
        [](level::AnimationQueueState& s, SceneObject& object) {
            s.SkeletonAnimation = &Skeleton(Child(object, "truck"), {{"a", 0.5f}, {"b", 0.5f}, {"c", 0.5f}});
            s.Animations = {"a", "b", "c"};
            s.ToNextStateAfterAnim = true;
            s.QueueDelay = 0.25f;
        },
        &controller);
    auto& animator = *state.SkeletonAnimation;
    // The animator lives on after the state is left.
    animator.transform().SetParent(nullptr);
    EXPECT_EQ(Playing(animator), "a");
    EXPECT_FALSE(Track0(animator)->loop());
    // Clip "a" lasts 0.5 s, and 32 frames of 1/60 s make about 0.53 s, just enough for its
    // completion to be seen.
    Step(32);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 1);
    // Listening ends with the first completion, which is why later clips in the queue cannot
    // advance the controller again.
    EXPECT_FALSE(state.IsListening());
    // "b" waits out its delay, then plays; its end does not move the interactable again.
    EXPECT_EQ(Playing(animator), "b");
    EXPECT_EQ(Track0(animator)->trackTime(), 0.0f);
    // "b" waits 0.25 s and plays 0.5 s, so it ends about 1.25 s after the start, and 82 frames
    // come to about 1.37 s. "c" is last in the list and therefore loops.
    Step(50);
    EXPECT_EQ(Playing(animator), "c");
    EXPECT_TRUE(Track0(animator)->loop());
    EXPECT_EQ(controller->GetCurrentStateIndex(), 1);
}

TEST_F(AnimationStatesTest, AnEmptyQueueWaitsForACompletionFromWhateverPlaysThere) {
    BuildSkeletonLevel();
    level::StateController* controller = nullptr;
    auto& state = First<level::AnimationQueueState>(
        [](level::AnimationQueueState& s, SceneObject& object) {
            Skeleton(object, {{"idle", 1.0f}});
            s.ToNextStateAfterAnim = true;
        },
        &controller);
    // SkeletonAnimation was not assigned in setup, so the state listens to the skeleton on its own
    // object.
    auto& animator = *state.GetComponent<platform::anim::SkeletonAnimation>();
    EXPECT_EQ(Playing(animator), "");
    Step(120);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 0);
    // The clip is started from outside the state, without looping. Its completion still counts,
    // because the state does not check which clip ended.
    animator.animationState()->SetAnimation(0, "idle", false);
    Step(65);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 1);
}

TEST_F(AnimationStatesTest, TheLastFarmTruckReportsItselfFullAndPlaysItsList) {
    BuildSkeletonLevel();
    auto full = Record<level::FarmTruckStateChangedSignal>();
    auto checks = Record<level::CheckFreeTruckSignal>();
    level::StateController* controller = nullptr;
    auto& state = First<level::LastFarmTruckState>(
        [](level::LastFarmTruckState& s, SceneObject& object) {
            Skeleton(object, {{"load", 0.5f}, {"full", 1.0f}});
            s.Animations = {"load", "full"};
        },
        &controller);
    ASSERT_EQ(full->size(), 1u);
    EXPECT_TRUE(full->front().IsTruckFull);
    EXPECT_EQ(checks->size(), 1u);
    auto& animator = *state.GetComponent<platform::anim::SkeletonAnimation>();
    EXPECT_EQ(Playing(animator), "load");
    Step(32);
    EXPECT_EQ(Playing(animator), "full");
    EXPECT_TRUE(Track0(animator)->loop());
    // "full" loops through its end more than once in this time. ToNextStateAfterAnim was not set,
    // so the state remains current.
    Step(120);
    EXPECT_EQ(controller->GetCurrentStateIndex(), 0);
}

}  // namespace
}  // namespace states_test
