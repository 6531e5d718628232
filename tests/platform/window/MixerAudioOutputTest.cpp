// The host's sources played through SDL2_mixer, on SDL's dummy audio driver
// (a real device without speakers): channels follow starts, pauses, stops,
// ends, volumes and the mixer groups' gains.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/window/MixerAudioOutput.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace platform::audio;
using platform::engine::SceneObject;
using platform::window::MixerAudioOutput;

// Makes a mono sine of half amplitude, about 63 samples a cycle. Without PCM the clip keeps its
// length in frames but carries no samples, so 1 second is still 22050 frames long.
AudioClipPtr Tone(const std::string& name, float seconds, bool withPcm = true) {
    const int frequency = 22050;
    const auto frames = static_cast<std::int64_t>(seconds * frequency);
    std::vector<float> pcm;
    if (withPcm) {
        for (std::int64_t i = 0; i < frames; ++i) pcm.push_back(0.5f * std::sin(static_cast<float>(i) * 0.1f));
    }
    return AudioClip::Create(name, frames, 1, frequency, std::move(pcm));
}

class MixerAudioOutputTest : public test_support::HostFixture {
protected:
    MixerAudioOutputTest() {
        // Set before the output is made, so that SDL cannot open a real device first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto made = std::make_unique<MixerAudioOutput>();
        // The audio system takes ownership in the next step; this pointer only borrows the output
        // for the tests' questions and must not be used once the destructor has replaced it.
        output = made.get();
        AudioSystem::For(host()).SetOutput(std::move(made));
        // The name must match the one the group is built with, or SetFloat would not reach the
        // group's gain.
        mixer.ExposeParameter("SoundVolume", 0.0f);
    }
    ~MixerAudioOutputTest() override {
        DestroyScenes();  // the sources go before the group they name
        AudioSystem::For(host()).SetOutput(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }
    // Each source is routed through the group, so its channel volume depends on the mixer as well
    // as on its own volume.
    AudioSource& Source(const std::string& name, AudioClipPtr clip) {
        auto& source = SceneObject::Create(name).AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetOutputAudioMixerGroup(&group);
        return source;
    }

    MixerAudioOutput* output = nullptr;
    AudioMixer mixer{"Mixer"};
    // Declared after the mixer it refers to, so it is built later and destroyed earlier.
    AudioMixerGroup group{"Sound", mixer, "SoundVolume"};
};

TEST_F(MixerAudioOutputTest, EachPlayingSourceHasAChannelThatFollowsIt) {
    EXPECT_TRUE(AudioSystem::For(host()).Output().NeedsPcm());
    AudioSource& music = Source("music", Tone("Music/Theme", 2.0f));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    AudioSource& click = Source("click", Tone("Other/Click", 0.1f));
    music.Play();
    click.Play();
    Step();
    const int musicChannel = output->ChannelOf(music);
    ASSERT_GE(musicChannel, 0);
    ASSERT_GE(output->ChannelOf(click), 0);
    EXPECT_NE(output->ChannelOf(click), musicChannel);
    // SDL_mixer's full volume is 128: a source volume of 0.5 at 0 dB gives 0.5 * 1 * 128 = 64.
    EXPECT_EQ(output->ChannelVolume(musicChannel), 64);

    // The mixer's volume reaches the channel on the next frame; -80 dB mutes.
    mixer.SetFloat("SoundVolume", -80.0f);
    Step();
    EXPECT_EQ(output->ChannelVolume(musicChannel), 0);
    mixer.SetFloat("SoundVolume", 0.0f);

    music.Pause();
    // Pausing shows on the channel at once, with no step in between, unlike the mixer's volume.
    EXPECT_TRUE(output->ChannelPaused(musicChannel));
    music.UnPause();
    EXPECT_FALSE(output->ChannelPaused(musicChannel));

    // The click ends by itself; the looping music goes on.
    for (int frame = 0; frame < 12; ++frame) Step();
    // The steps above must add up to more than the click's 0.1 seconds, but need not reach the end
    // of the 2 second theme.
    EXPECT_EQ(output->ChannelOf(click), -1);
    EXPECT_EQ(output->ChannelOf(music), musicChannel);
    // The return to 0 dB was applied during those steps, so muting has not lost the source's own
    // volume.
    EXPECT_EQ(output->ChannelVolume(musicChannel), 64);

    music.Stop();
    EXPECT_EQ(output->ChannelOf(music), -1);
    EXPECT_EQ(output->ChannelsInUse(), 0);
}

TEST_F(MixerAudioOutputTest, GoneSourcesAndClipsWithoutSoundHoldNoChannel) {
    AudioSource& first = Source("first", Tone("A", 1.0f));
    first.Play();
    first.Play();  // a restart takes the one channel again
    EXPECT_EQ(output->ChannelsInUse(), 1);
    SceneObject::Destroy(&first.gameObject());
    // The count is read after a frame, which gives the destroyed source time to let go of its
    // channel.
    Step();
    EXPECT_EQ(output->ChannelsInUse(), 0);

    AudioSource& silent = Source("silent", Tone("NoPcm", 1.0f, false));
    silent.Play();
    Step();
    EXPECT_TRUE(silent.isPlaying()) << "the source still keeps its time";
    EXPECT_EQ(output->ChannelOf(silent), -1);

    // More sources than channels: the extra ones stay silent, nothing breaks.
    std::vector<AudioSource*> many;
    // Four sources more than there are channels. The silent one above is still playing but holds
    // none, so the whole set is free for these.
    for (int i = 0; i < MixerAudioOutput::kChannels + 4; ++i) {
        many.push_back(&Source("many", Tone("Many", 1.0f)));
        many.back()->Play();
    }
    EXPECT_EQ(output->ChannelsInUse(), MixerAudioOutput::kChannels);
    // One more frame runs while all channels are taken and the extra sources have none.
    Step();
}

}  // namespace
