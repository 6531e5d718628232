#include "level/interactables/components/sounds/TrashcanShakingAudioComponent.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/AudioManager.h"
#include "level/interactables/components/DesignerReference.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"

namespace level {

void TrashcanShakingAudioComponent::ReadFields(const nlohmann::json& fields) {
    constexpr const char* where = "TrashcanShakingAudioComponent";
    _targetStatePath = platform::json::Optional<std::string>(fields, "TargetBaseState", _targetStatePath, where);
    _animationPath = platform::json::Optional<std::string>(fields, "SkeletonAnimation", _animationPath, where);
    _controllerPath = platform::json::Optional<std::string>(fields, "StateController", _controllerPath, where);
    _minTimeout = platform::json::Optional<float>(fields, "MinTimeout", _minTimeout, where);
    _maxTimeout = platform::json::Optional<float>(fields, "MaxTimeout", _maxTimeout, where);
}

void TrashcanShakingAudioComponent::Construct(fx::AudioManager* audioManager, app::GamePauseManager* gamePauseManager,
                                              app::IGameStateSource* gameManager) {
    _audioManager = audioManager;
    _gamePauseManager = gamePauseManager;
    _gameManager = gameManager;
}

float TrashcanShakingAudioComponent::GetTimeout() const {
    return platform::random::GlobalRandom::Get().Range(_minTimeout, _maxTimeout);
}

void TrashcanShakingAudioComponent::Awake() {
    auto resolve = [this](const std::string& path) { return DesignerReference::Resolve(*this, path); };
    if (TargetBaseState == nullptr) {
        if (auto* object = resolve(_targetStatePath)) TargetBaseState = object->GetComponent<BaseState>();
    }
    if (SkeletonAnimation == nullptr) {
        if (auto* object = resolve(_animationPath)) SkeletonAnimation = object->GetComponent<platform::anim::SkeletonAnimation>();
    }
    if (StateController == nullptr) {
        if (auto* object = resolve(_controllerPath)) StateController = object->GetComponent<level::StateController>();
    }
}

void TrashcanShakingAudioComponent::Start() {
    auto* state = SkeletonAnimation != nullptr ? SkeletonAnimation->animationState() : nullptr;
    auto* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (TargetBaseState == nullptr || StateController == nullptr || entry == nullptr) {
        core::LogSystem::Error("[TrashcanShakingAudioComponent] Needs a target state, an interactable and a playing "
                               "shaking animation: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    platform::engine::ObjectRef<TrashcanShakingAudioComponent> self(this);
    entry->AddComplete([self](platform::anim::TrackEntry&) {
        if (auto* component = self.Get()) component->Stop();
    });
    _isReady = true;
    Stop();
}

void TrashcanShakingAudioComponent::Stop() {
    if (SkeletonAnimation != nullptr) SkeletonAnimation->SetTimeScale(0);
    if (_audioManager != nullptr) _audioManager->Stop(_playable);
    _playable.reset();
    _timer.Restart(GetTimeout());
}

void TrashcanShakingAudioComponent::Play() {
    if (_audioManager != nullptr && TargetBaseState != nullptr) {
        _playable = _audioManager->Play(TargetBaseState->AudioSettings.Special1, fx::AudioManager::EPlayMode::Single,
                                        -1, false, fx::AudioManager::EMixer::Sound, true);
    }
    if (SkeletonAnimation != nullptr) SkeletonAnimation->SetTimeScale(0.9f);
}

bool TrashcanShakingAudioComponent::IsWaiting() const {
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return false;
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return false;
    if (TargetBaseState->IsInteractaion()) return false;
    return StateController->CurrentState() == TargetBaseState;
}

void TrashcanShakingAudioComponent::Update() {
    if (!_isReady || !IsWaiting()) return;
    if (_timer.Tick()) {
        Play();
        _timer.Restart(GetTimeout());
    }
}

}  // namespace level
