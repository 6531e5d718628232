#pragma once
// A player's role in a clan.

#include "core/text/EnumInfo.h"

namespace online {

enum class EClanRole : int { NONE = 0, OWNER = 1, ADMIN = 2, MEMBER = 3 };

}  // namespace online

CORE_ENUM_MEMBERS(online::EClanRole, NONE, OWNER, ADMIN, MEMBER)
