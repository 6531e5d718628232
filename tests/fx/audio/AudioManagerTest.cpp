/*
 * Checks how the audio manager hands out players, lists them and takes them back, on a simulated
 * clock of 0.1 s frames. A test plays silent clips of a chosen length, steps frames, then reads
 * the player, the manager's lists and the output's event record. A player with a time limit sits
 * in the timeout list, one without (-1) in the playing list, and one started behind a target waits
 * in a queue of its own. Players that finish in the same frame go back one a frame, and the frame
 * counts below allow for that.
 */
#include "fx/audio/PlayableAudioRef.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "tests/fx/audio/AudioWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using fx::AudioManager;
using testing::ElementsAre;
using Mode = fx::AudioManager::EPlayMode;
using Mixer = fx::AudioManager::EMixer;

class AudioManagerTest : public fx_audio_test::AudioWorld {
protected:
    void SetUp() override { Build(); }
    // db starts at 1, a value no test expects, so a GetFloat that leaves it unset cannot pass for
    // 0 dB.
    float Db(const char* parameter) {
        float db = 1;
        EXPECT_TRUE(container->Resolve<platform::audio::AudioMixerGroup>("SoundMixer").audioMixer().GetFloat(parameter, db));
        return db;
    }
};

TEST_F(AudioManagerTest, SwitchesSetTheGroupVolumesAndNeverStopAPlayer) {
    auto* sound = Audio().Play(Clip("click", 5), Mode::Single, -1, false, Mixer::Sound, true);
    auto* music = Audio().Play(Clip("song", 5), Mode::Single, -1, false, Mixer::Music, true);
    Switches().SetSoundEnabled(false);
    EXPECT_EQ(Db("SoundVolume"), -80);
    EXPECT_EQ(Db("MusicVolume"), 0);
    EXPECT_TRUE(sound->IsPlaying());
    // The switch acts on the mixer group, not on the player: at -80 dB the audible volume reads
    // exactly 0 while IsPlaying stays true.
    EXPECT_EQ(sound->GetAudioSource().AudibleVolume(), 0);
    EXPECT_EQ(music->GetAudioSource().AudibleVolume(), 1);
    Switches().SetMusicEnabled(false);
    Switches().SetSoundEnabled(true);
    EXPECT_EQ(Db("SoundVolume"), 0);
    EXPECT_EQ(Db("MusicVolume"), -80);
    EXPECT_TRUE(music->IsPlaying());
    // Stored in the profile, saved at the end of the frame.
    EXPECT_FALSE(saves.profile.GetMusicEnabled());
    EXPECT_TRUE(saves.profile.GetSoundEnabled());
    // One entry for each of the three switch calls, already there though no frame has run.
    EXPECT_THAT(saves.saves, ElementsAre(false, false, false));
}

TEST_F(AudioManagerTest, TimeLimitsTakePlayersBackWhetherOrNotTheyStillPlay) {
    auto* shortClip = Audio().Play(Clip("short", 1), Mode::Single, 3, false, Mixer::Sound, true);
    Audio().Play(Clip("long", 5), Mode::Single, 3, false, Mixer::Sound, true);
    // After 1.5 s the 1 s clip has ended, but its 3 s limit has not, and the limit decides when
    // the player goes back.
    Frames(15);
    EXPECT_FALSE(shortClip->IsPlaying());
    EXPECT_THAT(Listed(), ElementsAre("short", "long"));  // silent, but still out
    // At frame 31 (3.1 s) both limits are up, yet only the first player has gone back; frame 32
    // takes the second.
    Frames(16);
    EXPECT_THAT(Listed(), ElementsAre("long"));  // one a frame
    Frames(1);
    EXPECT_TRUE(Listed().empty());
    // The 5 s clip was cut off at its limit, so the output heard a stop and no end.
    EXPECT_THAT(Heard("long"), ElementsAre("long play", "long stop"));
}

TEST_F(AudioManagerTest, PauseHoldsTheTimeLimitsButStoppedPlayersStillGoBack) {
    Audio().Play(Clip("timed", 5), Mode::Single, 0.5f, true, Mixer::Sound, true);
    Audio().Play(Clip("blip", 0.2f), Mode::Single, -1, true, Mixer::Sound, true);
    Pause().SetGamePaused(true);
    // The pause lasts 1 s, twice the 0.5 s limit, and timed is still out. Both players ignore the
    // pause (fourth argument true), so blip sounds to its end at 0.2 s and is taken back.
    Frames(10);
    EXPECT_THAT(Listed(), ElementsAre("timed"));
    Pause().SetGamePaused(false);
    // The limit runs again from here: 0.6 s of unpaused frames covers its 0.5 s.
    Frames(6);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(AudioManagerTest, PlayersFollowOnlyThePauseChangesAfterTheirStart) {
    Pause().SetGamePaused(true);
    auto* late = Audio().Play(Clip("late", 5), Mode::Single, -1, false, Mixer::Sound, true);
    auto* deaf = Audio().Play(Clip("deaf", 5), Mode::Single, -1, true, Mixer::Sound, true);
    Frames(1);
    EXPECT_TRUE(late->IsPlaying());
    // Setting the value it already has still announces a change, and this is the first one that
    // late hears. The deaf player ignores pauses.
    Pause().SetGamePaused(true);
    EXPECT_FALSE(late->IsPlaying());
    EXPECT_TRUE(late->IsPaused());
    EXPECT_TRUE(deaf->IsPlaying());
    Pause().SetGamePaused(false);
    EXPECT_TRUE(late->IsPlaying());
}

TEST_F(AudioManagerTest, TwoPlayersEndingTogetherGoBackInTwoFrames) {
    Audio().Play(Clip("a", 0.3f));
    Audio().Play(Clip("b", 0.3f));
    Frames(4);
    EXPECT_EQ(Listed().size(), 1u);
    Frames(1);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(AudioManagerTest, StopFindsTimedPlayersAndStopByClipLeavesThem) {
    auto clip = Clip("hum", 5);
    auto* timed = Audio().Play(clip, Mode::Loop, 2, false, Mixer::Sound, true);
    auto* plain = Audio().Play(clip, Mode::Loop, -1, false, Mixer::Sound, true);
    Audio().Play(clip, Mode::Loop, -1, false, Mixer::Sound, true);
    // Stopping by clip ends both untimed players and unlists them at once, with no frame needed.
    // The one name left belongs to the timed player.
    Audio().Stop(clip);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_THAT(Listed(), ElementsAre("hum"));
    EXPECT_TRUE(timed->IsPlaying());
    Audio().Stop(timed);
    EXPECT_TRUE(Audio().CurrentTimeouts().empty());
    Audio().Stop(timed);  // no longer in a list: nothing
    EXPECT_EQ(Output().Plays("hum"), 3);
}

TEST_F(AudioManagerTest, MissingClipsAndLoopingTargetsPlayNothing) {
    EXPECT_EQ(Audio().Play(platform::audio::AudioClipPtr()), nullptr);
    EXPECT_EQ(Audio().Play(std::string_view()), nullptr);
    auto* loop = Audio().Play(Clip("loop", 1), Mode::Loop);
    // A looping target has no end to wait for, so queuing behind it is refused with null, just as
    // behind a missing target.
    EXPECT_EQ(Audio().PlayAfterPlayableAudio(loop, Clip("next", 1)), nullptr);
    EXPECT_EQ(Audio().PlayAfterPlayableAudio(nullptr, Clip("next", 1)), nullptr);
    EXPECT_EQ(Output().Plays("next"), 0);
}

TEST_F(AudioManagerTest, AQueuedPlayerJoinsThePlayingListWhenItsTargetStops) {
    auto* enter = Audio().Play(Clip("enter", 0.5f));
    auto* idle = Audio().PlayAfterPlayableAudio(enter, Clip("idle", 2), Mode::Loop);
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->IsPlaying());  // sounds together with its target
    // At 0.3 s the 0.5 s target still sounds, so idle is in the queue and not yet in the playing
    // list.
    Frames(3);
    EXPECT_EQ(Audio().AfterPlayableQueue().size(), 1u);  // still waits: not lost between the lists
    Frames(3);
    EXPECT_TRUE(Audio().AfterPlayableQueue().empty());
    EXPECT_THAT(Listed(), ElementsAre("idle"));
    Audio().Stop(idle);
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_TRUE(Listed().empty());

    // A queued one-shot that ends first is taken back once its target has stopped.
    auto* target = Audio().Play(Clip("target", 1));
    Audio().PlayAfterPlayableAudio(target, Clip("blip", 0.2f));
    // The blip is over at 0.2 s but stays queued until its 1 s target ends; 1.2 s leaves two more
    // frames for taking both back.
    Frames(12);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Audio().AfterPlayableQueue().empty());
}

TEST_F(AudioManagerTest, StoppingAQueuedPlayerKeepsItFromSoundingLater) {
    auto* enter = Audio().Play(Clip("enter", 0.5f));
    auto* idle = Audio().PlayAfterPlayableAudio(enter, Clip("idle", 2), Mode::Loop);
    Audio().Stop(idle);
    EXPECT_FALSE(idle->IsPlaying());
    // This runs past the end of enter at 0.5 s, the moment when an entry left in the queue would
    // move idle to the playing list.
    Frames(10);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Audio().AfterPlayableQueue().empty());
}

TEST_F(AudioManagerTest, FadesPauseAtSilenceAndNeverResumeFromIt) {
    auto* music = Audio().Play(Clip("song", 10), Mode::Single, -1, true, Mixer::Music, false);
    music->FadeFromTo(1, 0, 0.2f, 0);
    // 0.3 s outlasts the 0.2 s fade. Reaching 0 pauses the player, it does not stop it.
    Frames(3);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(music->IsPaused());
    // A fade that starts at 0 leaves a paused player paused; the one from 0.5 below resumes it at
    // once, before any frame runs.
    music->FadeFromTo(0, 1, 0.2f, 0);
    Frames(3);
    EXPECT_FALSE(music->IsPlaying());
    music->FadeFromTo(0.5f, 1, 0.2f, 0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(music->IsPaused());
}

TEST_F(AudioManagerTest, AHandleOfATakenBackPlayerReadsAsGone) {
    fx::PlayableAudioRef first = Audio().Play(Clip("first", 0.1f));
    Frames(3);
    ASSERT_EQ(first, nullptr);
    // The pool hands the same player out again for another clip.
    auto* second = Audio().Play(Clip("second", 5));
    // A raw pointer kept from the first play would now stop the second clip, since both plays got
    // the same player.
    Audio().Stop(first);
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioManagerTest, ThePoolGrowsPastItsTenPlayers) {
    for (int i = 0; i < 12; ++i) Audio().Play(Clip("c" + std::to_string(i), 5));
    EXPECT_EQ(Listed().size(), 12u);
    // All twelve sources sound at once, so the two plays past ten took no player away from an
    // earlier clip.
    EXPECT_EQ(platform::audio::AudioSystem::For(host()).PlayingCount(), 12);
}

}  // namespace
