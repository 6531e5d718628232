#pragma once
// The booster settings of every level group, built by the booster installer
// from its rows.

#include "core/enums/GameLevelGroup.h"
#include "meta/economy/IBoosterManager.h"

#include <map>
#include <vector>

namespace meta {

using BoosterPlayerSettingsList = std::vector<BoosterPlayerSettings>;
using BoosterBalanceSettingsList = std::vector<BoosterBalanceSettings>;

struct BoosterGroupSettings {
    BoosterPlayerSettingsList BoosterPlayerSettings;
    BoosterBalanceSettingsList BoosterBalanceSettings;
};

struct BoosterGroupTable {
    std::map<core::GameLevelGroup, BoosterGroupSettings> Groups;
};

}  // namespace meta
