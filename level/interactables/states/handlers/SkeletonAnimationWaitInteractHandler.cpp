/*
 * Switches between two skeletal animations by deactivating and resetting one object and then
 * activating the other. Update compares the polled state with the stored one and switches only on
 * a difference. A notification borrows the working animation for one pass: while it runs, state
 * changes are recorded but the objects are left alone, and its completion callback shows whichever
 * animation the recorded state asks for. Construct comes before all of this, since it finds the
 * polled state.
 */
#include "level/interactables/states/handlers/SkeletonAnimationWaitInteractHandler.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonException.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void SkeletonAnimationWaitInteractHandler::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_waitingAnimation", _waitingAnimation);
    fields.Field("_interactionAnimation", _interactionAnimation);
    // Neither Notify nor Jump reads this flag; it is only handed out through IsNotifyJumpAllowed,
    // so honouring it is up to the caller.
    fields.Field("_allowNotifyJump", _allowNotifyJump);
}

void SkeletonAnimationWaitInteractHandler::Construct() {
    _baseState = GetComponent<BaseState>();
    for (auto* animation : {_waitingAnimation, _interactionAnimation}) {
        if (animation == nullptr) continue;
        try {
            // Each animation has its own try block, so a failure in one is logged and the other is
            // still set up.
            animation->Initialize(false);
        } catch (const platform::anim::SkeletonException& error) {
            SkeletonTrack::LogDataError("SkeletonAnimationWaitInteractHandler", error.what(), gameObject());
        }
    }
}

platform::anim::SkeletonAnimation* SkeletonAnimationWaitInteractHandler::AnimationOf(EState state) const {
    return state == EState::Waiting ? _waitingAnimation : _interactionAnimation;
}

void SkeletonAnimationWaitInteractHandler::StartAnimation(platform::anim::SkeletonAnimation* skAnimation,
                                                          std::function<void()> onComplete) {
    if (skAnimation == nullptr) {
        core::LogSystem::Error("[SkeletonAnimationWaitInteractHandler][Pelcor] Can't start empty animation!");
        return;
    }
    skAnimation->gameObject().SetActive(true);
    platform::anim::TrackEntry* entry = SkeletonTrack::Current(skAnimation);
    if (entry == nullptr) return;
    // A looping entry gets no hook, so onComplete is never called for it; Notify rules that case
    // out beforehand.
    if (!entry->loop()) {
        std::weak_ptr<bool> alive = _alive;
        entry->AddComplete([alive, onComplete](platform::anim::TrackEntry&) {
            if (alive.expired() || !onComplete) return;
            onComplete();
        });
    }
    entry->SetTimeScale(skAnimation->timeScale());
}

void SkeletonAnimationWaitInteractHandler::StopAnimation(platform::anim::SkeletonAnimation* skAnimation) {
    if (skAnimation == nullptr) {
        core::LogSystem::Error("[SkeletonAnimationWaitInteractHandler][Pelcor] Can't stop empty animation!");
        return;
    }
    skAnimation->gameObject().SetActive(false);
    try {
        // The forced reset drops the progress of the stopped animation. A failure is logged and
        // not passed on, so callers carry on with the next start.
        skAnimation->Initialize(true);
    } catch (const platform::anim::SkeletonException& error) {
        SkeletonTrack::LogDataError("SkeletonAnimationWaitInteractHandler", error.what(), gameObject());
    }
}

void SkeletonAnimationWaitInteractHandler::Start() {
    StopAnimation(_interactionAnimation);
    StartAnimation(_waitingAnimation, nullptr);
}

void SkeletonAnimationWaitInteractHandler::Update() {
    // Without a state on this object the handler stays in Waiting.
    if (_baseState == nullptr) return;
    if (_baseState->IsInteractaion() && _state == EState::Waiting) ToInteractionState();
    if (!_baseState->IsInteractaion() && _state == EState::Interaction) ToWaitingState();
}

void SkeletonAnimationWaitInteractHandler::ToInteractionState() {
    _state = EState::Interaction;
    // The new state is stored before this exit. If a worker arrives in the middle of a
    // notification, _state becomes Interaction while the pass goes on, and the completion callback
    // then starts the working animation afresh.
    if (_notifyProcess) return;
    StopAnimation(_waitingAnimation);
    StartAnimation(_interactionAnimation, nullptr);
}

void SkeletonAnimationWaitInteractHandler::ToWaitingState() {
    _state = EState::Waiting;
    if (_notifyProcess) return;
    StopAnimation(_interactionAnimation);
    StartAnimation(_waitingAnimation, nullptr);
}

void SkeletonAnimationWaitInteractHandler::Notify() {
    if (_state != EState::Waiting || _notifyProcess) return;
    if (_interactionAnimation == nullptr) {
        core::LogSystem::Error("[SkeletonAnimationWaitInteractHandler][Pelcor] Can't start empty animation!");
        return;
    }
    // The pass that ends a notification: a looping (or absent) one never
    // would, and every later switch would wait for it.
    platform::anim::TrackEntry* entry = SkeletonTrack::Current(_interactionAnimation);
    if (entry == nullptr || entry->loop()) {
        core::LogSystem::Warning("[SkeletonAnimationWaitInteractHandler][Pelcor] Interact animation Loop MUST be FALSE",
                                 core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // Raised only after the checks above, because nothing but the completion callback lowers it
    // again.
    _notifyProcess = true;
    StopAnimation(_waitingAnimation);
    StartAnimation(_interactionAnimation, [this] {
        StopAnimation(_interactionAnimation);
        // The state is read when the pass ends, not when it began: a worker who came and left
        // meanwhile leads back to the waiting animation. The empty callback keeps this start from
        // chaining another notification.
        StartAnimation(AnimationOf(_state), nullptr);
        _notifyProcess = false;
    });
}

// Rewinds the current working entry in place; it neither activates the object nor changes _state,
// so the switch itself stays with Update.
void SkeletonAnimationWaitInteractHandler::Jump() {
    platform::anim::TrackEntry* entry = SkeletonTrack::Current(_interactionAnimation);
    if (entry == nullptr) return;
    if (entry->loop()) {
        core::LogSystem::Warning("[SkeletonAnimationWaitInteractHandler][Pelcor] Interact animation Loop MUST be FALSE");
        entry->SetLoop(false);
    }
    entry->SetTrackTime(0.001f);
    entry->SetTimeScale(_interactionAnimation->timeScale());
}

}  // namespace level
