#pragma once
// The chest patch ("patch_chest_v2.json", the level group's letter before
// ".json" on the server): the contents of the star, level, ad and super ad
// chests, the seven daily rewards, the event chests with their consolation
// rewards and the in-level resources chest.
//
//   {"_v": "2",
//    "star_chest": [{"coins": 50, "energy_m": 30,
//                    "pre_level_boosters": [{"type": "Acceleration", "count": 2, "time_m": 0}],
//                    "in_level_boosters": [{"type": "QuickResources", "count": 1}]}],
//    "daily_reward_1": [[{"item": "Coin", "count": 100, "weight": 3}, {"item": "Medal", "count": 1, "weight": 1}]],
//    "event_chest": [{"items": {"coins": 20}, "consolation_items": [{"count": 5, "sets": [...]}], "event_id": "e1"}]}
//
// A chest reward (the four chests' elements, an event chest's "items") gives
// one chest set of one item (weight 1) per part, in the order coins, minutes
// of infinite lives, pre-level boosters ("time_m" from 1 up: the infinite
// item), in-level bonuses. Item sets are arrays of chest sets, each an array
// of weighted items. A line (a reward part or a weighted item) whose count
// is below 0 or above its kind's limit (coins and medals
// RemoteFileLimits::kMaxCount, minutes a year, other units 1000) or whose
// weight is outside 0..kMaxCount is dropped with a warning; a set that loses
// every line so goes too. The whole file fails on: a type or item name that
// names no member or has no chest item ("No convert ..."), a chest set
// whose weights sum to 0, a part of the wrong shape. ToJson writes the
// device copy in the file's own form, so it reads back whole.

#include "core/enums/EDay.h"
#include "meta/rewards/chests/ChestSet.h"
#include "platform/json/JsonFwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace online {

class RemoteChestSettings {
public:
    RemoteChestSettings() { EventSets.emplace_back(); }

    std::vector<meta::ChestSetContainer> AdSets;
    std::vector<meta::ChestSetContainer> SuperAdSets;
    std::vector<meta::ChestSetContainer> LevelSets;
    std::vector<meta::ChestSetContainer> StarSets;
    std::vector<meta::ChestSet> DailySets1;
    std::vector<meta::ChestSet> DailySets2;
    std::vector<meta::ChestSet> DailySets3;
    std::vector<meta::ChestSet> DailySets4;
    std::vector<meta::ChestSet> DailySets5;
    std::vector<meta::ChestSet> DailySets6;
    std::vector<meta::ChestSet> DailySets7;
    std::vector<meta::EventChestSetContainer> EventSets;
    std::vector<meta::ChestSet> ResourcesSet;
    std::string Version;

    // Day2 to Day7 their lists, any other value DailySets1.
    const std::vector<meta::ChestSet>& GetRewardForDay(core::EDay day) const;

    // Throws RemoteFileException (or the conversions' NotImplementedException).
    static RemoteChestSettings FromJSON(const platform::json::Json& node);
    // The record, or nullptr when the text cannot be read (traced).
    static std::shared_ptr<RemoteChestSettings> ParseRemoteChestSettings(std::string_view text);
    std::string ToJson() const;

    // The live events' readers on an event file's nodes: the event's chest
    // from the reward list entry named by its "complete_reward", with the
    // consolation rewards of its "consolation_reward".
    static meta::EventChestSetContainer EventChestSetFromJson(const platform::json::Json& eventNode,
                                                              const platform::json::Json& rewardList,
                                                              const std::string& eventId);
    static std::vector<meta::EventConsolationChestSet> EventConsolationChestSetFromJson(
        const platform::json::Json& consolation, const platform::json::Json& rewardList);
    // A chest reward flattened into one item list (each of weight 1).
    static std::vector<meta::ChestSetItem> ChestSetItemsFromJson(const platform::json::Json& reward);

    bool operator==(const RemoteChestSettings&) const = default;
};

}  // namespace online
