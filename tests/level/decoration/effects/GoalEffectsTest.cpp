// The goal effects and the quick-resources box through frames of the host:
// fades with delays and stops, the plain sprite, the animation effect's
// resume and its permanent loop, the animation step, and the box's callback.

#include "level/decoration/effects/AnimationEffectMapEntity.h"
#include "level/decoration/effects/AnimationStepEffectEntity.h"
#include "level/decoration/effects/FadeInEffect.h"
#include "level/decoration/effects/FadeOutEffect.h"
#include "level/decoration/effects/QuickResourcesBox.h"
#include "level/decoration/effects/SimpleSpriteEffect.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "fx/audio/AudioSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using platform::anim::SkeletonAnimation;
using platform::engine::SceneObject;
using platform::engine::SpriteRenderer;

// The three lengths matter to the tests: "effect" (1 s) ends before the box's 1.2 s callback and
// "open" (2 s) ends after it, while "idle" (3 s) is what the animation effect falls back to.
std::shared_ptr<platform::anim::SkeletonDataAsset> Skeleton() {
    return platform::anim::SkeletonDataAsset::FromData(platform::anim::SkeletonData::FromJson(nlohmann::json::parse(
        R"({"animations": {"idle": {"duration": 3}, "effect": {"duration": 1}, "open": {"duration": 2}}})")));
}

class GoalEffectsTest : public test_support::HostFixture {
protected:
    // Signals are declared before Build, and the subscription is made after it, on the bus of the
    // built container.
    void SetUp() override {
        HostFixture::SetUp();
        container = std::make_unique<platform::di::DiContainer>();
        container->DeclareSignal<level::AnimationLoopSignal>();
        container->DeclareSignal<fx::BonusAudioPlaySignal>();
        container->Build();
        // The checks run inside every Fire of this signal, so a box that sends another bonus type
        // or sets IsIgnorePause fails the test that fired it, not only the one that reads
        // soundCount.
        sounds = container->Bus().Subscribe<fx::BonusAudioPlaySignal>([this](const fx::BonusAudioPlaySignal& s) {
            EXPECT_EQ(s.BonusType, core::BonusType::QuickResources);
            EXPECT_FALSE(s.IsIgnorePause);
            ++soundCount;
        });
    }
    // The order matters: the scene objects hold on to the container's bus through Construct, and
    // the token belongs to a subscription on it. Both have to go before the container does.
    void TearDown() override {
        DestroyScenes();
        sounds.Reset();
        container.reset();
        HostFixture::TearDown();
    }
    // Adds the renderer before the effect, so that it is already on the object when the effect is
    // added and constructed. T needs a Construct without arguments. Each call makes a new object,
    // so a loop in a test starts from a fresh effect.
    template <class T>
    T& Effect(SpriteRenderer** sprite = nullptr) {
        SceneObject& object = SceneObject::Create("effect");
        auto& renderer = object.AddComponent<SpriteRenderer>();
        if (sprite != nullptr) *sprite = &renderer;
        auto& effect = object.AddComponent<T>();
        effect.Construct();
        return effect;
    }
    // Inside the class this name hides the free function, which is why the asset is fetched with
    // the leading "::". Without it the call would look for this member and not compile.
    SkeletonAnimation& Skeleton(SceneObject& object, const char* animation) {
        auto& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.SetSkeletonDataAsset(::Skeleton());
        skeleton.SetAnimationName(animation);
        return skeleton;
    }
    // An empty track 0 gives an empty string, so a comparison with an expected name fails as a
    // normal test failure instead of reading through a null entry.
    std::string Current(SkeletonAnimation& skeleton) {
        auto* entry = skeleton.animationState()->GetCurrent(0);
        return entry != nullptr ? entry->animationName() : "";
    }

    std::unique_ptr<platform::di::DiContainer> container;
    platform::signals::SubscriptionToken sounds;
    int soundCount = 0;
};

// The fade runs from 0.5 s (Delay) to 1.5 s (Delay plus Time), and the stop comes at 0.75 s, a
// quarter of the way in. With HideOnEnd the sprite ends at alpha 0. Without it the stop does not
// cut the fade, and the last step to 1.75 s passes its end, so alpha reaches 1.
TEST_F(GoalEffectsTest, FadeInWaitsItsDelayAndStopsAtOnceOnlyWithHideOnEnd) {
    for (const bool hideOnEnd : {true, false}) {
        SpriteRenderer* sprite = nullptr;
        auto& effect = Effect<level::FadeInEffect>(&sprite);
        effect.Delay = 0.5f;
        effect.Time = 1.0f;
        effect.HideOnEnd = hideOnEnd;
        EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
        effect.PlayEffect();
        StepSeconds(0.5f);
        // The bound is not exactly 0, which leaves room for a first frame of the fade right at the
        // end of the delay.
        EXPECT_LT(sprite->color().a, 0.05f);
        StepSeconds(0.25f);
        effect.StopEffect();
        // Read before another frame runs, so it shows what the stop itself did. A value above 0 in
        // the second pass proves both that the fade had begun and that the stop did not clear it.
        const float stoppedAt = sprite->color().a;
        StepSeconds(1.0f);
        if (hideOnEnd) {
            EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
        } else {
            EXPECT_GT(stoppedAt, 0.0f);
            EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
        }
    }
}

// The first second passes without a play, which shows that the delay counts from PlayEffect and
// not from creation. After the play, 0.4 s is still inside the 0.5 s delay. At 1.6 s the fade must
// be over, so the default Time, which is not set here, has to fit in the 1.1 s after the delay.
TEST_F(GoalEffectsTest, FadeOutIsVisibleUntilPlayedAndNeverComesBack) {
    SpriteRenderer* sprite = nullptr;
    auto& effect = Effect<level::FadeOutEffect>(&sprite);
    effect.Delay = 0.5f;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    effect.PlayEffect();
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
    effect.StopEffect();
    Step();
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
}

// No frame is stepped between the calls, so each change of alpha has to happen inside PlayEffect
// or StopEffect itself.
TEST_F(GoalEffectsTest, SimpleSpriteShowsAndHidesWithoutFade) {
    for (const bool hideOnEnd : {true, false}) {
        SpriteRenderer* sprite = nullptr;
        auto& effect = Effect<level::SimpleSpriteEffect>(&sprite);
        effect.HideOnEnd = hideOnEnd;
        EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
        effect.PlayEffect();
        EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
        effect.StopEffect();
        EXPECT_FLOAT_EQ(sprite->color().a, hideOnEnd ? 0.0f : 1.0f);
    }
}

TEST_F(GoalEffectsTest, AnimationEffectResumesTheIdleAndLoopsForGoodAfterTheLoopSignal) {
    SceneObject& object = SceneObject::Create("flag");
    // The object stays inactive until the skeleton, the animation name and the bus are set, so
    // that whatever runs on activation finds them in place.
    object.SetActive(false);
    SkeletonAnimation& skeleton = Skeleton(object, "idle");
    auto& effect = object.AddComponent<level::AnimationEffectMapEntity>();
    effect._skeletonAnimation = &skeleton;
    effect._effectAnim = "effect";
    effect.Construct(container->Bus());
    object.SetActive(true);
    Step();
    effect.PlayEffect();
    EXPECT_EQ(Current(skeleton), "effect");
    // 1.1 s is just past the 1 s effect, so the one-shot has ended and the looping idle must be
    // back on track 0.
    StepSeconds(1.1f);
    EXPECT_EQ(Current(skeleton), "idle");
    EXPECT_TRUE(skeleton.animationState()->GetCurrent(0)->loop());

    container->Bus().Fire(level::AnimationLoopSignal{});
    EXPECT_TRUE(effect.IsLoop());
    // The switch is complete when Fire returns, with no frame in between. The loop may start
    // anywhere within the 1 s effect, so only that range is checked and not an exact time.
    auto* looping = skeleton.animationState()->GetCurrent(0);
    EXPECT_EQ(looping->animationName(), "effect");
    EXPECT_TRUE(looping->loop());
    EXPECT_GE(looping->trackTime(), 0.0f);
    EXPECT_LE(looping->trackTime(), 1.0f);
    effect.PlayEffect();
    // Comparing the entry pointers, not the names, shows that a play during the permanent loop
    // does not restart it. Three more seconds are three effect lengths, and the idle still does
    // not return.
    EXPECT_EQ(skeleton.animationState()->GetCurrent(0), looping);
    StepSeconds(3.0f);
    EXPECT_EQ(Current(skeleton), "effect");
}

// The effect sits on the parent while the skeleton is on a child. Only the child is switched off
// and on, so the checks read art's own flag and the parent stays active.
TEST_F(GoalEffectsTest, AnimationStepIsHiddenUntilPlayedAndHiddenByStop) {
    SceneObject& object = SceneObject::Create("step");
    SceneObject& art = SceneObject::Create("art");
    art.SetParent(&object);
    SkeletonAnimation& skeleton = Skeleton(art, "idle");
    object.SetActive(false);
    auto& effect = object.AddComponent<level::AnimationStepEffectEntity>();
    effect._skeletonAnimation = &skeleton;
    effect._effectAnim = "effect";
    object.SetActive(true);
    EXPECT_FALSE(art.activeSelf());
    effect.PlayEffect();
    EXPECT_TRUE(art.activeSelf());
    EXPECT_EQ(Current(skeleton), "effect");
    EXPECT_FALSE(skeleton.animationState()->GetCurrent(0)->loop());
    effect.StopEffect();
    EXPECT_FALSE(art.activeSelf());
}

// Time runs to 1.1 s, 1.3 s and 2.3 s. "open" is still shown at 1.3 s, so its callback has run
// once, and it is hidden by 2.3 s. "effect" ends at 1 s and never calls back.
TEST_F(GoalEffectsTest, QuickResourcesBoxCallsBackOnlyWhileItIsShown) {
    // {animation length, callback expected}: a box shorter than the 1.2 s
    // callback hides first, and its routine stops with it.
    for (const auto& [animation, calledBack] : {std::pair{"open", true}, std::pair{"effect", false}}) {
        SceneObject& object = SceneObject::Create("box");
        SkeletonAnimation& skeleton = Skeleton(object, animation);
        auto& box = object.AddComponent<level::QuickResourcesBox>();
        box.Construct(&skeleton, container->Bus());
        object.SetActive(false);
        int calls = 0;
        // The counter belongs to the fixture and would carry the first box's sound into the second
        // pass.
        soundCount = 0;
        // The callback refers to a variable of this loop pass, so the box has to be hidden, with
        // its routine stopped, before the pass ends. The inactive object is switched on by Enable
        // itself.
        box.Enable({2, 3, 0}, [&] { ++calls; });
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(object.transform().position().x, 2.0f);
        EXPECT_EQ(soundCount, 1);
        StepSeconds(1.1f);
        EXPECT_EQ(calls, 0);
        StepSeconds(0.2f);
        EXPECT_EQ(calls, calledBack ? 1 : 0) << animation;
        EXPECT_EQ(object.activeSelf(), calledBack) << animation;
        StepSeconds(1.0f);
        EXPECT_FALSE(object.activeSelf());
        EXPECT_EQ(calls, calledBack ? 1 : 0);
    }
}

}  // namespace
