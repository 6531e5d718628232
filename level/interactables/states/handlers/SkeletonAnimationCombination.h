#pragma once
// One step of a boat passenger's parade: animation names played in order on
// one skeletal animation (designer data).

#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

struct SkeletonAnimationCombination {
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::vector<std::string> Animations;
};

}  // namespace level
