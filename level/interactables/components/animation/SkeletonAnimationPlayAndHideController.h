#pragma once
// Fades its skeletal animation out over 0.5 s after the first completion of
// any animation there, then hides the component's own object.
//
// Protocol: the first frame listens to the animation state's completions
// (SkeletonAnimation, or the one on this object when empty); each completion
// starts a fade of "_Color" alpha from 1 to 0 through the renderer's
// property block. Without a built skeletal animation (bad level data) it
// logs an error with the scene path and does nothing.
// Document field: "SkeletonAnimation" (a scene path; empty: the one on the
// object).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/MaterialPropertyBlock.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class SkeletonAnimationPlayAndHideController : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnTrackComplete();

protected:
    void Start() override;
};

}  // namespace level
