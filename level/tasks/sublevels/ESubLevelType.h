#pragma once
// The floors of a level map: the main floor and six below it, each a band of
// 18 map units in height.

#include "core/text/EnumInfo.h"

namespace level {

enum class ESubLevelType : int {
    Main = 0,
    SubDown0 = 1,
    SubDown1 = 2,
    SubDown2 = 3,
    SubDown3 = 4,
    SubDown4 = 5,
    SubDown5 = 6,
};

}  // namespace level

CORE_ENUM_MEMBERS(level::ESubLevelType, Main, SubDown0, SubDown1, SubDown2, SubDown3, SubDown4, SubDown5)
