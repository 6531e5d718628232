#pragma once
// The item kinds of the analytics purchase, use and reward events.

#include "core/text/EnumInfo.h"

namespace analytics {

enum class EAnalyticsItemType : int {
    SpeedMultiplier = 0,
    ResourcesMultiplier = 1,
    Hammer = 2,
    BoostExtraTime = 3,
    LifeRestore = 4,
    LifeIncreaseMax = 5,
    LifeInfinity = 6,
    ClanCreate = 7,
    ChallengeMedal = 8,
    Accelerator = 9,
    SuperVan = 10,
    VanMaxUpgrade = 11,
    ResourcesDelivery = 12,
    Fireworks = 13,
    Coin = 14,
    SuperWorker = 15,
    AcceleratorInfinity = 16,
    SuperVanInfinity = 17,
    SuperWorkerInfinity = 18,
    ResourcesDeliveryInfinity = 19,
    FireworksInfinity = 20,
    // The cancel bonus's own kind in the story scripts' free gifts.
    CancelTask = 21,
};

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EAnalyticsItemType, SpeedMultiplier, ResourcesMultiplier, Hammer, BoostExtraTime,
                  LifeRestore, LifeIncreaseMax, LifeInfinity, ClanCreate, ChallengeMedal, Accelerator, SuperVan,
                  VanMaxUpgrade, ResourcesDelivery, Fireworks, Coin, SuperWorker, AcceleratorInfinity,
                  SuperVanInfinity, SuperWorkerInfinity, ResourcesDeliveryInfinity, FireworksInfinity, CancelTask)
