/*
 * Plays the animation on track 0 with random pauses in between. Take fetches the track entry,
 * hooks its events and calls Stop, which holds the last pose and starts the timer. Update counts
 * the timer down while IsRunning allows it, then calls Play; the entry's completion leads back to
 * Stop. The entry belongs to the animation and can vanish, so _trackEntry is cleared when it ends
 * or when the build count changes, and Update then takes a new one.
 */
#include "level/interactables/states/handlers/SkeletonAnimationPauseIdleHandler.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"

namespace level {

void SkeletonAnimationPauseIdleHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("TargetBaseState", TargetBaseState);
    fields.Field("SkeletonAnimation", SkeletonAnimation);
    fields.Field("StateController", StateController);
    fields.Field("_maxTimeout", _maxTimeout);
    fields.Field("_minTimeout", _minTimeout);
}

void SkeletonAnimationPauseIdleHandler::Construct(app::GamePauseManager* gamePauseManager,
                                                  app::IGameStateSource* gameManager) {
    _gamePauseManager = gamePauseManager;
    _gameManager = gameManager;
    // Only references left empty are looked up, so those set beforehand win.
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    if (TargetBaseState == nullptr) TargetBaseState = GetComponent<BaseState>();
    if (StateController == nullptr) StateController = GetComponentInParent<level::StateController>(true);
}

void SkeletonAnimationPauseIdleHandler::Start() { Take(); }

void SkeletonAnimationPauseIdleHandler::Take() {
    _trackEntry = SkeletonTrack::Current(SkeletonAnimation);
    _takenBuild = SkeletonAnimation != nullptr ? SkeletonAnimation->buildCount() : -1;
    if (_trackEntry == nullptr) {
        // Update retries Take on every call while there is no entry, so the error is logged once
        // only.
        if (!_loggedMissing) {
            SkeletonTrack::LogDataError("SkeletonAnimationPauseIdleHandler", "no animation on track 0", gameObject());
        }
        _loggedMissing = true;
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Remembers which entry this callback belongs to, so the end of an old entry does not clear a
    // newer one.
    platform::anim::TrackEntry* taken = _trackEntry;
    _trackEntry->AddComplete([this, alive](platform::anim::TrackEntry&) {
        if (!alive.expired()) Stop();
    });
    // A reset or a new animation ends the entry; never touch it after that.
    _trackEntry->AddEnd([this, alive, taken](platform::anim::TrackEntry&) {
        if (!alive.expired() && _trackEntry == taken) _trackEntry = nullptr;
    });
    Stop();
}

void SkeletonAnimationPauseIdleHandler::Stop() {
    if (SkeletonAnimation != nullptr) SkeletonAnimation->SetTimeScale(0.0f);
    // Sets the time just short of the end to hold the last pose: an animation ending at 2.0 stops
    // at 1.99.
    if (_trackEntry != nullptr) _trackEntry->SetTrackTime(_trackEntry->animationEnd() - 0.01f);
    _timer.Restart(platform::random::GlobalRandom::Get().Range(_minTimeout, _maxTimeout));
}

void SkeletonAnimationPauseIdleHandler::Play() {
    if (_trackEntry != nullptr) _trackEntry->SetTrackTime(0.0f);
    if (SkeletonAnimation != nullptr) SkeletonAnimation->SetTimeScale(1.0f);
}

// Without a game state source, a target state or a controller the answer is false, so the timer
// stands still.
bool SkeletonAnimationPauseIdleHandler::IsRunning() const {
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return false;
    if (_gameManager == nullptr || _gameManager->GetCurrentState() != save::GameState::Gameplay) return false;
    if (TargetBaseState == nullptr || TargetBaseState->IsInteractaion()) return false;
    return StateController != nullptr && StateController->GetCurrentState() == TargetBaseState;
}

void SkeletonAnimationPauseIdleHandler::Update() {
    // After a rebuild the old entry may no longer exist, so the pointer is dropped without being
    // read.
    if (SkeletonAnimation != nullptr && SkeletonAnimation->buildCount() != _takenBuild) _trackEntry = nullptr;
    if (_trackEntry == nullptr) {
        Take();
        if (_trackEntry == nullptr) return;
    }
    // Only the countdown waits here: the time left is kept, and an animation already playing is
    // not stopped.
    if (!IsRunning()) return;
    if (_timer.Tick(platform::engine::Time::deltaTime())) {
        Play();
        // Completion restarts the timer again through Stop, so the pause is counted from the end
        // of the animation, not from its start.
        _timer.Restart(platform::random::GlobalRandom::Get().Range(_minTimeout, _maxTimeout));
    }
}

}  // namespace level
