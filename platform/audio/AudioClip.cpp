/*
 * Builds immutable clips, with all of them passing through the checks in Create.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace platform::audio {

AudioClipPtr AudioClip::Create(std::string name, std::int64_t frames, int channels, int frequency,
                               std::vector<float> pcm) {
    if (channels <= 0 || frequency <= 0 || frames < 0)
        throw std::invalid_argument("audio clip '" + name + "': channels, frequency and frames must be valid");
    // Empty PCM is allowed and marks a clip known by length only. Otherwise 100 stereo frames need
    // exactly 200 floats.
    if (!pcm.empty() && static_cast<std::int64_t>(pcm.size()) != frames * channels)
        throw std::invalid_argument("audio clip '" + name + "': the PCM does not match its frames and channels");
    // The constructor is private, so std::make_shared could not call it.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(name);
    clip->_frames = frames;
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_pcm = std::move(pcm);
    return clip;
}

AudioClipPtr AudioClip::CreateSilent(std::string name, float lengthSeconds, int frequency) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0)
        throw std::invalid_argument("audio clip '" + name + "': the length must be finite and not negative");
    // Half a second at 44100 Hz gives 22050 frames; a length of 0 still gives one frame.
    const auto frames = std::max<std::int64_t>(1, std::llround(static_cast<double>(lengthSeconds) * frequency));
    return Create(std::move(name), frames, 1, frequency);
}

}  // namespace platform::audio
