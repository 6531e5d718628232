#pragma once
// The chests' content records: a chest set is a weighted list of items of
// which one is drawn; a container is one chest, a list of chest sets each
// giving one item. Header-only: the remote chest settings (online) build
// them from their file before the chests themselves are built.

#include "meta/rewards/ChestSetItem.h"

#include <optional>
#include <string>
#include <vector>

namespace meta {

enum class ChestIconType : int { Simple = 0, Super = 1 };

struct ChestSet {
    std::vector<ChestSetItem> ChestItems;
    ::meta::ChestIconType ChestIconType = ::meta::ChestIconType::Simple;

    bool operator==(const ChestSet&) const = default;
};

struct ChestSetContainer {
    std::vector<ChestSet> Items;
    ::meta::ChestIconType ChestIconType = ::meta::ChestIconType::Simple;

    bool operator==(const ChestSetContainer&) const = default;
};

// A consolation reward of a live event: given for reaching MaxItemCount.
struct EventConsolationChestSet : ChestSet {
    int MaxItemCount = 0;

    bool operator==(const EventConsolationChestSet&) const = default;
};

// An event's chest with its consolation rewards; no list at all (nullopt)
// differs from an empty one.
struct EventChestSetContainer : ChestSetContainer {
    std::optional<std::vector<EventConsolationChestSet>> ConsolationItems = std::vector<EventConsolationChestSet>{};
    std::string EventId;

    bool operator==(const EventChestSetContainer&) const = default;
};

}  // namespace meta

#include "core/text/EnumInfo.h"
CORE_ENUM_MEMBERS(meta::ChestIconType, Simple, Super)
