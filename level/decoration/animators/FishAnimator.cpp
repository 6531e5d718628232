/*
 * Alternates two objects, a still top and a jumping fish, using a random timer and the animation's
 * completion callback. Awake shows the top and starts the first rest; Update waits for the timer,
 * swaps the objects and hooks the callback, and OnFishComplete swaps them back and starts the next
 * rest. _fishShown marks the jump in progress and keeps the timer still meanwhile.
 */
#include "level/decoration/animators/FishAnimator.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

void FishAnimator::Awake() {
    _timer.Restart(platform::random::GlobalRandom::Get().Range(IdleTimeoutMin, IdleTimeoutMax));
    ShowTop();
}

void FishAnimator::Start() {
    if (TopGameObject == nullptr) return;
    if (auto* animator = TopGameObject->GetComponent<platform::engine::Animator>()) {
        // The engine's animator has no normalised start time: the state plays again from its start.
        animator->Play(animator->currentState());
    }
}

void FishAnimator::Update() {
    // The order matters: while the fish is shown the timer is not ticked at all, so a rest is
    // counted only from the end of a jump.
    if (_fishShown || !_timer.Tick()) return;
    _fishShown = true;
    if (TopGameObject != nullptr) TopGameObject->SetActive(false);
    if (FishGameObject != nullptr) FishGameObject->SetActive(true);
    platform::anim::AnimationState* state = FishAnimation != nullptr ? FishAnimation->animationState() : nullptr;
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr) {
        // Nothing to wait for: the jump ends at once.
        _fishShown = false;
        ShowTop();
        _timer.Restart(platform::random::GlobalRandom::Get().Range(IdleTimeoutMin, IdleTimeoutMax));
        return;
    }
    // The same track entry serves every jump, so it has to be rewound each time.
    entry->SetTrackTime(0.001f);
    entry->Complete = [this](platform::anim::TrackEntry& done) { OnFishComplete(done); };
}

void FishAnimator::OnFishComplete(platform::anim::TrackEntry& entry) {
    entry.SetTrackTime(0.001f);
    // Dropping the handler makes each jump end only once; the next jump installs it again.
    entry.Complete = nullptr;
    _fishShown = false;
    ShowTop();
    _timer.Restart(platform::random::GlobalRandom::Get().Range(IdleTimeoutMin, IdleTimeoutMax));
}

// Either object may be unset; the other is still switched.
void FishAnimator::ShowTop() {
    if (FishGameObject != nullptr) FishGameObject->SetActive(false);
    if (TopGameObject != nullptr) TopGameObject->SetActive(true);
}

void FishAnimator::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("FishAnimation", FishAnimation);
    fields.Field("FishGameObject", FishGameObject);
    fields.Field("IdleTimeoutMax", IdleTimeoutMax);
    fields.Field("IdleTimeoutMin", IdleTimeoutMin);
    fields.Field("TopGameObject", TopGameObject);
}

}  // namespace level
