#pragma once
// The headless output: advances the sources by frame time and records what
// played, one entry per event, with the frame, the clip, the group and the
// audible volume. A start is recorded when it happens and completed with the
// source's group, loop and volume at the frame's mix, as a device would take
// up the sound then (callers set the group right after Play). Tests read
// Events(); Plays() counts starts.

#include "platform/audio/IAudioOutput.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <vector>

namespace platform::audio {

struct AudioEvent {
    AudioEventKind Kind = AudioEventKind::Play;
    int Frame = 0;
    std::string Clip;
    std::string Group;  // empty: no group
    bool Loop = false;
    float Volume = 0;   // the audible volume (source volume times the group's gain)
};

class NullAudioOutput final : public IAudioOutput {
public:
    bool NeedsPcm() const override { return false; }
    void OnEvent(AudioEventKind kind, const AudioSource& source) override;
    void Mix(AudioSource* const* sources, int count, float dt) override;

    const std::vector<AudioEvent>& Events() const { return _events; }
    // The starts of one clip (all clips when empty).
    int Plays(const std::string& clip = {}) const;
    void Clear() {
        _events.clear();
        _pending.clear();
    }

private:
    struct PendingStart {
        std::size_t event;
        platform::engine::ObjectRef<AudioSource> source;
    };
    void Describe(AudioEvent& event, const AudioSource& source) const;

    std::vector<AudioEvent> _events;
    std::vector<PendingStart> _pending;
};

}  // namespace platform::audio
