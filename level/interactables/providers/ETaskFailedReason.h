#pragma once
// Why a tap did not become a task; the target's state tells the player.

#include "core/text/EnumInfo.h"

namespace level {

enum class ETaskFailedReason : int { NotEnoughResources = 0, NotEnoughWorkers = 1, NotEnoughFreeWorkers = 2, PathBlocked = 3 };

}  // namespace level

CORE_ENUM_MEMBERS(level::ETaskFailedReason, NotEnoughResources, NotEnoughWorkers, NotEnoughFreeWorkers, PathBlocked)
