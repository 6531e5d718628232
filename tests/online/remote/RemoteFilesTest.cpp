// The remote settings files: each format read from its text, the faults that
// reject a whole file, the bounds of counts and prices, and the device
// copies written and read back whole.

#include "meta/store/ads/AdSettings.h"
#include "online/remote/files/RemoteAdSettings.h"
#include "online/remote/files/RemoteChestSettings.h"
#include "online/remote/files/RemoteCommonSettings.h"
#include "online/remote/files/RemoteCurrencySettings.h"
#include "online/remote/files/RemoteFileReading.h"
#include "online/remote/files/RemoteLevelSettingsPack.h"
#include "online/remote/files/RemotePriceSettings.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "online/remote/files/RemoteRateSettings.h"
#include "online/remote/files/RemoteStoreSettings.h"
#include "platform/json/Json.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using core::ChestSetItemType;
using meta::ChestSet;
using meta::ChestSetItem;
using online::RemoteChestSettings;
using online::RemoteLevelSettingsPack;
using online::RemoteStoreSettings;
using level::EResourceType;

// Records what is logged during a test, so that dropped and refused values can be checked by their
// messages. The recorder is declared before scope because members are built in the order of
// declaration and scope is built from it.
class RemoteFilesTest : public ::testing::Test {
protected:
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};

    // Looks for the text anywhere inside a recorded message, whatever its log type, so a test
    // needs to give only the part that matters. Without entries the answer is false.
    bool Logged(std::string_view part) const {
        for (const auto& entry : log->entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// Builds a chest set with a single line. The default weight of 1 is what a reward part such as
// coins is expected to carry.
ChestSet Set(ChestSetItemType type, int count, int weight = 1) { return ChestSet{{ChestSetItem{type, count, weight}}}; }

// ---- Store ------------------------------------------------------------------

TEST_F(RemoteFilesTest, StoreProductsTakeTheirFieldsAndBundlesTheirSubProducts) {
    // Numbers may come as text, so "500" reads as 500, and the type is matched in any letter case,
    // so Pack is a pack.
    auto store = RemoteStoreSettings::ParseRemoteStoreSettings(R"({"products": [
        {"type": "Pack", "product_id": "coins_1", "coins": "500", "price": "99", "sprite": "c1"},
        {"type": "bundle", "product_id": "b1", "coins": 10, "price": 20, "speed_boost": 2, "fireworks": null,
         "hours_infinity_energy": 3, "label": null}]})");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Version, "unknown");
    ASSERT_EQ(store->Products.size(), 2u);
    const meta::PremiumProduct& pack = store->Products[0];
    EXPECT_EQ(pack.Type, meta::PremiumProductType::pack);
    EXPECT_EQ(pack.Id, "coins_1");
    EXPECT_EQ(pack.Coins, 500);
    EXPECT_EQ(pack.Price, 99);
    EXPECT_EQ(pack.PriceTitle, "99");
    // The pack lacks the sub-product keys just as the bundle lacks some of them, but only a bundle
    // fills the gaps with zero counts.
    EXPECT_TRUE(pack.Boosters.empty());
    EXPECT_TRUE(pack.Bonuses.empty());

    // An absent key still adds its sub-product with 0; only an explicit null omits it.
    const meta::PremiumProduct& bundle = store->Products[1];
    EXPECT_EQ(bundle.EnergyHours, 3);
    EXPECT_EQ(bundle.Label, "");
    // Traced from the text: fireworks is null and drops out, quick_resources is absent and stays
    // with 0, speed_boost gives 2, and the two absent boosters stay with 0.
    const std::vector<meta::PremiumBonusSubProduct> bonuses = {{core::BonusType::QuickResources, 0}};
    const std::vector<meta::PremiumBoosterSubProduct> boosters = {{core::BoosterType::Acceleration, 2, false},
                                                                  {core::BoosterType::ProductionVan, 0, false},
                                                                  {core::BoosterType::SuperWorker, 0, false}};
    EXPECT_EQ(bundle.Bonuses, bonuses);
    EXPECT_EQ(bundle.Boosters, boosters);
}

TEST_F(RemoteFilesTest, AStoreFileIsRejectedWholeForAnUnknownTypeOrNoJson) {
    // The first text holds a valid pack before the unknown crate and is still refused, so one bad
    // product costs the whole store. A product without a type counts as unknown too.
    for (const char* text : {R"({"products": [{"type": "pack"}, {"type": "crate"}]})", R"({"products": [{}]})",
                             "not json", R"({"products": [{"type": "BUNDLE"}]})"}) {
        SCOPED_TRACE(text);
        const bool read = RemoteStoreSettings::ParseRemoteStoreSettings(text) != nullptr;
        EXPECT_EQ(read, std::string(text).find("BUNDLE") != std::string::npos) << "the type's letter case is free";
    }
}

TEST_F(RemoteFilesTest, StoreCountsAndPricesAreHeldToTheirBounds) {
    auto store = RemoteStoreSettings::ParseRemoteStoreSettings(
        R"({"products": [{"type": "bundle", "coins": -5, "price": 5000000, "super_worker": 2000000}]})");
    ASSERT_NE(store, nullptr);
    // Out-of-range numbers are moved to the nearest bound here instead of rejecting the product:
    // -5 becomes 0, and both 5000000 and 2000000 become the maximum.
    const meta::PremiumProduct& product = store->Products[0];
    EXPECT_EQ(product.Coins, 0);
    EXPECT_EQ(product.Price, online::RemoteFileLimits::kMaxCount);
    // The title is made from the price after the cut, so the text and the number cannot disagree.
    EXPECT_EQ(product.PriceTitle, std::to_string(online::RemoteFileLimits::kMaxCount));
    // The super worker is the last booster in the reader's order, which is why back() finds it.
    EXPECT_EQ(product.Boosters.back().Count, online::RemoteFileLimits::kMaxCount);
    EXPECT_TRUE(Logged("store coins -5 is below 0"));
}

TEST_F(RemoteFilesTest, TheStoreCopyKeepsTheMissingSubProductsNullOneValueALineAndReadsBack) {
    RemoteStoreSettings store;
    store.Version = "7";
    meta::PremiumProduct bundle;
    bundle.Id = "b";
    bundle.Coins = 3;
    bundle.Price = 4;
    bundle.PriceTitle = "4";
    bundle.Boosters = {{core::BoosterType::SuperWorker, 3, false}};
    meta::PremiumProduct pack;
    pack.Type = meta::PremiumProductType::pack;
    // Quotes, a comma and braces inside a text check that the line-by-line layout of the copy does
    // not cut into strings.
    pack.Id = "p \"quoted\", {braced}";
    pack.Price = 1;
    pack.PriceTitle = "1";
    store.Products = {bundle, pack};
    const std::string copy = store.ToJson();
    const auto node = platform::json::Parse(copy, "copy");
    const auto& written = node["products"][0];
    EXPECT_EQ(written["super_worker"], 3);
    // The reader gives an absent key a sub-product with count 0, so the copy has to write null for
    // what the bundle lacks. Leaving the keys out would add empty sub-products on the next read.
    for (const char* missing : {"fireworks", "quick_resources", "speed_boost", "production_van"}) {
        EXPECT_TRUE(written.contains(missing) && written[missing].is_null()) << missing;
    }
    // An empty label is left out altogether, and reading the copy gives the empty label again.
    EXPECT_FALSE(written.contains("label"));
    EXPECT_EQ(copy.substr(0, 2), "{\n");
    EXPECT_NE(copy.find("\"p \\\"quoted\\\", {braced}\""), std::string::npos) << "texts keep their commas and braces";
    EXPECT_EQ(RemoteStoreSettings::SubProductToArray(bundle.Boosters), R"([{"booster_type":"SuperWorker","count":3}])");

    // Read back, the bundle has only its own sub-product: no empty slots.
    auto back = RemoteStoreSettings::ParseRemoteStoreSettings(copy);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Version, "7");
    EXPECT_EQ(back->Products, store.Products);
    // Writing the store once more gives the same text, so repeated saving and loading does not
    // change the file.
    EXPECT_EQ(back->ToJson(), copy);
}

// The served document, through the copy on the device and back: the same
// products, nulls and zeros alike.
TEST_F(RemoteFilesTest, AServedStorePatchReadsTheSameFromItsDeviceCopy) {
    auto served = RemoteStoreSettings::ParseRemoteStoreSettings(R"({"_v": "3", "products": [
        {"type": "bundle", "product_id": "b1", "coins": 10, "price": 20, "sprite": "s", "hours_infinity_energy": 1,
         "fireworks": null, "quick_resources": 2, "speed_boost": null, "production_van": 0, "super_worker": null},
        {"type": "bundle", "product_id": "b2", "coins": 5, "price": 9, "fireworks": 1},
        {"type": "pack", "product_id": "p1", "coins": 500, "price": 99, "sprite": "coins"}]})");
    ASSERT_NE(served, nullptr);
    ASSERT_EQ(served->Products.size(), 3u);
    // Of the bonuses, the null fireworks drop out and quick_resources stays. Of the boosters, only
    // production_van stays: its 0 is a value, while the nulls beside it remove their entries.
    EXPECT_EQ(served->Products[0].Bonuses.size(), 1u);
    EXPECT_EQ(served->Products[0].Boosters.size(), 1u);
    EXPECT_EQ(served->Products[1].Bonuses.size(), 2u) << "absent keys give their sub-products with 0";
    EXPECT_EQ(served->Products[1].Boosters.size(), 3u);
    auto copy = RemoteStoreSettings::ParseRemoteStoreSettings(served->ToJson());
    ASSERT_NE(copy, nullptr);
    // For the lists to compare equal, zero counts must be written as 0 and removed ones as null;
    // mixing the two would change the sizes checked above.
    EXPECT_EQ(copy->Products, served->Products);
    EXPECT_EQ(copy->Version, "3");
}

// ---- Level balance ----------------------------------------------------------

TEST_F(RemoteFilesTest, LevelsAreKeptUnderTheirZeroBasedIndex) {
    // Names in the file count from 1 and Find counts from 0, so "1" is found at 0 and "2" at 1. A
    // time given as text, like "50", still reads as 50.
    const auto pack = RemoteLevelSettingsPack::FromJSON(R"({"_v": "9", "levels": {
        "1": {"level_time": [60, "50", 1.5], "level_difficulty": 2, "level_star_capacity": [3, 6],
              "level_challenge_time": 40},
        "2": {"level_time": [70], "goals": ["type=count\nresource=wood\ncount=4"],
              "resources_on_start": ["5_wood", " 3_banana ", "2food"]}}})");
    EXPECT_EQ(pack.Version, "9");
    ASSERT_EQ(pack.Levels().size(), 2u);
    const online::RemoteLevelSettings* first = pack.Find(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Level, 0);
    EXPECT_EQ(first->FullTime, (std::vector<int>{60, 50, 0})) << "a non-integer element reads as 0";
    EXPECT_EQ(first->StarCapacity, (std::vector<int>{3, 6}));
    EXPECT_EQ(first->ChallengeTime, 40);
    EXPECT_EQ(first->Difficulty, 2);
    EXPECT_TRUE(first->GoalDefinitions.empty());
    const online::RemoteLevelSettings* second = pack.Find(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GoalDefinitions.size(), 1u);
    // Spaces around a piece are ignored and the underscore may be missing: " 3_banana " gives 3
    // Banana and "2food" gives 2 Food.
    const level::ResourceStacks start = {{5, EResourceType::Wood}, {3, EResourceType::Banana}, {2, EResourceType::Food}};
    EXPECT_EQ(second->ResourcesOnStart, start);
    EXPECT_EQ(pack.Find(2), nullptr);
}

TEST_F(RemoteFilesTest, ABrokenLevelFileGivesAPackWithoutLevelsThatKeepsItsVersion) {
    // The fault is named for the trace, and levels is the raw JSON placed under the levels key of
    // an otherwise sound file.
    struct Case {
        const char* what;
        std::string levels;
    };
    // Each row has one fault. 4294967297 is 2^32 + 1 and would pass as level 1 if it were cut to
    // 32 bits; 4294967296 would become a count of 0. "1" and "01" are different keys for the same
    // level, so the JSON parser alone would not notice the repeat.
    const std::vector<Case> cases = {
        {"a name with letters", R"({"1": {"level_time": [1]}, "x2": {"level_time": [1]}})"},
        {"level 0", R"({"0": {"level_time": [1]}})"},
        {"a level below 0", R"({"-3": {"level_time": [1]}})"},
        {"a number past 32 bits", R"({"4294967297": {"level_time": [1]}})"},
        {"a number given twice", R"({"1": {"level_time": [1]}, "01": {"level_time": [2]}})"},
        {"a level time that is no array", R"({"1": {"level_time": 60}})"},
        {"no level time", R"({"1": {}})"},
        {"a resource that names nothing", R"({"1": {"level_time": [1], "resources_on_start": ["5_nothing"]}})"},
        {"a numeric resource outside the list", R"({"1": {"level_time": [1], "resources_on_start": ["5_9999"]}})"},
        {"a count past 32 bits", R"({"1": {"level_time": [1], "resources_on_start": ["4294967296_wood"]}})"},
        {"a piece that is no resource", R"({"1": {"level_time": [1], "resources_on_start": ["wood"]}})"},
        {"an empty piece", R"({"1": {"level_time": [1], "resources_on_start": ["5_wood,"]}})"},
        {"levels that are no object", R"([{"level_time": [1]}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pack = RemoteLevelSettingsPack::FromJSON(R"({"_v": "kept", "levels": )" + c.levels + "}");
        // Sound levels go with the broken one: in the first row level 1 is fine, yet it is not
        // kept beside x2.
        EXPECT_TRUE(pack.Levels().empty());
        EXPECT_EQ(pack.Version, "kept");
    }
    // "2_7" is a count of 2 of the resource with number 7. The 9999 in the table above fails
    // because no member has that number.
    const auto numeric = RemoteLevelSettingsPack::FromJSON(R"({"levels": {"1": {"level_time": [1], "resources_on_start": ["2_7"]}}})");
    ASSERT_NE(numeric.Find(0), nullptr) << "a member's number names it";
    EXPECT_EQ(numeric.Find(0)->ResourcesOnStart, (level::ResourceStacks{{2, static_cast<EResourceType>(7)}}));
    // Text that is no JSON leaves the version empty, while a readable document without _v gives
    // "unknown", so a caller can tell the two apart.
    EXPECT_EQ(RemoteLevelSettingsPack::FromJSON("no json").Version, "");
    EXPECT_EQ(RemoteLevelSettingsPack::FromJSON("{}").Version, "unknown");
}

TEST_F(RemoteFilesTest, ALevelPackCopyReadsBackWholeWhateverItsVersionHolds) {
    RemoteLevelSettingsPack pack;
    // A quote, a backslash and a line break all need escaping, or the copy would not parse again.
    pack.Version = "v\"2\\\n";
    online::RemoteLevelSettings one;
    one.Level = 0;
    one.FullTime = {60, 45};
    one.ChallengeTime = 30;
    one.Difficulty = 1;
    one.StarCapacity = {1, 2, 3};
    one.GoalDefinitions = {"type=count\nresource=wood\ncount=4", "quote \" and , comma"};
    one.ResourcesOnStart = {{5, EResourceType::Wood}, {3, EResourceType::Banana}};
    online::RemoteLevelSettings ten;
    // Index 9 is written under the name "10", the key the search for goals starts from further
    // down.
    ten.Level = 9;
    ten.FullTime = {};
    pack.SetLevel(one);
    pack.SetLevel(ten);
    const std::string copy = pack.DictionaryToJson();
    // The copy joins all resources into one comma-separated element, while a served file may give
    // one piece per element. The reader has to accept both forms.
    EXPECT_NE(copy.find("\"resources_on_start\": [\"5_wood,3_banana\"]"), std::string::npos);
    // The match is by exact text, with two spaces after the colon, so a change in the layout of
    // the copy shows up here.
    EXPECT_NE(copy.find("\"level_star_capacity\":  [1,2,3]"), std::string::npos);
    // Starting at the key "10" skips the goals of the first level, which do belong in the copy.
    EXPECT_EQ(copy.find("goals", copy.find("\"10\"")), std::string::npos) << "no goals, no key";
    const auto back = RemoteLevelSettingsPack::FromJSON(copy);
    EXPECT_EQ(back, pack);
    // The empty version of a new pack is written out and read back as empty; if the key were left
    // out it would come back as "unknown".
    EXPECT_EQ(RemoteLevelSettingsPack::FromJSON(RemoteLevelSettingsPack().DictionaryToJson()).Version, "");
}

// ---- Chests -----------------------------------------------------------------

TEST_F(RemoteFilesTest, AChestRewardGivesOneSetPerPartInTheReadersOrder) {
    struct Case {
        const char* reward;
        std::vector<ChestSet> sets;
    };
    // The coin set comes first even where the file names the boosters first. A time_m turns a
    // booster into its infinity item with the minutes as count, so 30 is used and the count of 2
    // is ignored. Coins of 0 add no set. Counts out of bounds, such as 3000000, -2 and 1001, drop
    // their own part and leave the others.
    const std::vector<Case> cases = {
        {R"({"coins": 50, "pre_level_boosters": [{"type": "acceleration", "count": 2}]})",
         {Set(ChestSetItemType::Coin, 50), Set(ChestSetItemType::AccelerationBooster, 2)}},
        {R"({"pre_level_boosters": [{"type": "Acceleration", "count": 2, "time_m": 30}]})",
         {Set(ChestSetItemType::AccelerationBoosterInfinity, 30)}},
        {R"({"coins": 0, "energy_m": 15})", {Set(ChestSetItemType::LifeInfinity, 15)}},
        {R"({"in_level_boosters": [{"type": "SuperWorker", "count": 1}], "coins": 5})",
         {Set(ChestSetItemType::Coin, 5), Set(ChestSetItemType::SuperWorkerBonus, 1)}},
        {R"({"coins": 3000000, "energy_m": 20})", {Set(ChestSetItemType::LifeInfinity, 20)}},
        {R"({"coins": -1, "pre_level_boosters": [{"type": "ProductionVan", "count": -2}, {"type": "SuperWorker", "count": 2}]})",
         {Set(ChestSetItemType::SuperWorkerBooster, 2)}},
        {R"({"in_level_boosters": [{"type": "SuperWorker", "count": 1001}]})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        auto chests = RemoteChestSettings::ParseRemoteChestSettings(std::string(R"({"star_chest": [)") + c.reward + "]}");
        ASSERT_NE(chests, nullptr);
        // The chest itself stays even when all its parts are dropped: the last row gives one star
        // chest with no items.
        ASSERT_EQ(chests->StarSets.size(), 1u);
        EXPECT_EQ(chests->StarSets[0].Items, c.sets);
    }
    // An absent part is none, not a fault; a part that is no number is logged.
    for (const auto& entry : log->entries) EXPECT_NE(entry.type, platform::log::LogType::Error) << entry.message;
    RemoteChestSettings::ParseRemoteChestSettings(R"({"star_chest": [{"coins": "many"}]})");
    EXPECT_TRUE(Logged("Id: coins,Value: \"many\""));
}

TEST_F(RemoteFilesTest, ChestLinesOutOfBoundsAreDroppedAndLogged) {
    // The first set loses its Coin line to the count -4, the second its Medal line to the weight
    // -3. The third has a single line whose weight is too large, so the whole set goes. The fourth
    // shows that 525600 and 1000000 are still accepted. Four sets come in and three are left.
    auto chests = RemoteChestSettings::ParseRemoteChestSettings(R"({
        "daily_reward_2": [[{"item": "Coin", "count": -4, "weight": 1}, {"item": "Medal", "count": 2, "weight": 1}],
                           [{"item": "Coin", "count": 4, "weight": 2}, {"item": "Medal", "count": 1, "weight": -3}],
                           [{"item": "Coin", "count": 4, "weight": 2147483647}],
                           [{"item": "AccelerationBoosterInfinity", "count": 525600, "weight": 1000000}]]})");
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->DailySets2, (std::vector<ChestSet>{ChestSet{{{ChestSetItemType::Medal, 2, 1}}},
                                                           ChestSet{{{ChestSetItemType::Coin, 4, 2}}},
                                                           ChestSet{{{ChestSetItemType::AccelerationBoosterInfinity, 525600, 1000000}}}}));
    EXPECT_TRUE(Logged("chest line Coin count -4 weight 1 is out of bounds, dropped"));
    EXPECT_TRUE(Logged("lost every line, dropped"));
}

TEST_F(RemoteFilesTest, AChestFileFailsWholeOnABadTypeOrWeightsThatSumToNothing) {
    // These faults refuse the file, where a line out of bounds is merely dropped. A weight of 0 is
    // no fault in a single line, but a set whose weights sum to 0 has nothing to draw from. An
    // empty set in the file is refused as well, unlike a set that lost its lines to the bounds.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a booster without type", R"({"ad_chest": [{"pre_level_boosters": [{"count": 2}]}]})"},
        {"a booster with no chest item", R"({"ad_chest": [{"pre_level_boosters": [{"type": "StartPack", "count": 1}]}]})"},
        {"an unreadable bonus type", R"({"ad_chest": [{"in_level_boosters": [{"type": "Acceleratio", "count": 1}]}]})"},
        {"a bonus without type", R"({"ad_chest": [{"in_level_boosters": [{"count": 1}]}]})"},
        {"a bonus with no chest item", R"({"ad_chest": [{"in_level_boosters": [{"type": "CancelTask", "count": 1}]}]})"},
        {"an unknown item", R"({"daily_reward_1": [[{"item": "Diamond", "count": 1, "weight": 1}]]})"},
        {"weights summing to 0", R"({"resources_chest": [[{"item": "Coin", "count": 4, "weight": 0}]]})"},
        {"an empty chest set", R"({"daily_reward_5": [[]]})"},
        {"a consolation set weighing nothing", R"({"event_chest": [{"consolation_items": [{"count": 1, "sets": []}]}]})"},
        {"a chest that is no reward", R"({"star_chest": [5]})"},
        {"no json", "{"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(RemoteChestSettings::ParseRemoteChestSettings(text), nullptr);
    }
    EXPECT_TRUE(Logged("No convert"));
}

TEST_F(RemoteFilesTest, ChestListsDaysAndEventChestsFollowTheFile) {
    // The item name coin is written in lower case on purpose, since item names match in any case
    // like the booster types.
    auto chests = RemoteChestSettings::ParseRemoteChestSettings(R"({
        "daily_reward_1": [[{"item": "coin", "count": 100, "weight": 3}, {"item": "Medal", "count": 1, "weight": 1}]],
        "event_chest": [{"items": {"coins": 20}, "consolation_items": null, "event_id": "e1"},
                        {"event_id": "e2"},
                        {"consolation_items": [{"count": "7", "sets": [{"item": "LifeRestore", "count": 1, "weight": 1}]}]}]})");
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->Version, "unknown");
    const std::vector<ChestSet> first = {ChestSet{{{ChestSetItemType::Coin, 100, 3}, {ChestSetItemType::Medal, 1, 1}}}};
    EXPECT_EQ(chests->GetRewardForDay(core::EDay::Day1), first);
    // Day 0 falls back to the list of the first day. Comparing addresses shows that the same list
    // is returned and not an equal copy.
    EXPECT_EQ(&chests->GetRewardForDay(static_cast<core::EDay>(0)), &chests->DailySets1);
    // A day the file does not mention gives an empty list and no error.
    EXPECT_TRUE(chests->GetRewardForDay(core::EDay::Day3).empty());
    ASSERT_EQ(chests->EventSets.size(), 3u);
    EXPECT_FALSE(chests->EventSets[0].ConsolationItems.has_value()) << "null: no list at all";
    EXPECT_EQ(chests->EventSets[0].Items, (std::vector<ChestSet>{Set(ChestSetItemType::Coin, 20)}));
    ASSERT_TRUE(chests->EventSets[1].ConsolationItems.has_value());
    EXPECT_TRUE(chests->EventSets[1].ConsolationItems->empty()) << "missing: an empty list";
    EXPECT_EQ(chests->EventSets[1].EventId, "e2");
    ASSERT_EQ(chests->EventSets[2].ConsolationItems->size(), 1u);
    // The count was given as the text "7" and reads as a number.
    EXPECT_EQ(chests->EventSets[2].ConsolationItems->front().MaxItemCount, 7);

    RemoteChestSettings fresh;
    ASSERT_EQ(fresh.EventSets.size(), 1u) << "a new record holds one empty event chest";
    EXPECT_TRUE(fresh.EventSets[0].Items.empty());
}

TEST_F(RemoteFilesTest, AChestCopyReadsBackWithEveryContainersChestSets) {
    // Fills every kind of chest container at least once, with coins, energy, counted and timed
    // boosters and bonuses, so that a container forgotten by the writer makes the comparison fail.
    auto chests = RemoteChestSettings::ParseRemoteChestSettings(R"({"_v": "c3",
        "star_chest": [{"coins": 50, "energy_m": 30,
                        "pre_level_boosters": [{"type": "Acceleration", "count": 2}, {"type": "SuperWorker", "time_m": 60}],
                        "in_level_boosters": [{"type": "QuickResources", "count": 1}, {"type": "FireworksStrikeBonus", "count": 2}]},
                       {"coins": 10}],
        "level_chest": [{"pre_level_boosters": [{"type": "FireworksStrikeBooster", "count": 1}]}],
        "ad_chest": [{"coins": 30}], "super_ad_chest": [{"energy_m": 120}],
        "daily_reward_4": [[{"item": "RandomBooster", "count": 1, "weight": 5}, {"item": "Coin", "count": 70, "weight": 1}]],
        "event_chest": [{"items": {"coins": 60, "in_level_boosters": [{"type": "Acceleration", "count": 1}]},
                         "consolation_items": [{"count": 5, "sets": [{"item": "Coin", "count": 20, "weight": 2}]}],
                         "event_id": "keys"},
                        {"consolation_items": null}],
        "resources_chest": [[{"item": "AccelerationBonus", "count": 1, "weight": 1}]]})");
    ASSERT_NE(chests, nullptr);
    // One set for the coins, one for the energy, two for the pre-level boosters and two for the
    // in-level ones: 6.
    ASSERT_EQ(chests->StarSets[0].Items.size(), 6u);
    auto back = RemoteChestSettings::ParseRemoteChestSettings(chests->ToJson());
    ASSERT_NE(back, nullptr);
    // The whole records are compared, so the null consolation list of the second event chest must
    // come back as no list and not as an empty one.
    EXPECT_EQ(*back, *chests);
    EXPECT_EQ(back->StarSets[0].Items.size(), 6u) << "containers keep their chest sets";
}

TEST_F(RemoteFilesTest, TheEventReadersTakeTheNamedRewardsOfTheEventFile) {
    // The event names its rewards and this separate list defines them, so the reader has to look
    // each name up.
    const auto rewards = platform::json::Parse(R"([
        {"name": "done", "coins": 40, "pre_level_boosters": [{"type": "ProductionVan", "count": 1}]},
        {"name": "half", "energy_m": 10}])", "event");
    const auto event = platform::json::Parse(
        R"({"complete_reward": "done", "consolation_reward": [{"progress": 3, "rewards": "half"}]})", "event");
    const meta::EventChestSetContainer chest = RemoteChestSettings::EventChestSetFromJson(event, rewards, "ev");
    EXPECT_EQ(chest.EventId, "ev");
    // "done" resolves to 40 coins and one production van, which become two sets in that order.
    EXPECT_EQ(chest.Items, (std::vector<ChestSet>{Set(ChestSetItemType::Coin, 40), Set(ChestSetItemType::ProductionVanBooster, 1)}));
    ASSERT_TRUE(chest.ConsolationItems.has_value());
    ASSERT_EQ(chest.ConsolationItems->size(), 1u);
    // The progress of 3 becomes the item count of the consolation entry, and the reward "half"
    // supplies its items as one flat list instead of separate sets.
    EXPECT_EQ(chest.ConsolationItems->front().MaxItemCount, 3);
    EXPECT_EQ(chest.ConsolationItems->front().ChestItems, (std::vector<ChestSetItem>{{ChestSetItemType::LifeInfinity, 10, 1}}));

    const auto lost = platform::json::Parse(R"({"complete_reward": "gone"})", "event");
    // The exception is caught by hand because its text matters too: it must carry the event id
    // passed in.
    try {
        RemoteChestSettings::EventChestSetFromJson(lost, rewards, "ev");
        FAIL() << "a missing reward must fail";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Reward for ev not found");
    }
}

// ---- Rate, price, common ----------------------------------------------------

TEST_F(RemoteFilesTest, TheRatePatchNeedsAnExactTriggerAndReportsUnknownWithoutVersion) {
    // Without _v the version here is "Unknown" with a capital letter, unlike the "unknown" of the
    // store and chest files.
    auto rate = online::RemoteRateSettings::ParseRemoteRateSettings(R"({"level": 25, "trigger": "StarChest"})");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->Level, 25);
    EXPECT_EQ(rate->ChestTrigger, meta::RateManager::RateSettings::Trigger::StarChest);
    EXPECT_EQ(rate->Version, "Unknown");
    EXPECT_EQ(rate->ToRateSettings(), (meta::RateManager::RateSettings{25, meta::RateManager::RateSettings::Trigger::StarChest}));
    EXPECT_EQ(*online::RemoteRateSettings::ParseRemoteRateSettings(rate->ToJson()), *rate);
    // A trigger may also be given by its number, and 1 stands for the level chest.
    EXPECT_EQ(online::RemoteRateSettings::ParseRemoteRateSettings(R"({"level": 5, "trigger": 1})")->ChestTrigger,
              meta::RateManager::RateSettings::Trigger::LevelChest);
    // A trigger name must match letter by letter, so "starchest" is refused, and so are a missing
    // trigger and the number 9, which names none.
    for (const char* rejected : {R"({"level": 25, "trigger": "starchest"})", R"({"level": 25})", R"({"trigger": 9})"}) {
        EXPECT_EQ(online::RemoteRateSettings::ParseRemoteRateSettings(rejected), nullptr) << rejected;
    }
}

TEST_F(RemoteFilesTest, PricesAreEveryMemberButTheVersionWhichTheCopyKeepsAsText) {
    // Members that are no usable price stay in the map with a bounded value: the text "x" and the
    // -2 become 0, and 9000000 is cut to the maximum.
    auto prices = online::RemotePriceSettings::ParseRemotePriceSettings(
        R"({"_v": "v7", "booster_pack": 150, "odd": "x", "huge": 9000000, "minus": -2})");
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->Version, "v7");
    const std::map<std::string, int> expected = {
        {"booster_pack", 150}, {"odd", 0}, {"huge", online::RemoteFileLimits::kMaxCount}, {"minus", 0}};
    EXPECT_EQ(prices->Prices, expected);
    // The version has to survive the copy without turning up among the prices, which the
    // comparison of the whole records checks.
    auto back = online::RemotePriceSettings::ParseRemotePriceSettings(prices->ToJson());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *prices);
    EXPECT_EQ(online::RemotePriceSettings::ParseRemotePriceSettings("[1]"), nullptr);
}

TEST_F(RemoteFilesTest, TheCommonFlagIsTrueOnlyForABooleanTrue) {
    // An empty flag means the file is refused, which differs from a file that is read and gives
    // false.
    struct Case {
        const char* text;
        std::optional<bool> flag;
    };
    // The text "true" does not count as a boolean, and a missing key reads as false. An array or
    // broken JSON gives no record at all.
    const Case cases[] = {{R"({"analytics_for_tier_2_3": true})", true},
                          {R"({"analytics_for_tier_2_3": "true"})", false},
                          {R"({})", false},
                          {"[true]", std::nullopt},
                          {"tru", std::nullopt}};
    for (const Case& c : cases) {
        const auto common = online::RemoteCommonSettings::FromJSON(c.text);
        EXPECT_EQ(common.has_value(), c.flag.has_value()) << c.text;
        if (common && c.flag) EXPECT_EQ(common->AnaliticsForTiers, *c.flag) << c.text;
    }
    EXPECT_EQ(online::RemoteCommonSettings{true}.ToJSON(), R"({"analytics_for_tier_2_3":true})");
}

// ---- Currency rates and promotion -------------------------------------------

TEST_F(RemoteFilesTest, CurrencyRatesMatchCodesInAnyCaseAndLeaveOutRatesNoConverterCanDivideBy) {
    using Currency = meta::CurrencyManager::CurrencyType;
    // Codes match in any case, and a rate may be text, like "0.79". Left out are the rates 0 and
    // -3, the absent one, and 1e39, which is more than a float can hold.
    const auto rates = online::RemoteCurrencySettings::FromJSON(R"({
        "eur": {"code": "eur", "rate": 0.92, "name": "Euro"}, "gbp": {"code": "GBP", "rate": "0.79"},
        "zero": {"code": "JPY", "rate": 0}, "minus": {"code": "RUB", "rate": -3},
        "huge": {"code": "CAD", "rate": 1e39}, "none": {"code": "AUD"}})");
    const std::map<Currency, float> expected = {{Currency::EUR, 0.92f}, {Currency::GBP, 0.79f}};
    EXPECT_EQ(rates.Currencies, expected);
    EXPECT_TRUE(Logged("the rate of JPY is no positive number"));
    // These faults throw instead of leaving one entry out: an unknown code, a code given twice, an
    // entry or a root that is no object, and text that is no JSON. In the third text the first EUR
    // has a rate of 0 that would be left out, and the second still counts as a repeat.
    for (const char* broken : {R"({"x": {"code": "XYZ", "rate": 1}})", R"({"a": {"code": "EUR", "rate": 1}, "b": {"code": "eur", "rate": 2}})",
                               R"({"a": {"code": "EUR", "rate": 0}, "b": {"code": "EUR", "rate": 2}})", R"({"a": 5})", "[]", "rates"}) {
        EXPECT_THROW(online::RemoteCurrencySettings::FromJSON(broken), std::exception) << broken;
    }
}

TEST_F(RemoteFilesTest, ThePromotionTakesThePagesOfItsPlatformAndKeepsOnlyAllowedHttpsLinks) {
    // The raw string needs its own delimiter because the text contains a closing bracket followed
    // by a quote, which would end a plain raw string early. The enable flag is accepted as text
    // here, unlike the common flag.
    auto promo = online::RemotePromoSettings::FromJSON(R"json({"enable": "true", "promo_id": "p", "reward": 5000000,
        "min_level": "12", "url_main_google_play": "https://games.example.test/a",
        "url_shop_google_play": "https://STORE.example.test/b", "url_main_ios_app_store": "http://games.example.test/c",
        "url_shop_ios_app_store": "https://evil.example.test/d", "url_main_mac_app_store": "https://x@games.example.test/e",
        "url_shop_mac_app_store": "javascript:alert(1)", "url_main_microsoft_store": "https://games.example.test/f"})json");
    EXPECT_TRUE(promo.Enable);
    EXPECT_EQ(promo.Reward, online::RemoteFileLimits::kMaxCount);
    EXPECT_EQ(promo.MinLevel, 12);
    // Holds pointers to the fields, so the check tells which field is returned. Comparing texts
    // would not do, because the fields without a link are equally empty.
    struct Case {
        const char* platform;
        const std::string* main;
        const std::string* shop;
    };
    // LinuxPlayer shares the links of Android, and the other platforms each have their own pair.
    const Case cases[] = {{"Android", &promo.UrlMainGooglePlay, &promo.UrlShopGooglePlay},
                          {"LinuxPlayer", &promo.UrlMainGooglePlay, &promo.UrlShopGooglePlay},
                          {"IPhonePlayer", &promo.UrlMainIOSAppStore, &promo.UrlShopIOSAppStore},
                          {"WindowsPlayer", &promo.UrlMainSteam, &promo.UrlShopSteam},
                          {"OSXPlayer", &promo.UrlMainMacAppStore, &promo.UrlShopMacAppStore},
                          {"WSAPlayerARM", &promo.UrlMainMicrosoftStore, &promo.UrlShopMicrosoftStore}};
    for (const Case& c : cases) {
        EXPECT_EQ(&promo.UrlMain(c.platform), c.main) << c.platform;
        EXPECT_EQ(&promo.UrlShop(c.platform), c.shop) << c.platform;
    }
    EXPECT_EQ(promo.UrlMain("WindowsPlayer"), "") << "no url_main_steam: no page";

    // Seven links were given, three stay and four are emptied: one uses http, one names a host not
    // on the list, one has a user part before its host, and one is no web address. The return
    // value counts the emptied ones, not the fields that had no link. Host names match in any
    // case, so STORE passes.
    EXPECT_EQ(promo.KeepLinksTo({"games.example.test", "store.example.test"}), 4);
    EXPECT_EQ(promo.UrlMainGooglePlay, "https://games.example.test/a");
    // A kept link is left exactly as it was written, capitals included.
    EXPECT_EQ(promo.UrlShopGooglePlay, "https://STORE.example.test/b");
    EXPECT_EQ(promo.UrlMainMicrosoftStore, "https://games.example.test/f");
    for (const std::string* gone : {&promo.UrlMainIOSAppStore, &promo.UrlShopIOSAppStore, &promo.UrlMainMacAppStore,
                                    &promo.UrlShopMacAppStore}) {
        EXPECT_EQ(*gone, "");
    }
    EXPECT_THROW(online::RemotePromoSettings::FromJSON("{"), std::exception);
}

TEST_F(RemoteFilesTest, AFileOverTheSizeLimitIsRefusedWhole) {
    // The filler alone has the full permitted size and the text around it goes over the limit. The
    // document stays valid JSON, so its size is the only reason to refuse it.
    std::string big = R"({"_v": "big", "filler": ")";
    big.append(online::RemoteFileLimits::kMaxFileBytes, 'x');
    big += "\"}";
    EXPECT_EQ(RemoteStoreSettings::ParseRemoteStoreSettings(big), nullptr);
    EXPECT_EQ(RemoteLevelSettingsPack::FromJSON(big).Version, "") << "not even its version is read";
    EXPECT_FALSE(online::RemoteCommonSettings::FromJSON(big).has_value());
}

TEST_F(RemoteFilesTest, TheAdRulesFileOverridesOnlyTheFieldsOfItsKeys) {
    using online::RemoteAdSettings;
    // Pairs a file with the changes it may make to a new settings record. Fields the function does
    // not touch are expected to keep their defaults.
    struct Case {
        const char* text;
        std::function<void(meta::AdSettings&)> expect;  // the changes from a new record
    };
    const std::vector<Case> cases = {
        {R"({"ad_chest_count_in_day": 3})", [](meta::AdSettings& s) { s.AdChestCountInDay = 3; }},
        {R"({"ad_booster_reward_enabled": false})",
         [](meta::AdSettings& s) { s.AdBoosterReward.AdBoosterRewardEnabled = false; }},
        {R"({"ad_extra_time_enabled": false})",
         [](meta::AdSettings& s) {
             // One key switches both the common rule and the one for payers.
             s.AdExtraTimeReward.AdExtraTimeRewardEnabled = false;
             s.AdExtraTimeRewardForPayers.AdExtraTimeRewardEnabled = false;
         }},
        {R"({"ad_interstitial_minimum_level": 30})",
         [](meta::AdSettings& s) { s.AdInterstitial.AdInterstitialEachLevelModeMinLevel = 30; }},
        {R"({"ad_booster_reward_min_level": 20, "ad_booster_reward_count_in_day_for_payers": 9})",
         [](meta::AdSettings& s) {
             // The minimum level goes to both records, while the key ending in _for_payers changes
             // the payers' record alone.
             s.AdBoosterReward.AdBoosterRewardMinLevel = 20;
             s.AdBoosterRewardForPayers.AdBoosterRewardMinLevel = 20;
             s.AdBoosterRewardForPayers.AdBoosterRewardCountInDay = 9;
         }},
        {R"({"ad_extra_time_timeout": 60.5, "ad_extra_interval_in_levels": "3", "ad_energy_reward_enabled": 0})",
         [](meta::AdSettings& s) {
             s.AdExtraTimeReward.AdExtraTimeTimeout = 60.5;
             s.AdExtraTimeRewardForPayers.AdExtraTimeTimeout = 60.5;
             // The interval was given as the text "3" and still reads as a number.
             s.AdExtraTimeReward.AdExtraTimeIntervalInLevels = 3;
             s.AdExtraTimeRewardForPayers.AdExtraTimeIntervalInLevels = 3;
             // The number 0 is accepted as false for a flag.
             s.AdEnergyRewardEnabled = false;
         }},
        {R"({"ad_double_reward_count_in_day": "many", "ad_bottom_banner_enabled": true})",
         [](meta::AdSettings& s) {
             s.AdDoubleRewardCountInDay = 0;  // no number reads as 0
             s.AdBottomBannerEnabled = true;
         }},
        // Values the rules cannot use are refused, key by key.
        {R"({"ad_chest_count_in_day": -1, "ad_chest_minimum_level": 2000000, "ad_extra_time_timeout": -5,
             "ad_booster_reward_interval_in_levels": 0, "ad_extra_time_fail_count": "x",
             "ad_extra_interval_in_levels": -2, "ad_energy_reward_count_in_day": 4})",
         [](meta::AdSettings& s) { s.AdEnergyRewardCountInDay = 4; }},
    };
    for (const Case& c : cases) {
        meta::AdSettings settings;
        // Starts from the same defaults as settings and gets only the listed changes, so comparing
        // the whole records also catches a write to a field the file did not name.
        meta::AdSettings expected;
        c.expect(expected);
        const RemoteAdSettings result = RemoteAdSettings::OverrideFromJSON(c.text, settings);
        EXPECT_EQ(settings, expected) << c.text;
        // The result points at the caller's record and holds no copy, so that record must outlive
        // the result.
        EXPECT_EQ(result.Settings, &settings);
        EXPECT_EQ(result.Version, "unknown") << c.text;
        EXPECT_EQ(settings.AdInterstitialForPayers, meta::AdInterstitial{}) << "never written";
    }
    // Runs the last row again to look at the refused keys, which the loop does not check. The row
    // with the refusals therefore has to stay last in the table.
    meta::AdSettings refused;
    const auto last = RemoteAdSettings::OverrideFromJSON(cases.back().text, refused);
    // The keys are listed in the order the reader takes them, not in the order of the file: the
    // minimum level comes first although the text gives it second.
    EXPECT_EQ(last.Refused, (std::vector<std::string>{"ad_chest_minimum_level", "ad_chest_count_in_day",
                                                      "ad_booster_reward_interval_in_levels", "ad_extra_time_timeout",
                                                      "ad_extra_time_fail_count", "ad_extra_interval_in_levels"}));
    EXPECT_TRUE(Logged("\"ad_booster_reward_interval_in_levels\" 0 refused"));

    meta::AdSettings untouched;
    // A file with nothing but a version is valid and changes no setting.
    EXPECT_EQ(RemoteAdSettings::OverrideFromJSON(R"({"_v": "9"})", untouched).Version, "9");
    EXPECT_THROW(RemoteAdSettings::OverrideFromJSON(R"([{"ad_chest_count_in_day": 3}])", untouched), std::exception);
    EXPECT_THROW(RemoteAdSettings::OverrideFromJSON("{", untouched), std::exception);
    // Holds after the two throwing calls as well: the array contains a usable key, yet nothing of
    // it was written before the refusal.
    EXPECT_EQ(untouched, meta::AdSettings{});
}

}  // namespace
