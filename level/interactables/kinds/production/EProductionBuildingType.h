#pragma once
// The kind of a production building; deliveries of a custom-return state go
// to the nearest building of the state's kind (None: to the level stock).

#include "core/text/EnumInfo.h"

namespace level {

enum class EProductionBuildingType : int { None = 0, Bakery = 1 };

}  // namespace level

CORE_ENUM_MEMBERS(level::EProductionBuildingType, None, Bakery)
