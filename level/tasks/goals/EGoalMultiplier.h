#pragma once
// A goal's weight class. There is no 0: a definition without one is Small.

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace level {

enum class EGoalMultiplier : int { Small = 1, Medium = 2, Big = 3 };

}  // namespace level

CORE_ENUM_MEMBERS(level::EGoalMultiplier, Small, Medium, Big)
