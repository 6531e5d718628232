// The sounds of map objects through frames and a level's availability and
// game states: the on-enable clip, the ringing telephone, the shaking can.

#include "fx/audio/PlayableAudioRef.h"
#include "tests/support/AudioRig.h"
#include "level/interactables/components/sounds/AudioOnEnableComponent.h"
#include "level/interactables/components/sounds/PhonecallAudioComponent.h"
#include "level/interactables/components/sounds/TrashcanShakingAudioComponent.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/objects/Object.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace handlers_test {
namespace {

using level::AudioOnEnableComponent;
using save::GameState;

// Plays the sounds of map objects against a recording audio rig and checks when they start, stop
// or go on. BuildSoundLevel comes first: it lays a line of waypoints, binds the rig's manager and
// adds a home, so that objects at x 4 can become available. Tests then toggle an object's
// activity, change the game state, block the path or step time. Results are read in two ways:
// Playing and Rings tell what sounds now, while PlayCount is a running total that also reveals a
// sound restarted in between.
class ObjectSoundsTest : public HandlersFixture {
protected:
    // The line must exist before the level is built from it, and the home is added to the finished
    // level. The installer is kept in the fixture rather than in a local, so it outlives this
    // call.
    void BuildSoundLevel() {
        Line(5);
        levelInstaller = std::make_unique<HandlersLevelInstaller>(input);
        BuildLevel([this](platform::di::DiContainer& c) {
            c.Install(*levelInstaller);
            c.Bind<fx::AudioManager>().FromInstance(audio.Manager());
        });
        Home({0, 0, 0});
    }
    static SceneObject& Child(SceneObject& parent, const char* name) {
        auto& child = SceneObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    // A speaker object below an interactable, inactive until the test turns it on.
    AudioOnEnableComponent& Speaker(AudioOnEnableComponent::EAudioType type) {
        AudioOnEnableComponent* speaker = nullptr;
        // The callback fills the local pointer while the interactable is being made, so it is
        // valid by the time it is dereferenced below.
        MakeInteractable<level::StateController>("Radio", {4, 0, 0}, {State<ProbeState>()},
                                                 [&](level::StateController&, SceneObject& root) {
                                                     auto& object = Child(root, "speaker");
                                                     speaker = &object.AddComponent<AudioOnEnableComponent>();
                                                     speaker->_audioClip = "Radio/Song";
                                                     speaker->_type = type;
                                                     object.SetActive(false);
                                                 });
        return *speaker;
    }
    // A telephone at x 4 whose state rings `clip`.
    level::StateController& Phone(const std::string& clip) {
        // The clip is copied into the state's setup, so the caller's string need not live on. An
        // empty clip gives a telephone that can become available without making a sound.
        return Compose<level::InteractableInstaller, level::StateController>(
            "Phone", {4, 0, 0}, {State<ProbeState>([clip](ProbeState& s) { s.AudioSettings.Special1 = clip; })},
            [](level::StateController& c, SceneObject& root) {
                root.AddComponent<level::PhonecallAudioComponent>().TargetStateController = &c;
            });
    }
    // Attaching the rock to the third waypoint cuts the way to the telephone, and detaching it
    // opens the way again. The same rock and waypoint are used both times, so one call undoes the
    // other.
    void Block(bool blocked) { scene->Resolve<level::IPathGraph>().ToggleGameObjectAttachment(wayPointList[2], rock, blocked); }
    // Counts ring sounds playing at this moment. A stopped ring drops out here but stays in
    // PlayCount, so the tests check both.
    int Rings() const {
        int rings = 0;
        for (const auto& sound : audio.Playing()) rings += sound.Clip == "Phone/Ring" ? 1 : 0;
        return rings;
    }

    test_support::AudioRig audio;
    SceneObject* rock = &SceneObject::Create("Rock");
};

TEST_F(ObjectSoundsTest, AnOnEnableSoundFollowsItsObjectsActivityInEachMode) {
    BuildSoundLevel();
    auto& single = Speaker(AudioOnEnableComponent::EAudioType::Single);
    single.gameObject().SetActive(true);
    ASSERT_NE(single.GetPlayableAudio(), nullptr);
    EXPECT_FALSE(single.GetPlayableAudio()->GetAudioSource().loop());
    EXPECT_FALSE(single.GetPlayableAudio()->GetIgnorePause());
    single.gameObject().SetActive(false);
    EXPECT_TRUE(audio.Playing().empty());

    // Off and on again: the loop stops and a new one starts.
    auto& loop = Speaker(AudioOnEnableComponent::EAudioType::Loop);
    loop.gameObject().SetActive(true);
    // The handle is copied before the object is switched off. Once that play has ended its Get
    // returns null, which lets the test tell the old play from the new one.
    fx::PlayableAudioRef first = loop.GetPlayableAudio();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetAudioSource().loop());
    loop.gameObject().SetActive(false);
    loop.gameObject().SetActive(true);
    EXPECT_EQ(first.Get(), nullptr);  // that play is over; a new one sounds
    ASSERT_NE(loop.GetPlayableAudio(), nullptr);
    EXPECT_TRUE(loop.GetPlayableAudio()->IsPlaying());
    // The loop is silenced so that the final check for exactly one playing sound concerns the
    // periodic speaker alone.
    loop.gameObject().SetActive(false);

    // A clip longer than the period is cut after 2 s and started again.
    const int before = audio.PlayCount();
    auto& periodic = Speaker(AudioOnEnableComponent::EAudioType::Periodic);
    periodic.gameObject().SetActive(true);
    fx::PlayableAudioRef cut = periodic.GetPlayableAudio();
    // At 1.9 s the first play is still going; 0.2 s more makes 2.1 s, past the period of 2 s, so a
    // second play has begun. One playing sound in the end shows that the first was cut and not
    // overlapped.
    StepSeconds(1.9f);
    EXPECT_EQ(audio.PlayCount(), before + 1);
    StepSeconds(0.2f);
    EXPECT_EQ(audio.PlayCount(), before + 2);
    EXPECT_EQ(cut.Get(), nullptr);
    EXPECT_TRUE(periodic.GetPlayableAudio()->IsPlaying());
    EXPECT_EQ(audio.Playing().size(), 1u);
}

TEST_F(ObjectSoundsTest, AnAvailableTelephoneRingsOnceUntilGameOverWhateverItsAvailabilityDoes) {
    BuildSoundLevel();
    // Set before the telephone is made, so that it starts out unavailable and the later state
    // change is what makes it ring.
    gameState.state = GameState::LevelLoading;
    Phone("Phone/Ring");
    EXPECT_EQ(Rings(), 0);
    ChangeGameState(GameState::BoosterApplying);  // the path is announced: available
    // An ASSERT, because the next lines index the first playing sound.
    ASSERT_EQ(Rings(), 1);
    EXPECT_TRUE(audio.Playing()[0].IsLoop);
    EXPECT_TRUE(audio.Playing()[0].IgnorePause);
    Block(true);  // unavailable: it rings on
    EXPECT_EQ(Rings(), 1);
    Block(false);  // available again while ringing: no second ring
    ChangeGameState(GameState::Gameplay);
    EXPECT_EQ(Rings(), 1);
    // Rings alone could not tell one long ring from a ring stopped and restarted. The total of 1
    // shows that neither the reopened path nor the start of Gameplay began another.
    EXPECT_EQ(audio.PlayCount(), 1);
    ChangeGameState(GameState::GameOver);
    EXPECT_EQ(Rings(), 0);
}

TEST_F(ObjectSoundsTest, ARingStartedAtGameplayOutlastsGameOverUntilTheContainerIsDisposed) {
    BuildSoundLevel();
    gameState.state = GameState::LevelLoading;
    auto& phone = Phone("");  // no clip yet: available, but silent
    ChangeGameState(GameState::BoosterApplying);
    ASSERT_EQ(audio.PlayCount(), 0);
    // The clip arrives after the telephone became available, so that moment passed in silence and
    // the change to Gameplay is what starts the ring. The cast gives null for a state not derived
    // from BaseState, and its result is used unchecked.
    dynamic_cast<level::BaseState*>(phone.CurrentState())->AudioSettings.Special1 = "Phone/Ring";
    ChangeGameState(GameState::Gameplay);
    EXPECT_EQ(Rings(), 1);
    // Unlike a ring that began with availability, as in the previous test, this one is still there
    // after GameOver.
    ChangeGameState(GameState::GameOver);
    EXPECT_EQ(Rings(), 1);
    // Destroying the object is what finally ends the looped ring; the phone reference must not be
    // used after this.
    platform::engine::Object::DestroyImmediate(&phone.gameObject());
    EXPECT_EQ(Rings(), 0);
}

TEST_F(ObjectSoundsTest, AnAnsweredTelephoneNeverRingsAgain) {
    BuildSoundLevel();
    gameState.state = GameState::LevelLoading;
    auto& phone = Phone("Phone/Ring");
    ChangeGameState(GameState::BoosterApplying);
    ASSERT_EQ(Rings(), 1);
    // The finished interaction is announced directly on the telephone's bus, so no worker has to
    // walk there to answer it.
    phone.GetSignalBus().Fire(level::InteractionFinishedSignal{});
    EXPECT_EQ(Rings(), 0);
    // Regained availability and the start of Gameplay are two occasions on which a telephone may
    // start to ring. After an answer both must pass without a new play.
    Block(true);
    Block(false);
    ChangeGameState(GameState::Gameplay);
    EXPECT_EQ(Rings(), 0);
    EXPECT_EQ(audio.PlayCount(), 1);
}

// Adds a bin with two states, of which just the first carries the rattle clip, and an animated
// child with the component that shakes it. Build has to run before Rest or any of the pointers is
// used.
class TrashcanTest : public ObjectSoundsTest {
protected:
    void Build() {
        BuildSoundLevel();
        can = &MakeInteractable<level::StateController>(
            "Bin", {4, 0, 0},
            {State<ProbeState>([](ProbeState& s) { s.AudioSettings.Special1 = "Bin/Rattle"; }), State<ProbeState>()},
            [this](level::StateController& c, SceneObject& root) {
                auto& art = Child(root, "art");
                skeleton = &art.AddComponent<platform::anim::SkeletonAnimation>();
                skeleton->SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
                    platform::anim::SkeletonData::FromJson(nlohmann::json::parse(
                        R"({"name": "bin", "animations": {"shake": {"duration": 0.9}}})"))));
                skeleton->SetAnimationName("shake");
                // The skeleton is initialised at once, after its data and animation name are set,
                // so it is ready when the shaking component is attached.
                skeleton->Initialize(true);
                shaker = &art.AddComponent<level::TrashcanShakingAudioComponent>();
                // This relies on the first state being the root's first child, with art added
                // behind it. Another child in front would make the lookup yield null.
                shaker->TargetBaseState = dynamic_cast<level::BaseState*>(root.transform().GetChild(0).gameObject().GetComponent<ProbeState>());
                shaker->SkeletonAnimation = skeleton;
                shaker->StateController = &c;
            });
        // One frame lets the component freeze the skeleton and start its timer before a test reads
        // them.
        Step();
    }
    float Rest() const { return shaker->GetTimer().GetRest(); }

    level::StateController* can = nullptr;
    platform::anim::SkeletonAnimation* skeleton = nullptr;
    level::TrashcanShakingAudioComponent* shaker = nullptr;
};

TEST_F(TrashcanTest, ItRestsTenToTwentySecondsOfIdlePlayThenShakesOnceWithItsSound) {
    Build();
    EXPECT_FLOAT_EQ(skeleton->timeScale(), 0.0f);
    // The shortest wait is 10 s; the 0.1 below it allows for the frame already stepped in Build.
    EXPECT_GE(Rest(), 9.9f);
    EXPECT_LE(Rest(), 20.0f);
    // The wait is random, so it is read and then approached from both sides: 0.1 s before its end
    // nothing has played, 0.1 s after it the shake is on.
    const float wait = Rest();
    StepSeconds(wait - 0.1f);
    EXPECT_EQ(audio.PlayCount(), 0);
    StepSeconds(0.2f);
    ASSERT_EQ(audio.PlayCount(), 1);
    EXPECT_EQ(audio.Playing().back().Clip, "Bin/Rattle");
    EXPECT_FLOAT_EQ(skeleton->timeScale(), 0.9f);
    // The run takes 0.9 / 0.9 = 1 s and had already begun, so 1.1 s surely reaches its end.
    StepSeconds(1.1f);  // 0.9 s of animation at 0.9 speed: the run ends, the can rests again
    EXPECT_FLOAT_EQ(skeleton->timeScale(), 0.0f);
    EXPECT_TRUE(audio.Playing().empty());
    // The new wait is at least 10 s, less the short time passed since the run ended.
    EXPECT_GE(Rest(), 9.0f);
}

TEST_F(TrashcanTest, TheWaitHoldsWhilePausedOutsideGameplayDuringWorkAndInAnotherState) {
    Build();
    StepSeconds(1);
    // Each entry switches one blocking condition on and off again: pause, a state other than
    // Gameplay, work in progress, and a bin state other than the targeted one. Switching off must
    // restore play fully, because the next entry starts from there.
    const std::function<void(bool)> holds[] = {
        [this](bool on) { Pause().SetGamePaused(on); },
        [this](bool on) { gameState.state = on ? GameState::PreGameplay : GameState::Gameplay; },
        [this](bool on) {
            if (on) {
                can->OnInteractionStarted();
            } else {
                can->OnInteractionCancelled();
            }
        },
        [this](bool on) { can->SetState(on ? 1 : 0); },
    };
    for (std::size_t i = 0; i < std::size(holds); ++i) {
        SCOPED_TRACE(i);
        holds[i](true);
        const float held = Rest();
        // Thirty seconds exceed the longest wait of 20, so a timer that kept running would have
        // caused a shake.
        StepSeconds(30);
        EXPECT_FLOAT_EQ(Rest(), held);
        EXPECT_EQ(audio.PlayCount(), 0);
        holds[i](false);
        // Time really used up is 1 s at the start and 0.5 s for each of the four entries, 3 s in
        // all. That stays below the shortest wait of 10 s, so no shake falls due during the test.
        StepSeconds(0.5f);
        EXPECT_NEAR(Rest(), held - 0.5f, 0.02f);  // goes on where it was
    }
}

}  // namespace
}  // namespace handlers_test
