#pragma once
// One weighted line of chest content: what it gives, how many (minutes for
// the infinite kinds) and its weight when a chest draws from its set.

#include "core/enums/ChestSetItemType.h"

namespace meta {

struct ChestSetItem {
    core::ChestSetItemType ItemType = core::ChestSetItemType::Coin;
    int Count = 0;
    int Weight = 0;

    ChestSetItem Clone() const { return ChestSetItem{ItemType, Count, Weight}; }
    bool operator==(const ChestSetItem&) const = default;
};

}  // namespace meta
