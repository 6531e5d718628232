/*
 * Worker animation states with explicit int32 values, passed to and from IAIAnimationController.
 */
#pragma once

#include <cstdint>

namespace level {

enum class EAIAnimationState : std::int32_t {
    Moving = 0,
    Working = 1,
    Staying = 2,
    Dancing = 3,
    Welcome = 4,
    Appearing = 5,
    Sad = 6,
};

}  // namespace level
