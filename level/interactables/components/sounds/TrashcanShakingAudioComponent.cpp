/*
 * Alternates a skeletal animation between rest and an audible run by switching the time scale of
 * the whole skeleton. Start hooks Stop to the completion of the track-0 entry and calls it once,
 * so the cycle begins at rest. After that Update counts the wait and calls Play, and the
 * completion calls Stop, which draws the next wait.
 */
#include "level/interactables/components/sounds/TrashcanShakingAudioComponent.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"

namespace level {

void TrashcanShakingAudioComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TargetBaseState", TargetBaseState);
    fields.Field("SkeletonAnimation", SkeletonAnimation);
    fields.Field("StateController", StateController);
    fields.Field("MinTimeout", _minTimeout);
    fields.Field("MaxTimeout", _maxTimeout);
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

void TrashcanShakingAudioComponent::Start() {
    auto* state = SkeletonAnimation != nullptr ? SkeletonAnimation->animationState() : nullptr;
    auto* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (TargetBaseState == nullptr || StateController == nullptr || entry == nullptr) {
        core::LogSystem::Error("[TrashcanShakingAudioComponent] Needs a target state, an interactable and a playing "
                               "shaking animation: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The listener can outlive the component, so it holds an ObjectRef and checks it before
    // calling Stop. One listener serves all runs, because the entry is halted and resumed here,
    // not replaced.
    platform::engine::ObjectRef<TrashcanShakingAudioComponent> self(this);
    entry->AddComplete([self](platform::anim::TrackEntry&) {
        if (auto* component = self.Get()) component->Stop();
    });
    // Set only past the reference check; IsWaiting relies on this when it uses TargetBaseState and
    // StateController without null checks.
    _isReady = true;
    Stop();
}

void TrashcanShakingAudioComponent::Stop() {
    if (SkeletonAnimation != nullptr) SkeletonAnimation->SetTimeScale(0);
    // A sound longer than the animation is cut here, at the end of the run.
    if (_audioManager != nullptr) _audioManager->Stop(_playable);
    _playable = nullptr;
    _timer.Restart(GetTimeout());
}

void TrashcanShakingAudioComponent::Play() {
    if (_audioManager != nullptr && TargetBaseState != nullptr) {
        _playable = _audioManager->Play(TargetBaseState->AudioSettings.Special1, fx::AudioManager::EPlayMode::Single,
                                        -1, false, fx::AudioManager::EMixer::Sound, true);
    }
    // Resumes from the point where Stop halted the animation, with no rewind.
    if (SkeletonAnimation != nullptr) SkeletonAnimation->SetTimeScale(0.9f);
}

bool TrashcanShakingAudioComponent::IsWaiting() const {
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return false;
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return false;
    if (TargetBaseState->IsInteractaion()) return false;
    return StateController->CurrentState() == TargetBaseState;
}

void TrashcanShakingAudioComponent::Update() {
    // While IsWaiting is false the timer is not ticked, so the wait is suspended and later goes on
    // with what was left.
    if (!_isReady || !IsWaiting()) return;
    if (_timer.Tick()) {
        Play();
        // The timer also counts during the run, but Stop draws again at the completion: after a 3
        // s run the new wait starts at second 3, not at the start of the run.
        _timer.Restart(GetTimeout());
    }
}

}  // namespace level
