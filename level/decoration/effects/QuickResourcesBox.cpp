/*
 * Creates boxes and runs one showing of a box from Enable to Disable. Enable activates the object,
 * starts its animation, then leaves two independent events to come: the callback routine and the
 * completion handler that hides the box. Hiding ends the routine, so the callback needs an
 * animation longer than its 1.2 second wait.
 */
#include "level/decoration/effects/QuickResourcesBox.h"

#include "fx/audio/AudioSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

namespace level {

QuickResourcesBox* QuickResourcesBox::BoxFactory::Create() {
    return _container.InstantiatePrefab(_prefab).GetComponent<QuickResourcesBox>();
}

void QuickResourcesBox::Construct(platform::di::Id<"anim", platform::anim::SkeletonAnimation*> boxAnimation,
                                  platform::signals::SignalBus& signalBus) {
    _boxAnimation = boxAnimation;
    _signalBus = &signalBus;
}

void QuickResourcesBox::Enable(platform::engine::Vector3 position, std::function<void()> callback) {
    transform().SetPosition(position);
    // The box has to be active before the routine starts, because the routine's lifetime ends with
    // deactivation.
    gameObject().SetActive(true);
    platform::anim::TrackEntry* entry = nullptr;
    if (_boxAnimation != nullptr) {
        if (!_boxAnimation->valid()) _boxAnimation->Initialize(false);
        if (auto* state = _boxAnimation->animationState()) {
            entry = &state->SetAnimation(0, _boxAnimation->animationName(), false);
        }
    }
    // The routine reads this member when its wait ends, not when it starts; an empty function is
    // skipped there.
    _callback = std::move(callback);
    platform::routines::StartRoutine(*this, CallCallback(), platform::routines::RoutineLifetime::UntilDeactivated);
    fx::BonusAudioPlaySignal sound;
    sound.BonusType = core::BonusType::QuickResources;
    sound.IsIgnorePause = false;
    if (_signalBus != nullptr) _signalBus->Fire(sound);
    // With no skeleton or animation state the entry is null, and the box stays shown until Disable
    // is called from elsewhere.
    if (entry != nullptr) entry->AddComplete([this](platform::anim::TrackEntry&) { Disable(); });
}

platform::routines::Routine QuickResourcesBox::CallCallback() {
    co_await platform::routines::WaitForSeconds(1.2f);
    if (_callback) _callback();
}

void QuickResourcesBox::Disable() { gameObject().SetActive(false); }

}  // namespace level
