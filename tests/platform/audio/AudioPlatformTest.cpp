/*
 * Tests decoding, playback, mixer volume, fades and the clip library on a headless host, with an
 * output that records events in place of sound. The decoder tests need only generated WAV bytes;
 * most others play silent clips through one mixer group and step frames by hand, so the elapsed
 * time is known. Results are read back from the source, the system's playing count and the
 * recorded events.
 */
#include "platform/audio/AudioClipDecoder.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTweens.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::audio;
using platform::engine::SceneObject;
using test_support::WavBytes;

TEST(AudioClipDecoderTest, DecodesExactLengthsAndPcmOnRequest) {
    struct Case {
        std::int64_t frames;
        int channels;
        int rate;
    };
    // A frame counts once whatever the number of channels: 12000 stereo frames at 48000 Hz last
    // 0.25 s, not 0.5 s.
    for (const Case c : {Case{44100, 1, 44100}, Case{12000, 2, 48000}, Case{1, 1, 8000}}) {
        auto clip = DecodeAudioClip("c", WavBytes(c.frames, c.channels, c.rate));
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
        EXPECT_FALSE(clip->hasPcm());
    }
    auto pcm = DecodeAudioClip("p", WavBytes(100, 2), ClipData::Pcm);
    // 100 frames of two channels give 200 single samples.
    EXPECT_EQ(pcm->pcm().size(), 200u);
}

TEST(AudioClipDecoderTest, RefusesWhatIsNoSoundAndCountsOnlyRealFrames) {
    // In turn: no bytes, plain text, a sound file with no frames, and one cut off after 30 bytes.
    for (const std::string& bytes : {std::string(), std::string("not a sound file at all"), WavBytes(0),
                                    WavBytes(10).substr(0, 30)}) {
        EXPECT_THROW(DecodeAudioClip("bad", bytes), AudioClipDecodeError) << bytes.size();
    }
    // The header claims a minute; only 0.1 s of data follows.
    auto clip = DecodeAudioClip("short", WavBytes(4410, 1, 44100, 44100 * 60));
    EXPECT_EQ(clip->samples(), 4410);
}

class AudioSourceTest : public test_support::HostFixture {
protected:
    AudioSource& Source(float seconds, bool loop = false) {
        auto& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
        source.SetClip(AudioClip::CreateSilent("beep", seconds));
        source.SetLoop(loop);
        source.SetOutputAudioMixerGroup(&group);
        return source;
    }
    NullAudioOutput& Output() { return *AudioSystem::For(host()).NullOutput(); }

    // The mixer is declared before the group because members are built in this order and the group
    // takes the mixer in its constructor.
    AudioMixer mixer{"Master"};
    AudioMixerGroup group{"Sound", mixer, "SoundVolume"};
};

TEST_F(AudioSourceTest, PlaysForItsLengthLoopsAndHoldsWhilePaused) {
    mixer.ExposeParameter("SoundVolume");
    auto& once = Source(0.5f);
    auto& loop = Source(0.5f, true);
    once.Play();
    loop.Play();
    // 0.4 s of the 0.5 s clip have played here. The ten paused steps must not count, so the single
    // step after UnPause reaches the end.
    Step(4, 0.1f);
    EXPECT_TRUE(once.isPlaying());
    once.Pause();
    Step(10, 0.1f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(once.isPaused());
    once.UnPause();
    EXPECT_TRUE(once.isPlaying());
    Step(1, 0.1f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_FALSE(once.isPaused());
    EXPECT_TRUE(loop.isPlaying());
    // The looping source has run 15 steps, 1.5 s or three clip lengths, so its time must have
    // wrapped.
    EXPECT_LT(loop.time(), 0.5f);
    std::vector<AudioEventKind> kinds;
    // Both sources play a clip named "beep"; the loop flag picks out the events of the one that
    // was paused.
    for (const auto& e : Output().Events())
        if (e.Clip == "beep" && e.Loop == false) kinds.push_back(e.Kind);
    EXPECT_EQ(kinds, (std::vector{AudioEventKind::Play, AudioEventKind::Pause, AudioEventKind::Resume,
                                  AudioEventKind::End}));
}

TEST_F(AudioSourceTest, GroupVolumeFollowsTheMixerParameterInDecibels) {
    mixer.ExposeParameter("SoundVolume");
    auto& source = Source(1);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.AudibleVolume(), 0.5f);
    // As a plain gain, -80 dB would be 0.0001, but the test expects zero, so this level has to
    // count as silence.
    EXPECT_TRUE(mixer.SetFloat("SoundVolume", -80));
    EXPECT_FLOAT_EQ(source.AudibleVolume(), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("SoundVolume", -20));
    // -20 dB is a gain of 10^(-20/20) = 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(source.AudibleVolume(), 0.05f, 1e-6);
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0));
    float db = 1;
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", db));
    // A failed read must leave the caller's variable as it was.
    EXPECT_EQ(db, 1);
}

TEST_F(AudioSourceTest, StopsWhenItsObjectGoesAndTheOutputForgetsIt) {
    auto& source = Source(5);
    source.Play();
    Step(1, 0.1f);
    EXPECT_EQ(AudioSystem::For(host()).PlayingCount(), 1);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    auto& other = Source(5);
    other.Play();
    // This source is destroyed while still playing, so the system has to drop it without a Stop
    // call.
    platform::engine::Object::DestroyImmediate(&other.gameObject());
    Step(2, 0.1f);
    EXPECT_EQ(AudioSystem::For(host()).PlayingCount(), 0);
    // Plays counts starts, so both are still recorded although neither source plays any more.
    EXPECT_EQ(Output().Plays("beep"), 2);
}

TEST_F(AudioSourceTest, FadeTweensTheVolumeAndDiesWithKill) {
    auto& source = Source(5);
    source.Play();
    DOFade(source, 0.0f, 0.2f).SetEase(platform::tween::Ease::Linear);
    // Half of the 0.2 s linear fade takes the volume from 1 to 0.5. After the kill, two more steps
    // would have finished the fade, so an unchanged 0.5 proves that it stopped.
    Step(1, 0.1f);
    EXPECT_NEAR(source.volume(), 0.5f, 1e-4);
    EXPECT_EQ(platform::tween::Kill(&source), 1);
    Step(2, 0.1f);
    EXPECT_NEAR(source.volume(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, LibraryAsksItsSourceOnceAndKeepsMisses) {
    auto& clips = AudioSystem::For(host()).Clips();
    int asked = 0;
    clips.SetSource([&](const std::string& name) -> AudioClipPtr {
        ++asked;
        return name == "known" ? AudioClip::CreateSilent(name, 1) : nullptr;
    });
    EXPECT_NE(clips.Find("known"), nullptr);
    EXPECT_EQ(clips.Find("known"), clips.Find("known"));
    EXPECT_EQ(clips.Find("unknown"), nullptr);
    EXPECT_EQ(clips.Find("unknown"), nullptr);
    EXPECT_EQ(clips.Find(""), nullptr);
    // One question for "known" and one for "unknown": hits and misses are both remembered, and an
    // empty name never reaches the source.
    EXPECT_EQ(asked, 2);
    // A clip added by hand must win over the remembered miss.
    clips.Add(AudioClip::CreateSilent("unknown", 2));
    EXPECT_NE(clips.Find("unknown"), nullptr);
}

}  // namespace
