/*
 * Gives each kind of chest content a fixed number and hands the member names to CORE_ENUM_MEMBERS.
 */
#pragma once
// The kinds of chest content. Owned by the rewards subsystem; declared here
// because the shared conversions (EnumExtensions) need it first.

#include "core/text/EnumInfo.h"

namespace core {

// The numbers are explicit and not contiguous: no member has 1 or 3, so a loop from 0 to 23 meets
// values without a name. Nor do they group related kinds: QuickResourcesBonus is 9 but
// QuickResourcesBooster is 19.
enum class ChestSetItemType : int {
    Coin = 0,
    AccelerationBooster = 2,
    LifeRestore = 4,
    LifeIncreaseMax = 5,
    LifeInfinity = 6,
    Medal = 7,
    FireworksStrikeBonus = 8,
    QuickResourcesBonus = 9,
    ProductionVanBooster = 10,
    FireworksStrikeBooster = 11,
    SuperWorkerBooster = 12,
    RandomBonus = 13,
    RandomBooster = 14,
    RandomBoosterOrBonus = 15,
    AccelerationBoosterInfinity = 16,
    ProductionVanBoosterInfinity = 17,
    SuperWorkerBoosterInfinity = 18,
    QuickResourcesBooster = 19,
    QuickResourcesBoosterInfinity = 20,
    FireworksStrikeBoosterInfinity = 21,
    AccelerationBonus = 22,
    SuperWorkerBonus = 23,
};

}  // namespace core

// This list is written out separately, in declaration order, so a member added to the enum does
// not appear here by itself.
CORE_ENUM_MEMBERS(core::ChestSetItemType, Coin, AccelerationBooster, LifeRestore, LifeIncreaseMax, LifeInfinity, Medal,
                  FireworksStrikeBonus, QuickResourcesBonus, ProductionVanBooster, FireworksStrikeBooster,
                  SuperWorkerBooster, RandomBonus, RandomBooster, RandomBoosterOrBonus, AccelerationBoosterInfinity,
                  ProductionVanBoosterInfinity, SuperWorkerBoosterInfinity, QuickResourcesBooster,
                  QuickResourcesBoosterInfinity, FireworksStrikeBoosterInfinity, AccelerationBonus, SuperWorkerBonus)
