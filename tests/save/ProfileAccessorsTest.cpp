// The accessors that do more than get and set.

#include "LogRecorder.h"
#include "TestRecords.h"

#include "save/PrefsTextSaveStorage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace save {
namespace {

using namespace save_test;

// Each test gets a new fixture object, and so an empty profile whose numbers are spelled with a
// point.
class ProfileTest : public ::testing::Test {
protected:
    // Declared before the profile so that the recorder is in place while the profile is built and
    // until it is gone.
    save_test::LogRecorder quiet;
    PrefsTextSaveStorage profile{NumberCulture::Invariant()};
};

TEST_F(ProfileTest, AFreshProfileAnswersTheDocumentedDefaults) {
    EXPECT_EQ(profile.GetCurrentLevel(), 0);
    EXPECT_EQ(profile.GetTypeLevel(), ELevelType::Current);
    EXPECT_EQ(profile.GetLevelGroup(), core::GameLevelGroup::A);
    EXPECT_EQ(profile.GetEconomyGroup(), EconomyGroup::E1);
    EXPECT_TRUE(profile.GetMusicEnabled());
    EXPECT_TRUE(profile.GetSoundEnabled());
    EXPECT_EQ(profile.GetEventAttempt(), 1);
    EXPECT_EQ(profile.GetLastLevelDoubleReward(), -100);
    EXPECT_EQ(profile.GetLastLevelWhenAdShowed(), 0);
    EXPECT_EQ(profile.GetLastTimeAdBoosterReward(), -100);
    EXPECT_EQ(profile.GetLastTimeAdDoubleReward(), -100);
    // This is the lowest float widened to double. The comparison is exact, so the default must
    // keep that very value rather than the lowest double.
    EXPECT_EQ(profile.GetLastTimeEndSale(), -3.4028234663852886e38);
    EXPECT_TRUE(profile.GetIsReturnHome());
    EXPECT_TRUE(profile.GetIsStarsABTest());
    EXPECT_TRUE(profile.GetIsEventABTest());
    EXPECT_FALSE(profile.GetUserLogin().has_value()) << "none, not empty text";
    EXPECT_EQ(profile.GetMyServerId(), "");
    EXPECT_EQ(profile.GetMyTeamServerId(), "");
    EXPECT_FALSE(profile.GetLatestConfigVersion().has_value());
    EXPECT_FALSE(profile.GetRemoteStoreConfigVersion().has_value());
    EXPECT_EQ(profile.GetLatestGameVersion(), "");
    EXPECT_FALSE(profile.GetBoostersSettings<BoosterPlayerSettings>().has_value()) << "none, not an empty array";
    EXPECT_FALSE(profile.GetBonusesSettings<BonusPlayerSettings>().has_value());
    // The coin count has no default of its own: with nothing stored, the caller's 150 comes back.
    EXPECT_EQ(profile.GetCoinCount(150), 150);
    EXPECT_TRUE(profile.Data.Storage.empty()) << "reads store nothing";
}

TEST_F(ProfileTest, FailCountsAreKeptPerLevelAndKind) {
    profile.IncreaseFailLevelCount(7, ELevelType::Current);
    profile.IncreaseFailLevelCount(7, ELevelType::Random);
    profile.IncreaseFailLevelCount(7, ELevelType::Random);
    // Current leaves its name out of the key while Random puts it in, so the two counts for level
    // 7 stay apart. Comparing the whole map also shows that no other key was written.
    EXPECT_EQ(profile.Data.Storage, (TextKeyValueStorage::Map{{"lvl_fail_count_7", "1"}, {"lvl_Random_fail_count_7", "2"}}));
    EXPECT_EQ(profile.GetFailLevelCount(7, ELevelType::Current), 1);
    EXPECT_EQ(profile.GetFailLevelCount(7, ELevelType::Random), 2);
    // The arguments run level, count, kind: 12 ends up in the key and 4 in the value.
    profile.SetFailLevelCount(12, 4, ELevelType::Halloween);
    EXPECT_EQ(profile.Data.Storage.at("lvl_Halloween_fail_count_12"), "4");
}

TEST_F(ProfileTest, AStoredLevelGroupOfFiveIsRepairedToC) {
    profile.Data.SetText("current_group_level", "5");
    // This read also writes. The stored 5 is answered as C, and the next check finds the text
    // replaced by the group's name.
    EXPECT_EQ(profile.GetLevelGroup(), core::GameLevelGroup::C);
    EXPECT_EQ(profile.Data.Storage.at("current_group_level"), "C");
    EXPECT_TRUE(profile.GetIsReturnHome());

    // For groups D and E the getter answers false even right after true was set, unlike group C
    // above, where it answered true.
    for (auto group : {core::GameLevelGroup::D, core::GameLevelGroup::E}) {
        profile.SetLevelGroup(group);
        profile.SetIsReturnHome(true);
        EXPECT_EQ(profile.GetLevelGroup(), group);
        EXPECT_FALSE(profile.GetIsReturnHome()) << "the stored flag is not read";
    }
    // Group names are matched without regard to case, so a lower case d reads as D.
    profile.Data.SetText("current_group_level", "d");
    EXPECT_EQ(profile.GetLevelGroup(), core::GameLevelGroup::D);
}

TEST_F(ProfileTest, AnswersThatIgnoreTheStoredText) {
    // The setters here still write their text, but the getters do not follow it: Lifes is stored
    // and Energy is answered, and both test flags stay true with 0 stored.
    profile.SetCurrentGameAccess(EGameAccessType::Lifes);
    EXPECT_EQ(profile.Data.Storage.at("game_access_type"), "Lifes");
    EXPECT_EQ(profile.GetCurrentGameAccess(), EGameAccessType::Energy);
    profile.SetIsStarsABTest(false);
    profile.SetIsEventABTest(false);
    EXPECT_EQ(profile.Data.Storage.at("stars_test"), "0");
    EXPECT_EQ(profile.Data.Storage.at("event_ab"), "0");
    EXPECT_TRUE(profile.GetIsStarsABTest());
    EXPECT_TRUE(profile.GetIsEventABTest());
}

TEST_F(ProfileTest, LevelOpenChestAppendsOnceAndHandsOutCopies) {
    profile.SetLevelOpenChest(5);
    // Emptying the change log here means that only the second call with 5 could put an entry in
    // it.
    profile.Data.FlushChangelog();
    profile.SetLevelOpenChest(5);
    EXPECT_TRUE(profile.GetChangelog().empty()) << "nothing written the second time";
    profile.SetLevelOpenChest(9);
    auto levels = profile.GetLevelOpenChestList();
    EXPECT_EQ(levels, (List<std::int32_t>{5, 9}));
    // Adding 11 to the list handed out must not reach the profile, which still holds 5 and 9. A
    // change to the list has to go through SetLevelOpenChest.
    levels.push_back(11);
    EXPECT_EQ(profile.GetLevelOpenChestList(), (List<std::int32_t>{5, 9}));
}

TEST_F(ProfileTest, RemoveDeletesExactlyTheGivenKey) {
    profile.Set<std::int32_t>("a.b", 1);  // stored as a_b
    // Drops the entry made by Set, so the empty change log at the end shows that removing a key
    // records nothing there.
    profile.Data.FlushChangelog();
    profile.Remove("a.b");
    // Removing a key that is not present does nothing.
    profile.Remove("absent");
    EXPECT_TRUE(profile.Has("a_b")) << "Remove does not repair the key";
    profile.Remove("a_b");
    EXPECT_TRUE(profile.Data.Storage.empty());
    EXPECT_TRUE(profile.GetChangelog().empty());
}

TEST_F(ProfileTest, QueuedMedalsAddUpAndReset) {
    profile.AddCurrentChallengeMedalCountQueued(2);
    profile.AddCurrentChallengeMedalCountQueued(3);
    EXPECT_EQ(profile.GetCurrentChallengeMedalCountQueued(), 5);
    profile.ResetCurrentChallengeMedalCountQueued();
    EXPECT_EQ(profile.GetCurrentChallengeMedalCountQueued(), 0);
}

TEST_F(ProfileTest, TimesWrittenAsDoublesReadBackAsDoubles) {
    // Floats of this size lie 256 apart, so the value only survives if all three accessors store
    // and read it at double precision.
    const double serverTime = 3912345678.123456;  // between 2^31 and 2^32 seconds
    profile.SetLastTimeEndSale(serverTime);
    profile.SetTotalAdsRevenue(0.1234567891);
    profile.SetAfTrackRevenue(serverTime);
    EXPECT_EQ(profile.GetLastTimeEndSale(), serverTime);
    EXPECT_EQ(profile.GetTotalAdsRevenue(), 0.1234567891);
    EXPECT_EQ(profile.GetAfTrackRevenue(), serverTime);
    // Texts an earlier release wrote at single precision still read.
    profile.Data.SetText("start_sale", "3.912346E+09");
    // The start_sale key is the one behind this getter. Seven significant digits read as
    // 3912346000, which is 322 seconds past the whole seconds of the time above.
    EXPECT_EQ(profile.GetLastTimeEndSale(), 3912346000.0);
}

TEST_F(ProfileTest, CountersWrapAtTheThirtyTwoBitRange) {
    profile.Data.SetText("ad_watches", "2147483647");
    profile.IncreaseAdWatchesCount();
    // Adding one to 2147483647 wraps to the lowest value instead of stopping or throwing. It is
    // spelled as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
    // literal would not give an int.
    EXPECT_EQ(profile.GetAdWatchesCount(), -2147483647 - 1);
}

TEST_F(ProfileTest, RecordDefaultsOfTheirRows) {
    auto difficulty = profile.GetLevelDifficultyData<LevelDifficultyData>(4);
    EXPECT_EQ(difficulty.TimeAssistLevel, 1);
    EXPECT_TRUE(difficulty.Records.empty());
    // The read above answered a default record without storing it, so the level still counts as
    // not initialized. Code that must tell a default from real data has to ask this rather than
    // look at the record.
    EXPECT_FALSE(profile.IsLevelDifficultyDataInitialized(4));
    profile.SetLevelDifficultyData(4, LevelDifficultyData{3, {{1, 2, 3, 4}}});
    EXPECT_TRUE(profile.IsLevelDifficultyDataInitialized(4));
    EXPECT_EQ(profile.GetLevelDifficultyData<LevelDifficultyData>(4), (LevelDifficultyData{3, {{1, 2, 3, 4}}}));
    // The level number is the last part of the key, so each level has a record of its own.
    EXPECT_TRUE(profile.Data.Exists("level_difficulty_data_v2_4"));

    auto leveltime = profile.GetLastLeveltimeSettings<LeveltimeSettings>();
    EXPECT_EQ(leveltime.Level, -1);
    EXPECT_EQ(leveltime.Time, 0);
    auto firstStart = profile.GetFirstStartLevelTime<LevelTimeFirstStart>();
    EXPECT_EQ(firstStart.Level, -1);
    EXPECT_EQ(firstStart.FirstStartTime, 0);
    auto booster = profile.GetBriefingRecommendedBooster<BriefingRecommendedBooster>();
    EXPECT_EQ(booster.Level, -1);
    EXPECT_EQ(booster.BoosterType, core::BoosterType::None);
    // The one entry is the difficulty record set above. The three default records read since then
    // were not stored.
    EXPECT_TRUE(profile.Data.Storage.size() == 1u);
}

TEST_F(ProfileTest, DailyRewardsAreKeyedByTheLowerCaseDay) {
    profile.SetReceivedDailyRewards(core::EDay::Day3, std::vector<ChestSetItem>{{5, 0, 1}});
    EXPECT_TRUE(profile.Data.Exists("received_daily_rewards_day3"));
    EXPECT_EQ(profile.GetReceivedDailyRewards<ChestSetItem>(core::EDay::Day3), (std::vector<ChestSetItem>{{5, 0, 1}}));
    // Puts the same rewards under a key with a capital D. The Day4 getter looks for the lower case
    // spelling, finds nothing and answers an empty list.
    profile.Data.SetText("received_daily_rewards_Day4", profile.Data.Storage.at("received_daily_rewards_day3"));
    EXPECT_TRUE(profile.GetReceivedDailyRewards<ChestSetItem>(core::EDay::Day4).empty());
}

TEST_F(ProfileTest, LocationDefaultsAreBuiltFromTheOlderKeys) {
    // With neither a record nor the older keys stored, country and region come out empty while
    // tier and revenue take fixed defaults.
    auto empty = profile.GetLocationInfo<LocationDescription>();
    EXPECT_EQ(empty.country, "") << "the older key's text, not the device's";
    EXPECT_EQ(empty.region, "");
    EXPECT_EQ(empty.tier, 3);
    EXPECT_FLOAT_EQ(empty.revenue, 0.7f);

    // The region is what follows the first colon. EU:Bavaria:x loses only EU and keeps its second
    // colon, and Texas, having none, is taken whole.
    for (auto [stored, region] : {std::pair{"EU:Bavaria:x", "Bavaria:x"}, std::pair{"Texas", "Texas"}}) {
        profile.Data.SetText("local_country_code", "DE");
        profile.Data.SetText("user_location_info", stored);
        auto location = profile.GetLocationInfo<LocationDescription>();
        EXPECT_EQ(location.country, "DE");
        EXPECT_EQ(location.region, region);
    }
    // Once a full record is stored it is the one read, although both older keys still hold their
    // texts.
    profile.SetLocationInfo(LocationDescription{"FR", "IDF", "Paris", 1, 2, 1});
    EXPECT_EQ(profile.GetLocationInfo<LocationDescription>().city, "Paris");
}

TEST_F(ProfileTest, AttributionEntriesAreUpdatedInPlace) {
    // No record exists yet, so there is no media entry to update, but an empty record is still
    // written under the key.
    profile.SetAppsFlyerData<AppsFlyerData>("media", "x");
    EXPECT_TRUE(profile.Data.Exists("apps_flyer")) << "written back in every case";
    // Keys and Values are parallel lists, so an entry's value is found by its position. Setting
    // campaign, at index 1, changes the second value and leaves the first empty.
    profile.Set<AppsFlyerData>("apps_flyer", AppsFlyerData{{"media", "campaign"}, {"", ""}});
    profile.SetAppsFlyerData<AppsFlyerData>("campaign", "spring");
    // A name not among the keys is ignored rather than appended, so both lists keep their length
    // of two.
    profile.SetAppsFlyerData<AppsFlyerData>("unknown", "ignored");
    auto data = profile.GetAppsFlyerData<AppsFlyerData>();
    EXPECT_EQ(data.Keys, (std::vector<std::string>{"media", "campaign"}));
    EXPECT_EQ(data.Values, (std::vector<std::string>{"", "spring"}));
}

TEST_F(ProfileTest, StructuredRecordsAreStoredWithTheirTypeNames) {
    std::vector<BoosterPlayerSettings> boosters{{core::BoosterType::SuperWorker, 2, 0, 0}};
    profile.SetBoostersSettings(boosters);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix check: the type name has to come first in the text.
    EXPECT_EQ(profile.Data.Storage.at("boosters").rfind(R"({"$type":"BoosterPlayerSettings[]")", 0), 0u);
    EXPECT_EQ(profile.GetBoostersSettings<BoosterPlayerSettings>(), boosters);

    auto event = std::make_shared<CollectEvent>();
    event->Id = "e";
    profile.SetRunningEvent(std::vector<std::shared_ptr<IEvent>>{event});
    auto events = profile.GetRunningEvents<IEvent>();
    // Stops the test here if the list is empty, before the first element is touched. The Id is
    // then compared by itself, since comparing shared pointers would compare addresses.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->Id, "e");

    profile.SetETags(List<Cache>{{"u", "t"}});
    EXPECT_EQ(profile.GetETags<Cache>(), (List<Cache>{{"u", "t"}}));
}

TEST(ProfileCredentialsTest, APasswordNeverStaysInTheProfile) {
    auto vault = std::make_shared<MemoryCredentialStorage>();
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    // The second argument is put in front of each key in the vault, which gives
    // Profile.dat/user_password below. Profiles with different prefixes can therefore share one
    // vault.
    profile.SetCredentialStorage(vault, "Profile.dat/");
    EXPECT_FALSE(profile.GetUserPassword().has_value());
    profile.SetUserPassword("hunter2");
    EXPECT_EQ(vault->Get("Profile.dat/user_password"), "hunter2");
    // Searches the whole serialized profile, so the password may not turn up under any key.
    EXPECT_EQ(profile.GetJson().find("hunter2"), std::string::npos);
    EXPECT_EQ(profile.GetUserPassword(), "hunter2");
}

TEST(ProfileCredentialsTest, AnOldPasswordEntryMovesOnFirstReadAndOnLoad) {
    auto vault = std::make_shared<MemoryCredentialStorage>();
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    profile.SetCredentialStorage(vault, "p/");
    // The generic Set goes around the password accessor and leaves the kind of entry an older save
    // holds.
    profile.Set<std::string>("user_password", "old-secret");
    EXPECT_EQ(profile.GetUserPassword(), "old-secret");
    EXPECT_FALSE(profile.Has("user_password"));
    EXPECT_EQ(profile.GetJson().find("user_password"), std::string::npos);
    // The entry is gone from the profile by now, so this second answer has to come from the vault.
    EXPECT_EQ(profile.GetUserPassword(), "old-secret");

    // Loading an older save moves it before anything can save or push it.
    PrefsTextSaveStorage loaded(NumberCulture::Invariant());
    // A vault and prefix of its own, so that nothing moved in the first half can satisfy the
    // checks below.
    auto other = std::make_shared<MemoryCredentialStorage>();
    loaded.SetCredentialStorage(other, "q/");
    // The vault is given before the load because the load itself moves the password. The other
    // entries stay, as the coin count shows.
    loaded.LoadFromJSON(R"({"user_password":"from-disk","coin_count":"3"})");
    EXPECT_FALSE(loaded.Has("user_password"));
    EXPECT_EQ(other->Get("q/user_password"), "from-disk");
    EXPECT_EQ(loaded.GetCoinCount(0), 3);
}

TEST(ProfileCredentialsTest, TheSocialTokenLivesInTheCredentialStorage) {
    auto vault = std::make_shared<MemoryCredentialStorage>();
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    profile.SetCredentialStorage(vault, "p/");
    FacebookLoginSettings settings;
    settings.Username = "Ann";
    settings.AccessToken = "token-1";
    profile.SetFacebookLoginSettings(settings);
    EXPECT_EQ(profile.Data.Storage.at("fb_data").find("token-1"), std::string::npos);
    EXPECT_EQ(vault->Get("p/fb_access_token"), "token-1");
    // The getter joins the two halves again: the name from the stored record and the token from
    // the vault.
    auto read = profile.GetFacebookLoginSettings<FacebookLoginSettings>();
    EXPECT_EQ(read.Username, "Ann");
    EXPECT_EQ(read.AccessToken, "token-1");

    // A stored record that still carries a token is rewritten without it on first read.
    FacebookLoginSettings old;
    old.AccessToken = "token-2";
    // Stores the record whole, token included, past the accessor that would split it. On the first
    // read this token replaces token-1 in the vault.
    profile.Set<FacebookLoginSettings>("fb_data", old);
    EXPECT_EQ(profile.GetFacebookLoginSettings<FacebookLoginSettings>().AccessToken, "token-2");
    EXPECT_EQ(profile.Data.Storage.at("fb_data").find("token-2"), std::string::npos);
    EXPECT_EQ(vault->Get("p/fb_access_token"), "token-2");

    // Without a stored record or a vault, the getter still answers a usable default record.
    auto fresh = PrefsTextSaveStorage(NumberCulture::Invariant()).GetFacebookLoginSettings<FacebookLoginSettings>();
    EXPECT_EQ(fresh.Username, "Name");
    EXPECT_TRUE(fresh.IsFirstLogin);
}

TEST(ProfileCredentialsTest, LoadingStripsATokenFromTheStoredRecord) {
    auto vault = std::make_shared<MemoryCredentialStorage>();
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    profile.SetCredentialStorage(vault, "p/");
    // The record is a JSON text held as a string inside the profile's JSON, hence the escaped
    // quotes.
    profile.LoadFromJSON(R"({"fb_data":"{\"Username\":\"Ann\",\"AccessToken\":\"token-3\",\"IsFirstLogin\":false}"})");
    // No getter has run yet, so the load alone moved the token. The field stays in the record with
    // an empty text, and the other fields keep their values.
    EXPECT_EQ(profile.Data.Storage.at("fb_data"), R"({"Username":"Ann","AccessToken":"","IsFirstLogin":false})");
    EXPECT_EQ(vault->Get("p/fb_access_token"), "token-3");
}

}  // namespace
}  // namespace save
