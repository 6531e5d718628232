/*
 * Keeps an event log in place of sound. OnEvent appends an entry and queues each Play; the next
 * Mix refreshes the queued entries, then advances the sources.
 */
#include "platform/audio/NullAudioOutput.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace platform::audio {

void NullAudioOutput::Describe(AudioEvent& event, const AudioSource& source) const {
    event.Group = source.outputAudioMixerGroup() != nullptr ? source.outputAudioMixerGroup()->name() : std::string();
    event.Loop = source.loop();
    event.Volume = source.AudibleVolume();
}

void NullAudioOutput::OnEvent(AudioEventKind kind, const AudioSource& source) {
    AudioEvent event;
    event.Kind = kind;
    event.Frame = engine::Time::frameCount();
    if (source.clip()) event.Clip = source.clip()->name();
    Describe(event, source);
    if (kind == AudioEventKind::Play)
        _pending.push_back({_events.size(), engine::ObjectRef<AudioSource>(const_cast<AudioSource*>(&source))});
    // Appending comes after queuing because the queued index is the size before the push: with 3
    // entries logged, the new one is index 3. Indexes, unlike pointers, survive the vector's
    // growth.
    _events.push_back(std::move(event));
}

void NullAudioOutput::Mix(AudioSource* const* sources, int count, float dt) {
    for (const PendingStart& start : _pending) {
        const AudioSource* source = start.source.Get();
        AudioEvent& event = _events[start.event];
        // If the source is gone or now has a clip of another name, the entry keeps the values
        // taken at Play.
        if (source != nullptr && source->clip() && source->clip()->name() == event.Clip) Describe(event, *source);
    }
    _pending.clear();
    for (int i = 0; i < count; ++i) sources[i]->Advance(dt);
}

int NullAudioOutput::Plays(const std::string& clip) const {
    return static_cast<int>(std::count_if(_events.begin(), _events.end(), [&](const AudioEvent& e) {
        return e.Kind == AudioEventKind::Play && (clip.empty() || e.Clip == clip);
    }));
}

}  // namespace platform::audio
