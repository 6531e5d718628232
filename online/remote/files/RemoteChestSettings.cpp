/*
 * Converts the chest patch between JSON and chest records, in both directions. Two layouts occur:
 * the reward form, with named parts that each become a one-item set, and plain arrays of weighted
 * items. FromJSON reads every section through helpers that drop lines out of bounds and throw on a
 * wrong shape, and ToJson writes the same sections back, refusing sets the reward form cannot
 * express. The reader and the writer of the reward form must agree on the order of the parts. The
 * live event functions at the end reuse the reward reader on entries looked up by name.
 */
#include "online/remote/files/RemoteChestSettings.h"

#include "core/json/JSONNodeTryParseExtensions.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

#include <array>

namespace online {
namespace {

using core::ChestSetItemType;
using meta::ChestSet;
using meta::ChestSetContainer;
using meta::ChestSetItem;
using platform::json::Json;
using platform::json::OrderedJson;
using namespace remote_file;

// The highest count a line of each kind may carry: coins and medals the
// file limit, minutes of unlimited use a year, everything else 1000.
int ChestCountLimit(ChestSetItemType type) {
    // This comes to 525600, so an unlimited item of 525600 minutes is kept and one of 525601 is
    // dropped.
    constexpr int kMinutesOfAYear = 365 * 24 * 60;
    constexpr int kUnits = 1000;
    // Only an output slot for GetBoosterInfinityType; the limit depends on whether the call
    // succeeds, not on which booster it finds.
    core::BoosterType booster{};
    switch (type) {
        case ChestSetItemType::Coin:
        case ChestSetItemType::Medal: return RemoteFileLimits::kMaxCount;
        case ChestSetItemType::LifeInfinity: return kMinutesOfAYear;
        default: return core::EnumExtensions::GetBoosterInfinityType(type, booster) ? kMinutesOfAYear : kUnits;
    }
}

// Whether a line of the patch is in bounds (count 0 to its kind's limit,
// weight 0 to the file limit); a line outside is dropped with a warning.
bool ChestLineInBounds(ChestSetItemType type, long long count, long long weight) {
    if (count >= 0 && count <= ChestCountLimit(type) && weight >= 0 && weight <= RemoteFileLimits::kMaxCount) return true;
    core::LogSystem::Warning("[RemoteSettingsManager] chest line " + core::EnumToString(type) + " count " +
                             std::to_string(count) + " weight " + std::to_string(weight) +
                             " is out of bounds, dropped");
    return false;
}

// The weight of 1 is part of the reward form: ChestRewardNode refuses to write a set with any
// other weight.
ChestSet ChestOneItemSet(ChestSetItemType type, int count) { return ChestSet{{ChestSetItem{type, count, 1}}}; }

// A member name, any letter case, or the number of a member.
template <core::RegisteredEnum E>
E ChestStrictEnum(const Json& node, std::string_view key, std::string_view what) {
    const std::string text = Text(node, key);
    // The name is tried first, then the text as a number. The number is checked with IsDefined,
    // since casting an arbitrary int to an enum would otherwise yield a value that no member has.
    if (auto member = core::EnumFromName<E>(text, true)) return *member;
    std::string error;
    if (auto number = core::JSONNodeTryParseExtensions::ParseInt(text, error);
        number && core::IsDefined(static_cast<E>(*number))) {
        return static_cast<E>(*number);
    }
    throw RemoteFileException(std::string(what) + " '" + text + "' names no member");
}

// Returns a reference, so the fallback is a static array that outlives the call; a found member
// lives as long as the node it came from. A member that is present but of another type throws
// instead of counting as empty.
const Json& ChestArrayOrEmpty(const Json& node, std::string_view key) {
    static const Json kEmpty = Json::array();
    const Json* member = Member(node, key);
    if (member == nullptr) return kEmpty;
    if (!member->is_array()) throw RemoteFileException("\"" + std::string(key) + "\" is no array");
    return *member;
}

// A reward's parts are each optional: an absent one gives nothing and is no
// fault (only a present one that is no number is logged).
int ChestPartInt(const Json& node, std::string_view key) {
    return Member(node, key) != nullptr ? TolerantInt(node, key) : 0;
}

// The sets come out in the order coins, lives, boosters, bonuses. ChestRewardNode accepts only
// this order, so a part moved here must move there too.
std::vector<ChestSet> ChestRewardFromJson(const Json& reward) {
    if (!reward.is_object()) throw RemoteFileException("a chest reward is no object");
    std::vector<ChestSet> sets;
    // The weight is fixed at 1 and always in range, so the count alone decides. A part out of
    // bounds is left out with a warning and the rest of the reward is kept.
    const auto add = [&sets](ChestSetItemType type, int count) {
        if (ChestLineInBounds(type, count, 1)) sets.push_back(ChestOneItemSet(type, count));
    };
    // Zero stands for no coins and adds no set. A negative number is not zero, so it still reaches
    // the bounds check and is dropped with a warning rather than silently.
    if (const int coins = ChestPartInt(reward, "coins"); coins != 0) add(ChestSetItemType::Coin, coins);
    if (const int minutes = ChestPartInt(reward, "energy_m"); minutes != 0) add(ChestSetItemType::LifeInfinity, minutes);
    for (const Json& booster : ChestArrayOrEmpty(reward, "pre_level_boosters")) {
        // Boosters are parsed with None as the fallback, while bonuses below go through
        // ChestStrictEnum, which throws by itself on an unknown name.
        const auto type = core::JSONNodeTryParseExtensions::TryParseEnum<core::BoosterType>(
            booster, "type", core::BoosterType::None, true);
        const int count = TolerantInt(booster, "count");
        const int minutes = ChestPartInt(booster, "time_m");
        // Minutes win over the count: {"count": 2, "time_m": 30} gives one set of 30 unlimited
        // minutes and the 2 is ignored. With "time_m" at 0 the same entry gives 2 ordinary
        // boosters. A count of 0 is in bounds here and still makes a set, unlike zero coins.
        if (minutes >= 1) {
            add(core::EnumExtensions::GetInfinityChestItemTypeFromBooster(type), minutes);
        } else {
            add(core::EnumExtensions::GetChestItemTypeFromBooster(type), count);
        }
    }
    for (const Json& bonus : ChestArrayOrEmpty(reward, "in_level_boosters")) {
        const auto type = ChestStrictEnum<core::BonusType>(bonus, "type", "chest bonus type");
        add(core::EnumExtensions::GetChestItemTypeFromBonus(type), TolerantInt(bonus, "count"));
    }
    return sets;
}

// Refuses a set from which nothing could be drawn by weight. An empty set sums to 0 and throws as
// well, so callers must first sort out sets emptied by dropped lines. The sum is a long long so
// that many large int weights do not overflow it.
void ChestRequireWeights(const ChestSet& set) {
    long long sum = 0;
    for (const ChestSetItem& item : set.ChestItems) sum += item.Weight;
    if (sum <= 0) throw RemoteFileException("a chest set's weights sum to " + std::to_string(sum));
}

// The set's lines in bounds; `dropped` tells whether any was left out.
std::vector<ChestSetItem> ChestItemsFromJson(const Json& items, bool lenient, bool& dropped) {
    if (!items.is_array()) throw RemoteFileException("a chest set is no array of items");
    std::vector<ChestSetItem> list;
    // Reset here, so the flag speaks of this array alone whatever the caller passed in.
    dropped = false;
    for (const Json& item : items) {
        ChestSetItem entry;
        entry.ItemType = ChestStrictEnum<ChestSetItemType>(item, "item", "chest item");
        entry.Count = lenient ? LenientInt(item, "count") : TolerantInt(item, "count");
        entry.Weight = lenient ? LenientInt(item, "weight") : TolerantInt(item, "weight");
        // The bounds are checked before the line is stored, so the weights that reach
        // ChestRequireWeights are never negative and cannot cancel each other out.
        if (!ChestLineInBounds(entry.ItemType, entry.Count, entry.Weight)) {
            dropped = true;
            continue;
        }
        list.push_back(entry);
    }
    return list;
}

std::vector<ChestSet> ChestItemSetsFromJson(const Json& node, std::string_view key) {
    std::vector<ChestSet> sets;
    for (const Json& items : ChestArrayOrEmpty(node, key)) {
        bool dropped = false;
        ChestSet set{ChestItemsFromJson(items, false, dropped)};
        // A set that lost all its lines is skipped, but one written as [] goes on to the weight
        // check and fails the whole read. So does a set that keeps only lines of weight 0: with
        // weights 3 and 0, dropping the first leaves a sum of 0.
        if (set.ChestItems.empty() && dropped) {
            core::LogSystem::Warning("[RemoteSettingsManager] a chest set of \"" + std::string(key) +
                                     "\" lost every line, dropped");
            continue;
        }
        ChestRequireWeights(set);
        sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<ChestSetContainer> ChestContainersFromJson(const Json& node, std::string_view key) {
    std::vector<ChestSetContainer> containers;
    // Each reward gives one container even when it yields no sets, so the containers keep the
    // positions of the file's entries.
    for (const Json& reward : ChestArrayOrEmpty(node, key)) containers.push_back(ChestSetContainer{ChestRewardFromJson(reward)});
    return containers;
}

// Consolation sets are appended to the list that a new EventChestSetContainer must already hold;
// nothing here creates it.
meta::EventChestSetContainer ChestEventFromJson(const Json& node) {
    if (!node.is_object()) throw RemoteFileException("an event chest is no object");
    meta::EventChestSetContainer container;
    if (const Json* items = Member(node, "items")) container.Items = ChestRewardFromJson(*items);
    const Json* consolation = Member(node, "consolation_items");
    // An explicit null removes the list, while a missing member leaves an empty one. ToJson writes
    // null for the first and [] for the second, so the difference survives a round trip.
    if (consolation != nullptr && consolation->is_null()) {
        container.ConsolationItems.reset();
    } else {
        for (const Json& reward : ChestArrayOrEmpty(node, "consolation_items")) {
            meta::EventConsolationChestSet set;
            set.MaxItemCount = LenientInt(reward, "count");
            bool dropped = false;
            // The consolation lines are read with the lenient readers, the other weighted sets
            // with the tolerant ones; the bounds are the same for both.
            set.ChestItems = ChestItemsFromJson(ChestArrayOrEmpty(reward, "sets"), true, dropped);
            if (set.ChestItems.empty() && dropped) {
                core::LogSystem::Warning("[RemoteSettingsManager] a consolation set lost every line, dropped");
                continue;
            }
            // Runs only after the set emptied by drops has been skipped, because an empty list
            // would throw here.
            ChestRequireWeights(set);
            container.ConsolationItems->push_back(std::move(set));
        }
    }
    container.EventId = Text(node, "event_id");
    return container;
}

// The writer of the chest reward form: the parts in the reader's order.
OrderedJson ChestRewardNode(const std::vector<ChestSet>& sets) {
    // The order of these names is the order the sets must follow; advance compares them as plain
    // numbers.
    enum Stage { Coins, Lives, Boosters, Bonuses };
    // Every key is written, so reading the copy back logs no missing value.
    OrderedJson reward = {{"coins", 0}, {"energy_m", 0}};
    OrderedJson boosters = OrderedJson::array();
    OrderedJson bonuses = OrderedJson::array();
    int stage = Coins;
    // Staying at a stage is allowed, so several boosters may follow each other. Going back throws:
    // coins after a bonus would ask for 0 while the stage is 3. Written anyway, they would be read
    // back in another order than they had.
    auto advance = [&stage](int to) {
        if (to < stage) throw RemoteFileException("a chest's sets are not in the chest reward form");
        stage = to;
    };
    bool coinsWritten = false;
    bool livesWritten = false;
    for (const ChestSet& set : sets) {
        // The form has no place for weights or for several items in one set, so such a set is
        // refused rather than written with a loss.
        if (set.ChestItems.size() != 1 || set.ChestItems[0].Weight != 1) {
            throw RemoteFileException("a chest's set is not one item of weight 1");
        }
        const ChestSetItem& item = set.ChestItems[0];
        core::BoosterType booster{};
        core::BonusType bonus{};
        // The form holds a single "coins" number, and 0 is read back as no set. A second coin set
        // or one without a positive count therefore does not enter this branch.
        if (item.ItemType == ChestSetItemType::Coin && !coinsWritten && item.Count > 0) {
            advance(Coins);
            reward["coins"] = item.Count;
            coinsWritten = true;
        } else if (item.ItemType == ChestSetItemType::LifeInfinity && !livesWritten && item.Count > 0) {
            advance(Lives);
            reward["energy_m"] = item.Count;
            livesWritten = true;
        } else if (core::EnumExtensions::GetBoosterType(item.ItemType, booster)) {
            advance(Boosters);
            boosters.push_back({{"type", std::string(core::EnumName(booster))}, {"count", item.Count}, {"time_m", 0}});
        } else if (core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster) && item.Count >= 1) {
            advance(Boosters);
            // At least 1 minute is needed to get here, because "time_m" 0 would be read back as an
            // ordinary booster.
            boosters.push_back({{"type", std::string(core::EnumName(booster))}, {"count", 0}, {"time_m", item.Count}});
        } else if (core::EnumExtensions::GetBonusType(item.ItemType, bonus)) {
            advance(Bonuses);
            bonuses.push_back({{"type", std::string(core::EnumName(bonus))}, {"count", item.Count}});
        } else {
            throw RemoteFileException("a chest item " + core::EnumToString(item.ItemType) +
                                      " has no place in the chest reward form");
        }
    }
    // The arrays are added last, and OrderedJson keeps the order of insertion, so the written keys
    // follow the order of the parts.
    reward["pre_level_boosters"] = std::move(boosters);
    reward["in_level_boosters"] = std::move(bonuses);
    return reward;
}

// Writes member names, which ChestStrictEnum tries first when the copy is read.
OrderedJson ChestItemsNode(const std::vector<ChestSetItem>& items) {
    OrderedJson array = OrderedJson::array();
    for (const ChestSetItem& item : items) {
        array.push_back({{"item", std::string(core::EnumName(item.ItemType))}, {"count", item.Count}, {"weight", item.Weight}});
    }
    return array;
}

OrderedJson ChestItemSetsNode(const std::vector<ChestSet>& sets) {
    OrderedJson array = OrderedJson::array();
    for (const ChestSet& set : sets) array.push_back(ChestItemsNode(set.ChestItems));
    return array;
}

OrderedJson ChestContainersNode(const std::vector<ChestSetContainer>& containers) {
    OrderedJson array = OrderedJson::array();
    for (const ChestSetContainer& container : containers) array.push_back(ChestRewardNode(container.Items));
    return array;
}

// The first entry with the name wins when there are duplicates. An object is searched through its
// values, as an array is through its elements. The pointer leads into rewardList and is good only
// while that node lives.
const Json* ChestNamedReward(const Json& rewardList, const std::string& name) {
    if (!rewardList.is_array() && !rewardList.is_object()) return nullptr;
    for (const Json& reward : rewardList) {
        if (Text(reward, "name") == name) return &reward;
    }
    return nullptr;
}

}  // namespace

// Hands out a reference to the member list itself, so it must not outlive this object.
const std::vector<ChestSet>& RemoteChestSettings::GetRewardForDay(core::EDay day) const {
    switch (day) {
        case core::EDay::Day2: return DailySets2;
        case core::EDay::Day3: return DailySets3;
        case core::EDay::Day4: return DailySets4;
        case core::EDay::Day5: return DailySets5;
        case core::EDay::Day6: return DailySets6;
        case core::EDay::Day7: return DailySets7;
        default: return DailySets1;
    }
}

// Fills a local record that is returned only at the end, so a throw in any section leaves the
// caller with no half-read patch.
RemoteChestSettings RemoteChestSettings::FromJSON(const Json& node) {
    if (!node.is_object()) throw RemoteFileException("the chest patch is no object");
    RemoteChestSettings settings;
    settings.StarSets = ChestContainersFromJson(node, "star_chest");
    settings.LevelSets = ChestContainersFromJson(node, "level_chest");
    settings.AdSets = ChestContainersFromJson(node, "ad_chest");
    settings.SuperAdSets = ChestContainersFromJson(node, "super_ad_chest");
    const std::array<std::vector<ChestSet>*, 7> days = {&settings.DailySets1, &settings.DailySets2, &settings.DailySets3,
                                                        &settings.DailySets4, &settings.DailySets5, &settings.DailySets6,
                                                        &settings.DailySets7};
    // Index 0 goes with "daily_reward_1" and DailySets1, index 6 with "daily_reward_7"; ToJson
    // uses the same pairing.
    for (std::size_t day = 0; day < days.size(); ++day) {
        *days[day] = ChestItemSetsFromJson(node, "daily_reward_" + std::to_string(day + 1));
    }
    // The constructor puts one default event chest in the list. Without this clear, a file with
    // two events would give three, and a file with none would keep one.
    settings.EventSets.clear();
    for (const Json& chest : ChestArrayOrEmpty(node, "event_chest")) settings.EventSets.push_back(ChestEventFromJson(chest));
    settings.ResourcesSet = ChestItemSetsFromJson(node, "resources_chest");
    settings.Version = VersionText(node, "unknown");
    return settings;
}

std::shared_ptr<RemoteChestSettings> RemoteChestSettings::ParseRemoteChestSettings(std::string_view text) {
    return remote_file::ParseTraced<RemoteChestSettings>(text, "patch_chest_v2.json", &FromJSON);
}

// Throws when a container holds sets the reward form cannot express, which can happen for records
// filled in by code instead of by FromJSON.
std::string RemoteChestSettings::ToJson() const {
    OrderedJson node = OrderedJson::object();
    node["_v"] = Version;
    node["star_chest"] = ChestContainersNode(StarSets);
    node["level_chest"] = ChestContainersNode(LevelSets);
    node["ad_chest"] = ChestContainersNode(AdSets);
    node["super_ad_chest"] = ChestContainersNode(SuperAdSets);
    const std::array<const std::vector<ChestSet>*, 7> days = {&DailySets1, &DailySets2, &DailySets3, &DailySets4,
                                                              &DailySets5, &DailySets6, &DailySets7};
    for (std::size_t day = 0; day < days.size(); ++day) {
        node["daily_reward_" + std::to_string(day + 1)] = ChestItemSetsNode(*days[day]);
    }
    OrderedJson events = OrderedJson::array();
    for (const meta::EventChestSetContainer& chest : EventSets) {
        OrderedJson event = OrderedJson::object();
        event["items"] = ChestRewardNode(chest.Items);
        if (chest.ConsolationItems) {
            OrderedJson consolation = OrderedJson::array();
            for (const meta::EventConsolationChestSet& set : *chest.ConsolationItems) {
                consolation.push_back({{"count", set.MaxItemCount}, {"sets", ChestItemsNode(set.ChestItems)}});
            }
            event["consolation_items"] = std::move(consolation);
        } else {
            event["consolation_items"] = nullptr;
        }
        event["event_id"] = chest.EventId;
        events.push_back(std::move(event));
    }
    node["event_chest"] = std::move(events);
    node["resources_chest"] = ChestItemSetsNode(ResourcesSet);
    return node.dump(2);
}

// The completion reward is required, and a name not found in the list throws. The consolation part
// is optional. The event id comes from the caller, not from the node.
meta::EventChestSetContainer RemoteChestSettings::EventChestSetFromJson(const Json& eventNode, const Json& rewardList,
                                                                        const std::string& eventId) {
    const Json* reward = ChestNamedReward(rewardList, Text(eventNode, "complete_reward"));
    if (reward == nullptr) throw RemoteFileException("Reward for " + eventId + " not found");
    meta::EventChestSetContainer container;
    container.Items = ChestRewardFromJson(*reward);
    // A default Json is null, which the consolation reader answers with an empty list. The
    // container made here thus always has a consolation list, even when the event names none.
    static const Json kNone;
    const Json* consolation = Member(eventNode, "consolation_reward");
    container.ConsolationItems = EventConsolationChestSetFromJson(consolation ? *consolation : kNone, rewardList);
    container.EventId = eventId;
    return container;
}

std::vector<meta::EventConsolationChestSet> RemoteChestSettings::EventConsolationChestSetFromJson(
    const Json& consolation, const Json& rewardList) {
    std::vector<meta::EventConsolationChestSet> sets;
    // Any other shape means no consolation, whereas the patch reader throws when its list is not
    // an array.
    if (!consolation.is_array()) return sets;
    for (const Json& element : consolation) {
        const std::string name = Text(element, "rewards");
        const Json* reward = ChestNamedReward(rewardList, name);
        if (reward == nullptr) throw RemoteFileException("Consolation reward " + name + " not found");
        meta::EventConsolationChestSet set;
        set.MaxItemCount = TolerantInt(element, "progress");
        // The parts of the named reward become lines of one set: {"coins": 50, "energy_m": 30}
        // gives a coin line of 50 and a lives line of 30, equal in weight. There is no weight
        // check here, so a reward without parts leaves an empty set.
        set.ChestItems = ChestSetItemsFromJson(*reward);
        sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<ChestSetItem> RemoteChestSettings::ChestSetItemsFromJson(const Json& reward) {
    std::vector<ChestSetItem> items;
    for (const ChestSet& set : ChestRewardFromJson(reward)) {
        items.insert(items.end(), set.ChestItems.begin(), set.ChestItems.end());
    }
    return items;
}

}  // namespace online
