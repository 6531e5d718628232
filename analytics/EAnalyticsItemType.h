#pragma once
// The item kinds of the analytics purchase and use events.

#include "core/text/EnumInfo.h"

namespace analytics {

enum class EAnalyticsItemType : int {
    LifeRestore = 0,
    BoostExtraTime = 1,
    Accelerator = 2,
    ResourcesMultiplier = 3,
    Fireworks = 4,
    SuperVan = 5,
    SuperWorker = 6,
    ResourcesDelivery = 7,
    Hammer = 8,
    CancelTask = 9,
};

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EAnalyticsItemType, LifeRestore, BoostExtraTime, Accelerator, ResourcesMultiplier,
                  Fireworks, SuperVan, SuperWorker, ResourcesDelivery, Hammer, CancelTask)
