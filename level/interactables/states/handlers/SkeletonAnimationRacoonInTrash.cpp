/*
 * Plays an opening animation followed by a looping idle, and can return to the opening one,
 * looped, on victory. Construct does the whole setup and keeps the bus, which OnDestroy needs to
 * unsubscribe. The win handler works on the same skeletal animation and replaces what Construct
 * started.
 */
#include "level/interactables/states/handlers/SkeletonAnimationRacoonInTrash.h"

#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {
namespace {
constexpr std::string_view kSkeletonAnimationRacoonInTrashWho = "SkeletonAnimationRacoonInTrash";
}

void SkeletonAnimationRacoonInTrash::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("SkeletonAnimation", SkeletonAnimation);
    fields.Field("StartAnim", StartAnim);
    fields.Field("IdleAnim", IdleAnim);
    fields.Field("PlayStartAnimOnWin", PlayStartAnimOnWin);
}

void SkeletonAnimationRacoonInTrash::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    if (SkeletonAnimation == nullptr) SkeletonAnimation = GetComponent<platform::anim::SkeletonAnimation>();
    if (SkeletonAnimation == nullptr) {
        // A missing animation is only logged: the subscription below is still made, so the win
        // handler has to test the pointer again.
        SkeletonTrack::LogDataError(kSkeletonAnimationRacoonInTrashWho, "no skeletal animation", gameObject());
    } else if (SkeletonTrack::Set(*SkeletonAnimation, StartAnim, false, gameObject(), kSkeletonAnimationRacoonInTrashWho) != nullptr) {
        // The idle is queued behind the opening animation only when that one was accepted; an
        // unknown StartAnim therefore leaves IdleAnim unqueued too.
        SkeletonTrack::Add(*SkeletonAnimation, IdleAnim, true, 0.0f, gameObject(), kSkeletonAnimationRacoonInTrashWho);
    }
    if (PlayStartAnimOnWin) {
        _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &SkeletonAnimationRacoonInTrash::OnGameStateChanged);
    }
}

void SkeletonAnimationRacoonInTrash::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::Victory || SkeletonAnimation == nullptr) return;
    SkeletonTrack::Set(*SkeletonAnimation, StartAnim, true, gameObject(), kSkeletonAnimationRacoonInTrashWho);
}

void SkeletonAnimationRacoonInTrash::OnDestroy() {
    if (_signalBus == nullptr) return;
    // With PlayStartAnimOnWin off nothing was subscribed, so this call also runs for a
    // subscription that does not exist.
    _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &SkeletonAnimationRacoonInTrash::OnGameStateChanged);
}

}  // namespace level
