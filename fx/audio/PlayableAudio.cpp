/*
 * Drives one AudioSource through repeated spawns. Construct must come first, since it finds the
 * source that the other methods use unchecked; after that Reinitialize and Despawned alternate as
 * the pool hands the player out and takes it back. Game pause and fades both pause and resume the
 * same source and record it in _isPaused.
 */
#include "fx/audio/PlayableAudio.h"

#include "app/flow/GameSignals.h"
#include "fx/audio/RandomClipStart.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"

#include <stdexcept>

namespace fx {

void PlayableAudio::Pool::OnDespawned(PlayableAudio* item) {
    item->Despawned();
    ComponentMemoryPool::OnDespawned(item);
}

void PlayableAudio::Construct(platform::signals::SignalBus& signalBus) {
    _audioSource = GetComponentInChildren<platform::audio::AudioSource>(true);
    if (_audioSource == nullptr)
        throw std::logic_error("PlayableAudio on '" + name() + "' has no AudioSource on its object or its children");
    _signalBus = &signalBus;
    _pauseSubscription = _signalBus->Subscribe<app::GamePauseChangedSignal>(
        [this](const app::GamePauseChangedSignal& signal) { OnGamePauseChanged(signal); });
}

void PlayableAudio::Reinitialize(platform::audio::AudioClipPtr audioClip) {
    _spawned = true;
    // Goes up on spawning and on return: the first spawn reads 1, the idle player 2, the next
    // spawn 3, so a handle made at 1 never matches again.
    ++_spawnSerial;
    _isPaused = false;
    _audioSource->SetClip(std::move(audioClip));
    _audioSource->SetTime(0);
    _audioSource->Play();
}

void PlayableAudio::Despawned() {
    _spawned = false;
    ++_spawnSerial;  // handles to this spawn read as gone
    // A fade left running would go on changing the volume under the next clip.
    platform::tween::Kill(_audioSource);
    _audioSource->Stop();
    _audioSource->SetClip(nullptr);
}

void PlayableAudio::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    // The subscription lasts while the player is idle in the pool, so idle players must be
    // filtered out here.
    if (!_spawned || _isIgnorePause) return;
    if (signal.Flag) {
        _isPaused = true;
        _audioSource->Pause();
    } else {
        _isPaused = false;
        _audioSource->UnPause();
    }
}

void PlayableAudio::OnDestroy() {
    _pauseSubscription.Reset();
    _signalBus = nullptr;
}

void PlayableAudio::FadeFromTo(float from, float to, float time, float delay) {
    _audioSource->SetVolume(from);
    // Reads the volume just set: a fade from 1 resumes a paused source, while a fade from 0 leaves
    // it paused.
    if (_audioSource->volume() != 0.0f && !_audioSource->isPlaying()) {
        _audioSource->UnPause();
        _isPaused = false;
    }
    auto tween = platform::audio::DOFade(*_audioSource, to, time);
    if (delay > 0) {
        tween.SetDelay(delay);
        // Returns before the completion callback is attached, so a delayed fade to 0 leaves the
        // source running silently.
        return;
    }
    tween.OnComplete([this] {
        // Rising fades get here too; the check lets a fade from 1 to 0 pause the source and one
        // from 0 to 1 play on.
        if (_audioSource->volume() == 0.0f) {
            _audioSource->Pause();
            _isPaused = true;
        }
    });
}

void PlayableAudio::SetRandomPosition() { SeekRandomPointInFirstHalf(*_audioSource); }

bool PlayableAudio::IsPlaying() const { return _audioSource->isPlaying(); }

void PlayableAudio::SetMode(AudioManagerEnums::EPlayMode mode) {
    _audioSource->SetLoop(mode == AudioManagerEnums::EPlayMode::Loop);
}

void PlayableAudio::SetVolume(float volume) { _audioSource->SetVolume(volume); }

void PlayableAudio::SetMixer(platform::audio::AudioMixerGroup* group) { _audioSource->SetOutputAudioMixerGroup(group); }

const platform::audio::AudioClipPtr& PlayableAudio::GetAudioClip() const { return _audioSource->clip(); }

}  // namespace fx
