#pragma once
// The profiles the game times; a member's name is its profile's name.

#include <cstdint>

namespace devtools {

enum class EProfilerRecords : std::int32_t {
    LevelLoading = 0,
    MenuLoading = 1,
};

}  // namespace devtools
