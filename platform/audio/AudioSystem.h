#pragma once
// The host's audio: the output (NullAudioOutput unless one is set), the
// sources now playing, and the clip library. One per Host, made on first use
// (For, Current) and freed with the Host. In FramePhase::Render it hands the
// playing sources to the output, which advances them by the frame's unscaled
// time (audio does not follow the time scale). Sources report their own
// starts and stops; a destroyed source is dropped. Main thread only.

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>
#include <vector>

namespace platform::audio {

class AudioSource;
class NullAudioOutput;

class AudioSystem {
public:
    static AudioSystem& For(engine::Host& host);
    static AudioSystem& Current();
    ~AudioSystem();

    IAudioOutput& Output() { return *_output; }
    // The headless output, or nullptr when another was set.
    NullAudioOutput* NullOutput() { return _null; }
    void SetOutput(std::unique_ptr<IAudioOutput> output);
    AudioClipLibrary& Clips() { return _clips; }
    int PlayingCount() const;

    // Called by AudioSource.
    void Report(AudioEventKind kind, AudioSource& source);
    int FrameCount() const;

private:
    explicit AudioSystem(engine::Host& host);
    void Mix(float dt);

    engine::Host& _host;
    std::unique_ptr<IAudioOutput> _output;
    NullAudioOutput* _null = nullptr;
    AudioClipLibrary _clips;
    std::vector<engine::ObjectRef<AudioSource>> _playing;
    std::vector<AudioSource*> _scratch;
    engine::PhaseHandlerToken _phaseToken;
    std::weak_ptr<void> _link;  // the phase handler's HostLink
};

}  // namespace platform::audio
