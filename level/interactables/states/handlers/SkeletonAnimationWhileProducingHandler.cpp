/*
 * Lets an animation run or stand still according to signals from a production bar. Construct must
 * come first, as it finds the animation and subscribes on the shared bus; Start then freezes the
 * entry. Every signal handler filters by owner and ends in SetEntryTimeScale, which only ever
 * receives 0 or 1, so the bar's speed decides whether the animation moves but not how fast.
 */
#include "level/interactables/states/handlers/SkeletonAnimationWhileProducingHandler.h"

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <cmath>

namespace level {

void SkeletonAnimationWhileProducingHandler::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    _signalBus->Subscribe<ui::RoundBarStartSignal>(this, &SkeletonAnimationWhileProducingHandler::OnProducingStart);
    _signalBus->Subscribe<ui::RoundBarStopSignal>(this, &SkeletonAnimationWhileProducingHandler::OnProducingStop);
    _signalBus->Subscribe<ui::RoundBarSpeedChangedSignal>(
        this, &SkeletonAnimationWhileProducingHandler::OnProducingSpeedChanged);
    if (SkeletonAnimation != nullptr) SkeletonAnimation->Initialize(false);
}

bool SkeletonAnimationWhileProducingHandler::IsOwn(const BaseState* state) const {
    // A state belongs here when it sits on the very same object; a null state is ignored.
    return state != nullptr && &state->gameObject() == &gameObject();
}

void SkeletonAnimationWhileProducingHandler::SetEntryTimeScale(float scale) {
    // The scale is set on the entry current at this moment; with no entry the request is dropped
    // and not remembered.
    if (auto* entry = SkeletonTrack::Current(SkeletonAnimation)) entry->SetTimeScale(scale);
}

void SkeletonAnimationWhileProducingHandler::Start() { SetEntryTimeScale(0.0f); }

void SkeletonAnimationWhileProducingHandler::OnProducingStart(const ui::RoundBarStartSignal& signal) {
    if (IsOwn(signal.State)) SetEntryTimeScale(1.0f);
}

void SkeletonAnimationWhileProducingHandler::OnProducingSpeedChanged(const ui::RoundBarSpeedChangedSignal& signal) {
    // The sign is ignored: a speed of -2 or 0.5 gives scale 1, while 0.0005 gives 0. A later
    // change back to a usable speed sets the entry moving again.
    if (IsOwn(signal.State)) SetEntryTimeScale(std::fabs(signal.Speed) < 0.001f ? 0.0f : 1.0f);
}

void SkeletonAnimationWhileProducingHandler::OnProducingStop(const ui::RoundBarStopSignal& signal) {
    // The track time is left untouched, so the next start continues from the same pose.
    if (IsOwn(signal.State)) SetEntryTimeScale(0.0f);
}

void SkeletonAnimationWhileProducingHandler::OnDestroy() {
    // The bus is null if Construct was never called, and then no subscription exists.
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<ui::RoundBarStartSignal>(this, &SkeletonAnimationWhileProducingHandler::OnProducingStart);
    _signalBus->TryUnsubscribe<ui::RoundBarStopSignal>(this, &SkeletonAnimationWhileProducingHandler::OnProducingStop);
    _signalBus->TryUnsubscribe<ui::RoundBarSpeedChangedSignal>(
        this, &SkeletonAnimationWhileProducingHandler::OnProducingSpeedChanged);
}

void SkeletonAnimationWhileProducingHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("SkeletonAnimation", SkeletonAnimation);
}

}  // namespace level
