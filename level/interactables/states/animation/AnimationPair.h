#pragma once
// An animation to play on another skeletal animation (designer data).

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

struct AnimationPair {
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::string Animation;
};

}  // namespace level
