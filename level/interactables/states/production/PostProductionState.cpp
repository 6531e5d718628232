/*
 * Finishes by one of two routes chosen in Enter: a completion callback on the animation state, or
 * the next Tick when track 0 has nothing playing. Both meet in OnPostProductionAnimationComplete,
 * and Exit disarms both, so neither fires the signal once the state is left.
 */
#include "level/interactables/states/production/PostProductionState.h"

#include "level/interactables/kinds/production/ProductionSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace level::ProductionBuilding::States {

void PostProductionState::Enter() {
    BaseState::Enter();
    PlayOnce(AudioSettings.Finish);
    _postProductionAnimation = gameObject().GetComponent<platform::anim::SkeletonAnimation>();
    auto* state = _postProductionAnimation != nullptr ? _postProductionAnimation->animationState() : nullptr;
    _finishOnTick = state == nullptr || state->GetCurrent(0) == nullptr;
    if (_finishOnTick) return;
    _waiting = std::make_shared<bool>(true);
    // The callback gets only a weak reference. Exit drops the strong one, so a callback left from
    // an earlier visit stays dead even after Enter makes a new flag.
    std::weak_ptr<bool> waiting = _waiting;
    platform::engine::ObjectRef<PostProductionState> self = this;
    state->AddComplete([waiting, self](platform::anim::TrackEntry&) {
        auto flag = waiting.lock();
        if (flag == nullptr || !*flag || self.Get() == nullptr) return;
        *flag = false;
        self.Get()->OnPostProductionAnimationComplete();
    });
}

void PostProductionState::Tick() {
    if (!_finishOnTick) return;
    // Cleared before firing, so a later tick does not repeat the signal.
    _finishOnTick = false;
    OnPostProductionAnimationComplete();
}

void PostProductionState::OnPostProductionAnimationComplete() {
    _signalBus->Fire(ProductionBuilding_PostProductionFinishedSignal{GetGameObject()});
}

void PostProductionState::Exit() {
    BaseState::Exit();
    if (_waiting != nullptr) *_waiting = false;
    _waiting.reset();
    _finishOnTick = false;
}

}  // namespace level::ProductionBuilding::States
