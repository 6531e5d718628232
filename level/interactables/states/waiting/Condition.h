#pragma once
// How a waiting state compares the level's count of a resource with the
// count of a cost stack.

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace level {

enum class Condition : std::int32_t { More = 0, MoreOrEqual = 1, Equal = 2, LessOrEqual = 3, Less = 4 };

// Whether `levelCount` passes `condition` against `count`; false for a
// value outside the enumeration.
constexpr bool IsConditionMet(Condition condition, std::int32_t levelCount, std::int32_t count) {
    switch (condition) {
        case Condition::More: return levelCount > count;
        case Condition::MoreOrEqual: return levelCount >= count;
        case Condition::Equal: return levelCount == count;
        case Condition::LessOrEqual: return levelCount <= count;
        case Condition::Less: return levelCount < count;
    }
    return false;
}

constexpr bool IsKnownCondition(std::int32_t value) { return value >= 0 && value <= 4; }

}  // namespace level

CORE_ENUM_MEMBERS(level::Condition, More, MoreOrEqual, Equal, LessOrEqual, Less)
