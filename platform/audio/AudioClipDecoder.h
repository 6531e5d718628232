#pragma once
// Decodes a clip from the bytes of a sound file (WAV, FLAC, Ogg and the other
// forms libsndfile reads). The length is counted from the frames actually
// decoded, so a header that claims more than the data holds does not lie
// about it. Bytes that are no readable sound, or a sound longer than
// kMaxClipSamples, give AudioClipDecodeError; nothing else escapes.

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::audio {

class AudioClipDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Interleaved samples (frames x channels) a clip may hold: 10 minutes of
// 48 kHz stereo.
inline constexpr std::int64_t kMaxClipSamples = 48000LL * 2 * 600;

enum class ClipData {
    LengthOnly,  // the headless output needs only the exact length
    Pcm,         // a device plays the samples
};

AudioClipPtr DecodeAudioClip(std::string name, std::string_view bytes, ClipData data = ClipData::LengthOnly);

}  // namespace platform::audio
