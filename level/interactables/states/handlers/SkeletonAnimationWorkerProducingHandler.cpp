/*
 * Turns the state's polled working flag into edges: Update compares it with the phase in _state
 * and runs the start or stop step once per change. Construct has to come first, since it finds the
 * state and sets up the skeleton whose track 0 entry the other methods adjust. Stopping only sets
 * that entry's time scale to 0, so the entry stays on the track for the next start.
 */
#include "level/interactables/states/handlers/SkeletonAnimationWorkerProducingHandler.h"

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void SkeletonAnimationWorkerProducingHandler::Construct(platform::signals::SignalBus& signalBus) {
    (void)signalBus;
    _baseState = GetComponent<BaseState>();
    // A reference set in the scene wins; the lookup on the own object is only a fallback.
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    if (_baseState == nullptr) {
        SkeletonTrack::LogDataError("SkeletonAnimationWorkerProducingHandler", "no BaseState on its object",
                                    gameObject());
    }
    if (SkeletonAnimation != nullptr) SkeletonAnimation->Initialize(false);
}

void SkeletonAnimationWorkerProducingHandler::Start() {
    // _state begins as Stop, so Update never calls the stop step for an idle object; the entry has
    // to be held here.
    if (auto* entry = SkeletonTrack::Current(SkeletonAnimation)) entry->SetTimeScale(0.0f);
}

void SkeletonAnimationWorkerProducingHandler::Update() {
    if (_baseState == nullptr) return;
    const bool working = _baseState->IsInteractaion();
    if (working && _state == EState::Stop) {
        OnInteractionStart();
    } else if (!working && _state == EState::Start) {
        OnInteractionStop();
    }
}

void SkeletonAnimationWorkerProducingHandler::OnInteractionStart() {
    // Set before the track is looked up, so a missing entry does not make Update repeat this step
    // every frame.
    _state = EState::Start;
    if (auto* entry = SkeletonTrack::Current(SkeletonAnimation)) {
        // Rewinds almost to 0, so each run starts over instead of going on from where the last one
        // was held.
        entry->SetTrackTime(0.001f);
        entry->SetTimeScale(2.0f);
    }
}

void SkeletonAnimationWorkerProducingHandler::OnInteractionStop() {
    _state = EState::Stop;
    if (auto* entry = SkeletonTrack::Current(SkeletonAnimation)) entry->SetTimeScale(0.0f);
}

void SkeletonAnimationWorkerProducingHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("SkeletonAnimation", SkeletonAnimation);
}

}  // namespace level
