// Every row of the key table, driven from the table itself: a fresh profile
// answers the row's default, the setter stores under the row's exact key
// text, and the value reads back, also after the profile's JSON round trip.

#include "LogRecorder.h"
#include "TestRecords.h"

#include "save/GenericTextSaveStorage.h"
#include "save/PrefsTextSaveStorage.h"
#include "save/ProfileKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace save_test {

// A record of a later subsystem, for the rows stored in the array or field JSON form.
struct Probe {
    int Value = 0;
    std::string Name;
    // Compares Value and Name, which EXPECT_EQ relies on for single records and for lists of them.
    bool operator==(const Probe&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(Probe, Value, Name)

}  // namespace save_test

namespace save {
namespace {

using save_test::Probe;

// A value unlike `defaultValue`.
template <class T>
T Sample(const T& defaultValue) {
    if constexpr (std::is_same_v<T, bool>) {
        // A bool has only one other value, so flipping the default is what makes the write
        // visible.
        return !defaultValue;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        // Overflows for a default above 2146249080, so a row with so high a default would need
        // another sample.
        return defaultValue + 1234567;
    } else if constexpr (std::is_same_v<T, double>) {
        // Has more digits than a float can hold, so a row that passed through single precision on
        // its way would fail. Unlike the branches above, this value does not depend on the
        // default, and a row that defaulted to it would prove little.
        return 3912345678.123456;
    } else if constexpr (std::is_same_v<T, float>) {
        return 4.99f;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        // Holds a character outside ASCII and two quotes, so the text has to survive both UTF-8
        // handling and JSON escaping when the profile is reloaded.
        return std::string("sample ✓ \"q\"");
    } else if constexpr (std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, List<std::string>>) {
        // The dot in b.c would be changed to an underscore in a key. In a value it has to stay.
        return T{"a", "b.c"};
    } else if constexpr (std::is_enum_v<T>) {
        // Counts two up from the default's number. For an enum whose default is among its last
        // values, the result may have no name.
        return static_cast<T>(static_cast<int>(defaultValue) + 2);
    } else {
        // The condition depends on T, so it fails only when a row really uses a type without a
        // sample. A plain false could be rejected as soon as the template is defined.
        static_assert(sizeof(T) == 0, "no sample for this type");
    }
}

// Builds the value the record rows write: one filled Probe, or a list of a filled and a default
// one. The pair shows that order and length are kept and that a record equal to the default is not
// dropped from a list.
template <class Stored>
Stored SampleRecord() {
    Probe probe{7, "probe"};
    if constexpr (std::is_same_v<Stored, Probe>) {
        return probe;
    } else {
        return Stored{probe, Probe{}};
    }
}

// SAVE_RECORD pastes a row's SHAPE onto this prefix to find the stored type, so LIST becomes
// List<Probe>. A shape that the record rows use needs a line here.
#define SAVE_SHAPE_NAME_ONE Probe
#define SAVE_SHAPE_NAME_ARRAY std::vector<Probe>
#define SAVE_SHAPE_NAME_LIST List<Probe>
#define SAVE_SHAPE_NAME_POLY_ARRAY std::vector<std::shared_ptr<Probe>>

// One check made from a table row: the name of the accessor it exercises, shown when it fails, and
// the function that runs it. A row can yield two of these.
struct Row {
    std::string Name;
    std::function<void()> Check;
};

// Only this key holds a text.
void ExpectOnlyKey(const PrefsTextSaveStorage& profile, const std::string& key) {
    // Has to be an ASSERT, since begin() may not be dereferenced on an empty map. It leaves only
    // this helper, so the calling check carries on after a failure.
    ASSERT_EQ(profile.Data.Storage.size(), 1u) << key;
    EXPECT_EQ(profile.Data.Storage.begin()->first, key);
}

// Passes the profile through its JSON into a new one, so a value read from the result can only
// have come from the serialized text. The new profile uses the same comma culture as the row
// checks, which lets 4.99 travel with a comma.
PrefsTextSaveStorage Reloaded(PrefsTextSaveStorage& profile) {
    PrefsTextSaveStorage copy(NumberCulture{","});
    copy.LoadFromJSON(profile.GetJson());
    return copy;
}

// A template, so that the rows of structured values (tested on their own,
// with their own types) are left out rather than instantiated with Probe.
template <int = 0>
std::vector<Row> Rows() {
    // The macros below each turn one kind of table row into push_back calls, and the include after
    // them expands the table in place. A row's names and literals are pasted into the lambdas,
    // which is why these capture nothing. TEXT is the key text expected in storage.
    std::vector<Row> rows;
// The default is read while nothing is stored. After the write there must be exactly one key,
// which also shows that the first read stored nothing under another one. The sample is then read
// from the profile itself and from its reloaded copy.
#define SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT)                  \
    rows.push_back({#GET, [] {                                                 \
                        PrefsTextSaveStorage profile(NumberCulture{","});      \
                        const TYPE defaultValue = DEFAULT;                     \
                        EXPECT_EQ(profile.GET(), defaultValue);                \
                        const TYPE sample = Sample<TYPE>(defaultValue);        \
                        profile.SET(sample);                                   \
                        ExpectOnlyKey(profile, TEXT);                          \
                        EXPECT_EQ(profile.GET(), sample);                      \
                        EXPECT_EQ(Reloaded(profile).GET(), sample);            \
                    }});
// Runs the plain value check and adds one for INIT, which writes only when the key is absent. The
// second call, with the default, must leave the sample alone. Presence counts, not readability: a
// text that is no valid value is kept too, so the last check looks at the raw storage instead of
// the getter.
#define SAVE_INIT(GROUP, GET, SET, INIT, KEY, TEXT, TYPE, DEFAULT)                      \
    SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT)                               \
    rows.push_back({#INIT, [] {                                                         \
                        PrefsTextSaveStorage profile(NumberCulture{","});               \
                        const TYPE sample = Sample<TYPE>(DEFAULT);                      \
                        profile.INIT(sample);                                           \
                        EXPECT_EQ(profile.GET(), sample);                               \
                        profile.INIT(DEFAULT);                                          \
                        EXPECT_EQ(profile.GET(), sample) << "a present key is kept";    \
                        profile.Data.SetText(TEXT, "\x01unreadable");                   \
                        profile.INIT(sample);                                           \
                        EXPECT_EQ(profile.Data.Storage.at(TEXT), "\x01unreadable");     \
                    }});
// For rows whose default comes from the caller. The fallback differs from TYPE{}, so storing
// TYPE{} and reading with that fallback shows that a stored zero or empty value is not taken for a
// missing one. For an int32 row, 0 must come back and not 1234567.
#define SAVE_CALLER(GROUP, GET, SET, KEY, TEXT, TYPE)                       \
    rows.push_back({#GET, [] {                                              \
                        PrefsTextSaveStorage profile(NumberCulture{","});   \
                        const TYPE fallback = Sample<TYPE>(TYPE{});         \
                        EXPECT_EQ(profile.GET(fallback), fallback);         \
                        EXPECT_TRUE(profile.Data.Storage.empty());          \
                        profile.SET(TYPE{});                                \
                        ExpectOnlyKey(profile, TEXT);                       \
                        EXPECT_EQ(Reloaded(profile).GET(fallback), TYPE{}); \
                    }});
// The setter takes no argument and can only turn the flag on, which is stored as the text 1.
#define SAVE_FLAG(GROUP, GET, SET, KEY, TEXT)                             \
    rows.push_back({#GET, [] {                                            \
                        PrefsTextSaveStorage profile(NumberCulture{","}); \
                        EXPECT_FALSE(profile.GET());                      \
                        profile.SET();                                    \
                        ExpectOnlyKey(profile, TEXT);                     \
                        EXPECT_EQ(profile.Data.Storage.at(TEXT), "1");    \
                        EXPECT_TRUE(Reloaded(profile).GET());             \
                    }});
// The first increase starts from a missing key, which counts as 0, so two calls leave the text 2
// under a single key.
#define SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT)                     \
    rows.push_back({#GET, [] {                                            \
                        PrefsTextSaveStorage profile(NumberCulture{","}); \
                        EXPECT_EQ(profile.GET(), 0);                      \
                        profile.INCREASE();                               \
                        profile.INCREASE();                               \
                        ExpectOnlyKey(profile, TEXT);                     \
                        EXPECT_EQ(profile.Data.Storage.at(TEXT), "2");    \
                        EXPECT_EQ(Reloaded(profile).GET(), 2);            \
                    }});
// Adds to the counter check that an increase goes on from a value that was set: 41 becomes 42.
// This second entry carries the setter's name, to tell the two apart in a failure.
#define SAVE_COUNTER_VALUE(GROUP, GET, SET, INCREASE, KEY, TEXT)          \
    SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT)                         \
    rows.push_back({#SET, [] {                                            \
                        PrefsTextSaveStorage profile(NumberCulture{","}); \
                        profile.SET(41);                                  \
                        profile.INCREASE();                               \
                        EXPECT_EQ(profile.Data.Storage.at(TEXT), "42");   \
                    }});
// The level is made part of the key by KeyText, so setting 12 must leave 13 unset.
#define SAVE_LEVEL_FLAG(GROUP, GET, SET, KEY, TEXT)                                 \
    rows.push_back({#GET, [] {                                                      \
                        PrefsTextSaveStorage profile(NumberCulture{","});           \
                        EXPECT_FALSE(profile.GET(12));                              \
                        profile.SET(12);                                            \
                        ExpectOnlyKey(profile, KeyText(TEXT, 12));                  \
                        EXPECT_TRUE(profile.GET(12));                               \
                        EXPECT_FALSE(profile.GET(13));                              \
                    }});
// The id is appended to TEXT with its dot turned into an underscore. Setter and getter both do
// this, so the caller's own spelling still finds the flag, while the shorter id intro must not
// match as a prefix.
#define SAVE_ID_FLAG(GROUP, GET, SET, KEY, TEXT)                                    \
    rows.push_back({#GET, [] {                                                      \
                        PrefsTextSaveStorage profile(NumberCulture{","});           \
                        EXPECT_FALSE(profile.GET("intro.step"));                    \
                        profile.SET("intro.step");                                  \
                        ExpectOnlyKey(profile, std::string(TEXT) + "intro_step");   \
                        EXPECT_TRUE(profile.GET("intro.step"));                     \
                        EXPECT_FALSE(profile.GET("intro"));                         \
                    }});
// Each id has a value of its own: after g1 is set, g2 still answers the row's default.
#define SAVE_ID_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT)                    \
    rows.push_back({#GET, [] {                                                      \
                        PrefsTextSaveStorage profile(NumberCulture{","});           \
                        EXPECT_EQ(profile.GET("g1"), DEFAULT);                      \
                        profile.SET("g1", Sample<TYPE>(DEFAULT));                   \
                        ExpectOnlyKey(profile, std::string(TEXT) + "g1");           \
                        EXPECT_EQ(profile.GET("g1"), Sample<TYPE>(DEFAULT));        \
                        EXPECT_EQ(profile.GET("g2"), DEFAULT);                      \
                    }});
// Increases under 2_5 and reads under 2.5. Both spell the same key, so ids that differ only in dot
// or underscore share one counter. An id that was never increased reads 0.
#define SAVE_ID_COUNTER(GROUP, GET, INCREASE, KEY, TEXT)                            \
    rows.push_back({#GET, [] {                                                      \
                        PrefsTextSaveStorage profile(NumberCulture{","});           \
                        profile.INCREASE("2_5");                                    \
                        ExpectOnlyKey(profile, std::string(TEXT) + "2_5");          \
                        EXPECT_EQ(profile.GET("2.5"), 1);                           \
                        EXPECT_EQ(profile.GET("3_0"), 0);                           \
                    }});
// The row's DEFAULT word picks one of these three by pasting. NONE expects an empty optional, NEW
// a default record, and CALLER the very value passed in.
#define SAVE_RECORD_CHECK_NONE(GET, Stored) EXPECT_FALSE(profile.template GET<Probe>().has_value())
#define SAVE_RECORD_CHECK_NEW(GET, Stored) EXPECT_EQ(profile.template GET<Probe>(), Stored{})
#define SAVE_RECORD_CHECK_CALLER(GET, Stored) EXPECT_EQ(profile.GET(SampleRecord<Stored>()), SampleRecord<Stored>())
// These bring the three getter styles to one plain value for comparison. A missing record turns
// into Stored{}, which differs from the sample, so a lost write fails the check instead of reading
// from an empty optional.
#define SAVE_RECORD_READ_NONE(GET, Stored, FROM) FROM.template GET<Probe>().value_or(Stored{})
#define SAVE_RECORD_READ_NEW(GET, Stored, FROM) FROM.template GET<Probe>()
#define SAVE_RECORD_READ_CALLER(GET, Stored, FROM) FROM.GET(Stored{})
// Only rows with an empty STRUCTURED text give a check here, since Probe can stand for their
// record type. The others are dropped while compiling.
#define SAVE_RECORD(GROUP, GET, SET, KEY, TEXT, SHAPE, DEFAULT, TYPENAME, STRUCTURED)                \
    if constexpr (std::string_view(STRUCTURED).empty()) {                                              \
        rows.push_back({#GET, [] {                                                                     \
                            using Stored = SAVE_SHAPE_NAME_##SHAPE;                                    \
                            PrefsTextSaveStorage profile(NumberCulture{","});                          \
                            SAVE_RECORD_CHECK_##DEFAULT(GET, Stored);                                  \
                            profile.SET(SampleRecord<Stored>());                                       \
                            ExpectOnlyKey(profile, TEXT);                                              \
                            EXPECT_EQ(SAVE_RECORD_READ_##DEFAULT(GET, Stored, profile), SampleRecord<Stored>()); \
                            auto copy = Reloaded(profile);                                             \
                            EXPECT_EQ(SAVE_RECORD_READ_##DEFAULT(GET, Stored, copy), SampleRecord<Stored>()); \
                        }});                                                                           \
    }
// Reuses the record check with the NONE default, then initializes twice: the first call stores its
// record and the second must not replace it. The parentheses around Probe{1, "first"} keep its
// comma from splitting the macro argument.
#define SAVE_RECORD_INIT(GROUP, GET, SET, INIT, KEY, TEXT, SHAPE, TYPENAME, STRUCTURED)   \
    SAVE_RECORD(GROUP, GET, SET, KEY, TEXT, SHAPE, NONE, TYPENAME, STRUCTURED)            \
    rows.push_back({#INIT, [] {                                                           \
                        PrefsTextSaveStorage profile(NumberCulture{","});                 \
                        profile.INIT(Probe{1, "first"});                                  \
                        profile.INIT(Probe{2, "second"});                                 \
                        ExpectOnlyKey(profile, TEXT);                                     \
                        EXPECT_EQ(profile.GET<Probe>(), (Probe{1, "first"}));            \
                    }});
#include "save/ProfileKeys.def"
    return rows;
}

TEST(ProfileKeyTableTest, EveryRowStoresUnderItsKeyAndReadsBack) {
    save_test::LogRecorder quiet;  // the rows with an id holding '.' log the key repair
    auto rows = Rows<>();
    for (const auto& row : rows) {
        // Adds the accessor's name to any failure inside the check, which would otherwise not say
        // which row it belongs to.
        SCOPED_TRACE(row.Name);
        row.Check();
    }
}

TEST(ProfileKeyTableTest, KeysAreDistinctApartFromTheOneSharedByTwoAccessorPairs) {
    std::map<std::string_view, int> counts;
    // A new key starts at 0 in the map, so each entry ends up as the number of rows that use that
    // key text.
    for (const auto& info : ProfileKeys()) ++counts[info.Key];
    for (const auto& [key, count] : counts) {
        // Two pairs of accessors work on this entry, so a write through one is seen by the other.
        // Any other repeated key would let two unrelated values overwrite each other and fails
        // here.
        if (key == "double_reward_last_level") {
            EXPECT_EQ(count, 2);
        } else {
            EXPECT_EQ(count, 1) << key;
        }
    }
    std::set<ProfileKeyGroup> groups;
    for (const auto& info : ProfileKeys()) groups.insert(info.Group);
    // The set drops repeats, so this counts the groups that rows really use. A group without rows
    // does not raise it.
    EXPECT_EQ(groups.size(), 7u);
    EXPECT_EQ(ProfileKeyGroupName(ProfileKeyGroup::ChestRewardEventAndChallenge), "Chest, reward, event and challenge keys");
}

TEST(ProfileKeyTableTest, TheCompletedLevelsKeyHasTheCyrillicLetter) {
    // The o after \x81 is no hex digit and so ends the escape.
    const std::string expected = "level_\xD1\x81ompleted";  // U+0441 after the underscore
    bool found = false;
    for (const auto& info : ProfileKeys()) found |= info.Key == expected;
    EXPECT_TRUE(found);
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    EXPECT_EQ(profile.GetGetLevelCompletedSettingsKey(), expected);
    // Stores a record under the all-Latin spelling, which looks alike on screen but differs in its
    // bytes from the key the getter reads. Retyping the key by hand would therefore lose the
    // stored levels.
    profile.Data.SetText("level_completed", R"({"Value":7})");
    EXPECT_EQ(profile.GetLevelCompletedSettings<Probe>(), Probe{}) << "the Latin spelling is another key";
}

TEST(ProfileKeyTableTest, OnlyElevenKeyTextsDifferBetweenTheGenericAndTheStoredProfile) {
    // Both profiles are only asked for their key texts, so neither needs any stored data.
    GenericTextSaveStorage generic(NumberCulture::Invariant());
    PrefsTextSaveStorage prefs(NumberCulture::Invariant());
    struct Case {
        std::string Generic;
        std::string Prefs;
    };
    // Matched by position with the expected list below, so both must keep the same order. Current
    // and Strike5 stand for the two forms of the fail count key, without and with the kind's name.
    std::vector<Case> differing = {
        {generic.GetCurrentLevelKey(), prefs.GetCurrentLevelKey()},
        {generic.GetMusicEnabledKey(), prefs.GetMusicEnabledKey()},
        {generic.GetSoundEnabledKey(), prefs.GetSoundEnabledKey()},
        {generic.GetLastGameStateKey(), prefs.GetLastGameStateKey()},
        {generic.GetBoostersSettingsKey(), prefs.GetBoostersSettingsKey()},
        {generic.GetBonusesSettingsKey(), prefs.GetBonusesSettingsKey()},
        {generic.GetFailLevelCountKey(3, ELevelType::Current), prefs.GetFailLevelCountKey(3, ELevelType::Current)},
        {generic.GetFailLevelCountKey(3, ELevelType::Strike5), prefs.GetFailLevelCountKey(3, ELevelType::Strike5)},
    };
    std::vector<Case> expected = {
        {"current_level", "current_lvl"},
        {"music_enabled", "music"},
        {"sound_enabled", "sound"},
        {"last_gameState", "last_state"},
        {"boosters_player_settings", "boosters"},
        {"bonus_player_settings", "bonus"},
        {"level_fail_count_3", "lvl_fail_count_3"},
        {"level_Strike5_fail_count_3", "lvl_Strike5_fail_count_3"},
    };
    // Runs over the expected list and indexes the other with the same number, so the list of
    // differing keys may not be the shorter one.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(differing[i].Generic, expected[i].Generic);
        EXPECT_EQ(differing[i].Prefs, expected[i].Prefs);
    }
    // A few keys that both profiles spell alike. They are compared with each other and not with a
    // fixed text, so this only notices when one side changes alone.
    for (auto [a, b] : {std::pair{generic.GetLocalizationAssetIdKey(), prefs.GetLocalizationAssetIdKey()},
                        std::pair{generic.GetLastPlayingTimeKey(), prefs.GetLastPlayingTimeKey()},
                        std::pair{generic.GetLastLifeCountKey(), prefs.GetLastLifeCountKey()},
                        std::pair{generic.GetCoinCountKey(), prefs.GetCoinCountKey()}}) {
        EXPECT_EQ(a, b);
    }
}

}  // namespace
}  // namespace save
