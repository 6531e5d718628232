#pragma once
// The chests' content records: a chest set is a weighted list of items of
// which one is drawn; a container is one chest, a list of chest sets each
// giving one item; an event container adds the consolations of a lost event
// by threshold. Header-only, operations included: the remote chest
// settings (online) build them from their file without linking the rewards.

#include "meta/rewards/chests/ChestSetItem.h"

#include "platform/random/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace meta {

enum class ChestIconType : int { Simple = 0, Super = 1 };

struct ChestSet {
    std::vector<ChestSetItem> ChestItems;
    ::meta::ChestIconType ChestIconType = ::meta::ChestIconType::Simple;

    // One of ChestItems by weight (the set's own item), none for no items.
    // The weights are summed in 64 bits and a negative weight counts as 0,
    // so a damaged line can never move the draw outside the set; with
    // every weight 0 the first item comes back. One number is drawn from
    // `random` per call on a non-empty set.
    const ChestSetItem* GetRandomItem(platform::random::IRandomSource& random) const {
        if (ChestItems.empty()) return nullptr;
        std::int64_t total = 0;
        for (const ChestSetItem& item : ChestItems) total += item.Weight > 0 ? item.Weight : 0;
        const std::int64_t drawn = total <= 0 ? 0 : Draw(random, total);
        std::int64_t sum = 0;
        for (const ChestSetItem& item : ChestItems) {
            const std::int64_t weight = item.Weight > 0 ? item.Weight : 0;
            if (weight > 0 && drawn < sum + weight) return &item;
            sum += weight;
        }
        return &ChestItems.front();
    }
    // The items' texts joined with ", ".
    std::string ToString() const { return Join(", "); }
    // The items' texts joined with ",".
    std::string ChestItemsTitle() const { return Join(","); }
    bool Equals(const ChestSet& other) const {
        if (ChestItems.size() != other.ChestItems.size()) return false;
        for (std::size_t i = 0; i < ChestItems.size(); ++i) {
            if (!ChestItems[i].Equals(other.ChestItems[i])) return false;
        }
        return ChestItemsTitle() == other.ChestItemsTitle();
    }
    static bool IsNotEmpty(const std::vector<ChestSetItem>* items) { return items != nullptr && !items->empty(); }

    bool operator==(const ChestSet&) const = default;

private:
    std::string Join(const char* separator) const {
        std::string text;
        for (const ChestSetItem& item : ChestItems) {
            if (!text.empty()) text += separator;
            text += item.ToString();
        }
        return text;
    }
    // Uniform in [0, total): one draw while the total fits the source's
    // 32-bit range, else two draws composed (designer weights past 2^31).
    static std::int64_t Draw(platform::random::IRandomSource& random, std::int64_t total) {
        if (total <= 0x7fffffff) return random.Next(static_cast<int>(total));
        const std::int64_t high = random.Next(1 << 30);
        const std::int64_t low = random.Next(1 << 30);
        return ((high << 30) | low) % total;
    }
};

struct ChestSetContainer {
    std::vector<ChestSet> Items;
    ::meta::ChestIconType ChestIconType = ::meta::ChestIconType::Simple;

    virtual ~ChestSetContainer() = default;
    ChestSetContainer() = default;
    ChestSetContainer(std::vector<ChestSet> items, ::meta::ChestIconType icon = ::meta::ChestIconType::Simple)
        : Items(std::move(items)), ChestIconType(icon) {}
    ChestSetContainer(const ChestSetContainer&) = default;
    ChestSetContainer(ChestSetContainer&&) = default;
    ChestSetContainer& operator=(const ChestSetContainer&) = default;
    ChestSetContainer& operator=(ChestSetContainer&&) = default;

    // The sets' texts joined with ", ".
    virtual std::string ToString() const {
        std::string text;
        for (const ChestSet& set : Items) {
            if (!text.empty()) text += ", ";
            text += set.ToString();
        }
        return text;
    }
    std::string ChestSetTitle() const { return "Items: " + ToString(); }
    virtual bool IsNotEmpty() const { return !Items.empty(); }
    virtual bool Equals(const ChestSetContainer& other) const {
        if (Items.size() != other.Items.size()) return false;
        for (std::size_t i = 0; i < Items.size(); ++i) {
            if (!Items[i].Equals(other.Items[i])) return false;
        }
        return ChestSetTitle() == other.ChestSetTitle();
    }

    bool operator==(const ChestSetContainer& other) const {
        return Items == other.Items && ChestIconType == other.ChestIconType;
    }
};

// A consolation of a lost live event: given up to MaxItemCount of progress
// (collected items, or whole percent); hands out all of its items.
struct EventConsolationChestSet : ChestSet {
    int MaxItemCount = 0;

    bool operator==(const EventConsolationChestSet&) const = default;
};

// An event's chest with its consolation rewards; no list at all (nullopt)
// differs from an empty one. The container whose EventId is "default"
// serves every event without its own.
struct EventChestSetContainer : ChestSetContainer {
    std::optional<std::vector<EventConsolationChestSet>> ConsolationItems = std::vector<EventConsolationChestSet>{};
    std::string EventId;

    using ChestSetContainer::ChestSetContainer;
    EventChestSetContainer() = default;

    bool IsNotEmpty() const override { return !Items.empty() && ConsolationItems && !ConsolationItems->empty(); }

    bool operator==(const EventChestSetContainer& other) const {
        return ChestSetContainer::operator==(other) && ConsolationItems == other.ConsolationItems &&
               EventId == other.EventId;
    }
};

}  // namespace meta

#include "core/text/EnumInfo.h"
CORE_ENUM_MEMBERS(meta::ChestIconType, Simple, Super)
