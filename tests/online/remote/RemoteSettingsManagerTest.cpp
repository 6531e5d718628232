// The remote settings manager through frames of the headless host against
// the local server's content folder (and, for answers it never gives, a
// scripted loopback server): the pass's order and waits, the device copies
// read, written, kept and removed, the records' versions and names, the
// level, chest and price queries, and a level group change while a pass is
// still waiting for its downloads.

#include "meta/store/ads/AdSettings.h"
#include "online/remote/IRemoteAdSettingsTarget.h"
#include "online/remote/files/RemoteAdSettings.h"
#include "online/remote/files/RemoteChestSettings.h"
#include "online/remote/files/RemoteCommonSettings.h"
#include "online/remote/files/RemoteCurrencySettings.h"
#include "online/remote/files/RemoteLevelSettingsPack.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "online/remote/files/RemoteRateSettings.h"
#include "online/remote/files/RemoteStoreSettings.h"
#include "online/network/CacheJson.h"
#include "save/ISaveStorage.h"
#include "tests/online/remote/RemoteWorld.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

using namespace remote_test;
using core::GameLevelGroup;
using save::ELevelType;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The top-level "_v" is what the manager reports as a record's version. Each of these four texts
// carries a different one (s1, l1, c1, r1), so a version check also shows which record answered.
const char* const kStore = R"({"_v": "s1", "products": [{"type": "pack", "product_id": "coins", "coins": 5, "price": 1}]})";
// The keys under "levels" count from 1 while the level queries count from 0, so key "1" answers
// for level 0. In the raw string \n stays a JSON escape and becomes a real line break only once
// the text is parsed, which is why the goal checks further down spell it as an ordinary C++
// string.
const char* const kLevel = R"({"_v": "l1", "levels": {"1": {"level_time": [90, 80], "level_star_capacity": [3, 6],
    "goals": ["type=count\nresource=wood\ncount=9"], "resources_on_start": ["4_wood"], "level_difficulty": 2}}})";
// One level chest and rewards for the first day only. The chest queries rely on the absence of
// star, ad and event chests and of any other day.
const char* const kChest = R"({"_v": "c1", "level_chest": [{"coins": 40}], "daily_reward_1": [[{"item": "Coin", "count": 9, "weight": 1}]]})";
const char* const kRate = R"({"level": 12, "trigger": "StarChest", "_v": "r1"})";

// Fixture for the tests that run against the local content server: they put files into its folder,
// list them, then drive the world frame by frame. Files must be served before the frames that
// fetch them, and device copies must be put before Start when the start itself has to read them.
class RemoteSettingsManagerTest : public LocalContentServerTest {
protected:
    // A file of the version's remote folder ("global/..." below the root).
    static void Serve(const std::string& name, const std::string& text) {
        if (name.starts_with("global/")) WriteFile(content->path() / name, text);
        else WriteFile(RemoteFolder(content->path()) / name, text);
    }
    // Writes the list the pass waits for. It names files without the group letter, so
    // "patch_store.json" in the list stands for "patch_storeA.json" on the server when the group
    // is A.
    static void List(const std::vector<std::string>& names) { Serve("available_configs.json", ListOf(names)); }

    // Looks the manager up on each call because some tests destroy it and start another. A
    // reference taken before such a restart must not be used after it.
    online::RemoteSettingsManager& Remote() { return *world->remote; }
};

TEST_F(RemoteSettingsManagerTest, WithNoRecordEveryVersionIsAAndEveryNameNone) {
    // With the network down and no device copies, nothing can supply a record, so all the answers
    // below are the manager's defaults.
    world->network.up = false;
    world->Start();
    world->Step(3);
    auto& remote = Remote();
    for (const std::string& version :
         {remote.GetVersion(), remote.GetRemoteStoreVersion(), remote.GetRemoteChestVersion(),
          remote.GetRemotePriceVersion(), remote.GetRemoteLevelVersion(), remote.GetRemoteRateVersion(),
          remote.GetRemoteAdVersion()}) {
        EXPECT_EQ(version, "a");
    }
    for (const std::string& name : {remote.GetConfigName(), remote.GetStoreConfigName(), remote.GetChestConfigName(),
                                    remote.GetPriceConfigName(), remote.GetLevelConfigName(), remote.GetRateConfigName(),
                                    remote.GetAdConfigName()}) {
        EXPECT_EQ(name, "none");
    }
    // The two event packs answer an empty string when absent, unlike the "a" of the versions
    // above.
    EXPECT_EQ(remote.GetStrike5PatchVersion(), "");
    EXPECT_EQ(remote.GetHalloweenPatchVersion(), "");
    ASSERT_NE(remote.GetCommonSettings(), nullptr);
    EXPECT_FALSE(remote.GetCommonSettings()->AnaliticsForTiers);
    // This compares pointers, not contents: both calls must return the same object, so a caller
    // may hold on to it.
    EXPECT_EQ(remote.GetCommonSettings(), remote.GetCommonSettings()) << "the default is kept";
    EXPECT_EQ(remote.GetCurrencySettings(), nullptr);
    EXPECT_FALSE(remote.IsStoreExists());
    EXPECT_FALSE(remote.IsLevelChestSetsAviable());
    // The letter goes in front of ".json". The second case shows that this happens at each
    // occurrence: "a.json.json" with E becomes "aE.jsonE.json".
    EXPECT_EQ(online::RemoteSettingsManager::GetPatchFileWithLevelGroup("patch_store.json", GameLevelGroup::A),
              "patch_storeA.json");
    EXPECT_EQ(online::RemoteSettingsManager::GetPatchFileWithLevelGroup("a.json.json", GameLevelGroup::E),
              "aE.jsonE.json");
}

TEST_F(RemoteSettingsManagerTest, CopiesAreReadAtStartAndTheirVersionsAndGroupedNamesAnswer) {
    world->network.up = false;
    world->SetGroup(GameLevelGroup::B);
    // Copies of the chest, rate, level, price and event files carry this version suffix, while the
    // store's and the common settings' copies have fixed names. A copy put under the wrong form
    // would not be the one the manager reads.
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    world->PutCopy("patch_chest_v2.json" + v, kChest);
    world->PutCopy("patch_rate_v2.json" + v, kRate);
    world->PutCopy("patch_strike5.json" + v, R"({"_v": "s5", "levels": {}})");
    world->Start();
    auto& remote = Remote();
    // The overall version and name come from the first record present in a fixed order, not from
    // the newest one. Both chest and rate are loaded here, and the chest's "c1" wins over "r1".
    EXPECT_EQ(remote.GetVersion(), "c1") << "no store: the chest comes first";
    EXPECT_EQ(remote.GetConfigName(), "patch_chest_v2B.json");
    EXPECT_EQ(remote.GetRateConfigName(), "patch_rate_v2B.json") << "named with the letter it is fetched without";
    EXPECT_EQ(remote.GetRemoteRateVersion(), "r1");
    EXPECT_EQ(remote.GetStoreConfigName(), "none");
    EXPECT_EQ(remote.GetStrike5PatchVersion(), "s5");
    EXPECT_EQ(remote.GetHalloweenPatchVersion(), "");
    ASSERT_NE(remote.GetRemoteRateSettings(), nullptr);
    EXPECT_EQ(remote.GetRemoteRateSettings()->Level, 12);

    // Both copies are written while the manager is already running. The Halloween pack is picked
    // up by the next query for it; the store's copy is checked after the restart below.
    world->PutCopy("patch_store.json", kStore);
    world->PutCopy("patch_halloween.json" + v, R"({"_v": "h2", "levels": {}})");
    world->SetGroup(GameLevelGroup::A);
    EXPECT_EQ(remote.GetHalloweenPatchVersion(), "h2") << "an absent pack is read from its copy when asked";
    // Read again by a new start: the store patch now comes first, named with A.
    world->remote.reset();
    // The reset above destroyed the manager that the local reference points to, so the remaining
    // checks go through Remote() again.
    world->Start();
    EXPECT_EQ(Remote().GetVersion(), "s1");
    EXPECT_EQ(Remote().GetStoreConfigName(), "patch_storeA.json");
    EXPECT_EQ(Remote().GetConfigName(), "patch_storeA.json");
}

TEST_F(RemoteSettingsManagerTest, APassWaitsForTheListThenStartsTheListedFilesInOrderAndEndsAfterThePromotion) {
    // The list is deliberately out of order, so that the start order checked below can only come
    // from the manager.
    List({"patch_rate_v2.json", "promo_button.json", "patch_store.json", "patch_level.json", "patch_chest_v2.json",
          "common_settings.json", "floatrates_usd.json"});
    // Store, level and chest files are served with the group's letter. The rate, common, currency
    // and promotion files have none, and the manager must ask for each by the right form.
    Serve("patch_storeA.json", kStore);
    Serve("patch_levelA.json", kLevel);
    Serve("patch_chest_v2A.json", kChest);
    Serve("patch_rate_v2.json", kRate);
    Serve("common_settings.json", R"({"analytics_for_tier_2_3": true})");
    Serve("global/floatrates_usd.json", R"({"eur": {"code": "EUR", "rate": 0.5}})");
    // One address uses https and the other plain http, so a single file covers both the accepted
    // and the rejected case.
    Serve("promo_button.json", R"({"enable": true, "reward": 70, "url_main_google_play": "https://games.example.test/x",
        "url_shop_google_play": "http://games.example.test/y"})");
    // The file is on the server but not in the list. If the manager asked for it anyway, its
    // version would show up in the check on the Strike5 pack.
    Serve("patch_strike5A.json", R"({"_v": "not listed", "levels": {}})");
    world->network.up = false;
    world->Start();
    // Two seconds of frames without a network show that the pass has no time limit after which it
    // gives up or ends.
    world->StepSeconds(2.0f);
    EXPECT_TRUE(world->signals.empty()) << "no network: no list, no file, no end";
    EXPECT_FALSE(world->configs->IsLoaded());

    world->network.up = true;
    // Seven signals are due: the list, five records (Store, Level, Chest, Rate, Common) and the
    // end. The currency rates and the promotion fire none, so they are checked through their
    // records instead.
    ASSERT_TRUE(world->FramesUntil([&] { return world->signals.size() >= 7; }));
    ASSERT_TRUE(world->Drain());
    // Each file is started in the fixed order, whatever the list's order.
    const std::vector<std::string> starts = [&] {
        std::vector<std::string> lines;
        // The search also finds other log lines that mention the server. Only those that begin a
        // load are kept, and they come in two forms, with and without the manager's tag.
        for (const std::string& line : world->Lines("from server")) {
            if (line.starts_with("Load ") || line.starts_with("[RemoteSettingsManager] Load ")) lines.push_back(line);
        }
        return lines;
    }();
    // ElementsAre checks order as well as content: store, balance, chest, rate, common settings,
    // currency rates, promotion. A change to the manager's start order must be made here too.
    EXPECT_THAT(starts, ElementsAre("Load store from server.", "[RemoteSettingsManager] Load balance from server.",
                                    "Load chest patch from server.", "Load rate settings from server.",
                                    "Load common settings from server.",
                                    "[RemoteSettingsManager] Load settings from server. Path = " + server->BaseUrl() +
                                        "/cdn/global/floatrates_usd.json",
                                    "[RemoteSettingsManager] Load settings from server. Path = " + server->BaseUrl() +
                                        "/cdn/1.0.0.1/common/Android_GP/promo_button.json"));
    EXPECT_EQ(world->signals.front(), "list");
    EXPECT_EQ(world->Count("end"), 1u);
    // Only the list's place is fixed. The downloads run side by side and finish in any order, and
    // the end may come before some of them, so the rest is compared without order.
    EXPECT_THAT(std::vector<std::string>(world->signals.begin() + 1, world->signals.end()),
                UnorderedElementsAre("Store", "Level", "Chest", "Rate", "Common", "end"));

    auto& remote = Remote();
    EXPECT_EQ(remote.GetRemoteStoreVersion(), "s1");
    EXPECT_EQ(remote.GetRemoteLevelVersion(), "l1");
    EXPECT_EQ(remote.GetStrike5PatchVersion(), "") << "a file the list does not name is not fetched";
    EXPECT_TRUE(remote.GetCommonSettings()->AnaliticsForTiers);
    ASSERT_NE(remote.GetCurrencySettings(), nullptr);
    EXPECT_FLOAT_EQ(remote.GetCurrencySettings()->Currencies.at(meta::CurrencyManager::CurrencyType::EUR), 0.5f);
    ASSERT_NE(remote.GetPromoSettings(), nullptr);
    EXPECT_EQ(remote.GetPromoSettings()->Reward, 70);
    EXPECT_EQ(remote.GetPromoSettings()->UrlMainGooglePlay, "https://games.example.test/x");
    EXPECT_EQ(remote.GetPromoSettings()->UrlShopGooglePlay, "") << "only https pages of allowed hosts";

    // Copies of the records, under fixed and versioned names.
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    // Copy gives the full path for a plain name, adding the version suffix where the file has one.
    // These three lines pin down which names are fixed and which are versioned.
    EXPECT_EQ(world->Copy("patch_store.json"), world->dataPath() / "patch_store.json");
    EXPECT_EQ(world->Copy("patch_level.json"), world->dataPath() / ("patch_level.json" + v));
    EXPECT_EQ(world->Copy("common_settings.json"), world->dataPath() / "common_settings.json");
    // The copy holds the record written out again, not the bytes that were downloaded. The common
    // settings below show it: they were served with a space after the colon and are stored without
    // one.
    EXPECT_EQ(ReadFile(world->Copy("patch_store.json")), remote.GetRemoteStoreSettings()->ToJson());
    EXPECT_EQ(ReadFile(world->Copy("patch_level.json")), remote.GetLevelSettingsPack(ELevelType::Current)->DictionaryToJson());
    EXPECT_TRUE(fs::exists(world->Copy("patch_chest_v2.json")));
    EXPECT_TRUE(fs::exists(world->Copy("patch_rate_v2.json")));
    EXPECT_EQ(ReadFile(world->Copy("common_settings.json")), R"({"analytics_for_tier_2_3":true})");
    EXPECT_FALSE(fs::exists(world->Copy("patch_strike5.json")));
}

TEST_F(RemoteSettingsManagerTest, ASecondStartAsksTheServerAndReadsUnchangedFilesFromTheCache) {
    List({"patch_store.json", "patch_level.json"});
    Serve("patch_storeA.json", kStore);
    Serve("patch_levelA.json", kLevel);
    world->Start();
    // Four signals make a complete pass here: the list, Store, Level and the end.
    ASSERT_TRUE(world->FramesUntil([&] { return world->signals.size() >= 4; }));
    ASSERT_TRUE(world->Drain());
    // Copied by value, because the pack belongs to the manager that is destroyed a few lines
    // below.
    const auto firstLevel = *Remote().GetLevelSettingsPack(ELevelType::Current);
    EXPECT_EQ(world->saves.profile.GetETags<online::Cache>().size(), 3u) << "the list and both files are cached";

    world->signals.clear();
    // Manager and list are both dropped, so the second start has no records in memory. The world
    // itself stays, and with it the save profile that holds the ETags and the files on the device.
    world->remote.reset();
    world->configs.reset();
    world->Start();
    ASSERT_TRUE(world->FramesUntil([&] { return world->signals.size() >= 4; }));
    EXPECT_EQ(world->Lines("load from device").size(), 3u) << "each answered 304 and read from its cached copy";
    EXPECT_EQ(*Remote().GetLevelSettingsPack(ELevelType::Current), firstLevel);
    EXPECT_EQ(Remote().GetRemoteStoreVersion(), "s1");
}

TEST_F(RemoteSettingsManagerTest, WithoutNetworkThePassStandsAtItsFileUntilTheNetworkReturns) {
    List({"patch_store.json"});
    Serve("patch_storeA.json", kStore);
    // The network drops in the very signal that ends the wait for the list. The pass therefore
    // gets past its first wait and meets the missing network at its first file.
    auto token = world->bus.Subscribe<online::AvailableConfigsUpdatedSignal>([&] { world->network.up = false; });
    world->Start();
    ASSERT_TRUE(world->FramesUntil([&] { return world->configs->IsLoaded(); }));
    world->StepSeconds(3.0f);
    EXPECT_THAT(world->signals, ElementsAre("list"));
    // The missing log line shows that the download was not even begun, rather than begun and
    // failed.
    EXPECT_TRUE(world->Lines("Load store from server.").empty());
    world->network.up = true;
    ASSERT_TRUE(world->FramesUntil([&] { return world->Count("Store") == 1; }));
    // The order is list, end, Store. With one listed file the pass has nothing left to start once
    // the store's download is under way, so it ends before the answer is in.
    EXPECT_EQ(world->signals[1], "end") << "the pass does not wait for the store's download";
    EXPECT_TRUE(Remote().IsStoreExists());
}

TEST_F(RemoteSettingsManagerTest, BrokenFilesLeaveNoRecordAndClearTheCacheButABrokenBalanceIsAnEmptyPack) {
    List({"patch_store.json", "patch_level.json", "patch_chest_v2.json"});
    // Each file is valid JSON and fails on its content: an unknown product type here, a level key
    // that is not a number next, and an unknown chest item last.
    Serve("patch_storeA.json", R"({"products": [{"type": "crate"}]})");
    Serve("patch_levelA.json", R"({"_v": "lb", "levels": {"one": {"level_time": [1]}}})");
    Serve("patch_chest_v2A.json", R"({"daily_reward_1": [[{"item": "Diamond", "count": 1, "weight": 1}]]})");
    world->PutCopy("patch_store.json", kStore);
    world->Start();
    EXPECT_TRUE(Remote().IsStoreExists()) << "the copy's record first";
    // The signals of the three broken files still arrive, making five with the list and the end.
    // Listeners therefore cannot take a signal as proof that a record exists.
    ASSERT_TRUE(world->FramesUntil([&] { return world->signals.size() >= 5; }));
    ASSERT_TRUE(world->Drain());
    EXPECT_THAT(world->signals, UnorderedElementsAre("list", "end", "Store", "Level", "Chest"));
    // The failed parse also takes away the record that the device copy gave at the start; the
    // manager does not fall back to it.
    EXPECT_FALSE(Remote().IsStoreExists());
    EXPECT_TRUE(fs::exists(world->Copy("patch_store.json"))) << "nothing to write: the old copy stays";
    EXPECT_EQ(Remote().GetRemoteChestVersion(), "a");
    ASSERT_NE(Remote().GetLevelSettingsPack(ELevelType::Current), nullptr);
    // The balance is read more leniently than the others: its version is kept and only the level
    // under the bad key is left out, which gives an empty pack instead of none.
    EXPECT_EQ(Remote().GetRemoteLevelVersion(), "lb");
    EXPECT_TRUE(Remote().GetLevelSettingsPack(ELevelType::Current)->Levels().empty());
    EXPECT_TRUE(fs::exists(world->Copy("patch_level.json")));
    // An entry left in place would let the server answer 304 on a later start, and the same broken
    // text would come back from the cache. The entries of the list and the balance may remain.
    for (const online::Cache& entry : world->saves.profile.GetETags<online::Cache>()) {
        EXPECT_EQ(entry.Url.find("patch_store"), std::string::npos) << "the broken store's entry was cleared";
        EXPECT_EQ(entry.Url.find("patch_chest"), std::string::npos) << "the broken chest's entry was cleared";
    }
}

TEST_F(RemoteSettingsManagerTest, LevelBalanceQueriesAnswerFromTheirPackOrTheDefault) {
    world->network.up = false;
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    world->PutCopy("patch_level.json" + v, kLevel);
    world->PutCopy("patch_strike5.json" + v, R"({"levels": {"2": {"level_time": [15], "level_challenge_time": 7}}})");
    world->Start();
    auto& remote = Remote();
    // Each case passes {1} as the default, a value that neither pack contains, so a result of {1}
    // means the default was used.
    struct Case {
        ELevelType type;
        int level;
        std::vector<int> time;
    };
    // Random answers from the same pack as Current. Previous and Halloween have no copy and fall
    // back, as does a level missing from an existing pack: Current has only key "1" (level 0) and
    // Strike5 only key "2" (level 1).
    const Case cases[] = {{ELevelType::Current, 0, {90, 80}}, {ELevelType::Random, 0, {90, 80}},
                          {ELevelType::Previous, 0, {1}},     {ELevelType::Current, 1, {1}},
                          {ELevelType::Strike5, 0, {1}},      {ELevelType::Strike5, 1, {15}},
                          {ELevelType::Halloween, 0, {1}}};
    for (const Case& c : cases) {
        EXPECT_EQ(remote.GetLevelFullTime(c.level, {1}, c.type), c.time)
            << core::EnumToString(c.type) << " level " << c.level;
    }
    EXPECT_EQ(remote.GetLevelChallengeTime(1, 3, ELevelType::Strike5), 7);
    EXPECT_EQ(remote.GetLevelDifficulty(0, 5, ELevelType::Current), 2);
    EXPECT_EQ(remote.GetLevelDifficulty(0, 5, ELevelType::Previous), 5);
    // Capacities are [3, 6]. Index 0 gives 3 and index 1 gives 6; index 5 is past the end and
    // stays at the last entry, 6; a negative index gives the caller's default, 11.
    const std::pair<int, int> stars[] = {{0, 3}, {1, 6}, {5, 6}, {-1, 11}};
    for (const auto& [index, expected] : stars) {
        EXPECT_EQ(remote.GetWinChestStarCapacity(0, index, 11, ELevelType::Current), expected) << index;
    }
    EXPECT_EQ(remote.GetWinChestStarCapacity(1, 0, 4, ELevelType::Strike5), 4) << "no star list: the default";
    EXPECT_EQ(remote.GetLevelGoals(0, {"d"}, ELevelType::Current), (std::vector<std::string>{"type=count\nresource=wood\ncount=9"}));
    EXPECT_EQ(remote.GetLevelGoals(1, {"d"}, ELevelType::Strike5), (std::vector<std::string>{"d"})) << "no goals: the default";
    // A resource is written as count, underscore and name, so "4_wood" becomes a stack of 4 Wood.
    EXPECT_EQ(remote.GetLevelResourcesOnStart(0, {}, ELevelType::Current),
              (level::ResourceStacks{{4, level::EResourceType::Wood}}));
    const level::ResourceStacks fallback = {{1, level::EResourceType::Food}};
    EXPECT_EQ(remote.GetLevelResourcesOnStart(1, fallback, ELevelType::Strike5), fallback);
    // Current was asked for its full time twice, for level 0 and level 1, yet one line is logged:
    // the query that fell back to the default leaves none.
    EXPECT_EQ(world->Lines("Get Current full time from remote settings.").size(), 1u);
    EXPECT_EQ(world->Lines("Get Random full time from remote settings.").size(), 1u);
}

TEST_F(RemoteSettingsManagerTest, ChestAndPriceQueriesAnswerFromTheirRecords) {
    world->network.up = false;
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    world->PutCopy("patch_chest_v2.json" + v, kChest);
    world->PutCopy("patch_price.json" + v, R"({"_v": "p4", "hammer": 150})");
    world->Start();
    auto& remote = Remote();
    EXPECT_TRUE(remote.IsLevelChestSetsAviable());
    EXPECT_FALSE(remote.IsStarChestSetsAviable());
    EXPECT_FALSE(remote.IsAdChestSetsAviable());
    EXPECT_FALSE(remote.IsEventChestSetsAviable()) << "a file without event chests has none";
    EXPECT_FALSE(remote.IsResourcesChestSetAvailable());
    // The short form {"coins": 40} is turned into a full chest with one item list whose first
    // entry has the count 40.
    EXPECT_EQ(remote.GetLevelChestSets().front().Items.front().ChestItems.front().Count, 40);
    // The file has rewards for the first day only. Numbers outside the range of days, even
    // negative ones, must still find an answer instead of failing, hence the casts from plain
    // integers.
    for (int day : {0, 1, 8, -2}) {
        EXPECT_TRUE(remote.IsRewardForDayAviable(static_cast<core::EDay>(day))) << "day " << day << " answers for Day1";
    }
    EXPECT_FALSE(remote.IsRewardForDayAviable(core::EDay::Day3));
    // A day without rewards gives a pointer to an empty list, not null.
    ASSERT_NE(remote.GetRewardForDaySets(core::EDay::Day2), nullptr);
    EXPECT_TRUE(remote.GetRewardForDaySets(core::EDay::Day2)->empty());

    EXPECT_FALSE(remote.IsPriceExists("hammer")) << "the price list is not part of the pass";
    // Without a price record the caller's own price comes back, so a shop item keeps a price while
    // nothing is loaded. Once the record is there, the same default still applies to products it
    // does not name, such as "saw".
    EXPECT_EQ(remote.GetProductPriceInCoins("hammer", 9), 9);
    remote.LoadPricesCached();
    EXPECT_TRUE(remote.IsPriceExists("hammer"));
    // The version sits beside the prices in the same JSON object and must not be taken for a
    // product.
    EXPECT_FALSE(remote.IsPriceExists("_v"));
    EXPECT_EQ(remote.GetProductPriceInCoins("hammer", 9), 150);
    EXPECT_EQ(remote.GetProductPriceInCoins("saw", 9), 9);
    EXPECT_EQ(remote.GetPriceConfigName(), "patch_priceA.json");
    EXPECT_EQ(remote.GetConfigName(), "patch_chest_v2A.json") << "the chest comes before the price";
    EXPECT_EQ(remote.GetVersion(), "c1");
    // Removes both the record in memory and its file. If the file stayed, the next cached load
    // would bring the prices back.
    remote.RemovePricesCached();
    EXPECT_FALSE(remote.IsPriceExists("hammer"));
    EXPECT_FALSE(fs::exists(world->Copy("patch_price.json")));
}

TEST_F(RemoteSettingsManagerTest, ThePriceListIsFetchedOnRequestOnceTheNetworkIsThere) {
    Serve("patch_priceC.json", R"({"_v": "p9", "saw": 20})");
    world->SetGroup(GameLevelGroup::C);
    world->network.up = false;
    world->Start();
    // The request is made once, while the network is down, and is not repeated. The download after
    // the network returns shows that the manager remembers it.
    Remote().LoadPricesSettingsFromServer();
    world->StepSeconds(1.0f);
    EXPECT_FALSE(Remote().IsPriceExists("saw"));
    world->network.up = true;
    ASSERT_TRUE(world->FramesUntil([&] { return world->Count("Price") == 1; }));
    EXPECT_EQ(Remote().GetProductPriceInCoins("saw", 0), 20);
    EXPECT_EQ(Remote().GetRemotePriceVersion(), "p9");
    EXPECT_EQ(Remote().GetPriceConfigName(), "patch_priceC.json");
    EXPECT_TRUE(fs::exists(world->Copy("patch_price.json")));
}

TEST_F(RemoteSettingsManagerTest, AGroupChangeRemovesTheGroupsCopiesClearsTheirRecordsAndLoadsAgain) {
    // The network stays down until the end of the test, so everything checked straight after the
    // group signal is the work of its handler and not of a new download.
    world->network.up = false;
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    world->PutCopy("patch_store.json", kStore);
    world->PutCopy("patch_chest_v2.json" + v, kChest);
    world->PutCopy("patch_rate_v2.json" + v, kRate);
    world->PutCopy("patch_level.json" + v, kLevel);
    world->Start();
    ASSERT_TRUE(Remote().IsStoreExists());
    ASSERT_TRUE(Remote().IsLevelChestSetsAviable());
    // The store's and rate's copies vanish behind the manager's back; their
    // records must not outlive the group all the same.
    fs::remove(world->Copy("patch_store.json"));
    fs::remove(world->Copy("patch_rate_v2.json"));
    // Written after the start, so the running manager has not read it yet. Finding its value later
    // shows that the handler reads this copy again.
    world->PutCopy("common_settings.json", R"({"analytics_for_tier_2_3": true})");
    world->SetGroup(GameLevelGroup::D);
    // The group is set before the signal fires, because the handler and the pass it starts must
    // already see D.
    world->bus.Fire(online::LevelGroupChangedSignal{});
    auto& remote = Remote();
    EXPECT_FALSE(remote.IsStoreExists());
    EXPECT_FALSE(remote.IsRemoteRateSettings());
    EXPECT_FALSE(remote.IsLevelChestSetsAviable());
    EXPECT_EQ(remote.GetLevelSettingsPack(ELevelType::Current), nullptr);
    // The level query now returns the caller's {7} instead of the old group's {90, 80}.
    EXPECT_EQ(remote.GetLevelFullTime(0, {7}, ELevelType::Current), (std::vector<int>{7}));
    EXPECT_EQ(remote.GetVersion(), "a");
    for (const char* name : {"patch_chest_v2.json", "patch_level.json"}) {
        EXPECT_FALSE(fs::exists(world->Copy(name))) << name;
    }
    // A copy that had already vanished is logged as not found and one that was there as removed.
    // Neither case stops the handler from going on to the next file.
    EXPECT_THAT(world->Lines("on device"), ::testing::IsSupersetOf({"Store patch on device not found.",
                                                                    "Rate patch on device not found.",
                                                                    "Removed chest patch file stored on device.",
                                                                    "Removed patch_level.json patch file stored on device.",
                                                                    "patch_strike5.json patch on device not found."}));
    EXPECT_TRUE(remote.GetCommonSettings()->AnaliticsForTiers) << "the common copy is read again at once";

    // The new pass loads the new group's files.
    List({"patch_store.json"});
    Serve("patch_storeD.json", R"({"_v": "sD", "products": []})");
    world->network.up = true;
    ASSERT_TRUE(world->FramesUntil([&] { return world->Count("Store") == 1; }));
    EXPECT_EQ(remote.GetRemoteStoreVersion(), "sD");
    EXPECT_EQ(remote.GetStoreConfigName(), "patch_storeD.json");
}

// ---- Answers the local server never gives -----------------------------------

// A loopback content server whose remote files answer as scripted; a held
// answer waits until Release.
class ScriptedServer {
public:
    // The server is given the folder's path, so the folder has to be declared, and thereby
    // constructed, before it.
    ScriptedServer() : _server(_folder.path()) {}
    // Frees a request that is still held, which would otherwise keep its handler waiting for up to
    // ten seconds while the server shuts down.
    ~ScriptedServer() { Release(); }

    std::string Base() const { return _server.Url("/"); }
    void Answer(const std::string& name, int status, std::string body = {}) {
        _server.Route(Path(name), [status, body](const test_support::LoopbackServer::Request&) {
            test_support::LoopbackServer::Reply reply;
            reply.Status = status;
            reply.Body = body;
            // The tag is derived from the body, so equal bodies share a tag and a changed body
            // gets a new one. The quotes are part of the header's syntax.
            reply.Headers = {{"ETag", "\"" + std::to_string(std::hash<std::string>{}(body)) + "\""}};
            return reply;
        });
    }
    // The first request is held until Release; later ones answer at once.
    void Hold(const std::string& name, std::string first, std::string later = {}) {
        // Counts the requests to this one name. An atomic cannot be copied, so the handler holds
        // it through a shared pointer and copies of the handler go on counting together.
        auto requests = std::make_shared<std::atomic<int>>(0);
        _server.Route(Path(name), [this, requests, first, later](const test_support::LoopbackServer::Request&) {
            test_support::LoopbackServer::Reply reply;
            // fetch_add returns the value before the addition, so exactly one request sees 0 and
            // is held, even when several arrive together.
            if (requests->fetch_add(1) == 0) {
                // Raised before the wait, so a test can see that the request has arrived while it
                // is still unanswered.
                ++_held;
                std::unique_lock lock(_mutex);
                // The condition covers a Release that came before the wait as well as a wake-up
                // without one. After ten seconds the answer goes out regardless, so a failing test
                // ends instead of hanging.
                _released.wait_for(lock, std::chrono::seconds(10), [this] { return _release; });
                reply.Body = first;
            } else {
                reply.Body = later;
            }
            return reply;
        });
    }
    void Release() {
        {
            // The flag changes under the lock so that a handler between its check and its sleep
            // cannot miss the notification. It is not set back, so a request that would be held
            // after a Release is answered at once.
            std::lock_guard lock(_mutex);
            _release = true;
        }
        _released.notify_all();
    }
    // Counts the requests held so far and does not go down after Release.
    int HeldRequests() const { return _held.load(); }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : _server.Requests()) paths.push_back(request.Method + " " + request.Path);
        return paths;
    }
    // Mirrors the layout of the local content folder: "global/" names sit at the root, others in
    // the version's platform folder. Answer and Hold both build their routes with it.
    static std::string Path(const std::string& name) {
        return name.starts_with("global/") ? "/" + name : std::string("/1.0.0.1/common/Android_GP/") + name;
    }

private:
    test_support::TempDir _folder;
    test_support::LoopbackServer _server;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    std::atomic<int> _held{0};
};

TEST(RemoteSettingsFailuresTest, AFailedDownloadKeepsTheCopyOnlyANotFoundDeletesIt) {
    ScriptedServer server;
    RemoteWorld world(server.Base());
    // Two answers stand for a server in trouble (500, 503) and two for a file that is gone (404,
    // 410). Each file has a device copy, so what becomes of the copy shows how its status was
    // understood.
    server.Answer("available_configs.json", 200,
                  ListOf({"patch_store.json", "patch_level.json", "patch_chest_v2.json", "patch_rate_v2.json"}));
    server.Answer("patch_storeA.json", 500, "server fault");
    server.Answer("patch_levelA.json", 503, "busy");
    server.Answer("patch_chest_v2A.json", 404, "no such file");
    server.Answer("patch_rate_v2.json", 410, "gone");
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    world.PutCopy("patch_store.json", kStore);
    world.PutCopy("patch_level.json" + v, kLevel);
    world.PutCopy("patch_chest_v2.json" + v, kChest);
    world.PutCopy("patch_rate_v2.json" + v, kRate);
    world.Start();
    // A failed download fires its record's signal too, so all four are expected beside the list
    // and the end.
    ASSERT_TRUE(world.FramesUntil([&] { return world.signals.size() >= 6; }));
    EXPECT_THAT(world.signals, UnorderedElementsAre("list", "end", "Store", "Level", "Chest", "Rate"));
    EXPECT_TRUE(fs::exists(world.Copy("patch_store.json"))) << "a 500 says nothing about the patch";
    EXPECT_TRUE(fs::exists(world.Copy("patch_level.json"))) << "a 503 says nothing about the patch";
    EXPECT_FALSE(fs::exists(world.Copy("patch_chest_v2.json")));
    EXPECT_FALSE(fs::exists(world.Copy("patch_rate_v2.json")));
    EXPECT_EQ(world.Lines("Chest patch not found, remove it locally.").size(), 1u);
    EXPECT_TRUE(world.Lines("Store patch not found").empty());
    // The records the copies gave stay for this run.
    EXPECT_EQ(world.remote->GetRemoteStoreVersion(), "s1");
    EXPECT_EQ(world.remote->GetRemoteChestVersion(), "c1");
    EXPECT_EQ(world.remote->GetRemoteRateVersion(), "r1");
}

TEST(RemoteSettingsFailuresTest, NoAnswerAtAllKeepsEveryCopyForTheNextStart) {
    auto server = std::make_unique<ScriptedServer>();
    RemoteWorld world(server->Base());
    server->Answer("available_configs.json", 200, ListOf({"patch_store.json", "patch_level.json"}));
    // The server goes away as soon as the list is in.
    auto token = world.bus.Subscribe<online::AvailableConfigsUpdatedSignal>([&] { server.reset(); });
    const std::string v = "_" + std::string(RemoteWorld::kVersion);
    world.PutCopy("patch_store.json", kStore);
    world.PutCopy("patch_level.json" + v, kLevel);
    world.Start();
    // The cached download tries a silent server again before it gives up.
    ASSERT_TRUE(world.FramesUntil([&] { return world.signals.size() >= 4; }, 0.5f));
    EXPECT_THAT(world.signals, UnorderedElementsAre("list", "end", "Store", "Level"));
    // Compared with the exact text that was put there. A copy written anew from its record would
    // differ in spacing, so this also shows that the file was left untouched.
    EXPECT_EQ(ReadFile(world.Copy("patch_store.json")), kStore);
    EXPECT_EQ(ReadFile(world.Copy("patch_level.json")), kLevel);
    EXPECT_EQ(world.Lines("the copy on the device is kept").size(), 2u);
}

TEST(RemoteSettingsFailuresTest, AnOldGroupsLateAnswersNeverReplaceTheNewGroupsRecords) {
    ScriptedServer server;
    RemoteWorld world(server.Base());
    server.Answer("available_configs.json", 200, ListOf({"patch_store.json", "patch_level.json", "promo_button.json"}));
    server.Answer("patch_storeA.json", 200, R"({"_v": "sA", "products": []})");
    server.Answer("patch_storeB.json", 200, R"({"_v": "sB", "products": []})");
    // Level files carry the group letter, so the old and new groups ask for different names and
    // only A's answer has to be held.
    server.Hold("patch_levelA.json", R"({"_v": "lA", "levels": {"1": {"level_time": [11]}}})");
    server.Answer("patch_levelB.json", 200, R"({"_v": "lB", "levels": {"1": {"level_time": [22]}}})");
    // The promotion has no letter and both passes ask for the same name. The order of the requests
    // tells them apart: the first pass gets the held reward 1, the second gets 2 at once.
    server.Hold("promo_button.json", R"({"reward": 1})", R"({"reward": 2})");
    world.Start();
    // The first pass waits for its promotion, its level file still unanswered.
    ASSERT_TRUE(world.FramesUntil([&] { return server.HeldRequests() == 2 && world.Count("Store") == 1; }));
    world.SetGroup(GameLevelGroup::B);
    world.bus.Fire(online::LevelGroupChangedSignal{});
    // Both counts start at zero because the first pass is stuck at its promotion and its level
    // file. One of each therefore belongs to the new group.
    ASSERT_TRUE(world.FramesUntil([&] { return world.Count("end") == 1 && world.Count("Level") == 1; }));
    EXPECT_EQ(world.remote->GetRemoteLevelVersion(), "lB");
    EXPECT_EQ(world.remote->GetPromoSettings()->Reward, 2);

    // Now the first pass's answers come in.
    server.Release();
    // Two late answers are dropped, the level file's and the promotion's. The first pass's store
    // had arrived before the change and is simply replaced by the new group's.
    ASSERT_TRUE(world.FramesUntil([&] { return world.Lines("of an earlier level group dropped").size() == 2; }));
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.remote->GetRemoteLevelVersion(), "lB");
    EXPECT_EQ(world.remote->GetLevelFullTime(0, {}, ELevelType::Current), (std::vector<int>{22}));
    EXPECT_EQ(world.remote->GetRemoteStoreVersion(), "sB");
    EXPECT_EQ(world.remote->GetPromoSettings()->Reward, 2);
    // The copy on the device is checked as well, since a late answer written only there would
    // surface at the next start.
    EXPECT_NE(ReadFile(world.Copy("patch_level.json")).find("\"_v\":\"lB\""), std::string::npos);
    EXPECT_EQ(world.Count("end"), 1u) << "the first pass ends without its signal";
    EXPECT_EQ(world.Count("Level"), 1u);
    EXPECT_THAT(server.Paths(), ::testing::Contains("GET /1.0.0.1/common/Android_GP/patch_levelB.json"));
}

}  // namespace

namespace {

// Owns the settings that the manager changes through GetSettings. It hands out a reference, so the
// test sees the changes directly in its own object.
struct HeldAdRules final : online::IRemoteAdSettingsTarget {
    meta::AdSettings& GetSettings() override { return settings; }
    meta::AdSettings settings;
};

TEST_F(RemoteSettingsManagerTest, TheAdRulesComeLastWithTheGroupLetterAndOverrideTheActiveRecordInPlace) {
    HeldAdRules rules;
    // Bound before Start so that the manager finds a target for the ad rules when it loads them.
    world->container.Bind<online::IRemoteAdSettingsTarget>().FromInstance(rules);
    world->container.Build();
    world->SetGroup(GameLevelGroup::C);
    List({"ad_settings.json", "promo_button.json"});
    Serve("promo_button.json", R"({"enable": false})");
    // One accepted value and one refused value in the same file show that a refusal affects only
    // its own field: the chest count becomes 3 while the fail count keeps its 6.
    Serve("ad_settingsC.json", R"({"_v": "ad3", "ad_chest_count_in_day": 3, "ad_extra_time_fail_count": 0})");
    world->Start();
    ASSERT_TRUE(world->Settle());
    EXPECT_EQ(world->signals, (std::vector<std::string>{"list", "Ad", "end"})) << "the pass waits for the ad rules";
    EXPECT_EQ(rules.settings.AdChestCountInDay, 3);
    EXPECT_EQ(rules.settings.AdExtraTimeReward.AdExtraTimeFailCount, 6) << "a divisor of 0 is refused";
    EXPECT_EQ(Remote().GetRemoteAdVersion(), "ad3");
    EXPECT_EQ(Remote().GetAdConfigName(), "ad_settingsC.json");
    ASSERT_NE(Remote().GetRemoteAdSettings(), nullptr);
    // The record points at the very object the target owns instead of holding a second set of
    // values.
    EXPECT_EQ(Remote().GetRemoteAdSettings()->Settings, &rules.settings);
    EXPECT_FALSE(world->Lines("refused").empty());

    // A broken file the next pass: nothing written, no signal, the record stays.
    Serve("ad_settingsC.json", R"([1, 2])");
    // Cleared before the group signal, so that the count of "Ad" below covers the second pass
    // alone.
    world->signals.clear();
    world->bus.Fire(online::LevelGroupChangedSignal{});
    ASSERT_TRUE(world->Settle());
    EXPECT_EQ(world->Count("Ad"), 0u);
    // Unlike a broken store file, which removes its record, a broken ad file leaves the earlier
    // version and values in force.
    EXPECT_EQ(Remote().GetRemoteAdVersion(), "ad3");
    EXPECT_EQ(rules.settings.AdChestCountInDay, 3);
}

}  // namespace
