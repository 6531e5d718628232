/*
 * Moves the current track-0 entry to a random point of its animation. Finding the entry and
 * setting its time are separate static helpers, so the other animation components share the same
 * null checks and phase rule.
 */
#include "level/interactables/components/animation/SkeletonAnimationOffset.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

void SkeletonAnimationOffset::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Offset", Offset);
}

void SkeletonAnimationOffset::SetRandomPhase(platform::anim::TrackEntry& entry) {
    // For an animation running from 0 to 2 s, the track time lands between 0 and 2.
    entry.SetTrackTime(platform::random::GlobalRandom::Get().Range(entry.animationStart(), entry.animationEnd()));
}

platform::anim::TrackEntry* SkeletonAnimationOffset::CurrentEntry(const platform::anim::SkeletonAnimation* animation) {
    // A component whose animation state is not built counts the same as no component.
    if (animation == nullptr || animation->animationState() == nullptr) return nullptr;
    return animation->animationState()->GetCurrent(0);
}

void SkeletonAnimationOffset::Start() {
    if (auto* entry = CurrentEntry(GetComponent<platform::anim::SkeletonAnimation>())) SetRandomPhase(*entry);
}

}  // namespace level
