#pragma once
// One weighted line of chest content: what it gives, how many (minutes for
// the infinite kinds, packs of one game's lives for LifeRestore) and its
// relative chance inside its set. A chest hands out copies (Clone), so the
// designer's records are never changed by a caller.

#include "core/enums/ChestSetItemType.h"
#include "core/text/EnumInfo.h"

#include <string>

namespace meta {

struct ChestSetItem {
    core::ChestSetItemType ItemType = core::ChestSetItemType::Coin;
    int Count = 1;
    int Weight = 1;

    ChestSetItem Clone() const { return ChestSetItem{ItemType, Count, Weight}; }
    bool Equals(const ChestSetItem& other) const { return *this == other; }
    // "[weight]Kind x count", for logs and designer lists.
    std::string ToString() const {
        return "[" + std::to_string(Weight) + "]" + core::EnumToString(ItemType) + " x " + std::to_string(Count);
    }
    bool operator==(const ChestSetItem&) const = default;
};

}  // namespace meta
