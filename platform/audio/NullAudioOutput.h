#pragma once
// The headless output: advances the sources by frame time and records what
// played, one entry per event, with the frame, the clip, the group and the
// audible volume at that moment. Tests read Events(); Plays() counts starts.

#include "platform/audio/IAudioOutput.h"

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
    void OnEvent(AudioEventKind kind, const AudioSource& source) override;
    void Mix(AudioSource* const* sources, int count, float dt) override;

    const std::vector<AudioEvent>& Events() const { return _events; }
    // The starts of one clip (all clips when empty).
    int Plays(const std::string& clip = {}) const;
    void Clear() { _events.clear(); }

private:
    std::vector<AudioEvent> _events;
};

}  // namespace platform::audio
