/*
 * Changes the looping animation of a state as its tapable bar reports progress. Construct finds
 * the animation and the parent state and subscribes to the bar's signals, and OnDestroy drops both
 * subscriptions.
 */
#include "level/interactables/components/animation/ManyTapStateAnimationHandler.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <nlohmann/json.hpp>

namespace level {

void ManyTapStateAnimationHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Animation", _animation);
    fields.Field("AnimationOrder", _animationOrder);
}

void ManyTapStateAnimationHandler::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // An animation set in the scene wins; otherwise the one on this object is used.
    if (_animation == nullptr) _animation = GetComponent<platform::anim::SkeletonAnimation>();
    _parentBaseSate = GetComponentInParent<BaseState>(true);
    _signalBus->Subscribe<ui::TapableBarStartedSignal>(this, &ManyTapStateAnimationHandler::OnStarted);
    _signalBus->Subscribe<ui::TapableBarUpdatedSignal>(this, &ManyTapStateAnimationHandler::OnUpdated);
}

void ManyTapStateAnimationHandler::Show(const BaseState* state, int value) {
    // The bus is shared, so bars of other states are filtered out here.
    if (state == nullptr || state != _parentBaseSate || _animation == nullptr) return;
    // The value is an index: with three names, 2 plays the last one, while 3 or -1 leaves the
    // current animation running.
    if (value < 0 || value >= static_cast<int>(_animationOrder.size())) return;
    if (_animation->animationState() == nullptr) return;
    _animation->animationState()->SetAnimation(0, _animationOrder[value], true);
}

void ManyTapStateAnimationHandler::OnDestroy() {
    // The bus is null if Construct never ran, and then there is nothing to drop.
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<ui::TapableBarStartedSignal>(this, &ManyTapStateAnimationHandler::OnStarted);
    _signalBus->TryUnsubscribe<ui::TapableBarUpdatedSignal>(this, &ManyTapStateAnimationHandler::OnUpdated);
}

}  // namespace level
