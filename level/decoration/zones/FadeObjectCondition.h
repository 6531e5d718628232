#pragma once
// How the triggers of a hidden zone combine.

#include "core/text/EnumInfo.h"

namespace level {

enum class FadeObjectCondition : int {
    AND = 0,
    OR = 1,
};

}  // namespace level

CORE_ENUM_MEMBERS(level::FadeObjectCondition, AND, OR)
