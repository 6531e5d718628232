#pragma once
// How a ShakeTransformComponent moves its object.

#include "core/text/EnumInfo.h"

namespace level {

enum class ShakeComponentType : int {
    Rotate = 0,
    Shake = 1,
};

}  // namespace level

CORE_ENUM_MEMBERS(level::ShakeComponentType, Rotate, Shake)
