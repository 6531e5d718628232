#include "level/interactables/components/sounds/AudioOnEnableComponent.h"

#include "core/logging/LogSystem.h"
#include "fx/AudioManager.h"
#include "platform/json/Json.h"

namespace level {

void AudioOnEnableComponent::ReadFields(const nlohmann::json& fields) {
    constexpr const char* where = "AudioOnEnableComponent";
    _audioClip = platform::json::Optional<std::string>(fields, "AudioClip", _audioClip, where);
    const int type = platform::json::Optional<int>(fields, "Type", static_cast<int>(_type), where);
    if (type < 0 || type > 2) {
        core::LogSystem::Error("[AudioOnEnableComponent] Type must be 0, 1 or 2, not " + std::to_string(type) +
                               "; kept " + std::to_string(static_cast<int>(_type)));
    } else {
        _type = static_cast<EAudioType>(type);
    }
    _period = platform::json::Optional<float>(fields, "Period", _period, where);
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
            _timer.emplace(_period, -1);
            Play(false);
            break;
    }
}

void AudioOnEnableComponent::Update() {
    if (_type != EAudioType::Periodic || !_timer || !_timer->Tick()) return;
    if (_audioManager != nullptr) _audioManager->Stop(_playableAudio);
    Play(false);
}

void AudioOnEnableComponent::OnDisable() {
    if (_audioManager != nullptr) _audioManager->Stop(_playableAudio);
}

}  // namespace level
