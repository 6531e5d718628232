#pragma once
// Designer record of a staircase's trip animations, read by the staircase
// states: which skeletal animations to show and hide (each a comma-separated
// list of animation names) on the staircase's animation handler.

#include <string>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

struct StaircaseAnimationTriggerSettings {
    platform::anim::SkeletonAnimation* AnimationProvider = nullptr;
    std::string ShowAnimation;
    std::string HideAnimation;
};

}  // namespace level
