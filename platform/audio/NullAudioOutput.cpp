#include "platform/audio/NullAudioOutput.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace platform::audio {

void NullAudioOutput::OnEvent(AudioEventKind kind, const AudioSource& source) {
    AudioEvent event;
    event.Kind = kind;
    event.Frame = engine::Time::frameCount();
    if (source.clip()) event.Clip = source.clip()->name();
    if (source.outputAudioMixerGroup() != nullptr) event.Group = source.outputAudioMixerGroup()->name();
    event.Loop = source.loop();
    event.Volume = source.AudibleVolume();
    _events.push_back(std::move(event));
}

void NullAudioOutput::Mix(AudioSource* const* sources, int count, float dt) {
    for (int i = 0; i < count; ++i) sources[i]->Advance(dt);
}

int NullAudioOutput::Plays(const std::string& clip) const {
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const AudioEvent& e) {
        return e.Kind == AudioEventKind::Play && (clip.empty() || e.Clip == clip);
    }));
}

}  // namespace platform::audio
