/*
 * Runs its own wait, play and return cycle on track 0, tied to the interactable's progress. Update
 * asks IsWaiting before it touches the timer, and StartIdle then sets a random idle, queues the
 * rest animation and plays the sound. The state found in Awake serves twice: IsWaiting compares it
 * with the controller's current state, and StartIdle takes the sound from its settings. Construct
 * has to supply the state controller before the first Update, or that frame logs the error.
 */
#include "level/interactables/components/animation/SkeletonAnimationIdleWithAudioController.h"

#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/components/animation/SkeletonAnimationOffset.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

void SkeletonAnimationIdleWithAudioController::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TrackList", _trackList);
    fields.Field("MinTimeout", _minTimeout);
    fields.Field("MaxTimeout", _maxTimeout);
}

void SkeletonAnimationIdleWithAudioController::Construct(fx::AudioManager* audioManager,
                                                         StateController* stateController,
                                                         app::GamePauseManager* gamePauseManager,
                                                         SubLevelManager* subLevelManager) {
    _audioManager = audioManager;
    _stateController = stateController;
    _gamePauseManager = gamePauseManager;
    _subLevelManager = subLevelManager;
}

float SkeletonAnimationIdleWithAudioController::GetTimeout() const {
    return platform::random::GlobalRandom::Get().Range(_minTimeout, _maxTimeout);
}

void SkeletonAnimationIdleWithAudioController::Awake() {
    _skeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    _baseState = GetComponentInParent<BaseState>(true);
    _timer.Restart(GetTimeout());
}

void SkeletonAnimationIdleWithAudioController::Start() {
    if (_skeletonAnimation == nullptr) return;
    if (auto* entry = SkeletonAnimationOffset::CurrentEntry(_skeletonAnimation)) {
        SkeletonAnimationOffset::SetRandomPhase(*entry);
        // Stays empty without a track-0 entry, and StartIdle then has no animation to return to
        // and does nothing.
        _emptyAnimation = entry->animationName();
    }
}

// Dereferences the state controller and the base state unchecked, so Update calls it only after
// its null check on both.
bool SkeletonAnimationIdleWithAudioController::IsWaiting() const {
    if (_stateController->CurrentState() != _baseState) return false;
    // Without a sub-level manager this condition is dropped and the current state alone decides.
    if (_subLevelManager != nullptr && _subLevelManager->GetSubLevelType() != _baseState->GetCurrentSubLevel()) {
        return false;
    }
    return _gamePauseManager == nullptr || !_gamePauseManager->IsPaused();
}

void SkeletonAnimationIdleWithAudioController::Update() {
    if (_skeletonAnimation == nullptr) return;
    if (_stateController == nullptr || _baseState == nullptr) {
        // The check runs every frame, so the flag keeps the log to one error per component.
        if (!_reported) {
            _reported = true;
            core::LogSystem::Error("[SkeletonAnimationIdleWithAudioController] Not on an interactable's state: " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
        }
        return;
    }
    // Returning before Tick is what freezes the wait; the time left is kept for when the state is
    // active again.
    if (!IsWaiting()) return;
    if (_timer.Tick() && !_trackList.empty()) {
        StartIdle();
        _timer.Restart(GetTimeout());
    }
}

void SkeletonAnimationIdleWithAudioController::StartIdle() {
    // Checked again here because StartIdle is public and can be called without going through
    // Update.
    auto* state = _skeletonAnimation != nullptr ? _skeletonAnimation->animationState() : nullptr;
    if (state == nullptr || _trackList.empty() || _emptyAnimation.empty()) return;
    const int index = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(_trackList.size()));
    try {
        // Set without looking at what is on the track, so when the drawn wait is shorter than the
        // idle, the next idle cuts the running one off.
        state->SetAnimation(0, _trackList[static_cast<std::size_t>(index)], false);
    } catch (const platform::anim::SkeletonException& e) {
        core::LogSystem::Error(std::string("[SkeletonAnimationIdleWithAudioController] ") + e.what() + ": " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Skips the sound as well as the queued rest animation, so a name the skeleton lacks stays
        // silent.
        return;
    }
    // Queued rather than set, so the idle plays first and the loop of the rest animation takes
    // over after it.
    state->AddAnimation(0, _emptyAnimation, true, 0);
    if (_audioManager != nullptr && _baseState != nullptr) {
        _audioManager->Play(_baseState->AudioSettings.Special1, fx::AudioManager::EPlayMode::Single, -1, false,
                            fx::AudioManager::EMixer::Sound, true);
    }
}

}  // namespace level
