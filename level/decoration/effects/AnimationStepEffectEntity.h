#pragma once
// A goal effect that shows a skeletal animation step: its skeleton's object
// is hidden from creation, shown playing the effect once on PlayEffect, and
// hidden again on StopEffect.

#include "level/decoration/effects/GoalEffectMapEntity.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class AnimationStepEffectEntity : public GoalEffectMapEntity {
public:
    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    std::string _effectAnim;

    void PlayEffect() override;
    void StopEffect() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnAwake() override;
};

}  // namespace level
