#pragma once
// Gives its object's track-0 animation a random start phase on the first
// frame, so copies of one object do not move in step. Offset is designer
// data that the phase does not depend on. Document field: "Offset".

#include "platform/engine/objects/Behaviour.h"

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace level {

class SkeletonAnimationOffset : public platform::engine::Behaviour {
public:
    float Offset = 0;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // The entry's track time drawn between its animation start and end.
    static void SetRandomPhase(platform::anim::TrackEntry& entry);
    // The current track-0 entry of the animation; nullptr without one.
    static platform::anim::TrackEntry* CurrentEntry(const platform::anim::SkeletonAnimation* animation);

protected:
    void Start() override;
};

}  // namespace level
