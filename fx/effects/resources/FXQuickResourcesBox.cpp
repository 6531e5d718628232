/*
 * Runs an opening of the box on two independent clocks: a routine that hands over the callback,
 * and the completion of the animation, which switches the box off. Construct must come first,
 * because Enable plays and sounds only through what it stored. The clocks meet in _callback, which
 * Disable clears and the routine takes out before calling.
 */
#include "fx/effects/resources/FXQuickResourcesBox.h"

#include "core/enums/BonusType.h"
#include "fx/audio/AudioSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <utility>

namespace fx {

void FXQuickResourcesBox::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _boxAnimation = gameObject().GetComponentInChildren<platform::anim::SkeletonGraphic>(true);
}

void FXQuickResourcesBox::Enable(const platform::engine::Vector3& position, std::function<void()> callback) {
    transform().SetPosition(position);
    gameObject().SetActive(true);
    platform::anim::AnimationState* state = _boxAnimation != nullptr ? _boxAnimation->animationState() : nullptr;
    platform::anim::TrackEntry* entry = nullptr;
    if (state != nullptr && !_boxAnimation->startingAnimation().empty()) {
        entry = &state->SetAnimation(0, _boxAnimation->startingAnimation(), false);
    }
    _callback = std::move(callback);
    // A second opening restarts the wait for its own callback.
    platform::routines::StopRoutine(_wait);
    _wait = platform::routines::StartRoutine(*this, RunCallbackLater(), platform::routines::RoutineLifetime::UntilDeactivated);
    if (_signalBus != nullptr) {
        BonusAudioPlaySignal signal;
        signal.BonusType = core::BonusType::QuickResources;
        signal.IsIgnorePause = false;
        _signalBus->TryFire(signal);
    }
    // Without a skeleton or a starting animation there is no entry to wait for, so the box stays
    // on until Disable is called. The ObjectRef keeps the completion from touching a box destroyed
    // meanwhile.
    if (entry != nullptr) {
        platform::engine::ObjectRef<FXQuickResourcesBox> self(this);
        entry->AddComplete([self](platform::anim::TrackEntry&) {
            if (FXQuickResourcesBox* alive = self.Get()) alive->Disable();
        });
    }
}

platform::routines::Routine FXQuickResourcesBox::RunCallbackLater() {
    co_await platform::routines::WaitForSeconds(kCallbackDelay);
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // Enable or Disable does not replace the function being run.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

void FXQuickResourcesBox::Disable() {
    gameObject().SetActive(false);
    _callback = nullptr;
}

}  // namespace fx
