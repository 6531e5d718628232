// The idle, delay, phase and play-and-hide components on skeletal
// animations, through frames of the headless host with a seeded random.

#include "level/interactables/components/animation/SkeletonAnimationDelay.h"
#include "level/interactables/components/animation/SkeletonAnimationIdleController.h"
#include "level/interactables/components/animation/SkeletonAnimationIdleWithAudioController.h"
#include "level/interactables/components/animation/SkeletonAnimationIdleWithSignController.h"
#include "level/interactables/components/animation/SkeletonAnimationOffset.h"
#include "level/interactables/components/animation/SkeletonAnimationPlayAndHideController.h"
#include "tests/support/AudioRig.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace interactables_test {
namespace {

using platform::anim::SkeletonAnimation;
using platform::anim::TrackEntry;

// Builds small skeletal animations in code and steps time past the moments when something is due.
// Waits and phases are random, so tests check ranges or read the drawn value first and step
// relative to it.
class IdleAnimationTest : public InteractableFixture {
protected:
    void SetUp() override {
        // The audio rig is a member, already constructed when SetUp runs, so its manager can be
        // bound as an instance and later asked what was played.
        BuildLevel([this](platform::di::DiContainer& c) { c.Bind<fx::AudioManager>().FromInstance(audio.Manager()); });
    }
    // A skeletal animation with a rest loop (unless `rest` is empty) on a new
    // object; `add` puts components beside it before the object wakes.
    SkeletonAnimation& Animal(const std::string& name, const std::function<void(SceneObject&)>& add,
                              const std::string& rest = "rest", SceneObject* parent = nullptr) {
        // Below an interactable, the interactable's own container injects it.
        auto& object = SceneObject::Create(name);
        // Kept inactive until the data, the animation name and the extra components are in place,
        // so the components wake with their settings already made.
        object.SetActive(false);
        if (parent != nullptr) object.transform().SetParent(&parent->transform());
        auto& skeleton = object.AddComponent<SkeletonAnimation>();
        // The rest loop lasts 2 s and the others 1 s. The time steps in the tests are worked out
        // from these lengths.
        skeleton.SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
            platform::anim::SkeletonData::FromJson(nlohmann::json::parse(R"({"name": "animal", "animations": {
                "rest": {"duration": 2}, "yawn": {"duration": 1}, "stretch": {"duration": 1}, "sign": {"duration": 1}}})"))));
        skeleton.SetAnimationName(rest);
        object.AddComponent<platform::engine::MeshRenderer>();
        if (add) add(object);
        object.SetActive(true);
        if (parent == nullptr) scene->InjectGameObject(object);
        return skeleton;
    }
    // Gives null when track 0 is empty, as on the first frame of an animal without a rest
    // animation, so callers must expect that or use Playing.
    static TrackEntry* Current(const SkeletonAnimation& skeleton) { return skeleton.animationState()->GetCurrent(0); }
    static std::string Playing(const SkeletonAnimation& skeleton) {
        auto* entry = Current(skeleton);
        return entry == nullptr ? "" : entry->animationName();
    }
    // The idle is picked at random from the list, so a test with two names has to accept either.
    static bool IsIdle(const std::string& name) { return name == "yawn" || name == "stretch"; }

    test_support::AudioRig audio;
};

TEST_F(IdleAnimationTest, AnIdleComesEveryTenToTwentySecondsFromARandomPhaseAndReturnsToRest) {
    level::SkeletonAnimationIdleController* idle = nullptr;
    auto& dog = Animal("Dog", [&](SceneObject& o) {
        idle = &o.AddComponent<level::SkeletonAnimationIdleController>();
        idle->_trackList = {"yawn", "stretch"};
    });
    // Has the offset component but no idle controller, and serves as a second copy of the same
    // animation to compare phases with.
    auto& twin = Animal("Twin", [](SceneObject& o) { o.AddComponent<level::SkeletonAnimationOffset>(); });
    Step();
    EXPECT_EQ(idle->GetEmptyAnimation(), "rest");
    const float phase = Current(dog)->trackTime();
    EXPECT_GE(phase, 0.0f);
    // The rest loop is 2 s long; the extra 0.1 leaves room for the frame that has already been
    // stepped.
    EXPECT_LE(phase, 2.1f);
    EXPECT_NE(phase, Current(twin)->trackTime());  // copies do not move in step
    // The wait is drawn between 10 and 20 s. The lower bound is 9.9 because one frame has already
    // been taken off.
    const float wait = idle->GetTimer().GetRest();
    EXPECT_GE(wait, 9.9f);
    EXPECT_LE(wait, 20.0f);

    // Stops 0.1 s before the idle is due, and the next 0.2 s carries time across that moment.
    // Reading the drawn wait first makes this work for whatever value came up.
    StepSeconds(wait - 0.1f);
    EXPECT_EQ(Playing(dog), "rest");
    StepSeconds(0.2f);
    ASSERT_TRUE(IsIdle(Playing(dog)));
    EXPECT_FALSE(Current(dog)->loop());
    // Due again while the idle plays: skipped.
    TrackEntry* playing = Current(dog);
    // Calls the idle by hand while one is playing. Comparing entry pointers shows that the
    // animation was not restarted, which the name alone could not tell.
    idle->StartIdle();
    EXPECT_EQ(Current(dog), playing);
    // The idle lasts 1 s and had been playing for about 0.1 s, so it ends within this step and the
    // loop returns.
    StepSeconds(1.0f);
    EXPECT_EQ(Playing(dog), "rest");
    EXPECT_TRUE(Current(dog)->loop());
    // The timer starts again when an idle falls due, not when it ends. About 1.1 s has passed
    // since then, so a draw of 10 s would now read 8.9.
    const float next = idle->GetTimer().GetRest();
    EXPECT_GE(next, 8.9f);
    EXPECT_LE(next, 20.0f);

    // Paused, the wait holds.
    Pause().SetGamePaused(true);
    const float held = idle->GetTimer().GetRest();
    // 30 s is longer than the longest possible wait of 20 s, so a timer that ignored the pause
    // would have run out.
    StepSeconds(30);
    EXPECT_FLOAT_EQ(idle->GetTimer().GetRest(), held);
    EXPECT_EQ(Playing(dog), "rest");
}

// Runs the same start-up with different settings. `_onStart` is on in each case, so the cases
// without an idle show that an empty list or a missing rest animation prevents one even when it is
// asked for.
TEST_F(IdleAnimationTest, PlayOnStartAnEmptyListAndAMissingRestAnimation) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    struct Case {
        const char* name;
        std::vector<std::string> tracks;
        std::string rest;
        bool idleAtStart;
    };
    const Case cases[] = {
        {"OnStart", {"yawn"}, "rest", true},
        {"EmptyList", {}, "rest", false},
        {"NoRest", {"yawn"}, "", false},  // no track-0 entry on the first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level::SkeletonAnimationIdleController* idle = nullptr;
        auto& animal = Animal(c.name, [&](SceneObject& o) {
            idle = &o.AddComponent<level::SkeletonAnimationIdleController>();
            idle->_trackList = c.tracks;
            idle->_onStart = true;
        }, c.rest);
        Step();
        EXPECT_EQ(Playing(animal), c.idleAtStart ? "yawn" : c.rest);
        // The countdown to the next idle begins on the first frame, including the case where an
        // idle is already playing from the start.
        const float wait = idle->GetTimer().GetRest();
        EXPECT_GE(wait, 9.9f);
        EXPECT_LE(wait, 20.0f);
        // Two waits of at most 20 s fit into 45 s, so the timer has run out and been drawn again
        // at least twice.
        StepSeconds(45);  // two waits or more
        // The first case is left out because, after 45 s, it may be in an idle or at rest.
        if (!c.idleAtStart) {
            EXPECT_EQ(Playing(animal), c.rest);  // never an idle
            EXPECT_NE(idle->GetTimer().GetRest(), wait);  // but the timer keeps running
        }
    }
    // Checked after the loop, so it covers the three cases together: an empty list or a missing
    // rest animation is an accepted setup and must stay quiet.
    for (const auto& entry : log->entries) {  // no error spam
        EXPECT_NE(entry.type, platform::log::LogType::Error) << entry.message;
        EXPECT_NE(entry.type, platform::log::LogType::Warning) << entry.message;
    }
}

TEST_F(IdleAnimationTest, AnUnknownIdleNameIsReportedWithTheScenePathAndRestGoesOn) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    level::SkeletonAnimationIdleController* idle = nullptr;
    auto& cat = Animal("Cat", [&](SceneObject& o) {
        idle = &o.AddComponent<level::SkeletonAnimationIdleController>();
        // The skeleton data has no such animation, so the idle started on waking cannot play, and
        // the rest loop has to stay on the track.
        idle->_trackList = {"purr"};
        idle->_onStart = true;
    });
    Step();
    EXPECT_EQ(Playing(cat), "rest");
    // Searches the whole log, since the position of the entry does not matter. The message must
    // hold both the animation name and the object's path, so the wrong setting can be found in a
    // scene.
    EXPECT_THAT(log->entries, ::testing::Contains(::testing::Field(
                                  &test_support::LogEntry::message,
                                  ::testing::AllOf(::testing::HasSubstr("purr"), ::testing::HasSubstr("/Cat")))));
}

TEST_F(IdleAnimationTest, TheSignFadesInStaysAndFadesOutWithEachIdleDueEvenASkippedOne) {
    level::SkeletonAnimationIdleWithSignController* idle = nullptr;
    SkeletonAnimation* sign = nullptr;
    auto& owl = Animal("Owl", [&](SceneObject& o) {
        idle = &o.AddComponent<level::SkeletonAnimationIdleWithSignController>();
        idle->_trackList = {"yawn"};
        auto& signObject = SceneObject::Create("sign");
        // The sign is a separate object below the owl with its own renderer, so it can fade
        // without changing the owl.
        signObject.transform().SetParent(&o.transform());
        sign = &signObject.AddComponent<SkeletonAnimation>();
        signObject.AddComponent<platform::engine::MeshRenderer>();
        idle->SignAnimation = sign;
    });
    // The fade is written to the renderer's property block, so the block is read again on each
    // call to get the present value.
    auto alpha = [&] {
        platform::engine::MaterialPropertyBlock block;
        sign->GetComponent<platform::engine::Renderer>()->GetPropertyBlock(block);
        return block.GetColor("_Color").a;
    };
    Step();
    EXPECT_FALSE(idle->IsSignShowing());
    idle->StartIdle();
    ASSERT_EQ(Playing(owl), "yawn");
    EXPECT_TRUE(idle->IsSignShowing());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // By 0.55 s the fade in is complete. The yawn lasts 1 s and is still playing, which is what
    // makes the next StartIdle come too early.
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    idle->StartIdle();  // due while the idle plays: the idle is skipped, the sign runs again
    EXPECT_EQ(Playing(owl), "yawn");
    // Back at 0 although the yawn goes on: the sign starts over even when the idle is skipped.
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // Counted from the second start, the sign is still up but already fading at 2.6 s, and it is
    // gone by 3.1 s.
    StepSeconds(2.6f);
    EXPECT_TRUE(idle->IsSignShowing());
    EXPECT_LT(alpha(), 1.0f);
    StepSeconds(0.5f);
    EXPECT_FALSE(idle->IsSignShowing());
}

TEST_F(IdleAnimationTest, TheIdleWithAudioWaitsOnlyWhileItsStateIsCurrentAndThePlayGoesOn) {
    level::SkeletonAnimationIdleWithAudioController* idle = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    auto& well = MakeInteractable<level::StateController>(
        "Well", {0, 0, 0},
        {State<ProbeState>([](ProbeState& s) { s.AudioSettings.Special1 = "Well/Creak"; }), State<ProbeState>()},
        [&](level::StateController&, SceneObject& root) {
            // Hung below child 0 of the root, the object of the first state. That state is the one
            // whose being current lets the wait run, and whose Special1 sound goes with the idle.
            skeleton = &Animal("view", [&](SceneObject& o) {
                idle = &o.AddComponent<level::SkeletonAnimationIdleWithAudioController>();
                idle->_trackList = {"stretch"};
            }, "rest", &root.transform().GetChild(0).gameObject());
        });
    Step();
    const float wait = idle->GetTimer().GetRest();
    well.SetState(1);
    // 25 s exceeds the longest wait of 20 s, so an unchanged rest time shows that the timer stood
    // still while state 1 was current.
    StepSeconds(25);
    EXPECT_FLOAT_EQ(idle->GetTimer().GetRest(), wait);
    well.SetState(0);
    // State 0 is current again, so the pause is now the one thing holding the wait.
    Pause().SetGamePaused(true);
    StepSeconds(25);
    EXPECT_FLOAT_EQ(idle->GetTimer().GetRest(), wait);
    Pause().SetGamePaused(false);
    StepSeconds(wait + 0.1f);
    EXPECT_EQ(Playing(*skeleton), "stretch");
    // One sound in total, so nothing was played while the wait was held. The assertion also stops
    // the test before back() is called on an empty list.
    ASSERT_EQ(audio.PlayCount(), 1);
    EXPECT_EQ(audio.Playing().back().Clip, "Well/Creak");
    EXPECT_FALSE(audio.Playing().back().IsLoop);
}

TEST_F(IdleAnimationTest, ADelayHoldsTheStartAndPlayAndHideFadesOutAfterTheFirstCompletion) {
    auto& late = Animal("Late", [](SceneObject& o) { o.AddComponent<level::SkeletonAnimationDelay>().Delay = 1; });
    Step();
    // The track's delay comes out somewhat above the set 1 s and varies, so it is checked as a
    // range.
    const float delay = Current(late)->delay();
    EXPECT_GE(delay, 1.04f);
    EXPECT_LE(delay, 1.16f);
    // Even the shortest delay, 1.04 s, is not over after 1 s, while the 1.25 s reached after the
    // next step is beyond the longest, 1.16 s.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Current(late)->trackTime(), 0.0f);
    StepSeconds(0.25f);
    EXPECT_GT(Current(late)->trackTime(), 0.0f);

    // Passes the 1 s yawn as the animation to play, so the first completion comes 1 s after the
    // start.
    auto& confetti = Animal("Confetti", [](SceneObject& o) { o.AddComponent<level::SkeletonAnimationPlayAndHideController>(); },
                            "yawn");
    Step();
    StepSeconds(0.9f);
    EXPECT_TRUE(confetti.gameObject().activeSelf());
    // About 1.2 s in, the animation has completed and the fade has begun: the alpha is below 1,
    // but the object must stay active until the fade is over.
    StepSeconds(0.3f);  // completed: fading
    platform::engine::MaterialPropertyBlock block;
    confetti.GetComponent<platform::engine::Renderer>()->GetPropertyBlock(block);
    EXPECT_LT(block.GetColor("_Color").a, 1.0f);
    EXPECT_TRUE(confetti.gameObject().activeSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(confetti.gameObject().activeSelf());
}

}  // namespace
}  // namespace interactables_test
