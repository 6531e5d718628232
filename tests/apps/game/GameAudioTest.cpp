// The assembled game's audio: the project context plays through the real
// audio manager on the headless output, and each level scene gets its own
// ambient manager with the entries of its level.

#include "tests/apps/game/LevelRoad.h"

#include "fx/audio/AmbientManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSettings.h"
#include "fx/audio/MusicManager.h"
#include "platform/audio/AudioMixerGroup.h"

#include <gtest/gtest.h>

namespace {

TEST(GameAudioTest, TheProjectPlaysThroughTheAudioManagerAndEachLevelHasItsAmbient) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    auto& project = road.Project();
    ASSERT_NE(project.TryResolve<fx::AudioManager>(), nullptr);
    EXPECT_EQ(project.Resolve<fx::MusicManager>().CurrentMode(), fx::MusicManager::EMode::Menu);

    // The switches reach the mixer through the project's signals.
    project.Resolve<fx::AudioSettings>().SetSoundEnabled(false);
    float db = 0;
    ASSERT_TRUE(project.Resolve<platform::audio::AudioMixerGroup>("SoundMixer").audioMixer().GetFloat("SoundVolume", db));
    EXPECT_EQ(db, -80);
    project.Resolve<fx::AudioSettings>().SetSoundEnabled(true);

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_NE(road.LevelContainer(), nullptr) << road.LevelState();
    EXPECT_EQ(road.LevelContainer()->Resolve<fx::AmbientManager>().LevelClipCount(), 2);
    ASSERT_TRUE(road.StartLevel());
    road.Step(60);
    EXPECT_EQ(project.Resolve<fx::MusicManager>().CurrentMode(), fx::MusicManager::EMode::Gameplay);
}

}  // namespace
