/*
 * Keeps one source's playback state and reports each change to the AudioSystem of its host. Play,
 * pause and stop calls change the state first and report afterwards, so the output sees the new
 * state. The position moves only through Advance, which the output drives.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
void Tell(AudioSource& source, AudioEventKind kind) {
    AudioSystem::For(source.gameObject().host()).Report(kind, source);
}
}  // namespace

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip) return;
    // Stopped before the swap, so the Stop event still shows the old clip.
    if (_playing) Stop();
    _clip = std::move(clip);
    _time = 0;
}

void AudioSource::SetTime(float seconds) {
    if (!_clip || !std::isfinite(seconds)) {
        _time = 0;
        return;
    }
    _time = std::clamp(seconds, 0.0f, _clip->length());
}

void AudioSource::SetVolume(float volume) { _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

void AudioSource::Play() {
    if (!_clip) return;
    // Playing again restarts from 0, with a Stop event before the Play event. A paused source
    // skips this and continues from its position.
    if (_playing && !_paused) Stop();
    if (_clip->length() <= _time) _time = 0;
    _playing = true;
    _paused = false;
    Tell(*this, AudioEventKind::Play);
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    Tell(*this, AudioEventKind::Pause);
}

void AudioSource::UnPause() {
    if (!_playing || !_paused) return;
    _paused = false;
    Tell(*this, AudioEventKind::Resume);
}

void AudioSource::Stop() {
    if (!_playing) {
        _time = 0;
        return;
    }
    _playing = false;
    _paused = false;
    _time = 0;
    Tell(*this, AudioEventKind::Stop);
}

float AudioSource::AudibleVolume() const { return _volume * (_group != nullptr ? _group->Gain() : 1.0f); }

void AudioSource::Advance(float dt) {
    if (!isPlaying() || !_clip) return;
    const float length = _clip->length();
    _time += dt;
    if (_time < length) return;
    if (_loop && length > 0) {
        // At 2.4 s in a 2 s clip the position becomes 0.4 s; a step spanning several loops wraps
        // too.
        _time = std::fmod(_time, length);
        return;
    }
    _playing = false;
    _time = 0;
    Tell(*this, AudioEventKind::End);
}

void AudioSource::OnDisable() { Stop(); }

// Silent if OnDisable has already stopped the source.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform::audio
