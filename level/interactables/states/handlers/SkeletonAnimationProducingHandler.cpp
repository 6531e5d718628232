/*
 * Drives the time scale of one skeletal animation from production bar signals that arrive on a
 * shared bus. Construct has to run first, since it stores the bus, finds the animation and
 * subscribes; Start then freezes whatever entry is current. After that the signal handlers steer
 * the entry, each one first checking that the signal's state sits on this object. The time given
 * by the last bar start is kept, so that a speed change can work out a new scale from it.
 */
#include "level/interactables/states/handlers/SkeletonAnimationProducingHandler.h"

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <cmath>

namespace level {

float ProductionTimeScale(float duration, float time, float speed) {
    // A bar started with no time left would give an endless scale.
    if (!(time > 0.0f)) return 0.0f;
    // A 2 second animation with 10 seconds to fill gets 2 / 10 * 1 = 0.2 at speed 1; at speed 2 it
    // gets 0.4 and ends after 5 seconds.
    const float scale = duration / time * speed;
    // A tiny positive time can still overflow the division, so an infinite or NaN result also
    // becomes 0.
    return std::isfinite(scale) ? scale : 0.0f;
}

void SkeletonAnimationProducingHandler::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    FindReferences();
    _signalBus->Subscribe<ui::RoundBarStartSignal>(this, &SkeletonAnimationProducingHandler::OnRestoreableTapStart);
    _signalBus->Subscribe<ui::RoundBarStopSignal>(this, &SkeletonAnimationProducingHandler::OnRestoreableTapStop);
    _signalBus->Subscribe<ui::RoundBarSpeedChangedSignal>(
        this, &SkeletonAnimationProducingHandler::OnRestoreableTapSpeedChanged);
    if (SkeletonAnimation != nullptr) SkeletonAnimation->Initialize(false);
}

void SkeletonAnimationProducingHandler::FindReferences() {
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
}

platform::anim::TrackEntry* SkeletonAnimationProducingHandler::Entry() const {
    return SkeletonTrack::Current(SkeletonAnimation);
}

bool SkeletonAnimationProducingHandler::IsOwn(const BaseState* state) const {
    // Objects are compared by address, and a signal without a state matches no handler.
    return state != nullptr && &state->gameObject() == &gameObject();
}

void SkeletonAnimationProducingHandler::Start() {
    if (auto* entry = Entry()) entry->SetTimeScale(0.0f);
}

void SkeletonAnimationProducingHandler::OnRestoreableTapStart(const ui::RoundBarStartSignal& signal) {
    if (!IsOwn(signal.State)) return;
    auto* entry = Entry();
    if (entry == nullptr) return;
    // Speed changes reuse this value; before the first start it is 0, which gives a scale of 0 and
    // keeps the entry frozen.
    _latestNecessaryAnimationTime = signal.CurrentTime;
    entry->SetTrackTime(0.001f);
    entry->SetTimeScale(ProductionTimeScale(entry->animationDuration(), signal.CurrentTime, signal.Speed));
}

void SkeletonAnimationProducingHandler::OnRestoreableTapSpeedChanged(const ui::RoundBarSpeedChangedSignal& signal) {
    if (!IsOwn(signal.State)) return;
    if (auto* entry = Entry()) {
        entry->SetTimeScale(ProductionTimeScale(entry->animationDuration(), _latestNecessaryAnimationTime, signal.Speed));
    }
}

void SkeletonAnimationProducingHandler::OnRestoreableTapStop(const ui::RoundBarStopSignal& signal) {
    if (!IsOwn(signal.State)) return;
    if (auto* entry = Entry()) {
        entry->SetTimeScale(0.0f);
        entry->SetTrackTime(0.001f);
    }
}

void SkeletonAnimationProducingHandler::OnDestroy() {
    // Without a Construct call there is no bus and nothing to undo.
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<ui::RoundBarStartSignal>(this, &SkeletonAnimationProducingHandler::OnRestoreableTapStart);
    _signalBus->TryUnsubscribe<ui::RoundBarStopSignal>(this, &SkeletonAnimationProducingHandler::OnRestoreableTapStop);
    _signalBus->TryUnsubscribe<ui::RoundBarSpeedChangedSignal>(
        this, &SkeletonAnimationProducingHandler::OnRestoreableTapSpeedChanged);
}

void SkeletonAnimationProducingHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("SkeletonAnimation", SkeletonAnimation);
}

}  // namespace level
