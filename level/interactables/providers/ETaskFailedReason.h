#pragma once
// Why a tap did not become a task; the target's state tells the player.
// The numbers are what reports and stored data carry.

#include "core/text/EnumInfo.h"

namespace level {

enum class ETaskFailedReason : int { NotEnoughFreeWorkers = 0, NotEnoughResources = 1, NotEnoughWorkers = 2, PathBlocked = 3 };

}  // namespace level

CORE_ENUM_MEMBERS(level::ETaskFailedReason, NotEnoughFreeWorkers, NotEnoughResources, NotEnoughWorkers, PathBlocked)
