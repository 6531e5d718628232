// The stored profile text, byte for byte: what the writer produces and what
// the reader makes of stored texts must not move, whatever the code does
// to get there.

#include "save/TextKeyValueStorage.h"
#include "save/codecs/CodecExceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace save {
namespace {

// `written` is spliced straight after `"k" : ` in the expected text, so it carries its own
// surrounding quotes; `name` just labels a failure.
struct WrittenCase {
    const char* name;
    std::string value;
    std::string written;  // the value's place in the text
};

TEST(ProfileTextGoldenTest, EachValueIsWrittenAsItAlwaysWas) {
    const WrittenCase cases[] = {
        {"empty", "", R"("")"},
        {"plain", "plain text 123", R"("plain text 123")"},
        {"record", R"({"Level":12,"Name":"a \"b\"","Flags":[1,2]})",
         R"("{\"Level\":12,\"Name\":\"a \\\"b\\\"\",\"Flags\":[1,2]}")"},
        {"escapes", "q\"b\\s/\b\t\n\f\r", R"("q\"b\\s/\b\t\n\f\r")"},
        {"controls", std::string("\x01\x1f\x7f", 3) + std::string(1, '\0') + "end",
         "\"\\u0001\\u001f\x7f\\u0000end\""},
        {"unicode", "level_сompleted ✓ 😀", "\"level_сompleted ✓ 😀\""},
        {"not utf-8", "ok\xC3(\xFF\xED\xA0\x80" "end",
         "\"ok\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "end\""},
        {"long run", std::string(300, 'x') + "\"" + std::string(300, 'y'),
         "\"" + std::string(300, 'x') + "\\\"" + std::string(300, 'y') + "\""},
    };
    for (const auto& c : cases) {
        TextKeyValueStorage storage(NumberCulture::Invariant());
        storage.SetText("k", c.value);
        EXPECT_EQ(storage.GetJSON(), "{\n        \"k\" : " + c.written + "\n    }") << c.name;
        TextKeyValueStorage copy(NumberCulture::Invariant());
        copy.LoadJSON(storage.GetJSON());
        // Reading back must give the very map that was written. For the "not utf-8" case this
        // holds only if the map itself has the replacement characters by now, since the reader
        // cannot bring the bad bytes back.
        EXPECT_EQ(copy.Storage, storage.Storage) << c.name;
    }
}

// The keys go in out of order and must come out sorted by their bytes: a (0x61), b, c, and last
// the first byte of "Ü" (0xC3). A locale-aware order would place "Ü" differently.
TEST(ProfileTextGoldenTest, AWholeProfileIsWrittenInKeyOrderWithItsIndentation) {
    TextKeyValueStorage storage(NumberCulture::Invariant());
    storage.SetText("coin_count", "25");
    storage.SetText("boosters", R"({"Value":[{"Id":"hammer","Count":2}]})");
    storage.SetText("Ünïcödé key", "v");
    storage.SetText("a\"key", "x\\y");
    const std::string expected =
        "{\n"
        "        \"a\\\"key\" : \"x\\\\y\",\n"
        "        \"boosters\" : \"{\\\"Value\\\":[{\\\"Id\\\":\\\"hammer\\\",\\\"Count\\\":2}]}\",\n"
        "        \"coin_count\" : \"25\",\n"
        "        \"Ünïcödé key\" : \"v\"\n"
        "    }";
    EXPECT_EQ(storage.GetJSON(), expected);
}

struct ReadCase {
    const char* name;
    std::string text;
    TextKeyValueStorage::Map read;
};

TEST(ProfileTextGoldenTest, StoredTextsReadAsTheyAlwaysDid) {
    // Members that are not strings become text: numbers keep their digits, true gives "1", null
    // gives "null", and an object or array gives an empty string instead of its content. The
    // largest unsigned 64-bit value is there because a detour through double would change its last
    // digits. Of a repeated key the last value wins.
    const ReadCase cases[] = {
        {"written form", "{\n        \"a\" : \"1\",\n        \"b\" : \"x\\\"y\"\n    }", {{"a", "1"}, {"b", "x\"y"}}},
        {"compact", R"({"b":"2","a":"1"})", {{"a", "1"}, {"b", "2"}}},
        {"escapes", R"({"e":"\"\\\/\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00"})",
         {{"e", "\"\\/\b\f\n\r\tA\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}}},
        {"escaped key", R"({"k\u00e9y\n":"v"})", {{"k\xC3\xA9y\n", "v"}}},
        {"repeated key", R"({"a":"1","a":"2"})", {{"a", "2"}}},
        {"other members", R"({"n":-5,"u":18446744073709551615,"f":true,"d":2.5,"o":{"x":"y"},"l":[{"a":1}],"z":null})",
         {{"n", "-5"}, {"u", "18446744073709551615"}, {"f", "1"}, {"d", "2.5"}, {"o", ""}, {"l", ""}, {"z", "null"}}},
        {"white space", " \t\r\n{ \"a\" \n:\t\"1\" , \"b\":\"\" } \n", {{"a", "1"}, {"b", ""}}},
        {"empty object", "{}", {}},
        {"unicode as is", "{\"level_сompleted\":\"✓\"}", {{"level_сompleted", "✓"}}},
    };
    for (const auto& c : cases) {
        TextKeyValueStorage storage(NumberCulture::Invariant());
        // An entry from before the load has to be gone afterwards: the whole map is compared, so
        // merging the text into the old entries would fail in each case, "empty object" included.
        storage.SetText("old", "gone");
        ASSERT_NO_THROW(storage.LoadJSON(c.text)) << c.name;
        EXPECT_EQ(storage.Storage, c.read) << c.name;
    }
}

TEST(ProfileTextGoldenTest, TextsThatAreNoJsonObjectAreRefusedAndChangeNothing) {
    // In the raw literals a backslash reaches the reader as a backslash, so \x there is a bad
    // escape; in the ordinary literals \x01 and \xFF are the bytes themselves.
    const std::string refused[] = {
        R"({"a":"1",})",           // trailing comma
        R"({"a":"1"} x)",          // text after the object
        R"({"a":"1"}{})",          // a second value
        "{\"a\":\"\x01\"}",        // raw control character
        "{\"a\":\"\xFF\"}",        // not UTF-8
        "{\"a\":\"\xED\xA0\x80\"}",  // an encoded surrogate
        R"({"a":"\ud83d"})",       // a lone surrogate
        R"({"a":"\ude00"})",
        R"({"a":"\x"})",           // no such escape
        R"({"a":"\u12"})",
        R"({"a":"1")",             // unterminated
        R"({"a" "1"})",
        R"({a:"1"})",
        R"({"a":01})",
        R"({"a":tru})",
    };
    for (const auto& text : refused) {
        TextKeyValueStorage storage(NumberCulture::Invariant());
        storage.SetText("kept", "7");
        EXPECT_THROW(storage.LoadJSON(text), DecodeException) << text;
        // A text can fail after some members were read well, as with the trailing comma, where "a"
        // is complete. The old entry must still be there and "a" must not.
        EXPECT_EQ(storage.Storage, (TextKeyValueStorage::Map{{"kept", "7"}})) << text;
    }
}

}  // namespace
}  // namespace save
