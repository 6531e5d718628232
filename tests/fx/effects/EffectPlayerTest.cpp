// The level's effect player through frames of the headless host: the
// 15-frame rule, one return per frame, timeouts, loop and movement kinds,
// following providers, stale handles, the developer hide command, designer
// names and disposal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/DevHideUISignal.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "fx/effects/player/TransformPositionProvider.h"
#include "fx/effects/player/TransformPositionWithOffsetProvider.h"
#include "fx/effects/player/VectorPositionProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "tests/core/LogTestSupport.h"
#include "tests/support/HostFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::ParticleSystem;
using platform::engine::SceneObject;
using platform::engine::Template;
using platform::engine::Vector3;

// An effect root of `kind` with one particle system of the given fields.
Template Effect(const std::string& name, const std::string& kind, const std::string& particles) {
    // The strings are pasted into the JSON unescaped, so name and kind must not contain quotes,
    // and particles must be a bare list of fields without outer braces or a trailing comma. With
    // playOnAwake off, it is the player that starts the particles.
    return Template::Parse(R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": ")" + kind +
                               R"("}, {"type": "ParticleSystem", "playOnAwake": false, )" + particles + "}]}]}",
                           "effect-test:" + name);
}

// Three particles at the start that live 3 frames.
const char* kShortBurst = R"("loop": false, "duration": 0.05, "rateOverTime": 0, "startLifetime": 0.05,
                             "bursts": [{"time": 0, "count": 3}])";
// No rate and no bursts, so it never has a particle, although its duration is a full second.
const char* kSilent = R"("loop": false, "duration": 1, "rateOverTime": 0, "startLifetime": 1)";
// At 60 per second and a life of 0.5 s, about 30 particles are alive once the stream is steady.
const char* kStream = R"("loop": true, "duration": 1, "rateOverTime": 60, "startLifetime": 0.5)";

struct LogState {
    // The recorder must be declared before scopedLog, since members are initialised in declaration
    // order and the handler is built from it.
    LogState() : recorder(std::make_shared<core_test::HostRecorder>()), scopedLog(recorder) {}
    std::shared_ptr<core_test::HostRecorder> recorder;
    platform::log::ScopedLogHandler scopedLog;
};

// LogState comes first among the bases, so logging is redirected before the host fixture is
// constructed and restored only after it is destroyed.
class EffectPlayerTest : protected LogState, public test_support::HostFixture {
protected:
    // Called by each test with its own templates. The group is passed as the parent of the pooled
    // effects, which lets the tests count pool objects as its children.
    void Build(std::vector<Template> templates) {
        container = std::make_unique<platform::di::DiContainer>();
        container->DeclareSignal<devtools::DevHideUISignal>();
        container->Install<fx::FXPlayerInstaller>(std::move(templates), &group);
        container->Build();
    }
    fx::FXPlayer& Player() { return container->Resolve<fx::FXPlayer>(); }
    int Listed() { return static_cast<int>(Player().Playables().size()); }
    // Pooled effects stay in the group switched off, so childCount() gives the size of the pools
    // and this gives the effects in use.
    int ActiveChildren() const {
        int active = 0;
        for (int i = 0; i < group.childCount(); ++i) active += group.GetChild(i).activeSelf() ? 1 : 0;
        return active;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : recorder->Lines) {
            if (line.Type == platform::log::LogType::Error) errors.push_back(line.Message);
        }
        return errors;
    }
    static std::shared_ptr<fx::IPositionProvider> At(Vector3 position) {
        return std::make_shared<fx::VectorPositionProvider>(position);
    }

    SceneObject& group = SceneObject::Create("Effects");
    std::unique_ptr<platform::di::DiContainer> container;
};

TEST_F(EffectPlayerTest, WarmsUpTwoPerTemplateAndPlaysWithoutMakingMore) {
    const Template puff = Effect("Puff", "FXPlayable", kShortBurst);
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    Build({puff, glow});
    // Two templates with two effects each, all switched off until they are played.
    EXPECT_EQ(group.childCount(), 4);
    EXPECT_EQ(ActiveChildren(), 0);

    fx::FXPlayableRef a = Player().Play(puff, At({1, 2, 3}), -1);
    // Playing by name draws on the same pool as playing by template: these two calls use up both
    // Puff effects, so the next one has to make a new object even though two Glow effects are
    // idle.
    fx::FXPlayableRef b = Player().Play("Puff", Vector3(4, 5, 6), -1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(b->transform().position(), Vector3(4, 5, 6));
    EXPECT_EQ(group.childCount(), 4);
    Player().Play(puff, At({}), -1);
    EXPECT_EQ(group.childCount(), 5) << "a third one grows the pool by one";
    EXPECT_EQ(Listed(), 3);
}

TEST_F(EffectPlayerTest, OneShotWhoseParticlesDieEarlyIsReturnedOnlyAfterItsFifteenthFrame) {
    const Template puff = Effect("Puff", "FXPlayable", kShortBurst);
    Build({puff});
    fx::FXPlayableRef effect = Player().Play(puff, At({}), -1);
    Step(5);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->ParticleCount(), 0) << "the burst has died by now";
    Step(10);  // 15 late phases counted: the next tick may return it
    EXPECT_EQ(Listed(), 1);
    Step(1);
    EXPECT_EQ(Listed(), 0);
    EXPECT_FALSE(effect) << "a pooled effect's handle reads nothing";
    EXPECT_EQ(ActiveChildren(), 0);
}

// Having no particles does not count as finished for an effect that has never emitted: both are
// still listed after 120 frames, well past their one second duration.
TEST_F(EffectPlayerTest, EffectsThatNeverEmitStayUntilTheDeveloperHideCommand) {
    const Template silent = Effect("Silent", "FXPlayable", kSilent);
    const Template silentLoop = Effect("SilentLoop", "LoopFXPlayable", kSilent);
    Build({silent, silentLoop});
    fx::FXPlayableRef oneShot = Player().Play(silent, At({}), -1);
    fx::FXPlayableRef loop = Player().Play(silentLoop, At({}), -1);
    Step(120);
    EXPECT_EQ(Listed(), 2);

    // No frame is stepped before the checks, so the command must return the effects at once,
    // outside the rule of one return per frame.
    container->Bus().Fire(devtools::DevHideUISignal{true});
    EXPECT_EQ(Listed(), 0);
    EXPECT_FALSE(oneShot);
    EXPECT_FALSE(loop);
    EXPECT_FALSE(Player().Play(silent, At({}), -1)) << "nothing plays while hidden";

    container->Bus().Fire(devtools::DevHideUISignal{false});
    EXPECT_EQ(Listed(), 0) << "what was running does not come back";
    EXPECT_TRUE(Player().Play(silent, At({}), -1));
}

TEST_F(EffectPlayerTest, EffectsStoppedBeforeTheirFirstParticleStillGoBackToThePool) {
    const Template silent = Effect("Silent", "FXPlayable", kSilent);
    const Template silentLoop = Effect("SilentLoop", "LoopFXPlayable", kSilent);
    Build({silent, silentLoop});
    fx::FXPlayableRef oneShot = Player().Play(silent, At({}), -1);
    fx::FXPlayableRef loop = Player().Play(silentLoop, At({}), -1);
    oneShot.Stop();
    loop.Stop();
    Step(1);
    EXPECT_FALSE(loop) << "a stopped loop finishes at the first check";
    EXPECT_TRUE(oneShot) << "a one-shot still plays out its first 15 frames";
    // With the step above this makes 16 frames, the same point at which an unstopped one-shot is
    // returned. Stop does not shorten the minimum run.
    Step(15);
    EXPECT_FALSE(oneShot);
    EXPECT_EQ(Listed(), 0);
    EXPECT_EQ(ActiveChildren(), 0);
}

TEST_F(EffectPlayerTest, LoopWithTimeoutStopsEmittingButRunsUntilStop) {
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    Build({glow});
    fx::FXPlayableRef effect = Player().Play(glow, At({}), 0.5f);
    auto* particles = effect->gameObject().GetComponent<ParticleSystem>();
    // The timeout of 0.5 s is 30 frames, so emission is checked one frame before it, at 29, and
    // one after it, at 31.
    Step(29);
    EXPECT_TRUE(particles->emissionEnabled());
    Step(2);
    EXPECT_FALSE(particles->emissionEnabled()) << "the timeout ran out";
    // One second is twice the particle life, so the last particles are gone. Unlike a one-shot, a
    // loop is not returned for that.
    Step(60);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_EQ(Listed(), 1) << "invisible, still running";

    effect.Stop();
    Step(1);
    EXPECT_EQ(Listed(), 0) << "a loop finishes at the first check after Stop";
}

// Zero must act like -1. Taken as a real timeout, it would end the emission right after the start.
TEST_F(EffectPlayerTest, TimeoutOfZeroIsNone) {
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    Build({glow});
    fx::FXPlayableRef effect = Player().Play(glow, At({}), 0.0f);
    EXPECT_FALSE(effect->CurrentSettings().UseTimeout);
    Step(120);
    EXPECT_TRUE(effect->gameObject().GetComponent<ParticleSystem>()->emissionEnabled());
}

TEST_F(EffectPlayerTest, TwoEffectsFinishingTogetherAreReturnedOnConsecutiveFramesInListOrder) {
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    Build({glow});
    fx::FXPlayableRef first = Player().Play(glow, At({}), -1);
    fx::FXPlayableRef second = Player().Play(glow, At({}), -1);
    Step(3);
    // Stopped in the reverse of their play order, so the checks tell list order from the order of
    // the Stop calls.
    second.Stop();
    first.Stop();
    Step(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Step(1);
    EXPECT_FALSE(second);
}

TEST_F(EffectPlayerTest, StaleHandleOfAPooledEffectStopsNothing) {
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    Build({glow});
    fx::FXPlayableRef kept = Player().Play(glow, At({}), -1);
    // A raw pointer is kept for comparing identity, since the handle reads nothing once the effect
    // is pooled.
    fx::FXPlayable* object = kept.Get();
    Step(2);
    kept.Stop();
    Step(1);
    EXPECT_FALSE(kept);

    fx::FXPlayableRef reused = Player().Play(glow, At({}), -1);
    // The pool holds two effects and may hand out either one first. Playing twice puts both in
    // use, so the old object is certain to be among them.
    Player().Play(glow, At({}), -1);
    ASSERT_TRUE(reused.Get() == object || Player().Playables()[1].Get() == object) << "the object is handed out again";
    Step(2);
    // The old handle must not match the new play, though both refer to the same object; otherwise
    // this call would stop an effect that belongs to another caller.
    kept.Stop();  // the first caller's late stop
    Step(5);
    EXPECT_EQ(Listed(), 2) << "both new plays go on";
    EXPECT_TRUE(object->IsPlaying());
}

TEST_F(EffectPlayerTest, EffectsFollowTheirProviderButMovementEffectsStayWhereTheyStarted) {
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    const Template trail = Effect("Trail", "MovementFXPlayable", kStream);
    Build({glow, trail});
    SceneObject& cart = SceneObject::Create("Cart");
    cart.transform().SetPosition({1, 1, 0});
    fx::FXPlayableRef follows = Player().Play(glow, std::make_shared<fx::TransformPositionProvider>(cart.transform()), -1);
    fx::FXPlayableRef above =
        Player().Play(glow, std::make_shared<fx::TransformPositionWithOffsetProvider>(cart.transform(), Vector3(0, 2, 0)), -1);
    fx::FXPlayableRef stays = Player().Play(trail, std::make_shared<fx::TransformPositionProvider>(cart.transform()), -1);

    // Moved only after all three plays, so an effect that read its position just once, at the
    // start, stays at (1, 1, 0).
    cart.transform().SetPosition({5, 1, 0});
    Step(1);
    EXPECT_EQ(follows->transform().position(), Vector3(5, 1, 0));
    EXPECT_EQ(above->transform().position(), Vector3(5, 3, 0));
    EXPECT_EQ(stays->transform().position(), Vector3(1, 1, 0));

    // The providers still refer to the cart's transform, so the following frames must cope with a
    // target that is gone.
    platform::engine::Object::Destroy(&cart);
    Step(2);
    EXPECT_EQ(follows->transform().position(), Vector3(5, 1, 0)) << "a gone object leaves its last position";
}

TEST_F(EffectPlayerTest, DesignerNamesComeFromTheListThenFromTheContentAndUnknownOnesPlayNothing) {
    Build({Effect("Puff", "FXPlayable", kShortBurst)});
    EXPECT_TRUE(Player().Play("Puff", Vector3(), -1));
    // An empty name plays nothing and is not reported either: the single error expected below is
    // the one for NoSuchEffect.
    EXPECT_FALSE(Player().Play("", Vector3(), -1));
    EXPECT_FALSE(Player().Play("NoSuchEffect", Vector3(), -1));
    // Repeated on purpose, to show that the second failure adds no further error.
    EXPECT_FALSE(Player().Play("NoSuchEffect", Vector3(), -1));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << "an unknown name is reported once";
    EXPECT_THAT(errors[0], ::testing::HasSubstr("NoSuchEffect"));
    EXPECT_EQ(Listed(), 1);
}

TEST_F(EffectPlayerTest, DisposeReturnsEveryEffectAndReleasesThePools) {
    const Template glow = Effect("Glow", "LoopFXPlayable", kStream);
    Build({glow});
    fx::FXPlayableRef effect = Player().Play(glow, At({}), -1);
    container->Dispose();
    // The handle goes empty during Dispose itself, before another frame runs, while the group's
    // children are counted only after a step.
    EXPECT_FALSE(effect);
    Step(1);
    EXPECT_EQ(group.childCount(), 0);
}

}  // namespace
