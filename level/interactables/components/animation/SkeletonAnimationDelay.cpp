/*
 * Pushes back whatever track 0 holds when the object starts, finding the entry through
 * SkeletonAnimationOffset, so an object without a skeletal animation or a current entry is left as
 * it is.
 */
#include "level/interactables/components/animation/SkeletonAnimationDelay.h"

#include "level/interactables/components/animation/SkeletonAnimationOffset.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"

namespace level {

void SkeletonAnimationDelay::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Delay", Delay);
}

void SkeletonAnimationDelay::Start() {
    if (auto* entry = SkeletonAnimationOffset::CurrentEntry(GetComponent<platform::anim::SkeletonAnimation>())) {
        // With Delay 2 the entry waits between 2.05 and 2.15 s.
        entry->SetDelay(Delay + platform::random::GlobalRandom::Get().Range(0.05f, 0.15f));
    }
}

}  // namespace level
