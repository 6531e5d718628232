#pragma once
// The audio output of a desktop: the host's sources played through SDL2_mixer,
// one mixer channel per playing source. A start plays the clip's PCM
// (converted once per clip to the device's format and kept while the output
// lives) from the source's position, looping when the source loops; pause,
// resume, stop and end act on its channel. Once a frame (Mix) every channel
// takes its source's heard volume (volume times the group's gain, so the
// mixer's music and sound volumes, muted at -80 dB, apply), channels of
// sources that are gone are stopped, and the sources advance as on the null
// output. A clip without PCM, or a start with no free channel, stays silent
// (logged once per clip).
//
// Opening it opens the audio device (std::runtime_error when there is none);
// set it on AudioSystem::For(host) before clips are loaded (they are then
// decoded with their PCM) and take it off before it dies. Main thread only.

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform::audio {
class AudioSource;
}

namespace platform::window {

class MixerAudioOutput : public audio::IAudioOutput {
public:
    static constexpr int kChannels = 32;

    MixerAudioOutput();
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    bool NeedsPcm() const override { return true; }
    void OnEvent(audio::AudioEventKind kind, const audio::AudioSource& source) override;
    void Mix(audio::AudioSource* const* sources, int count, float dt) override;

    // The mixer channel a source plays on, -1 when none; its volume 0..128.
    int ChannelOf(const audio::AudioSource& source) const;
    int ChannelVolume(int channel) const;
    bool ChannelPaused(int channel) const;
    int ChannelsInUse() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        engine::ObjectRef<audio::AudioSource> source;
        const audio::AudioSource* address = nullptr;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    struct Converted {
        audio::AudioClipPtr clip;  // keeps the address the cache is keyed by
        std::vector<std::uint8_t> bytes;
    };

    const Converted* Convert(const audio::AudioClipPtr& clip);
    void Start(const audio::AudioSource& source);
    void End(std::size_t voice);
    std::size_t Find(const audio::AudioSource& source) const;  // _voices.size() when none

    int _frequency = 0;
    std::uint16_t _format = 0;
    int _deviceChannels = 0;
    std::map<const audio::AudioClip*, Converted> _converted;
    std::vector<Voice> _voices;
    std::set<std::string> _warned;
};

}  // namespace platform::window
