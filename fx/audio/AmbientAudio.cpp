/*
 * Carries one pooled player through its cycle: Construct finds the source and subscribes to the
 * pause signal, Reinitialize sets the source up and starts it, and Despawned stops it. Construct
 * has to come first, because the later calls use the source without a null check.
 */
#include "fx/audio/AmbientAudio.h"

#include "app/flow/GameSignals.h"
#include "fx/audio/RandomClipStart.h"
#include "platform/audio/AudioSource.h"
#include "platform/signals/SignalBus.h"

#include <stdexcept>

namespace fx {

// Stops the sound before the base class takes the item back.
void AmbientAudio::Pool::OnDespawned(AmbientAudio* item) {
    item->Despawned();
    ComponentMemoryPool::OnDespawned(item);
}

void AmbientAudio::Construct(platform::signals::SignalBus& signalBus) {
    _audioSource = GetComponentInChildren<platform::audio::AudioSource>(true);
    if (_audioSource == nullptr)
        throw std::logic_error("AmbientAudio on '" + name() + "' has no AudioSource on its object or its children");
    _signalBus = &signalBus;
    _pauseSubscription = _signalBus->Subscribe<app::GamePauseChangedSignal>(
        [this](const app::GamePauseChangedSignal& signal) { OnGamePauseChanged(signal); });
}

void AmbientAudio::Reinitialize(platform::audio::AudioClipPtr clip, platform::audio::AudioMixerGroup* mixer,
                                int volume) {
    _spawned = true;
    _isPaused = false;
    _audioSource->SetClip(std::move(clip));
    _audioSource->SetOutputAudioMixerGroup(mixer);
    _audioSource->SetVolume(static_cast<float>(volume) / 100.0f);
    _audioSource->SetLoop(false);
    // Comes after SetClip, since the start point is chosen within the new clip.
    SeekRandomPointInFirstHalf(*_audioSource);
    _audioSource->Play();
}

void AmbientAudio::Despawned() {
    _spawned = false;
    _isPaused = false;
    _audioSource->Stop();
}

// Counting a pause as playing keeps AmbientManager from taking it for the clip's end and spawning
// the next pick.
bool AmbientAudio::IsPlaying() const { return _audioSource->isPlaying() || _isPaused; }

void AmbientAudio::OnGamePauseChanged(const app::GamePauseChangedSignal& signal) {
    // The subscription lasts from Construct to OnDestroy, so players resting in the pool hear the
    // signal too; without this test a pause would mark them as playing.
    if (!_spawned) return;
    if (signal.Flag) {
        _isPaused = true;
        _audioSource->Pause();
    } else {
        _isPaused = false;
        _audioSource->UnPause();
    }
}

void AmbientAudio::OnDestroy() {
    _pauseSubscription.Reset();
    _signalBus = nullptr;
}

}  // namespace fx
