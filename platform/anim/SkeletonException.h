#pragma once
// Misuse of the skeletal-animation runtime: an animation or skin the skeleton
// does not have, or malformed skeleton data.

#include <stdexcept>

namespace platform::anim {

class SkeletonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::anim
