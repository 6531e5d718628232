// The small map animators and components through frames of the host with a
// seeded random: the item animator's plays by availability and period, the
// nameplate's replay, the fish's rests, the levitation's pause, the facade's
// idle by stock, the highlight's cycle, the particle pause and the shake's
// type check.

#include "app/flow/GameSignals.h"
#include "level/decoration/animators/FishAnimator.h"
#include "level/decoration/animators/ForwardItemAnimator.h"
#include "level/decoration/animators/HighstrikerHighlightComponent.h"
#include "level/decoration/animators/IdleResourceFacadeAnimationController.h"
#include "level/decoration/animators/LevitateTransformComponent.h"
#include "level/decoration/animators/NameplateAnimator.h"
#include "level/decoration/animators/PauseParticleSystem.h"
#include "level/decoration/animators/ShakeTransformComponent.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/log/Debug.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using platform::anim::SkeletonAnimation;
using platform::engine::SceneObject;

// Most tests follow one pattern: build an inactive object, set its fields, call Construct where
// there is one, then activate it and step frames. Activation is what starts a component, so
// anything set later would miss its start.
class SmallMapComponentsTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        container = std::make_unique<platform::di::DiContainer>();
        container->DeclareSignal<level::AviabilityChangedSignal>();
        container->DeclareSignal<app::GamePauseChangedSignal>();
        container->DeclareSignal<level::ResourceChangedSignal>();
        container->DeclareSignal<level::LevelSettingsInitializedSignal>();
        container->Bind<level::LevelSettingsManager>().AsSingle();
        // One shared instance, so the manager a test resolves is the one it hands to the component
        // and the one whose stock it changes.
        container->BindInterfacesAndSelfTo<level::ResourceManager>().AsSingle();
        container->Build();
    }
    void TearDown() override {
        // Components were given the container's bus and managers, so they must be gone before the
        // container is.
        DestroyScenes();
        container.reset();
        HostFixture::TearDown();
    }
    platform::signals::SignalBus& Bus() { return container->Bus(); }
    // A skeleton looping `animation` (of `length` seconds) on a new object.
    SkeletonAnimation& Skeleton(SceneObject& object, float length = 1.0f, const char* animation = "play") {
        // The skeleton data is built in memory with three animations. Only "play" takes the given
        // length; "idle" and "full" last 1 second, so a length passed together with another name
        // has no effect on what is looping.
        auto& skeleton = object.AddComponent<SkeletonAnimation>();
        skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
            platform::anim::SkeletonData::FromJson(nlohmann::json{
                {"animations", {{"play", {{"duration", length}}}, {"idle", {{"duration", 1}}}, {"full", {{"duration", 1}}}}}})));
        skeleton.SetAnimationName(animation);
        return skeleton;
    }
    // Needs an animation on track 0, as the current entry is used without a check.
    float TrackTime(SkeletonAnimation& skeleton) { return skeleton.animationState()->GetCurrent(0)->trackTime(); }
    // Steps frames until `done` holds; returns the seconds stepped (or -1 past `limit`).
    template <class F>
    float SecondsUntil(F done, float limit) {
        // The condition is tested before the first frame, so the result is 0 when it already
        // holds. The tests' lower bounds reject the -1 of a timeout.
        float seconds = 0;
        while (!done()) {
            Step();
            seconds += kDefaultDt;
            if (seconds > limit) return -1;
        }
        return seconds;
    }

    std::unique_ptr<platform::di::DiContainer> container;
};

// The signal carries no value here: each one flips the item between available and unavailable,
// starting from unavailable. Only the flips to available may start a play.
TEST_F(SmallMapComponentsTest, ForwardItemWithoutTimeoutPlaysOnlyWhenItBecomesAvailable) {
    SceneObject& item = SceneObject::Create("item");
    item.SetActive(false);
    SceneObject& art = SceneObject::Create("art");
    // The skeleton sits on a child and is never passed to the animator, which has to find it below
    // its own object.
    art.SetParent(&item);
    SkeletonAnimation& skeleton = Skeleton(art);
    auto& animator = item.AddComponent<level::ForwardItemAnimator>();
    animator.Construct(Bus());
    item.SetActive(true);
    StepSeconds(5.0f);
    // The track stands at 1.0, the clip's full length, and nothing counts as playing after five
    // seconds without a signal.
    EXPECT_FLOAT_EQ(TrackTime(skeleton), 1.0f);
    EXPECT_FALSE(animator.IsAnimated());

    Bus().Fire(level::AviabilityChangedSignal{});  // available
    EXPECT_TRUE(animator.IsAnimated());
    // One second covers the whole clip. The track is then put back to just after its beginning, so
    // the item rests in its first pose and not in its last.
    StepSeconds(1.0f);
    EXPECT_FALSE(animator.IsAnimated());
    EXPECT_FLOAT_EQ(TrackTime(skeleton), 0.001f);
    // The item is still available during these ten seconds, so a repeat would show here. Without a
    // timeout there must be none.
    StepSeconds(10.0f);
    EXPECT_FALSE(animator.IsAnimated());
    Bus().Fire(level::AviabilityChangedSignal{});  // unavailable: no play
    EXPECT_FALSE(animator.IsAnimated());
    Bus().Fire(level::AviabilityChangedSignal{});  // available again
    EXPECT_TRUE(animator.IsAnimated());
}

TEST_F(SmallMapComponentsTest, ForwardItemWithTimeoutRepeatsWhileAvailableAndIdle) {
    SceneObject& item = SceneObject::Create("item");
    item.SetActive(false);
    SceneObject& art = SceneObject::Create("art");
    art.SetParent(&item);
    Skeleton(art, 0.5f);
    auto& animator = item.AddComponent<level::ForwardItemAnimator>();
    // The test accepts a repeat between one and two timeouts after the signal, here from 4 to 8
    // seconds, with half a second of slack at the top.
    animator.IdleTimeout = 4.0f;
    animator.Construct(Bus());
    item.SetActive(true);
    Step();  // its start freezes the first pose
    Bus().Fire(level::AviabilityChangedSignal{});
    // The first play is started by the signal itself and lasts half a second. It has to be over
    // before the wait for the repeat is measured.
    StepSeconds(0.5f);
    ASSERT_FALSE(animator.IsAnimated());
    const float first = SecondsUntil([&] { return animator.IsAnimated(); }, 10.0f);
    // The half second already stepped is added back, so the gap counts from the signal: 5.0
    // seconds measured here means 5.5 from start to start.
    EXPECT_GE(first + 0.5f, 4.0f);
    EXPECT_LE(first + 0.5f, 8.0f + 0.5f);
    StepSeconds(0.5f);
    // Measured like the first gap and required to match it within 0.6 seconds, so the random
    // period is kept between plays and not drawn afresh over the whole range.
    const float second = SecondsUntil([&] { return animator.IsAnimated(); }, 10.0f);
    EXPECT_NEAR(second + 0.5f, first + 0.5f, 0.6f);
}

TEST_F(SmallMapComponentsTest, NameplateWithoutTimeoutReplaysOnTheFrameAfterEachCompletion) {
    SceneObject& plate = SceneObject::Create("plate");
    plate.SetActive(false);
    auto& animator = plate.AddComponent<level::NameplateAnimator>();
    // Unlike the forward item, the nameplate is told which skeleton to use, and this has to happen
    // before activation.
    animator.NameplateAnimation = &Skeleton(plate, 0.5f);
    plate.SetActive(true);
    Step();
    EXPECT_TRUE(animator.IsAnimated());
    // Waits for the half-second clip to finish. The lower bound shows that it ran nearly to its
    // end and also catches a timeout.
    const float done = SecondsUntil([&] { return !animator.IsAnimated(); }, 2.0f);
    EXPECT_GT(done, 0.4f);
    // A single frame is enough for the replay to begin, since no timeout was set.
    Step();
    EXPECT_TRUE(animator.IsAnimated());
}

// Two objects take turns: the top is shown while the fish rests, and the fish replaces it for one
// run of its animation. Three rounds show that the rest is timed anew after each jump.
TEST_F(SmallMapComponentsTest, FishJumpsAfterRestsOfFiveToFifteenSeconds) {
    SceneObject& pond = SceneObject::Create("pond");
    pond.SetActive(false);
    SceneObject& top = SceneObject::Create("top");
    top.SetParent(&pond);
    SceneObject& fish = SceneObject::Create("fish");
    fish.SetParent(&pond);
    auto& animator = pond.AddComponent<level::FishAnimator>();
    animator.TopGameObject = &top;
    animator.FishGameObject = &fish;
    animator.FishAnimation = &Skeleton(fish, 1.0f);
    pond.SetActive(true);
    EXPECT_TRUE(top.activeSelf());
    EXPECT_FALSE(fish.activeSelf());
    for (int jump = 0; jump < 3; ++jump) {
        // The limit lies above the longest rest of 15 seconds, so a timeout means the fish never
        // came. The margins of 0.05 allow for waits that end on whole frames.
        const float rest = SecondsUntil([&] { return animator.IsFishShown(); }, 20.0f);
        EXPECT_GE(rest, 5.0f - 0.05f);
        EXPECT_LE(rest, 15.0f + 0.05f);
        EXPECT_FALSE(top.activeSelf());
        EXPECT_TRUE(fish.activeSelf());
        // The fish stays visible for about the length of its 1 second clip, after which the two
        // objects must have swapped back.
        EXPECT_GT(SecondsUntil([&] { return !animator.IsFishShown(); }, 2.0f), 0.9f);
        EXPECT_TRUE(top.activeSelf());
        EXPECT_FALSE(fish.activeSelf());
    }
}

TEST_F(SmallMapComponentsTest, LevitationStandsStillWhilePausedAndResumesWhereItStopped) {
    SceneObject& object = SceneObject::Create("balloon");
    object.SetActive(false);
    auto& levitate = object.AddComponent<level::LevitateTransformComponent>();
    levitate.Construct(Bus());
    object.SetActive(true);
    StepSeconds(1.0f);
    // Position and rotation are both recorded, because the levitation changes both and a pause has
    // to hold each of them exactly.
    const auto at = object.transform().position();
    const auto turned = object.transform().localEulerAngles();
    Bus().Fire(app::GamePauseChangedSignal{true});
    StepSeconds(2.0f);
    EXPECT_EQ(object.transform().position(), at);
    EXPECT_EQ(object.transform().localEulerAngles(), turned);
    Bus().Fire(app::GamePauseChangedSignal{false});
    StepSeconds(0.5f);
    // Half a second after the pause the object is higher than where it stopped, so the rise goes
    // on from that point. It stays within a height of 0.2.
    EXPECT_GT(object.transform().position().y, at.y);
    EXPECT_LE(object.transform().position().y, 0.2f + 1e-4f);
}

// The minimum of 3 is inclusive. The stock goes from 0 to 2 and stays idle, reaches 3 and turns to
// "full", then drops to 2 and returns to idle.
TEST_F(SmallMapComponentsTest, FacadeIdleFollowsTheStockAgainstItsMinimum) {
    SceneObject& house = SceneObject::Create("house");
    house.SetActive(false);
    SkeletonAnimation& skeleton = Skeleton(house, 1.0f, "idle");
    auto& facade = house.AddComponent<level::IdleResourceFacadeAnimationController>();
    facade._idleAnimName = "idle";
    facade._idleAnimNameWithResource = "full";
    facade._resourceType = level::EResourceType::Wood;
    facade._minResourceCount = 3;
    auto& resources = container->Resolve<level::ResourceManager>();
    facade.Construct(Bus(), resources);
    house.SetActive(true);
    Step();
    auto current = [&] { return skeleton.animationState()->GetCurrent(0)->animationName(); };
    EXPECT_EQ(current(), "idle");
    // No frame is stepped after a stock change, so the animation must switch within the Push or
    // Pop call itself.
    resources.Push({level::ResourceStack(2, level::EResourceType::Wood)});
    EXPECT_EQ(current(), "idle");
    resources.Push({level::ResourceStack(1, level::EResourceType::Wood)});
    EXPECT_EQ(current(), "full");
    EXPECT_TRUE(skeleton.animationState()->GetCurrent(0)->loop());
    resources.Pop({level::ResourceStack(1, level::EResourceType::Wood)});
    EXPECT_EQ(current(), "idle");
}

TEST_F(SmallMapComponentsTest, HighstrikerHighlightPeaksAtTwoFifthsOfItsCycleAndHidesWhenDisabled) {
    SceneObject& object = SceneObject::Create("highlight");
    object.SetActive(false);
    auto& sprite = object.AddComponent<platform::engine::SpriteRenderer>();
    auto& highlight = object.AddComponent<level::HighstrikerHighlightComponent>();
    // A cycle of 2 seconds puts the peak at 0.8. The checks below fall at 0.8, 1.2, 1.9 and 2.4
    // seconds after activation.
    highlight.Length = 2.0f;
    highlight.Construct(nullptr);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
    StepSeconds(0.8f);
    EXPECT_NEAR(sprite.color().a, 1.0f, 0.02f);
    // At 1.2 seconds the light has faded out. It stays dark for the rest of the cycle, which the
    // check at 1.9 confirms.
    StepSeconds(0.4f);
    EXPECT_NEAR(sprite.color().a, 0.0f, 0.02f);
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
    // Now 0.4 seconds into the second cycle and on the way up again, which shows that the cycle
    // repeats.
    StepSeconds(0.5f);
    EXPECT_GT(sprite.color().a, 0.5f);
    // Switched off while clearly visible, so a leftover alpha would show. It must drop to zero at
    // once, with no frame stepped.
    object.SetActive(false);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
}

TEST_F(SmallMapComponentsTest, ParticlesPauseWithTheGameAndShakeRefusesAnUnknownType) {
    SceneObject& smoke = SceneObject::Create("smoke");
    smoke.SetActive(false);
    auto& particles = smoke.AddComponent<platform::engine::ParticleSystem>();
    auto& pause = smoke.AddComponent<level::PauseParticleSystem>();
    pause.Construct(Bus());
    smoke.SetActive(true);
    // The particles have to be running first, or the return to playing after the pause would prove
    // nothing.
    particles.Play();
    Step();
    Bus().Fire(app::GamePauseChangedSignal{true});
    EXPECT_TRUE(particles.isPaused());
    Bus().Fire(app::GamePauseChangedSignal{false});
    EXPECT_TRUE(particles.isPlaying());

    SceneObject& post = SceneObject::Create("post");
    post.SetActive(false);
    auto& shake = post.AddComponent<level::ShakeTransformComponent>();
    // The cast makes a value outside the known movement types, as bad level data could. The
    // component has to refuse it when it starts.
    shake._movementType = static_cast<level::ShakeComponentType>(7);
    auto log = std::make_shared<test_support::LogRecorder>();
    // The recorder must be in place before the activation, because that is when the exception is
    // thrown and logged.
    platform::log::ScopedLogHandler scope(log);
    post.SetActive(true);  // the host logs what its creation threw
    // Exactly one exception is required before the first is read, so the index below is valid. The
    // message names both the field and the rejected number.
    ASSERT_EQ(log->Exceptions().size(), 1u);
    EXPECT_EQ(log->Exceptions()[0].first, "[ShakeTransformComponent] _movementType 7 is out of range");
}

}  // namespace
