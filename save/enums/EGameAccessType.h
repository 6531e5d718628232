#pragma once
// How the player pays for a level. Owned by the game-access manager; declared
// here because the profile stores it by name ("game_access_type").

#include "core/text/EnumInfo.h"

namespace save {

enum class EGameAccessType : int { Lifes = 0, Energy = 1 };

}  // namespace save

CORE_ENUM_MEMBERS(save::EGameAccessType, Lifes, Energy)
