#pragma once
// One resource type of an accumulator's cost shown by one skeletal
// animation: with k units of the type arrived, entry k - 1 of AnimationList
// plays on track 0 (once); with none the animation's object is hidden.
// Designer data; _currentAnim is the name last set ("---" for none).

#include "level/tasks/records/EResourceType.h"

#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

struct AnimationResourceSet {
    static constexpr const char* kNone = "---";

    EResourceType ResourceType{};
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::vector<std::string> AnimationList;
    std::string _currentAnim = kNone;

    // The same name as the last one does not restart it. A number below 0 or
    // beyond the list (or no skeletal animation) is logged ("Animation with
    // number {0} on {1}") and changes nothing; false then.
    bool SetAnimation(int animNumber);
};

}  // namespace level
