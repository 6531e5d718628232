#pragma once
// The player's level group. Owned by the version and level-group helpers of
// the application shell; declared here because the shared conversions need it
// first.

#include "core/text/EnumInfo.h"

namespace core {

enum class GameLevelGroup : int { A = 0, B = 1, C = 2, D = 3, E = 4 };

}  // namespace core

CORE_ENUM_MEMBERS(core::GameLevelGroup, A, B, C, D, E)
