/*
 * Tells main waypoints from additional ones, which the main-waypoint lookup skips.
 */
#pragma once

#include "core/text/EnumInfo.h"

#include <cstdint>

namespace level {

enum class EWayPointType : int { Main = 0, Additional = 1 };

}  // namespace level

CORE_ENUM_MEMBERS(level::EWayPointType, Main, Additional)
