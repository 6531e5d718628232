/*
 * Checks the handlers that turn bus signals into sounds, and the bundle loader that fetches clips.
 * Building the world already requests the handlers' clips, so a test adds its clips to the bundle
 * before Build; a clip that is not there stays silent or gives way to a default. The test then
 * fires a signal and reads what the output heard. Crowding-out signals also fade the music away
 * under a jingle, so the tests about music first step six frames to bring the menu track to full
 * volume.
 */
#include "fx/audio/AudioLoaderBundle.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/AudioUIHandler.h"
#include "platform/audio/AudioSource.h"
#include "tests/fx/audio/AudioWorld.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Clip = fx::AudioUIHandler::EUIAudioClip;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundHandlersTest : public fx_audio_test::AudioWorld {
protected:
    // The 30 s track cannot end by itself within these tests, so a stop or restart in its record
    // comes from the signals.
    void BuildWithMenuMusic() {
        bundle.Add("Music/Menu", 30);
        fx::MusicManager::MusicSettings music;
        music.MenuMusic = "Music/Menu";
        Build(music);
        ChangeState(save::GameState::Menu);
    }
};

TEST_F(SoundHandlersTest, TheLoaderAsksForEveryInterfaceBonusAndBoosterClip) {
    Build();
    auto asked = [&](const std::string& name) { return Contains("Assets/Audio/Content/" + name + ".wav"); };
    EXPECT_THAT(bundle.asked, asked("Other/BonusClick"));
    EXPECT_THAT(bundle.asked, asked("Other/DailyRewardSalute"));
    EXPECT_THAT(bundle.asked, asked("Other/Bonus/DefaultSound"));
    EXPECT_THAT(bundle.asked, asked("Other/Bonus/SuperWorker"));
    EXPECT_THAT(bundle.asked, asked("Other/Booster/None"));
    EXPECT_THAT(bundle.asked, asked("Other/Booster/QuickResources"));
    // The bundle records each request, even one it cannot answer, so no clips are needed here. The
    // exact total would also show a clip asked for twice.
    EXPECT_EQ(bundle.asked.size(), 26u + 1u + 6u + 1u + 8u);
}

TEST_F(SoundHandlersTest, AnInterfaceSoundPlaysOnlyOnceItsClipHasCome) {
    bundle.Add("Other/ButtonClick", 0.2f);
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    Build();
    // The bundle has no LoseHeart clip and does not answer, so this signal is passed over without
    // a play or a log entry.
    Bus().Fire(fx::UIAudioPlaySignal{Clip::LoseHeart});
    // The false ends up as the player's ignore-pause flag: this sound will follow the game pause.
    Bus().Fire(fx::UIAudioPlaySignal{Clip::ButtonClick, false});
    EXPECT_THAT(Heard(), ElementsAre("Other/ButtonClick play"));
    EXPECT_FALSE(Audio().CurrentPlayables()[0]->GetIgnorePause());
    EXPECT_THAT(log->entries, IsEmpty());
}

TEST_F(SoundHandlersTest, BonusAndBoosterSoundsFallBackToTheirDefaults) {
    bundle.Add("Other/Bonus/DefaultSound", 0.5f);
    bundle.Add("Other/Booster/StartPack", 0.5f);
    Build();
    // CancelTask has no clip in the bundle, so the bonus default sounds in its place; StartPack
    // has its own.
    Bus().Fire(fx::BonusAudioPlaySignal{core::BonusType::CancelTask});
    Bus().Fire(fx::BoosterAudioPlaySignal{core::BoosterType::StartPack});
    Bus().Fire(fx::BoosterAudioPlaySignal{core::BoosterType::SuperWorker});  // no clip, no default
    EXPECT_THAT(Heard(), ElementsAre("Other/Bonus/DefaultSound play", "Other/Booster/StartPack play"));
}

TEST_F(SoundHandlersTest, CrowdingOutFadesTheMusicAndBringsItBack) {
    bundle.Add("Other/ChestOpen", 2);
    BuildWithMenuMusic();
    Frames(6);
    auto* track = Music().CurrentPlayable();
    ASSERT_NE(track, nullptr);
    EXPECT_NEAR(track->GetAudioSource().volume(), 1, 1e-4);

    fx::UIAudioPlaySignalMusicCrowdingOut jingle;
    jingle.AudioClip = Clip::ChestOpen;
    jingle.ReturnMusicDelay = 1;  // after the whole clip
    Bus().Fire(jingle);
    Frames(1);
    EXPECT_EQ(Output().Events().back().Group, "Music");  // the jingle follows the music switch
    // The fade pauses the track; outside Victory the mode's music starts anew
    // in that frame's tick, fading in again.
    Frames(2);
    EXPECT_THAT(Heard("Music/Menu"), ElementsAre("Music/Menu play", "Music/Menu pause", "Music/Menu stop",
                                                 "Music/Menu play"));
    EXPECT_TRUE(Music().CurrentPlayable()->IsPlaying());
    // Only 0.3 s into the 2 s jingle the restarted track is already fading in, while the jingle
    // plays on without a stop.
    EXPECT_LT(Music().CurrentPlayable()->GetAudioSource().volume(), 1);
    EXPECT_THAT(Heard("Other/ChestOpen"), ElementsAre("Other/ChestOpen play"));
}

TEST_F(SoundHandlersTest, InVictoryTheTrackWaitsWhileTheWinLoopPlays) {
    bundle.Add("Other/PreVictory", 1);
    BuildWithMenuMusic();
    Frames(6);
    // Set before the signal, because the state decides what follows the fade: in Victory the
    // paused track is kept, elsewhere it is stopped and started anew.
    ChangeState(save::GameState::Victory);
    fx::UIAudioPlaySignalMusicCrowdingOut win;
    win.AudioClip = Clip::PreVictory;
    win.PlayMode = fx::AudioManager::EPlayMode::Loop;
    win.ReturnMusic = false;
    Bus().Fire(win);
    // Two seconds cover the 1 s clip twice, but the output records a loop as a single play.
    Frames(20);
    auto* track = Music().CurrentPlayable();
    EXPECT_TRUE(track->IsPaused());
    EXPECT_THAT(Heard("Other/PreVictory"), ElementsAre("Other/PreVictory play"));

    Bus().Fire(fx::UIAudioStopSignalMusicCrowdingIn{Clip::PreVictory});
    EXPECT_THAT(Heard("Other/PreVictory"), ElementsAre("Other/PreVictory play", "Other/PreVictory stop"));
    EXPECT_FALSE(track->IsPlaying());  // a fade from 0 never resumes a paused track
}

TEST_F(SoundHandlersTest, StoppingABonusSoundLeavesTheMusicAlone) {
    bundle.Add("Other/Bonus/FireworksStrikeBonus", 3);
    BuildWithMenuMusic();
    Frames(6);
    Bus().Fire(fx::BonusAudioPlaySignal{core::BonusType::FireworksStrikeBonus});
    // The plain play signal did not fade the music, so this stop has no fade to undo: the bonus
    // sound ends and the track stays at volume 1.
    Bus().Fire(fx::BonusAudioStopSignalMusicCrowdingIn{core::BonusType::FireworksStrikeBonus});
    EXPECT_THAT(Heard("Other/Bonus/FireworksStrikeBonus"),
                ElementsAre("Other/Bonus/FireworksStrikeBonus play", "Other/Bonus/FireworksStrikeBonus stop"));
    EXPECT_TRUE(Music().CurrentPlayable()->IsPlaying());
    EXPECT_NEAR(Music().CurrentPlayable()->GetAudioSource().volume(), 1, 1e-4);
}

TEST_F(SoundHandlersTest, MutingMusicMutesTheJinglesAndMutingSoundDoesNot) {
    bundle.Add("Other/GameOver", 2);
    Build();
    Switches().SetSoundEnabled(false);
    fx::UIAudioPlaySignalMusicCrowdingOut over;
    over.AudioClip = Clip::GameOver;
    Bus().Fire(over);
    auto* jingle = Audio().CurrentPlayables().back();
    // The jingle goes through the Music group. The sound switch, off since before it started, does
    // not reach it; the music switch silences it in the middle of its play.
    EXPECT_EQ(jingle->GetAudioSource().AudibleVolume(), 1);
    Switches().SetMusicEnabled(false);
    EXPECT_EQ(jingle->GetAudioSource().AudibleVolume(), 0);
}

TEST_F(SoundHandlersTest, TheBundleLoaderDecodesOnceAndDropsWhatDoesNotDecode) {
    bundle.Add("Other/ChestOpen", 1);
    // Begins like a WAV file but does not decode. The loader logs one entry with the full address
    // as its context and does not call back.
    bundle.assets["Assets/Audio/Content/Broken.wav"] = "RIFF....garbage";
    bundle.Add("ResourcesItem/Universal", 0.5f);
    bundle.Add("ResourcesItem/Wood", 0.5f);
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Sits directly on the fake bundle: this test calls no Build, and TearDown copes with a
    // container that was never made.
    fx::AudioLoaderBundle loader(bundle);
    std::vector<platform::audio::AudioClipPtr> got;
    auto keep = [&](platform::audio::AudioClipPtr clip) { got.push_back(std::move(clip)); };
    loader.LoadAudioClipAsync("Other/ChestOpen", keep);
    loader.LoadAudioClipAsync("Other/ChestOpen", keep);
    loader.LoadAudioClipAsync("Broken", keep);
    loader.LoadAudioClipAsync("Missing", keep);
    loader.LoadResourcesAudioClipAsync(level::EResourceType::Wood, keep);
    // Wood has a clip of its own; Bone has none and gets the Universal one.
    loader.LoadResourcesAudioClipAsync(level::EResourceType::Bone, keep);
    // Six requests give four answers: ChestOpen twice, Wood and Universal. Broken and Missing stay
    // unanswered.
    ASSERT_EQ(got.size(), 4u);
    // The same clip object both times, so the second request was served without decoding again.
    EXPECT_EQ(got[0], got[1]);
    // 1 s at the fake bundle's default rate of 8000 gives 8000 samples.
    EXPECT_EQ(got[0]->samples(), 8000);
    EXPECT_EQ(got[2]->name(), "ResourcesItem/Wood");
    EXPECT_EQ(got[3]->name(), "ResourcesItem/Universal");
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].context, "Assets/Audio/Content/Broken.wav");

    bundle.Hold = true;
    loader.LoadAudioClipAsync("ResourcesItem/Wood", keep);  // decoded before: at once
    // Universal was decoded for Bone above, so it too is answered while the bundle holds its
    // replies. With Wood that makes 4 + 2 = 6.
    loader.LoadAudioClipAsync("ResourcesItem/Universal", keep);
    // These are the readable bytes of ChestOpen, so a missing answer for Late can only come from
    // the Dispose below.
    bundle.assets["Assets/Audio/Content/Late.wav"] = bundle.assets["Assets/Audio/Content/Other/ChestOpen.wav"];
    loader.LoadAudioClipAsync("Late", keep);
    // The bundle still holds the callback for Late, and Release will run it after this. A disposed
    // loader must not pass the clip on to its caller.
    loader.Dispose();
    bundle.Release();
    EXPECT_EQ(got.size(), 6u);  // the late one is dropped
}

}  // namespace
