#pragma once
// A passenger of a boat by its name (designer data).

#include <string>

namespace level {

class SkeletonAnimationShipPassenger;

struct SkeletonAnimationShipPassengerSkin {
    std::string NameSkin;
    SkeletonAnimationShipPassenger* AnimationShipPassenger = nullptr;
};

}  // namespace level
