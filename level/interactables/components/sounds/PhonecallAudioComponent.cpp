/*
 * Starts and stops a looping ring in answer to signals about availability, game state and finished
 * interactions. Ring and StopRing manage the playing handle, and the handlers ask IsRinging first
 * so that a second loop is not laid over the first. Construct has to store the bus and the audio
 * manager before it calls Initialize, which subscribes. Each subscription has its own token, so
 * one reaction can end while the others go on.
 */
#include "level/interactables/components/sounds/PhonecallAudioComponent.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level {

void PhonecallAudioComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TargetStateController", TargetStateController);
}

void PhonecallAudioComponent::Construct(platform::signals::SignalBus& signalBus, fx::AudioManager* audioManager) {
    _signalBus = &signalBus;
    _audioManager = audioManager;
    Initialize();
}

void PhonecallAudioComponent::Initialize() {
    if (_signalBus == nullptr) return;
    if (TargetStateController == nullptr) {
        core::LogSystem::Error("[PhonecallAudioComponent] No target interactable: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // A level without a signal (a test scene) leaves that reaction out.
    if (_signalBus->IsDeclared<AviabilityChangedSignal>()) {
        _aviabilityToken = _signalBus->Subscribe<AviabilityChangedSignal>([this] { OnAviabilityChanged(); });
    }
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateToken = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
    if (_signalBus->IsDeclared<InteractionFinishedSignal>()) {
        _interactionToken = _signalBus->Subscribe<InteractionFinishedSignal>([this] { OnInteractionFinished(); });
    }
}

bool PhonecallAudioComponent::IsRinging() const { return _playableAudio != nullptr && _playableAudio->IsPlaying(); }

void PhonecallAudioComponent::Ring() {
    if (_audioManager == nullptr || TargetStateController == nullptr) return;
    // The clip is taken from the state current at this moment; a state that is not a BaseState has
    // no AudioSettings to read, so nothing rings.
    auto* state = dynamic_cast<BaseState*>(TargetStateController->CurrentState());
    if (state == nullptr) return;
    _playableAudio = _audioManager->Play(state->AudioSettings.Special1, fx::AudioManager::EPlayMode::Loop, -1, true,
                                         fx::AudioManager::EMixer::Sound, true);
}

void PhonecallAudioComponent::StopRing() {
    if (_audioManager != nullptr) _audioManager->Stop(_playableAudio);
    _playableAudio = nullptr;
}

void PhonecallAudioComponent::OnAviabilityChanged() {
    // The signal carries no direction here, so availability is read again from the controller.
    // Becoming unavailable does not stop a ring that already plays.
    if (TargetStateController != nullptr && TargetStateController->IsAvailable() && !IsRinging()) Ring();
}

void PhonecallAudioComponent::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    if (signal->NewGameState == save::GameState::Gameplay) {
        if (!IsRinging() && TargetStateController != nullptr && TargetStateController->IsAvailable()) {
            Ring();
            // Reached only when this handler asked for the ring. If the ring was already playing,
            // the token stays and the GameOver branch can still stop it.
            _gameStateToken.Reset();
        }
    } else if (signal->NewGameState == save::GameState::GameOver) {
        StopRing();
        _gameStateToken.Reset();
    }
}

void PhonecallAudioComponent::OnInteractionFinished() {
    // An interaction finished in silence keeps the subscriptions, so a later ring remains
    // possible.
    if (!IsRinging()) return;
    StopRing();
    UnsubscribeAll();
}

void PhonecallAudioComponent::UnsubscribeAll() {
    _aviabilityToken.Reset();
    _gameStateToken.Reset();
    _interactionToken.Reset();
}

void PhonecallAudioComponent::Dispose() {
    // Unsubscribing first means that no signal can start a new ring after the stop.
    UnsubscribeAll();
    StopRing();
}

void PhonecallAudioComponent::OnDestroy() { Dispose(); }

}  // namespace level
