#pragma once
// The kinds of darkness a level can be covered with.

#include "core/text/EnumInfo.h"

namespace fx {

enum class ESmokeType : int {
    NightBackground = 0,
    Smoke = 1,
    MayaSmoke = 2,
    MysteryShopSmokeGreen = 3,
    MysteryShopSmokePurple = 4,
    EscapeRoomSmokeWhite = 5,
};

}  // namespace fx

CORE_ENUM_MEMBERS(fx::ESmokeType, NightBackground, Smoke, MayaSmoke, MysteryShopSmokeGreen, MysteryShopSmokePurple,
                  EscapeRoomSmokeWhite)
