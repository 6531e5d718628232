#pragma once
// The facing of a worker's view; the left-facing ones mirror the right.

#include <cstdint>

namespace level {

enum class eDirection : std::int32_t { TopRight = 0, BottomRight = 1, Bottom = 2, TopLeft = 3, BottomLeft = 4 };

const char* ToString(eDirection direction);

}  // namespace level
