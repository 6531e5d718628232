#pragma once
// The pre-level boosters. Owned by the economy subsystem; declared here for
// the shared conversions.

#include "core/text/EnumInfo.h"

namespace core {

enum class BoosterType : int {
    None = 0,
    Acceleration = 1,
    StartPack = 2,
    UpgradeBuildings = 3,
    FireworksStrikeBooster = 4,
    ProductionVan = 5,
    SuperWorker = 6,
    QuickResources = 7,
};

}  // namespace core

CORE_ENUM_MEMBERS(core::BoosterType, None, Acceleration, StartPack, UpgradeBuildings, FireworksStrikeBooster,
                  ProductionVan, SuperWorker, QuickResources)
