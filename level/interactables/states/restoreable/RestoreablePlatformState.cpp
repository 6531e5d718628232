/*
 * Times the last part of a regrowth by the length of RestoreableAnimation. Created and SetReady
 * fetch the current track of that animation, FinalStretch turns it into seconds, and SetRestore
 * shortens the bar by this amount while TickInternal uses it to switch looks. SetReady must
 * refresh the track whenever it rebuilds the animation, as FinalStretch keeps reading it.
 */
#include "level/interactables/states/restoreable/RestoreablePlatformState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

namespace level {
namespace {

platform::anim::TrackEntry* CurrentEntry(platform::anim::SkeletonAnimation* animation) {
    if (animation == nullptr || animation->animationState() == nullptr) return nullptr;
    return animation->animationState()->GetCurrent(0);
}

}  // namespace

void RestoreablePlatformState::DescribeFields(platform::engine::FieldVisitor& fields) {
    RestoreableState::DescribeFields(fields);
    fields.Field("RestoreableAnimation", RestoreableAnimation);
    fields.Field("InteractAnimation", InteractAnimation);
    fields.Field("IsPunchOnReady", IsPunchOnReady);
}

void RestoreablePlatformState::Created() {
    if (RestoreableAnimation != nullptr) {
        RestoreableAnimation->Initialize(false);
        _restoreableTrack = CurrentEntry(RestoreableAnimation);
        if (_restoreableTrack != nullptr) _restoreableTrack->SetTrackTime(0.0f);
    }
    if (InteractAnimation != nullptr) {
        InteractAnimation->Initialize(false);
        _animator = InteractAnimation;
    }
    // The base hook may go ready at once, so _animator and the track are in place before it runs.
    RestoreableState::Created();
}

void RestoreablePlatformState::SetReady(bool isSilently) {
    if (RestoreableAnimation != nullptr) {
        RestoreableAnimation->Initialize(true);
        // A rebuilt animation has new entries; the old one is gone.
        _restoreableTrack = CurrentEntry(RestoreableAnimation);
    }
    RestoreableState::SetReady(isSilently);
}

// A track end of 2 at time scale 0.5 gives 4 seconds. A result of 0 means look 2 is never shown,
// since TickInternal then ends the restore first.
float RestoreablePlatformState::FinalStretch() const {
    if (_restoreableTrack == nullptr || RestoreableAnimation == nullptr || RestoreableAnimation->timeScale() <= 0) {
        return 0.0f;
    }
    return _restoreableTrack->animationEnd() / RestoreableAnimation->timeScale();
}

void RestoreablePlatformState::SetRestore() {
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    SetWorkingAnimationActive(false);
    ShowLook(1);
    auto balance = GetBalanceSettings();
    if (balance == nullptr || balance->Give.empty()) {
        core::LogSystem::Error("Restoreable platform state has nothing to give: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // Only the bar is left out in this case; the state and the timeout are set already, so the
        // regrowth goes on.
        return;
    }
    const float stretch = FinalStretch();
    // With a timeout of 10 and a stretch of 2, the bar runs over 8.
    FireStartRestore(balance->Give.front().ResourceType, _currentTimeout - stretch, _maxTimeout - stretch);
}

void RestoreablePlatformState::TickInternal() {
    if (_currentState != EState::Restore) return;
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        if (IsPunchOnReady) Punch();
        return;
    }
    // With a stretch of 2, look 2 takes over once less than 2 is left.
    if (_currentTimeout < FinalStretch()) {
        if (_signalBus != nullptr) _signalBus->TryFire(ui::RestoreableStopRestoreSignal{this});
        ShowLook(2);
    }
}

}  // namespace level
