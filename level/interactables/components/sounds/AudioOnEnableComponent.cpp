/*
 * Ties the playback of a clip to the time its object is enabled. OnEnable starts it according to
 * _type, Update repeats it in periodic mode and OnDisable stops it. All of them work through the
 * one handle in _playableAudio, so only the latest play can be stopped.
 */
#include "level/interactables/components/sounds/AudioOnEnableComponent.h"

#include "core/logging/LogSystem.h"
#include "fx/audio/AudioManager.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void AudioOnEnableComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("AudioClip", _audioClip);
    fields.Field("Type", _type);
    fields.Field("Period", _period);
}

void AudioOnEnableComponent::Construct(fx::AudioManager* audioManager) { _audioManager = audioManager; }

void AudioOnEnableComponent::Play(bool loop) {
    if (_audioManager == nullptr) return;
    _playableAudio = _audioManager->Play(_audioClip, loop ? fx::AudioManager::EPlayMode::Loop
                                                          : fx::AudioManager::EPlayMode::Single,
                                         -1, false, fx::AudioManager::EMixer::Sound, true);
}

void AudioOnEnableComponent::OnEnable() {
    switch (_type) {
        case EAudioType::Single: Play(false); break;
        case EAudioType::Loop: Play(true); break;
        case EAudioType::Periodic:
            // A new timer on each enabling discards what was left of an earlier period.
            _timer.emplace(_period, -1);
            Play(false);
            break;
    }
}

void AudioOnEnableComponent::Update() {
    if (_type != EAudioType::Periodic || !_timer || !_timer->Tick()) return;
    // Stopped before Play overwrites the handle; a 3 s clip with a period of 2 would otherwise
    // overlap itself.
    if (_audioManager != nullptr) _audioManager->Stop(_playableAudio);
    Play(false);
}

void AudioOnEnableComponent::OnDisable() {
    if (_audioManager != nullptr) _audioManager->Stop(_playableAudio);
}

}  // namespace level
