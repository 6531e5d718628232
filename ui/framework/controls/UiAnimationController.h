#pragma once
// Plays an interface skeletal animation once when it starts, then loops its
// idle animation. An animation that cannot be started ends it there.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}

namespace ui {

class UiAnimationController : public platform::engine::Behaviour {
public:
    void PlayAnimation();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override { PlayAnimation(); }

private:
    std::string _startAnimationName;
    std::string _idleAnimationName;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _animator;
};

}  // namespace ui
