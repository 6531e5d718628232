#include "LogRecorder.h"

#include "save/PrefsTextSaveStorage.h"
#include "save/TextKeyValueStorage.h"
#include "save/codecs/CodecExceptions.h"

#include <gtest/gtest.h>

namespace save {
namespace {

TEST(TextKeyValueStorageTest, ChangeLogRecordsOnlyChangedTextsOfExistingKeys) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    storage.Set("a", 1);
    EXPECT_TRUE(storage.GetChangelog().empty()) << "a new key is no change";
    storage.Set("a", 1);
    EXPECT_TRUE(storage.GetChangelog().empty()) << "the same text is no change";
    storage.Set("a", 2);
    storage.Set("a", 3);
    const auto& changes = storage.GetChangelog();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.at("a"), "3");
    EXPECT_EQ(&storage.GetChangelog(), &changes) << "one result map, refilled";
    storage.FlushChangelog();
    EXPECT_TRUE(storage.GetChangelog().empty());
}

TEST(TextKeyValueStorageTest, WritesTheIndentedJsonTextAndReadsItBack) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    EXPECT_EQ(storage.GetJSON(), "{\n    }");
    storage.SetText("a", "1");
    storage.SetText("b", "x\"y");
    const std::string expected = "{\n        \"a\" : \"1\",\n        \"b\" : \"x\\\"y\"\n    }";
    EXPECT_EQ(storage.GetJSON(), expected);

    TextKeyValueStorage copy(NumberCulture::Invariant());
    copy.LoadJSON(expected);
    EXPECT_EQ(copy.Storage, storage.Storage);
}

TEST(TextKeyValueStorageTest, EscapesSoThatEveryTextReadsBack) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    const std::string awkward = std::string("q\"b\\s\b t\t n\n f\f r\r \x01 \x1f ") + "level_сompleted ✓";
    storage.SetText("level_сompleted", awkward);
    const std::string& json = storage.GetJSON();
    EXPECT_NE(json.find(R"(q\"b\\s\b t\t n\n f\f r\r \u0001 \u001f level_сompleted ✓)"), std::string::npos) << json;

    TextKeyValueStorage copy(NumberCulture::Invariant());
    copy.LoadJSON(json);
    EXPECT_EQ(copy.Storage, storage.Storage);
}

TEST(TextKeyValueStorageTest, BytesThatAreNotUtf8AreReplacedRatherThanMakingTheProfileUnreadable) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    storage.SetText("name", std::string("ok\xC3(\xFF") + "\xED\xA0\x80" + "end");
    storage.SetText("coins", "5");
    TextKeyValueStorage copy(NumberCulture::Invariant());
    ASSERT_NO_THROW(copy.LoadJSON(storage.GetJSON()));
    EXPECT_EQ(copy.Storage.at("name"), "ok\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "end");
    EXPECT_EQ(copy.Storage.at("coins"), "5");
}

TEST(TextKeyValueStorageTest, AWrittenProfileReadsBackEqualKeyForKey) {
    save_test::LogRecorder log;
    const std::string replacementKey = "\xEF\xBF\xBD";  // a real U+FFFD key
    TextKeyValueStorage storage(NumberCulture::Invariant());
    storage.SetText(replacementKey, "real");
    storage.SetText("name", "ok\xC3(");
    // Written as U+FFFD, this key would come back as the real one and overwrite it.
    EXPECT_THROW(storage.SetText("\xFF", "broken"), EncodeException);
    Hashtable legacy;
    legacy.Entries.push_back({std::string("\xFE"), std::string("legacy")});
    legacy.Entries.push_back({std::string("coins"), std::string("5")});
    storage.LoadHashtable(legacy);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].Message.find("not UTF-8"), std::string::npos) << log.Lines()[0].Message;

    TextKeyValueStorage copy(NumberCulture::Invariant());
    copy.LoadJSON(storage.GetJSON());
    EXPECT_EQ(copy.Storage, storage.Storage);
    EXPECT_EQ(copy.Storage, (TextKeyValueStorage::Map{{replacementKey, "real"}, {"coins", "5"}, {"name", "ok\xEF\xBF\xBD("}}));
}

TEST(TextKeyValueStorageTest, LoadJsonTurnsOtherMembersIntoTexts) {
    TextKeyValueStorage storage(NumberCulture{","});
    storage.LogChange("kept");
    storage.SetText("old", "gone");
    storage.LoadJSON(R"({"n":5,"f":true,"g":false,"o":{},"a":[1],"z":null,"d":2.5,"s":"t","n":6})");
    TextKeyValueStorage::Map expected{{"n", "6"}, {"f", "1"}, {"g", "0"}, {"o", ""}, {"a", ""},
                                      {"z", "null"}, {"d", "2,5"}, {"s", "t"}};
    EXPECT_EQ(storage.Storage, expected);
    // A JSON boolean reads as the boolean it is.
    EXPECT_TRUE(storage.Get<bool>("f", false));
    EXPECT_FALSE(storage.Get<bool>("g", true));
    EXPECT_EQ(storage.Get<double>("d", 0), 2.5);
    storage.SetText("kept", "new");
    EXPECT_EQ(storage.GetChangelog().size(), 1u) << "the change log survives a load";
}

TEST(TextKeyValueStorageTest, LoadJsonOfAnythingButAnObjectFailsAndKeepsTheMap) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    storage.SetText("coins", "7");
    for (const char* text : {"AAEAAAD/////AQAAAAAAAAAMAgAAAA==", "\"just a string\"", "[1,2]", "", "{\"a\":", "12"}) {
        EXPECT_THROW(storage.LoadJSON(text), DecodeException) << text;
        EXPECT_EQ(storage.Storage, (TextKeyValueStorage::Map{{"coins", "7"}}));
    }
}

TEST(TextKeyValueStorageTest, AnAbsentTextRemovesTheKeyAndReadsAsDefault) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    storage.Set("login", std::optional<std::string>("ann"));
    EXPECT_EQ(storage.Get<std::optional<std::string>>("login", std::nullopt), "ann");
    storage.Set("login", std::optional<std::string>());
    EXPECT_FALSE(storage.Exists("login"));
    EXPECT_EQ(storage.Get<std::int32_t>("login", 9), 9);
    EXPECT_EQ(storage.GetJSON(), "{\n    }");
}

TEST(SaveStorageTextBackendTest, KeysWithPointsAreRepairedOnWriteAndReadButNotByHas) {
    save_test::LogRecorder log;
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    profile.Set<std::int32_t>("a.b", 4);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Type, platform::log::LogType::Error);
    EXPECT_EQ(log.Lines()[0].Message, "[Error] [Save] SET: Key [a.b] contains '.', rename it. Force replace [`.` -> `_`]");
    EXPECT_TRUE(profile.Data.Exists("a_b"));
    EXPECT_FALSE(profile.Data.Exists("a.b"));
    EXPECT_EQ(profile.Get<std::int32_t>("a.b", 0), 4);
    EXPECT_EQ(log.Lines().size(), 1u) << "reads repair silently";
    EXPECT_FALSE(profile.Has("a.b"));
    EXPECT_TRUE(profile.Has("a_b"));
}

TEST(SaveStorageTextBackendTest, TypeMismatchesGiveTheDefaultAndOtherFailuresReachTheCaller) {
    PrefsTextSaveStorage profile(NumberCulture::Invariant());
    EXPECT_FALSE(profile.Get<bool>("missing", false));
    EXPECT_TRUE(profile.Get<bool>("missing", true));
    profile.Data.SetText("flag", "true");
    EXPECT_FALSE(profile.Get<bool>("flag", true));
    profile.Data.SetText("ints", R"({"$type":"int[]","$value":[1]})");
    EXPECT_EQ(profile.Get<List<std::int32_t>>("ints", {9}), (List<std::int32_t>{9}));
    profile.Data.SetText("count", "many");
    EXPECT_THROW(profile.Get<std::int32_t>("count", 0), DecodeException);
}

}  // namespace
}  // namespace save
