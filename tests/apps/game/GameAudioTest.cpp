// The assembled game's audio: the project context plays through the real
// audio manager on the headless output, each level scene gets its own
// ambient manager with the entries of its level, and what a level sounds
// like is read from the headless output's record.

#include "tests/apps/game/LevelRoad.h"

#include "fx/audio/AmbientManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSettings.h"
#include "fx/audio/MusicManager.h"
#include "core/logging/LogSystem.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/WavBytes.h"
#include "ui/framework/controls/UIButton2022.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

// Short silent clips in the content's bundle folder, so the boot's loader
// delivers them and the level is heard through the headless output.
void PutClip(game_test::LevelRoad& road, const std::string& name, float seconds) {
    const std::filesystem::path relative = std::filesystem::path("bundles/Assets/Audio/Content") / (name + ".wav");
    std::filesystem::create_directories((road.Content() / relative).parent_path());
    road.Write(relative, test_support::WavBytes(static_cast<std::int64_t>(seconds * 8000), 1, 8000));
}

std::vector<platform::audio::AudioEvent> Starts(const platform::audio::NullAudioOutput& output) {
    std::vector<platform::audio::AudioEvent> starts;
    for (const auto& event : output.Events())
        if (event.Kind == platform::audio::AudioEventKind::Play) starts.push_back(event);
    return starts;
}

TEST(GameAudioTest, ALevelIsHeardAsItsMusicItsAmbientChainAndTheClicksOfItsButtons) {
    game_test::LevelRoad road;
    for (const char* track : {"Music/Menu", "Music/Gameplay_1", "Music/Gameplay_2", "Music/Gameplay_3"})
        PutClip(road, track, 30);
    PutClip(road, "Ambients/Meadow", 1);
    PutClip(road, "Ambients/Birds", 1);
    PutClip(road, "Other/ButtonClick", 0.1f);
    ASSERT_TRUE(road.Boot()) << road.BootError();
    auto* output = platform::audio::AudioSystem::For(road.host()).NullOutput();
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(road.ToMenu());
    road.Step();
    auto starts = Starts(*output);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Clip, "Music/Menu");
    EXPECT_EQ(starts[0].Group, "Music");
    EXPECT_FALSE(starts[0].Loop);
    output->Clear();

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel()) << road.LevelState();
    road.Step(60 * 5);
    // A button of the level's interface, clicked.
    auto& object = platform::engine::SceneObject::Create("ClickedButton");
    auto& toolkit = object.AddComponent<platform::ui::Button>();
    auto& button = object.AddComponent<ui::UIButton2022>();
    button.Construct(road.LevelContainer()->Bus(), road.Project().Resolve<core::LogSystem>());
    ASSERT_TRUE(toolkit.Press());
    road.Step();
    button.Dispose();

    starts = Starts(*output);
    ASSERT_FALSE(starts.empty());
    // The level's track: one gameplay track, drawn when the level became
    // ready to play (after the booster phase, which the ambient chain does
    // not wait for), on the music group; the menu track was stopped.
    const auto music = std::find_if(starts.begin(), starts.end(), [](const auto& e) { return e.Group == "Music"; });
    ASSERT_NE(music, starts.end());
    EXPECT_THAT(music->Clip, testing::StartsWith("Music/Gameplay_"));
    EXPECT_EQ(std::count_if(starts.begin(), starts.end(), [](const auto& e) { return e.Group == "Music"; }), 1);
    EXPECT_EQ(std::count_if(output->Events().begin(), output->Events().end(),
                            [](const auto& e) { return e.Kind == platform::audio::AudioEventKind::Stop && e.Clip == "Music/Menu"; }),
              1);
    // The ambient chain: one-second clips from a random point of their first
    // half, one after another on the sound group at the settings' 60 %.
    std::vector<platform::audio::AudioEvent> ambient;
    for (const auto& start : starts)
        if (start.Clip.starts_with("Ambients/")) ambient.push_back(start);
    ASSERT_GE(ambient.size(), 5u);
    for (std::size_t i = 0; i < ambient.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(ambient[i].Clip, testing::AnyOf("Ambients/Meadow", "Ambients/Birds"));
        EXPECT_EQ(ambient[i].Group, "Sound");
        EXPECT_FLOAT_EQ(ambient[i].Volume, 0.6f);
        if (i > 0) {
            EXPECT_LE(ambient[i].Frame - ambient[i - 1].Frame, 61);  // each follows the end of the last
        }
    }
    // The click, once, on the sound group.
    ASSERT_EQ(starts.back().Clip, "Other/ButtonClick");
    EXPECT_EQ(starts.back().Group, "Sound");
    EXPECT_EQ(output->Plays("Other/ButtonClick"), 1);
}

}  // namespace
