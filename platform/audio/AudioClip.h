#pragma once
// A decoded sound: its name, its exact length in sample frames, and, when it
// was decoded for a device, its PCM as interleaved floats. Immutable once
// made; shared by every source that plays it (AudioClipPtr), so a clip is
// decoded once however often it plays.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // std::invalid_argument unless channels and frequency are positive, the
    // frame count is not negative and pcm is empty or frames * channels long.
    static AudioClipPtr Create(std::string name, std::int64_t frames, int channels, int frequency,
                               std::vector<float> pcm = {});
    // A silent clip of the given length (at least one frame); for content and
    // tests that need only the timing.
    static AudioClipPtr CreateSilent(std::string name, float lengthSeconds, int frequency = 44100);

    const std::string& name() const { return _name; }
    std::int64_t samples() const { return _frames; }  // sample frames
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    float length() const { return static_cast<float>(static_cast<double>(_frames) / _frequency); }
    bool hasPcm() const { return !_pcm.empty(); }
    const std::vector<float>& pcm() const { return _pcm; }

private:
    AudioClip() = default;
    std::string _name;
    std::int64_t _frames = 0;
    int _channels = 1;
    int _frequency = 44100;
    std::vector<float> _pcm;
};

}  // namespace platform::audio
