// Legacy containers: Base64 of a binary object graph whose root is the old
// profile class with its table. The fixtures are built record by record by
// tests/fixtures/save/make_legacy_fixtures.py.

#include "LogRecorder.h"
#include "TestRecords.h"

#include "save/LegacySaveException.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/SaveStorageReference.h"
#include "save/legacy/Base64.h"
#include "save/legacy/LegacyProfileReader.h"
#include "save/legacy/NrbfReader.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace save {
namespace {

// A fixture that cannot be opened gives an empty text. The expectation reports it by name, instead
// of leaving only a confusing decode error later on.
std::string Fixture(const std::string& name) {
    std::ifstream file(test_support::FixtureDir("save") / name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// Packs three bytes into 24 bits and cuts them into four groups of six. Bytes missing at the end
// count as zero bits, and '=' stands in for the characters they would have filled. The single byte
// 0x41 gives 010000 010000, which is "QQ==".
std::string EncodeForTest(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = bytes[i] << 16;
        if (i + 1 < bytes.size()) group |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return text;
}

// A profile migrated from the fixture, as the save manager's migration makes it.
PrefsTextSaveStorage Migrated(const std::string& fixture, std::shared_ptr<ICredentialStorage> vault = nullptr) {
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    // The credential storage must be set before the table is loaded, because loading moves the old
    // password into it. The prefix becomes part of the key, as in "p/user_password".
    if (vault) profile.SetCredentialStorage(vault, "p/");
    profile.LoadLegacyTable(ReadLegacyTable(Fixture(fixture)));
    return profile;
}

TEST(LegacyProfileTest, AProfileWithAnEmptyTableMigratesToAnEmptyContainer) {
    auto legacy = ReadLegacyProfile(Fixture("profile_empty_table.b64"));
    ASSERT_NE(legacy, nullptr);
    EXPECT_TRUE(legacy->GetHashtable().Empty());
    EXPECT_TRUE(Migrated("profile_empty_table.b64").Data.Storage.empty());
}

TEST(LegacyProfileTest, ARootOfAnotherClassCountsAsAProfileWithoutATable) {
    // A known class that is not the profile gives null and not an exception. The table read from
    // it is then empty, so the migration goes through with nothing to store.
    EXPECT_EQ(ReadLegacyProfile(Fixture("file_save_storage_root.b64")), nullptr);
    EXPECT_TRUE(Migrated("file_save_storage_root.b64").Data.Storage.empty());
}

TEST(LegacyProfileTest, CoinsAndTheOldSocialRecordArriveUnderTheirOwnKeysWithoutTheToken) {
    auto vault = std::make_shared<MemoryCredentialStorage>();
    auto profile = Migrated("profile_coins_and_facebook.b64", vault);
    EXPECT_EQ(profile.GetCoinCount(0), 120);
    auto social = profile.GetFacebookLoginSettings<save_test::FacebookLoginSettings>();
    EXPECT_EQ(social.Username, "Name") << "the current accessors read fb_data, not facebook_login";
    // The token field stays in the record with an empty value, so the record keeps its shape while
    // the secret is gone.
    EXPECT_EQ(profile.Data.Storage.at("facebook_login"),
              R"({"Username":"Ann","Id":"1001","Email":"ann@example.org","AccessToken":"","IsFirstLogin":false,)"
              R"("IsNameChanged":true,"AvatarBase64":"","Friends":null})");
    EXPECT_EQ(profile.GetJson().find("secret-token"), std::string::npos);
    // Unlike the password, the token is not moved to the credential storage either; it is dropped
    // altogether.
    EXPECT_FALSE(vault->Get("p/fb_access_token").has_value());
}

TEST(LegacyProfileTest, EveryKindOfTableValueGetsItsCodecsText) {
    auto vault = std::make_shared<MemoryCredentialStorage>();
    auto profile = Migrated("profile_mixed_values.b64", vault);
    const auto& stored = profile.Data.Storage;
    EXPECT_EQ(stored.at("user_login"), "ann");
    EXPECT_EQ(stored.at("music"), "0");
    // All digits have to survive the migration, since the accessor below is compared with the same
    // double exactly.
    EXPECT_EQ(stored.at("last_time"), "3912345678.123456");
    EXPECT_EQ(stored.at("total_revenue"), "4.99");
    EXPECT_EQ(stored.at("current_group_level"), "D");
    EXPECT_EQ(stored.at("last_state"), "Menu");
    EXPECT_EQ(stored.at("reference_list"), R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"}]})");
    EXPECT_EQ(stored.at("levels_open_chest"), R"({"$type":"List<int>","$value":[3,5]})");
    // A null among the texts is written as null, which keeps the positions of the entries after
    // it.
    EXPECT_EQ(stored.at("ended_events_id_v2"), R"({"Value":["ev1",null,"ev2"]})");
    // The stored array keeps its null third element as well, so its length stays at three.
    EXPECT_EQ(stored.at("boosters"),
              R"({"$type":"BoosterPlayerSettings[]","$value":[{"Type":5,"CountBooster":3,"InfinityTime":0.5,)"
              R"("LastInfinityTime":12.25},{"Type":1,"CountBooster":0,"InfinityTime":0.0,"LastInfinityTime":0.0},null]})");
    EXPECT_EQ(stored.at("session_number"), "-1");
    EXPECT_EQ(stored.at("ad_watches_total"), "5000000000");
    EXPECT_EQ(stored.at("price"), "4.99");
    EXPECT_EQ(stored.at("empty_text"), "");
    EXPECT_EQ(stored.at("first_start_level_time"), R"({"Level":7,"FirstStartTime":3912345678.5})");

    // The current accessors read what the migration wrote.
    EXPECT_EQ(profile.GetUserLogin(), "ann");
    EXPECT_FALSE(profile.GetMusicEnabled());
    EXPECT_EQ(profile.GetLastPlayingTime(), 3912345678.123456);
    // The accessor returns the revenue as a float, so it is compared with float tolerance.
    EXPECT_FLOAT_EQ(profile.GetTotalRevenue(), 4.99f);
    EXPECT_EQ(profile.GetLevelGroup(), core::GameLevelGroup::D);
    EXPECT_EQ(profile.GetLastGameState(), GameState::Menu);
    EXPECT_EQ(profile.GetLevelOpenChestList(), (List<std::int32_t>{3, 5}));
    // Reading turns the stored null into an empty string, because a vector of strings has no null;
    // "ev2" remains at index 2.
    EXPECT_EQ(profile.GetEndedEventsIds(), (std::vector<std::string>{"ev1", "", "ev2"}));
    auto boosters = profile.GetBoostersSettings<save_test::BoosterPlayerSettings>();
    ASSERT_TRUE(boosters);
    ASSERT_EQ(boosters->size(), 3u);
    EXPECT_EQ((*boosters)[0].Type, core::BoosterType::ProductionVan);
    EXPECT_EQ(profile.GetFirstStartLevelTime<save_test::LevelTimeFirstStart>().FirstStartTime, 3912345678.5);
    EXPECT_EQ(profile.Get<std::vector<SaveStorageReference>>("reference_list", {})[0].FileName, "Profile.dat");

    // The old password went to the credential storage, not into the profile.
    EXPECT_FALSE(profile.Has("user_password"));
    EXPECT_EQ(vault->Get("p/user_password"), "hunter2");
    // The profile has no such key any more, so the accessor has to go through the credential
    // storage to find the password.
    EXPECT_EQ(profile.GetUserPassword(), "hunter2");
}

TEST(LegacyProfileTest, TheLegacyTableIsTyped) {
    auto legacy = ReadLegacyProfile(Fixture("profile_mixed_values.b64"));
    ASSERT_NE(legacy, nullptr);
    EXPECT_TRUE(legacy->Has("session_number"));
    EXPECT_EQ(legacy->Get<std::int32_t>("session_number", 0), -1);
    // Values are not converted between types: the key exists, but asking for it with the wrong
    // type gives the caller's default of 7.
    EXPECT_EQ(legacy->Get<std::int32_t>("user_login", 7), 7) << "a text read as an integer gives the default";
    EXPECT_EQ(legacy->Get<std::string>("user_login", ""), "ann");
    EXPECT_EQ(legacy->Get<std::string>("empty_text", "default"), "") << "an empty value is no default";
    legacy->Set<std::int32_t>("coin_count", 9);
    EXPECT_EQ(legacy->Get<std::int32_t>("coin_count", 0), 9);
    legacy->Remove("coin_count");
    EXPECT_FALSE(legacy->Has("coin_count"));
    EXPECT_EQ(legacy->GetFacebookLoginKey(), "facebook_login");
    // A legacy profile offers its typed table only. The JSON and changelog members throw, so code
    // handed such a profile has to go through the table.
    EXPECT_THROW(legacy->GetJson(), core::NotImplementedException);
    EXPECT_THROW(legacy->GetChangelog(), core::NotImplementedException);
    EXPECT_THROW(legacy->FlushChangelog(), core::NotImplementedException);
}

TEST(LegacyProfileTest, NullRunsFillTheirArraySlots) {
    auto profile = Migrated("null_run.b64");
    // The binary format can shorten several nulls in a row to one record with a count. The reader
    // has to expand it to three slots, otherwise "last" would land at index 1 instead of 3.
    EXPECT_EQ(profile.Data.Storage.at("ids"), R"({"Value":[null,null,null,"last"]})");
}

TEST(LegacyProfileTest, AnEntryWithoutATextIsLoggedAndSkippedAndTheOthersStillArrive) {
    // Created before the migration, so that it catches the error logged during the load.
    save_test::LogRecorder log;
    auto profile = Migrated("self_reference.b64");
    EXPECT_FALSE(profile.Has("level_completed"));
    EXPECT_EQ(profile.GetCoinCount(0), 9);
    // Exactly one line: the entry that refers to itself is logged, and the good entry adds
    // nothing. The assertion also guards the access to the first line below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Type, platform::log::LogType::Error);
    // The message ends with the key, so the skipped entry can be found from the log alone.
    EXPECT_EQ(log.Lines()[0].Message,
              "[Error] Exception during save migration: A value of the legacy save refers to itself\n\nKEY: level_completed");
}

TEST(LegacyProfileTest, DamagedOrForeignStreamsFailTheWholeRead) {
    struct Case {
        const char* Fixture;
        const char* Message;
    };
    for (const Case& c : {Case{"unknown_class.b64", "unknown class \"Evil.Payload\""},
                          Case{"dangling_reference.b64", "a reference to the missing object 99"}}) {
        // The message is checked as well as the exception type, since both cases throw the same
        // class and could otherwise fail for an unrelated reason.
        try {
            ReadLegacyTable(Fixture(c.Fixture));
            // Records the failure without leaving the test, so the remaining case still runs.
            ADD_FAILURE() << c.Fixture;
        } catch (const LegacySaveException& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ReadLegacyTable("not base64 at all!"), LegacySaveException);
    // This text decodes without trouble to the two bytes of "{}", so the refusal comes from the
    // stream reader and not from Base64.
    EXPECT_THROW(ReadLegacyTable("e30="), LegacySaveException) << "Base64 of {}";

    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    // A table key that is not a text fails the whole load, whereas a value that refers to itself
    // costs only its own entry.
    EXPECT_THROW(profile.LoadLegacyTable(ReadLegacyTable(Fixture("number_key.b64"))), LegacySaveException);
}

TEST(LegacyProfileTest, EveryTruncationOfAStreamIsACleanFailure) {
    auto bytes = Base64Decode(Fixture("profile_mixed_values.b64"));
    // One reader serves every attempt, so a failed read must leave nothing behind that affects the
    // next. The full read at the end succeeds after all the failures.
    nrbf::NrbfReader reader;
    // Runs from the empty stream up to one byte short of the whole, so every cut has to be
    // noticed, even the one that loses just the final byte.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::span<const std::uint8_t> part(bytes.data(), length);
        EXPECT_THROW(reader.Read(part), LegacySaveException) << length;
    }
    EXPECT_NO_THROW(reader.Read(bytes));
}

TEST(LegacyProfileTest, CorruptedBytesNeverCrashTheReader) {
    auto bytes = Base64Decode(Fixture("profile_mixed_values.b64"));
    // Proves that the test encoder rebuilds the fixture exactly, apart from the line break at its
    // end. Without this, a failure below could come from a wrong encoding instead of the damaged
    // byte.
    ASSERT_EQ(EncodeForTest(bytes) + "\n", Fixture("profile_mixed_values.b64"));
    save_test::LogRecorder quiet;
    nrbf::NrbfReader reader;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // All bits clear, all bits set, and the largest positive signed byte: lengths, counts and
        // type codes are pushed to extremes at each position.
        for (std::uint8_t value : {0x00, 0x7F, 0xFF}) {
            // A new copy for each attempt keeps the damage to a single byte instead of letting it
            // add up.
            auto damaged = bytes;
            damaged[i] = value;
            try {
                // A stream that still reads gives a table or a clean failure, nothing else.
                PrefsTextSaveStorage profile(NumberCulture::Invariant());
                // The damaged bytes are encoded again so that they pass through the same entry
                // point as a real legacy text, from Base64 to the finished profile.
                profile.LoadLegacyTable(ReadLegacyTable(EncodeForTest(damaged)));
            } catch (const LegacySaveException&) {
            }
        }
    }
}

}  // namespace
}  // namespace save
