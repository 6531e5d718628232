/*
 * Announces the truck's change of state on entry and then plays its animations through the queue
 * helper of AnimationQueueState. It adds no completion listener, so the end of the animations does
 * not move the interactable on.
 */
#include "level/interactables/states/animation/LastFarmTruckState.h"

#include "level/interactables/states/animation/AnimationQueueState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {
namespace {
constexpr std::string_view kLastFarmTruckStateWho = "LastFarmTruckState";
}

void LastFarmTruckState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("SkeletonAnimation", SkeletonAnimation);
    fields.Field("Animations", Animations);
    fields.Field("LoopLatest", LoopLatest);
}

void LastFarmTruckState::Awake() {
    BaseState::Awake();
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
}

void LastFarmTruckState::Enter() {
    BaseState::Enter();
    if (_signalBus != nullptr) {
        // Fired before the animation check, so listeners hear of the truck even when there is
        // nothing to play. The change goes out first and the check for a free truck follows it.
        _signalBus->TryFire(FarmTruckStateChangedSignal{true});
        _signalBus->TryFire(CheckFreeTruckSignal{});
    }
    if (SkeletonAnimation == nullptr) {
        if (!Animations.empty()) SkeletonTrack::LogDataError(kLastFarmTruckStateWho, "no skeletal animation", gameObject());
        return;
    }
    AnimationQueueState::PlayQueue(*SkeletonAnimation, Animations, LoopLatest, 0.0f, gameObject(), kLastFarmTruckStateWho);
}

}  // namespace level
