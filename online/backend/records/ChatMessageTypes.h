#pragma once
// The kinds of clan chat message and of service note.

#include "core/text/EnumInfo.h"

namespace online {

enum class EChatMessageType : int { Service = 0, Text = 1, RequestHelp = 2, RequestJoin = 3 };
enum class EServiceChatMessageType : int { TeamCreate = 0, UserJoin = 1, UserLeave = 2, OwnerChanged = 3, UserBanned = 4 };

}  // namespace online

CORE_ENUM_MEMBERS(online::EChatMessageType, Service, Text, RequestHelp, RequestJoin)
CORE_ENUM_MEMBERS(online::EServiceChatMessageType, TeamCreate, UserJoin, UserLeave, OwnerChanged, UserBanned)
