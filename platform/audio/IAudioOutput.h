#pragma once
// Where the host's sources sound. The audio system tells the output of every
// start, pause, resume and stop, then, once a frame, hands it the playing
// sources to advance by the frame's unscaled time. The headless output is
// NullAudioOutput; a device output plays the clips' PCM behind the same calls.

namespace platform::audio {

class AudioSource;

enum class AudioEventKind { Play = 0, Pause = 1, Resume = 2, Stop = 3, End = 4 };

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Whether clips must be decoded with their PCM for this output.
    virtual bool NeedsPcm() const = 0;
    virtual void OnEvent(AudioEventKind kind, const AudioSource& source) = 0;
    // Advances each source (AudioSource::Advance) by dt seconds.
    virtual void Mix(AudioSource* const* sources, int count, float dt) = 0;
};

}  // namespace platform::audio
