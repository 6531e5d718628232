/*
 * Drives track 0 of a skeleton either as a single play or as a lasting loop. PlayEffect plays
 * _effectAnim once and queues the previously current animation behind it, while the loop signal
 * starts _effectAnim looping and sets _isLoop, which makes PlayEffect return early. The
 * subscription lasts from OnAwake to OnDestroyed.
 */
#include "level/decoration/effects/AnimationEffectMapEntity.h"

#include "level/tasks/registry/InteractableSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

namespace level {

void AnimationEffectMapEntity::Construct(platform::signals::SignalBus& signalBus) { _signalBus = &signalBus; }

void AnimationEffectMapEntity::OnAwake() {
    // Where the bus doesn't declare the signal, no subscription is made and the single play still
    // works.
    if (_signalBus != nullptr && _signalBus->IsDeclared<AnimationLoopSignal>()) {
        _loopToken = _signalBus->Subscribe<AnimationLoopSignal>([this](const AnimationLoopSignal&) { OnAnimationLoop(); });
    }
}

void AnimationEffectMapEntity::OnDestroyed() { _loopToken.Reset(); }

void AnimationEffectMapEntity::PlayEffect() {
    if (_skeletonAnimation == nullptr || _isLoop) return;
    platform::anim::AnimationState* state = _skeletonAnimation->animationState();
    if (state == nullptr) return;
    platform::anim::TrackEntry* current = state->GetCurrent(0);
    // The name is copied before SetAnimation replaces the current entry; with no entry it stays
    // empty and nothing is queued.
    const std::string resume = current != nullptr ? current->animationName() : std::string();
    state->SetAnimation(0, _effectAnim, false);
    if (!resume.empty()) state->AddAnimation(0, resume, true, 0.0f);
}

void AnimationEffectMapEntity::OnAnimationLoop() {
    if (_skeletonAnimation == nullptr) return;
    platform::anim::AnimationState* state = _skeletonAnimation->animationState();
    if (state == nullptr) return;
    platform::anim::TrackEntry& entry = state->SetAnimation(0, _effectAnim, true);
    // A clip running from 0 to 2 seconds may thus begin at 1.3, for instance.
    entry.SetTrackTime(platform::random::GlobalRandom::Get().Range(entry.animationStart(), entry.animationEnd()));
    // Set only once the loop has started; a missing skeleton or state returns earlier and leaves
    // PlayEffect available.
    _isLoop = true;
}

void AnimationEffectMapEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    MapEntity::DescribeFields(fields);
    fields.Field("_skeletonAnimation", _skeletonAnimation);
    fields.Field("_effectAnim", _effectAnim);
}

}  // namespace level
