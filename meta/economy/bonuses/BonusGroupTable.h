#pragma once
// The bonus settings of every level group, built by the booster installer
// from its rows.

#include "core/enums/GameLevelGroup.h"
#include "meta/economy/BonusSettings.h"

#include <map>

namespace meta {

struct BonusGroupTable {
    std::map<core::GameLevelGroup, BonusGroupSettings> Groups;
};

}  // namespace meta
