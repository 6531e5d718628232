#pragma once
// The days of the daily-reward week. Owned by the rewards subsystem; declared
// here for the shared day cycle (EnumExtensions::Next).

#include "core/text/EnumInfo.h"

namespace core {

enum class EDay : int { Day1 = 1, Day2 = 2, Day3 = 3, Day4 = 4, Day5 = 5, Day6 = 6, Day7 = 7 };

}  // namespace core

CORE_ENUM_MEMBERS(core::EDay, Day1, Day2, Day3, Day4, Day5, Day6, Day7)
