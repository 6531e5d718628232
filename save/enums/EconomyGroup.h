#pragma once
// The player's economy group. Owned by the version and level-group helpers of
// the application shell; declared here because the profile stores it by name.

#include "core/text/EnumInfo.h"

namespace save {

enum class EconomyGroup : int { E1 = 0, E2 = 1, E3 = 2, E4 = 3, E5 = 4 };

}  // namespace save

CORE_ENUM_MEMBERS(save::EconomyGroup, E1, E2, E3, E4, E5)
