// Firework rockets and aim markers through frames of the headless host: the
// launch delay and the pause rules of bonus and booster rockets, the launch
// sound, the hit height, the pause's picture, the markers' return, and a
// launch without a target.

#include <gtest/gtest.h>

#include "app/flow/GameSignals.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/rockets/FXFireworkRocketManager.h"
#include "fx/effects/rockets/FXFireworkRocketManagerInstaller.h"
#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "tests/support/AudioRig.h"
#include "tests/support/HostFixture.h"

#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Drives the rocket manager inside a container and a scene, one host frame at a time, and judges
// it from outside. Launches go in through Rockets() and pauses through the pause manager. Results
// come back as signals on the container's bus, which the constructor's subscriptions turn into
// hits and hitSounds, and as clips in the audio rig. A test launches, steps frames and then reads
// these records. They grow over a whole test, so FramesToHit compares with the size at its own
// start, not with zero.
class FireworkRocketsTest : public test_support::HostFixture {
protected:
    FireworkRocketsTest() {
        fx::RegisterEffectComponents(host().Components());
        container.DeclareSignal<app::GamePauseChangedSignal>();
        container.DeclareSignal<fx::UIAudioPlaySignal>();
        container.Bind<app::GamePauseManager>().AsSingle();
        container.Bind<fx::AudioManager>().FromInstance(audio.Manager());
        container.Install<fx::FXFireworkRocketManagerInstaller>(platform::engine::Template::Load("fx/FXFireworkRocket"),
                                                                platform::engine::Template::Load("fx/FXAim"));
        container.Build();
        // Stores the target, not the rocket: a rocket that has hit goes back to its pool, so its
        // target is read while the signal is being delivered.
        tokens.push_back(container.Bus().Subscribe<fx::FXFireworkRocketHitsTargetSignal>(
            [this](const fx::FXFireworkRocketHitsTargetSignal& s) { hits.push_back(s.Rocket->Target.Get()); }));
        tokens.push_back(container.Bus().Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) {
            if (s.AudioClip == fx::AudioUIHandler::EUIAudioClip::FireworkRocketHit) ++hitSounds;
        }));
    }
    fx::FXFireworkRocketManager& Rockets() { return container.Resolve<fx::FXFireworkRocketManager>(); }
    void Pause(bool paused) { container.Resolve<app::GamePauseManager>().SetGamePaused(paused); }
    SceneObject& Target(const char* name, float x, float y) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition({x, y, 0});
        return object;
    }
    // Counts the clips the rig reports as playing when asked, so a launch sound started again on a
    // later falling frame would raise the count.
    int LaunchSounds() {
        int n = 0;
        for (const auto& sound : audio.Playing()) n += sound.Clip == "FireworkRocketLaunch" ? 1 : 0;
        return n;
    }
    // Frames until the first hit (or -1 within `limit` frames).
    int FramesToHit(int limit = 400) {
        // Hits from earlier calls don't count, so calls can be chained to time one hit after
        // another. Two hits in the same frame end one call together, and the next call would then
        // wait for a third.
        const std::size_t before = hits.size();
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (hits.size() > before) return frame;
        }
        return -1;
    }

    test_support::AudioRig audio;
    platform::di::DiContainer container;
    std::vector<SceneObject*> hits;
    int hitSounds = 0;
    // Declared last and so destroyed first, before the container whose bus issued the tokens and
    // before the records the handlers write to.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// Unpaused time alone uses up the 1.5 s: 1.0 s before the pause, nothing during its 2.0 s, then
// 0.45 s make 1.45 s and the rocket still waits. The next 0.1 s reach 1.55 s, past the delay, so
// it has begun to fall.
TEST_F(FireworkRocketsTest, ABonusRocketWaitsItsDelayInUnpausedTimeThenSoundsAndFallsOntoItsTarget) {
    SceneObject& hut = Target("Hut", 4, 0);
    Rockets().LaunchRocket(&hut, 1.5f, false);
    ASSERT_EQ(Rockets().Rockets().size(), 1u);
    fx::FXFireworkRocket* rocket = Rockets().Rockets().front();
    EXPECT_EQ(rocket->transform().position().x, 4.0f);
    EXPECT_EQ(rocket->transform().position().y, fx::FXFireworkRocket::INITIAL_Y) << "above the view, over the target";
    StepSeconds(1.0f);
    Pause(true);
    StepSeconds(2.0f);
    EXPECT_EQ(rocket->transform().position().y, fx::FXFireworkRocket::INITIAL_Y) << "a paused bonus rocket waits";
    EXPECT_EQ(LaunchSounds(), 0);
    Pause(false);
    StepSeconds(0.45f);
    EXPECT_EQ(rocket->transform().position().y, fx::FXFireworkRocket::INITIAL_Y) << "0.5 s of the delay left";
    StepSeconds(0.1f);
    EXPECT_LT(rocket->transform().position().y, fx::FXFireworkRocket::INITIAL_Y);
    EXPECT_EQ(LaunchSounds(), 1) << "on the first falling frame";
    // Has to stop the test on failure: without a hit the list is empty, and hits.back() below
    // would be undefined.
    ASSERT_GT(FramesToHit(), 0);
    EXPECT_EQ(hits.back(), &hut);
    EXPECT_EQ(hitSounds, 1);
    EXPECT_TRUE(Rockets().Rockets().empty()) << "back in its pool";
    // Still one after the whole fall, so neither the way down nor the hit starts the launch clip
    // again.
    EXPECT_EQ(LaunchSounds(), 1);
}

// The booster's target lies 1 unit below the starting height, so the fall of a single frame
// reaches it, and that frame is stepped while the game is paused.
TEST_F(FireworkRocketsTest, ABoosterRocketFliesThroughThePauseAndAHighTargetIsHitOnTheFirstFallingFrame) {
    SceneObject& high = Target("High", 0, fx::FXFireworkRocket::INITIAL_Y - 1.0f);
    Pause(true);
    Rockets().LaunchRocket(&high, 0.0f, true);
    EXPECT_EQ(FramesToHit(), 1);
    Pause(false);

    SceneObject& low = Target("Low", 0, -20);
    SceneObject& mid = Target("Mid", 2, -5);
    // Launched lowest first, so the order of the hits can't come from the order of the launches:
    // both rockets fall from the same height, and the target at -5 is reached before the one at
    // -20.
    Rockets().LaunchRocket(&low, 0.0f, false);
    Rockets().LaunchRocket(&mid, 0.0f, false);
    const int first = FramesToHit();
    EXPECT_EQ(hits.back(), &mid);
    const int second = FramesToHit();
    EXPECT_GT(second, 0) << "the lower target later";
    EXPECT_EQ(hits.back(), &low);
    EXPECT_GT(first, 0);
}

// The target lies far down at -30, so the rocket is still falling through the few frames stepped
// here. Animation and child are checked right after Pause with no frame between, so they have to
// change while the pause is being announced; the position needs frames to show that it stands
// still.
TEST_F(FireworkRocketsTest, APauseStopsTheAnimationAndHidesTheSecondChildUntilItEnds) {
    SceneObject& hut = Target("Hut", 0, -30);
    Rockets().LaunchRocket(&hut, 0.0f, false);
    fx::FXFireworkRocket* rocket = Rockets().Rockets().front();
    Step(3);
    auto* animation = rocket->gameObject().GetComponent<platform::anim::SkeletonAnimation>();
    ASSERT_NE(animation->animationState()->GetCurrent(0), nullptr);
    Pause(true);
    EXPECT_EQ(animation->animationState()->GetCurrent(0)->timeScale(), 0.0f);
    EXPECT_FALSE(rocket->gameObject().GetChild(1).activeSelf());
    const float y = rocket->transform().position().y;
    Step(5);
    EXPECT_EQ(rocket->transform().position().y, y);
    Pause(false);
    EXPECT_EQ(animation->animationState()->GetCurrent(0)->timeScale(), 1.0f);
    EXPECT_TRUE(rocket->gameObject().GetChild(1).activeSelf());
    Step();
    EXPECT_LT(rocket->transform().position().y, y);
}

// Ten frames between draws leave the markers at different ages when the signal arrives, the last
// one being the youngest.
TEST_F(FireworkRocketsTest, HidingTheAimsReturnsEveryMarkerEvenOneStillPulsing) {
    for (int i = 0; i < 5; ++i) {
        Rockets().DrawAim({static_cast<float>(i), 0, 0});
        Step(10);
    }
    ASSERT_EQ(Rockets().Aims().size(), 5u);
    // The manager's list and the pool's count are checked separately: clearing the list alone
    // would leave the markers active.
    auto& pool = container.Resolve<fx::FXAim::Pool>();
    EXPECT_EQ(pool.NumActive(), 5);
    container.Bus().Fire(fx::FXHideAllAimsSignal{});
    EXPECT_TRUE(Rockets().Aims().empty());
    EXPECT_EQ(pool.NumActive(), 0);
    // Drawn after the clear, when the pool can hand out a marker whose pulse was cut short; its
    // scale must still settle at exactly 1.
    Rockets().DrawAim({});
    StepSeconds(1.0f);
    EXPECT_EQ(Rockets().Aims().front().Get()->transform().localScale().x, 1.0f) << "the pulse ends at 1";
}

// A null target is accepted: when LaunchRocket returns, the rocket is in neither the list nor the
// pool's active count. The 200 frames then show that nothing was left running that could still hit
// or sound.
TEST_F(FireworkRocketsTest, ALaunchWithoutATargetReturnsTheRocketAndNeverHits) {
    Rockets().LaunchRocket(nullptr, 0.0f, false);
    EXPECT_TRUE(Rockets().Rockets().empty());
    EXPECT_EQ(container.Resolve<fx::FXFireworkRocketManager::RocketPool>().NumActive(), 0);
    EXPECT_EQ(FramesToHit(200), -1);
    EXPECT_EQ(hitSounds, 0);
}

}  // namespace
