/*
 * Replays the entry on track 0 by rewinding it, with one timer spacing the replays. Awake arms the
 * timer, Update rewinds the entry and hooks its completion, and OnComplete unhooks it and arms the
 * timer again.
 */
#include "level/decoration/animators/NameplateAnimator.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

void NameplateAnimator::Awake() {
    const float extra = IdleTimeout > 0.0f ? platform::random::GlobalRandom::Get().Range(0.0f, IdleTimeout) : 0.0f;
    _timer.Restart(IdleTimeout + extra);
}

void NameplateAnimator::Update() {
    // The flag is tested first, so the timer doesn't tick while a replay runs.
    if (_isAnimated || !_timer.Tick()) return;
    if (NameplateAnimation == nullptr) return;
    if (!NameplateAnimation->valid()) NameplateAnimation->Initialize(false);
    platform::anim::AnimationState* state = NameplateAnimation->animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr) return;
    entry->SetTrackTime(0.001f);
    entry->Complete = [this](platform::anim::TrackEntry& done) { OnComplete(done); };
    _isAnimated = true;
}

void NameplateAnimator::OnComplete(platform::anim::TrackEntry& entry) {
    // Read before the rewind below, which would overwrite the played length.
    const float played = entry.trackTime();
    entry.SetTrackTime(0.001f);
    entry.Complete = nullptr;
    _isAnimated = false;
    // With IdleTimeout 5 and 2 seconds played, the timer is set to 7; zero or a negative value is
    // passed on unchanged.
    _timer.Restart(IdleTimeout > 0.0f ? IdleTimeout + played : IdleTimeout);
}

void NameplateAnimator::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("NameplateAnimation", NameplateAnimation);
    fields.Field("IdleTimeout", IdleTimeout);
}

}  // namespace level
