#pragma once
// Virtual sorting layers of map entities (depth = y - 20 x layer).

#include "core/text/EnumInfo.h"

namespace level {

enum class EVirtualLayer : int {
    Layer0 = 0,
    Layer1 = 1,
    Layer2 = 2,
    Layer3 = 3,
    Layer4 = 4,
    Layer5 = 5,
    Layer6 = 6,
    Layer7 = 7,
    Layer8 = 8,
    Layer9 = 9,
    Layer10 = 10,
};

}  // namespace level

CORE_ENUM_MEMBERS(level::EVirtualLayer, Layer0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7, Layer8, Layer9,
                  Layer10)
