#pragma once
// The chest kinds. Owned by the rewards subsystem; declared here for the
// shared conversions.

#include "core/text/EnumInfo.h"

namespace core {

enum class EChestType : int {
    StarChest = 0,
    LevelChest = 1,
    AdChest = 2,
    DailyReward = 3,
    SuperAdChest = 4,
    ChallengeChest = 5,
    EventChest = 6,
    ResourcesChest = 7,
    PromoChest = 8,
};

}  // namespace core

CORE_ENUM_MEMBERS(core::EChestType, StarChest, LevelChest, AdChest, DailyReward, SuperAdChest, ChallengeChest,
                  EventChest, ResourcesChest, PromoChest)
