/*
 * Checks which music track follows each game state and which ambient sounds a level plays. The
 * fake bundle serves generated clips, state changes go out on the signal bus, and a test steps 0.1
 * s frames before it reads the current player or the output's events. The music lives in the
 * project container; an ambient test adds a child container for the level. The order is therefore
 * Build, then Level, then the state changes, because the ambient manager has to exist to hear
 * them.
 */
#include "fx/audio/AmbientAudio.h"
#include "fx/audio/AmbientClip.h"
#include "fx/audio/AmbientManager.h"
#include "fx/audio/AmbientManagerInstaller.h"
#include "fx/audio/PlayableAudio.h"
#include "level/tasks/LevelSettings.h"
#include "platform/audio/AudioSource.h"
#include "tests/fx/audio/AudioWorld.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using save::GameState;
using testing::ElementsAre;

class MusicTest : public fx_audio_test::AudioWorld {
protected:
    // The clips last 1 s, ten frames, so eleven frames take a test past the end of a track. Build
    // is left to each test, which can change the settings or hold the bundle first.
    void SetUp() override {
        bundle.Add("Music/Menu", 1);
        bundle.Add("Music/Play_A", 1);
        bundle.Add("Music/Play_B", 1);
        bundle.Add("Music/Forest", 1);
        settings.MenuMusic = "Music/Menu";
        settings.GameplayMusic = {"Music/Play_A", "Music/Play_B"};
    }
    std::string Track() {
        auto* track = Music().CurrentPlayable();
        return track != nullptr && track->GetAudioClip() ? track->GetAudioClip()->name() : "";
    }
    // The state has to change before the settings arrive: a custom track announced while the state
    // is still Menu is ignored.
    void LoadLevel(const std::string& customTrack) {
        ChangeState(GameState::LevelLoading);
        level::LevelSettingsInitializedSignal loaded;
        loaded.LevelSettings.CustomLevelTrack = customTrack;
        Bus().Fire(loaded);
    }

    fx::MusicManager::MusicSettings settings;
};

TEST_F(MusicTest, NothingPlaysBeforeMenuAndTheMenuTrackFadesInAndRestarts) {
    Build(settings);
    Frames(3);
    EXPECT_EQ(Output().Plays(), 0);
    ChangeState(GameState::Menu);
    EXPECT_EQ(Track(), "Music/Menu");
    // No frame has run since the track started, so the fade is still at 0; it reaches 1 within the
    // next 0.5 s.
    EXPECT_EQ(Music().CurrentPlayable()->GetAudioSource().volume(), 0);
    Frames(5);
    EXPECT_NEAR(Music().CurrentPlayable()->GetAudioSource().volume(), 1, 1e-4);
    EXPECT_EQ(Output().Events().back().Group, "Music");
    Switches().SetMusicEnabled(false);  // silent, yet it plays and restarts
    // With the five frames before, this makes 1.6 s: past the first end of the 1 s track, short of
    // the second, hence two plays.
    Frames(11);
    EXPECT_EQ(Output().Plays("Music/Menu"), 2);
}

TEST_F(MusicTest, DisabledMusicStopsTheTrackAndStartsNone) {
    settings.Enabled = false;
    Build(settings);
    // The menu track is set and its clip can be loaded, so Enabled alone keeps the music silent.
    ChangeState(GameState::Menu);
    Frames(2);
    EXPECT_EQ(Output().Plays(), 0);
    EXPECT_EQ(Music().CurrentPlayable(), nullptr);
}

TEST_F(MusicTest, ALevelTrackLastsUntilMenuAndOtherLevelsDrawAGameplayTrack) {
    Build(settings);
    ChangeState(GameState::Menu);
    // A level names its track without the folder; the clip that plays is Music/Forest.
    LoadLevel("Forest");
    EXPECT_EQ(Track(), "Music/Forest");
    ChangeState(GameState::PreGameplay);
    ChangeState(GameState::Gameplay);
    Frames(12);  // ended once: the level's track again
    EXPECT_EQ(Track(), "Music/Forest");
    EXPECT_EQ(Output().Plays("Music/Forest"), 2);
    ChangeState(GameState::Menu);
    EXPECT_EQ(Track(), "Music/Menu");

    LoadLevel("");
    // With no custom track the menu music goes on through the loading, and the first draw comes
    // with PreGameplay.
    EXPECT_EQ(Track(), "Music/Menu");
    ChangeState(GameState::PreGameplay);
    std::set<std::string> drawn{Track()};
    // Each round of 1.1 s outlasts the 1 s track, so a new one has been drawn by the time of each
    // reading. Both names must turn up, in whatever order, and no third one.
    for (int i = 0; i < 10; ++i) {
        Frames(11);
        drawn.insert(Track());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Music/Play_A", "Music/Play_B"}));
}

TEST_F(MusicTest, ALevelTrackInTheMenuIsIgnored) {
    Build(settings);
    ChangeState(GameState::Menu);
    level::LevelSettingsInitializedSignal loaded;
    loaded.LevelSettings.CustomLevelTrack = "Forest";
    Bus().Fire(loaded);
    EXPECT_EQ(Track(), "Music/Menu");
}

TEST_F(MusicTest, ALoadOvertakenByANewerUpdateIsDropped) {
    Build(settings);
    bundle.Hold = true;
    ChangeState(GameState::Menu);
    LoadLevel("Forest");
    // Release answers in the order of asking. A manager that took each answer as it came would
    // start the menu track first, and its play count would be 1 instead of 0.
    bundle.Release();  // the menu track arrives after the level's was asked for
    EXPECT_EQ(Track(), "Music/Forest");
    EXPECT_EQ(Output().Plays("Music/Menu"), 0);
    EXPECT_EQ(platform::audio::AudioSystem::For(host()).PlayingCount(), 1);
}

class AmbientTest : public fx_audio_test::AudioWorld {
protected:
    // A level context under the project-like one, as a level scene has.
    void Level(int levelNumber, fx::AmbientSettings ambient) {
        // The level number goes into the profile before the manager exists, because the manager
        // chooses its entries by it.
        saves.profile.SetCurrentLevel(levelNumber);
        levelContainer = std::make_unique<platform::di::DiContainer>(container.get());
        levelContainer->Install<fx::AmbientManagerInstaller>(std::move(ambient));
        levelContainer->Build();
    }
    fx::AmbientManager& Ambient() { return levelContainer->Resolve<fx::AmbientManager>(); }
    std::string Sounding() {
        auto* audio = Ambient().CurrentAudio();
        return audio != nullptr && audio->GetAudioSource().clip() ? audio->GetAudioSource().clip()->name() : "";
    }
    // The child container was built on a pointer to the project container, so it is disposed and
    // freed before the base class frees the parent.
    void TearDown() override {
        if (levelContainer) levelContainer->Dispose();
        DestroyScenes();
        levelContainer.reset();
        AudioWorld::TearDown();
    }
    static fx::AmbientSettings Sounds(std::vector<fx::Ambient> sounds) {
        fx::AmbientSettings settings;
        // A percentage: 40 comes out as a source volume of 0.4.
        settings.Volume = 40;
        settings.Sounds = std::move(sounds);
        return settings;
    }

    std::unique_ptr<platform::di::DiContainer> levelContainer;
};

TEST(AmbientClipTest, ParseLevelReadsNumbersAndRangesAndRefusesTheRest) {
    EXPECT_EQ(fx::AmbientClip::ParseLevel("1-3, 5"), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(fx::AmbientClip::ParseLevel(" 7 "), (std::vector<int>{7}));
    // A range that runs downwards is empty, not an error.
    EXPECT_EQ(fx::AmbientClip::ParseLevel("4-2"), std::vector<int>{});
    // A second dash goes on from the last number: 1-2 gives 1 and 2, then -4 adds 3 and 4, with 2
    // listed once.
    EXPECT_EQ(fx::AmbientClip::ParseLevel("1-2-4"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(fx::AmbientClip::ParseLevel(""), std::vector<int>{});
    // These throw instead of being skipped. 99999999999 does not fit an int; 2000000000 does, but
    // the range would list two billion levels.
    for (const char* bad : {"a", "1,,2", "1-", "-3", "1;2", "3-x", "99999999999", "0-2000000000"})
        EXPECT_THROW(fx::AmbientClip::ParseLevel(bad), fx::AmbientLevelsError) << bad;
}

TEST_F(AmbientTest, OnlyTheEntriesOfTheLevelChainOnceTheLevelHasLoaded) {
    bundle.Add("Ambients/Wind", 0.5f);
    bundle.Add("Ambients/Birds", 0.5f);
    bundle.Add("Ambients/Ghosts", 0.5f);
    Build();
    // Level 11 lies within 10-12 and matches 11, which makes two clips. Ghosts names 11 as well
    // but is tied to an event, and the range of Rain ends at 5.
    Level(11, Sounds({{"Wind", "10-12"}, {"Birds", "11"}, {"Ghosts", "11", fx::EEventLevelType::Halloween},
                      {"Rain", "1-5"}}));
    EXPECT_EQ(Ambient().LevelClipCount(), 2);
    ChangeState(GameState::LevelLoading);
    Frames(3);
    EXPECT_EQ(Output().Plays(), 0);
    ChangeState(GameState::PreGameplay);
    std::set<std::string> heard;
    // Forty frames are 4 s, room for several 0.5 s clips. A frame without a current clip would add
    // an empty name to the set and fail the comparison.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        heard.insert(Sounding());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Ambients/Wind", "Ambients/Birds"}));
    EXPECT_NEAR(Ambient().CurrentAudio()->GetAudioSource().volume(), 0.4f, 1e-6);
    EXPECT_EQ(Output().Events().back().Group, "Sound");
}

TEST_F(AmbientTest, ALevelOutsideTheRangesPlaysNothing) {
    bundle.Add("Ambients/Wind", 0.5f);
    Build();
    // 10-12 stands for 10, 11 and 12, so 13 is the first level past it.
    Level(13, Sounds({{"Wind", "10-12"}}));
    ChangeState(GameState::LevelLoading);
    ChangeState(GameState::PreGameplay);
    Frames(5);
    EXPECT_EQ(Output().Plays(), 0);
}

TEST_F(AmbientTest, ThePauseHoldsTheAmbientButNotTheMusic) {
    bundle.Add("Ambients/Wind", 0.5f);
    bundle.Add("Music/Play", 5);
    fx::MusicManager::MusicSettings music;
    music.GameplayMusic = {"Music/Play"};
    Build(music);
    Level(0, Sounds({{"Wind", "0"}}));
    ChangeState(GameState::LevelLoading);
    ChangeState(GameState::PreGameplay);
    Frames(1);
    Pause().SetGamePaused(true);
    // The pause lasts 2 s, four times the clip, and still only one play is heard.
    Frames(20);
    // An ambient counts as playing while it is paused, unlike the manager's own players, whose
    // IsPlaying turns false.
    EXPECT_TRUE(Ambient().CurrentAudio()->IsPlaying());
    EXPECT_TRUE(Ambient().CurrentAudio()->IsPaused());
    EXPECT_EQ(Output().Plays("Ambients/Wind"), 1);
    ASSERT_NE(Music().CurrentPlayable(), nullptr);
    EXPECT_TRUE(Music().CurrentPlayable()->IsPlaying());
    Pause().SetGamePaused(false);
    Frames(5);  // the 0.4 s left, then the next pick
    EXPECT_EQ(Output().Plays("Ambients/Wind"), 2);
}

TEST_F(AmbientTest, AMalformedEntryIsAContentErrorNamingItAndTheRestPlays) {
    bundle.Add("Ambients/Wind", 0.5f);
    Build();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // The item "two" cannot be read, which costs the Broken entry; Wind still counts, so there is
    // one clip and one logged error.
    Level(2, Sounds({{"Broken", "1, two"}, {"Wind", "2"}}));
    EXPECT_EQ(Ambient().LevelClipCount(), 1);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].type, platform::log::LogType::Error);
    EXPECT_NE(log->entries[0].message.find("'Broken'"), std::string::npos);
}

}  // namespace
