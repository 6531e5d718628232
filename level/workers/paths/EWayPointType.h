#pragma once

#include <cstdint>

namespace level {

enum class EWayPointType : int { Main = 0, Additional = 1 };

}  // namespace level
