#pragma once
// One level chest as the chest manager hands it out: its items and its
// picture. A new record holds no list until one is set (no level chest
// sets configured).

#include "meta/rewards/chests/ChestSet.h"

#include <optional>
#include <vector>

namespace meta {

struct LevelChestSet {
    std::optional<std::vector<ChestSetItem>> ChestSetItems;
    ::meta::ChestIconType ChestIconType = ::meta::ChestIconType::Simple;
};

}  // namespace meta
