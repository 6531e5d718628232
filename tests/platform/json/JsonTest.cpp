/*
 * Pins down how JSON text is parsed, read into C++ records, written back, and reported on when it
 * is wrong. The record types at the top are described by macros that name their fields, and a
 * specialization lists the member names of one enumeration; the tests then read texts into these
 * types and write them out again. Most failing cases are tables that pair a text with part of the
 * expected message, which a helper extracts from the thrown JsonError. Those messages begin with
 * the source name the caller passed in, followed by a text position or a field path. The tests
 * share no changing state.
 */
#include "platform/json/Json.h"

#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace records {

// The values have gaps, so a number written from a member's position instead of its value would
// show up: Star is 2, not 1.
enum class EKind : int { None = 0, Star = 2, Gem = 5 };

struct Reference {
    // Not empty, so a test can tell a default that was kept from a string that was merely cleared.
    std::string DisplayName = "Profile";
    std::string FileName = "Profile.dat";
};
// This form lets a text leave fields out, and those keep the values the struct gives them.
PLATFORM_JSON_RECORD_WITH_DEFAULT(Reference, DisplayName, FileName)

// Declared out of alphabetical order on purpose: the text keeps this order.
struct Level {
    // The plain fields have non-zero defaults, so a field that was reset to zero instead of kept
    // is noticed.
    int Zeta = 7;
    float Time = 0.1f;
    EKind Kind = EKind::Star;
    std::vector<Reference> Refs;
    bool Alpha = true;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(Level, Zeta, Time, Kind, Refs, Alpha)

struct Inner {
    int Count = 0;
};
// Unlike the form with defaults, this one requires its fields: an empty object fails with
// "Child.Count" missing when read as part of Outer.
PLATFORM_JSON_RECORD(Inner, Count)

struct Outer {
    std::string Name;
    Inner Child;
};
PLATFORM_JSON_RECORD(Outer, Name, Child)

struct Numbers {
    // The fields differ in what they can hold, so one text may fail on whole numbers, on range or
    // inside a container. Errors within Levels and Prices name the field without an index or key.
    int Count = 0;
    std::uint8_t Byte = 0;
    float Ratio = 0;
    EKind Kind = EKind::None;
    std::vector<int> Levels;
    std::map<std::string, int> Prices;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(Numbers, Count, Byte, Ratio, Kind, Levels, Prices)

// An enumeration whose members are known reads by name as well.
enum class ETool : int { Axe = 1, Saw = 4 };
struct Kit {
    ETool Tool = ETool::Axe;
    std::vector<ETool> Spares;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(Kit, Tool, Spares)

}  // namespace records

// Has to be declared before anything instantiates the template for ETool, so it stands ahead of
// the tests that read Kit.
template <>
struct platform::engine::FieldEnum<records::ETool> {
    // Repeats the names and values of ETool by hand, so a change to the enumeration has to be made
    // here too.
    static constexpr FieldEnumMember kMembers[] = {{"Axe", 1}, {"Saw", 4}};
    // The span only refers to the array above, which must be declared first; being static, the
    // array outlives any use of it.
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace {

using platform::json::Json;
using platform::json::JsonError;
using testing::AllOf;
using testing::HasSubstr;

// Catches JsonError alone, so an exception of another type escapes and fails the calling test. An
// action that succeeds yields "no error", which matches none of the expected messages and is
// compared directly where success is wanted.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonParse, ErrorsNameTheSourceAndThePosition) {
    struct Case {
        std::string text;
        std::string position;
    };
    // The position is where reading broke off, not where the bad token began: "tru" fills columns
    // 8 to 10 of its line, and the error is at the line end in column 11. In the second text the
    // first value is complete and the stray x is the tenth byte. The last text simply ends, at the
    // start of its third line.
    const std::vector<Case> cases = {
        {"{\n  \"a\": tru\n}", "line 2, column 11"},
        {"{\"a\": 1} x", "line 1, column 10 (byte 10)"},
        {"", "line 1, column 1"},
        {"[1,\n2,\n", "line 3, column 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message = ErrorOf([&] { platform::json::Parse(c.text, "levels.json"); });
        EXPECT_THAT(message, AllOf(HasSubstr("levels.json: JSON parse error at "), HasSubstr(c.position)));
        // The JSON library's own message prefix must not leak into what users of the wrapper see.
        EXPECT_THAT(message, testing::Not(HasSubstr("[json.exception")));
        // The variant that does not throw must reject the same texts, giving an empty optional.
        EXPECT_FALSE(platform::json::TryParse(c.text).has_value());
    }
    auto parsed = platform::json::TryParse(" {\"a\": [1, 2]} ");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["a"][1], 2);
}

TEST(JsonParse, NumbersOutsideDoubleRangeAreParseErrors) {
    // Both texts are well-formed JSON, but their numbers exceed what a double can hold. They must
    // fail instead of turning into infinity, nested ones included.
    for (const std::string text : {"1e999", R"({"a": [1, -1e400]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THAT(ErrorOf([&] { platform::json::Parse(text, "reply"); }),
                    AllOf(HasSubstr("reply: JSON parse error"), HasSubstr("number overflow")));
        EXPECT_FALSE(platform::json::TryParse(text).has_value());
    }
    // The failure comes from parsing, before any field is read, so the message has no field name.
    EXPECT_THAT(ErrorOf([&] { platform::json::FromJsonText<records::Inner>(R"({"Count": 1e999})", "c.json"); }),
                HasSubstr("c.json: JSON parse error"));
}

TEST(JsonRecords, NumbersReadOnlyIntoFieldsThatHoldThemExactly) {
    struct Case {
        std::string text;
        std::string expected;  // the error, or empty when the text reads
    };
    // A value like 1e70 fits a double and so parses; it is the int field that refuses it.
    // 2147483648 is one above the largest int, and 18446744073709551615 is the largest unsigned
    // 64-bit value, which a plain cast would turn into -1. A decimal point is no obstacle by
    // itself: 30.0 reads as 30. For the float, 1e-300 is accepted although it is too small to be
    // represented, since the range check concerns large magnitudes.
    const std::vector<Case> cases = {
        {R"({"Count": 2.7})", "n.json: field \"Count\": expected a whole number, found 2.7"},
        {R"({"Count": 1e70})", "n.json: field \"Count\": 1e+70 is out of range"},
        {R"({"Count": -1e70})", "field \"Count\": -1e+70 is out of range"},
        {R"({"Count": 2147483648})", "field \"Count\": 2147483648 is out of range"},
        {R"({"Count": 18446744073709551615})", "field \"Count\": 18446744073709551615 is out of range"},
        {R"({"Byte": 256})", "field \"Byte\": 256 is out of range"},
        {R"({"Byte": -1})", "field \"Byte\": -1 is out of range"},
        {R"({"Ratio": 1e300})", "field \"Ratio\": 1e+300 is out of range"},
        {R"({"Kind": 1.5})", "field \"Kind\": expected a whole number"},
        {R"({"Kind": 1e20})", "field \"Kind\": 1e+20 is out of range"},
        {R"({"Levels": [1, 2.5]})", "field \"Levels\": expected a whole number, found 2.5"},
        {R"({"Prices": {"a": 1e70}})", "field \"Prices\": 1e+70 is out of range"},
        {R"({"Count": "3"})", "field \"Count\": type must be number"},
        {R"({"Count": 30.0, "Byte": 255, "Ratio": 1e-300, "Kind": 5, "Levels": [-2147483648], "Prices": {"a": 2}})", ""},
        // The written text of the largest float lies just above it and still reads.
        {R"({"Ratio": 3.4028235e+38})", ""},
        {R"({"Ratio": -3.5e+38})", "field \"Ratio\": -3.5e+38 is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message = ErrorOf([&] { platform::json::FromJsonText<records::Numbers>(c.text, "n.json"); });
        if (c.expected.empty()) {
            EXPECT_EQ(message, "no error");
        } else {
            EXPECT_THAT(message, HasSubstr(c.expected));
        }
    }
    auto read = platform::json::FromJsonText<records::Numbers>(
        R"({"Count": 30.0, "Kind": 5, "Levels": [-2147483648], "Prices": {"a": 2}})", "n.json");
    EXPECT_EQ(read.Count, 30);
    EXPECT_EQ(read.Kind, records::EKind::Gem);
    // The smallest int is still in range, the other end from the 2147483648 that is refused above.
    EXPECT_EQ(read.Levels, std::vector<int>{-2147483648});
    EXPECT_EQ(read.Prices.at("a"), 2);

    // The same number rules must hold when single fields are fetched from a parsed value without a
    // record type.
    Json reply = platform::json::Parse(R"({"level": 2.7, "big": 1e70})", "reply");
    EXPECT_THAT(ErrorOf([&] { platform::json::Require<int>(reply, "level", "server reply"); }),
                HasSubstr("server reply: field \"level\": expected a whole number"));
    // The fallback of 0 is not used, because the field is present and its value is wrong.
    EXPECT_THAT(ErrorOf([&] { platform::json::Optional<long long>(reply, "big", 0, "server reply"); }),
                HasSubstr("server reply: field \"big\": 1e+70 is out of range"));
    // A bare value has no field to name, so the message goes straight from the source name to the
    // problem.
    EXPECT_THAT(ErrorOf([&] { platform::json::FromJson<int>(reply["big"], "big"); }), HasSubstr("big: 1e+70 is out of range"));
}

TEST(JsonFields, RequireAndOptionalNameThePlaceAndTheField) {
    Json reply = platform::json::Parse(R"({"level": 12, "name": "x", "gone": null})", "reply");
    EXPECT_EQ(platform::json::Require<int>(reply, "level", "server reply"), 12);
    EXPECT_EQ(platform::json::Optional<int>(reply, "missing", 3), 3);
    // A null counts as absent, so the fallback is returned.
    EXPECT_EQ(platform::json::Optional<int>(reply, "gone", 4), 4);
    EXPECT_EQ(platform::json::Optional<std::string>(reply, "name", "y"), "x");

    EXPECT_EQ(ErrorOf([&] { platform::json::Require<int>(reply, "coins", "server reply"); }),
              "server reply: field \"coins\": missing");
    EXPECT_THAT(ErrorOf([&] { platform::json::Require<int>(reply, "name", "server reply"); }),
                AllOf(HasSubstr("server reply: field \"name\": "), HasSubstr("number"), HasSubstr("string")));
    // The fallback covers a missing or null field only. A string where a number is wanted is still
    // an error, so bad data is not hidden behind a default.
    EXPECT_THAT(ErrorOf([&] { platform::json::Optional<int>(reply, "name", 0, "server reply"); }),
                HasSubstr("server reply: field \"name\""));
    // Asking for a field of something that is not an object reports the kind of value found
    // instead of a missing field.
    EXPECT_EQ(ErrorOf([&] { platform::json::Require<int>(Json::array(), "level", "a.json"); }),
              "a.json: expected object, found array");
}

TEST(JsonRecords, WriteOneMemberPerFieldInDeclarationOrder) {
    records::Level level;
    // Adds a Reference with its defaults, which are written out in full like any other values.
    level.Refs.push_back({});
    level.Refs.push_back({"Second", "guid"});
    // Compares the whole text, so order and spacing count too. The float is written as 0.1 and not
    // as its widened double value 0.10000000149011612, and the enumeration as its number.
    EXPECT_EQ(platform::json::ToJsonText(level),
              R"({"Zeta":7,"Time":0.1,"Kind":2,"Refs":[{"DisplayName":"Profile","FileName":"Profile.dat"},)"
              R"({"DisplayName":"Second","FileName":"guid"}],"Alpha":true})");

    auto back = platform::json::FromJsonText<records::Level>(platform::json::ToJsonText(level), "copy");
    EXPECT_EQ(back.Zeta, 7);
    // An exact comparison is fine: the text 0.1 converts back to the same float it was written
    // from.
    EXPECT_EQ(back.Time, 0.1f);
    EXPECT_EQ(back.Kind, records::EKind::Star);
    ASSERT_EQ(back.Refs.size(), 2u);
    EXPECT_EQ(back.Refs[1].DisplayName, "Second");
    EXPECT_EQ(back.Refs[1].FileName, "guid");
}

TEST(JsonRecords, DefaultFormKeepsFieldsTheTextDoesNotName) {
    // Zeta, Time and Alpha are absent and keep their defaults, while Extra matches no field and is
    // ignored.
    auto level = platform::json::FromJsonText<records::Level>(R"({"Kind":5,"Refs":[{"FileName":"f"}],"Extra":1})",
                                                              "partial");
    EXPECT_EQ(level.Zeta, 7);
    EXPECT_EQ(level.Kind, records::EKind::Gem);
    EXPECT_TRUE(level.Alpha);
    ASSERT_EQ(level.Refs.size(), 1u);
    // Defaults apply inside array elements as well: the element names only FileName.
    EXPECT_EQ(level.Refs[0].DisplayName, "Profile");
    EXPECT_EQ(level.Refs[0].FileName, "f");
}

TEST(JsonRecords, ReadErrorsNameTheSourceAndTheFieldPath) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Nested fields are reported as a dotted path from the outer record, so a missing Count inside
    // Child is "Child.Count". A wrong kind of value at the top has no path, and text that breaks
    // off is a parse error with a position.
    const std::vector<Case> cases = {
        {R"({"Name":"a"})", "outer.json: field \"Child\": missing"},
        {R"({"Name":"a","Child":{}})", "outer.json: field \"Child.Count\": missing"},
        {R"({"Name":"a","Child":{"Count":"3"}})", "outer.json: field \"Child.Count\": type must be number"},
        {R"({"Name":"a","Child":[1]})", "outer.json: field \"Child\": expected object, found array"},
        {R"([])", "outer.json: expected object, found array"},
        {R"({"Name":)", "outer.json: JSON parse error at line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(ErrorOf([&] { platform::json::FromJsonText<records::Outer>(c.text, "outer.json"); }),
                    HasSubstr(c.expected));
    }
    // The path names the list and the field within its element but not the element's index.
    EXPECT_THAT(ErrorOf([&] { platform::json::FromJsonText<records::Level>(R"({"Refs":[{"FileName":1}]})", "l"); }),
                HasSubstr("l: field \"Refs.FileName\": type must be string"));
}

TEST(JsonText, KeepsUtf8BytesAndRefusesToWriteBrokenText) {
    // "level_сompleted" with a Cyrillic "с" (D1 81) differs from the Latin spelling.
    const std::string cyrillic = "level_\xD1\x81ompleted";
    Json value = Json::object();
    value[cyrillic] = "\xD0\x94";
    value["level_completed"] = 1;
    std::string text = platform::json::Dump(value);
    EXPECT_THAT(text, HasSubstr("\"" + cyrillic + "\":\"\xD0\x94\""));
    // Two members after the round trip show that the look-alike keys stayed separate; had the
    // letters been unified, one would have replaced the other.
    EXPECT_EQ(platform::json::Parse(text, "t").size(), 2u);

    // The bytes FF and FE never occur in UTF-8. Holding such a string is allowed, and the error
    // comes on writing it.
    Json broken = "\xFF\xFE";
    EXPECT_THAT(ErrorOf([&] { platform::json::Dump(broken); }), HasSubstr("cannot write JSON"));
    EXPECT_EQ(platform::json::DumpPretty(platform::json::Parse(R"({"a":[1]})", "t")), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(JsonFile, LoadFileErrorsNameTheFile) {
    test_support::TempDir dir;
    auto good = dir.path() / "good.json";
    auto bad = dir.path() / "bad.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(good) << R"({"MaxLevel": 30})";
    std::ofstream(bad) << "{\n\"MaxLevel\": 30,\n}";
    EXPECT_EQ(platform::json::LoadFile(good)["MaxLevel"], 30);
    EXPECT_THAT(ErrorOf([&] { platform::json::LoadFile(bad); }),
                AllOf(HasSubstr(bad.string() + ": JSON parse error at line 3")));
    EXPECT_THAT(ErrorOf([&] { platform::json::LoadFile(dir.path() / "none.json"); }),
                HasSubstr("none.json: cannot open file"));
}

TEST(JsonRecordTest, EnumerationsWithKnownMembersReadByNameOrNumberAndStillWriteNumbers) {
    // Names and numbers may be mixed within one list, and 9 belongs to no member.
    const auto kit = platform::json::FromJsonText<records::Kit>(R"({"Tool": "Saw", "Spares": ["Axe", 4, 9]})", "kit");
    EXPECT_EQ(kit.Tool, records::ETool::Saw);
    // Stored numbers are read as they are, members or not.
    EXPECT_THAT(kit.Spares, ::testing::ElementsAre(records::ETool::Axe, records::ETool::Saw, static_cast<records::ETool>(9)));
    // Names are accepted on reading only, so "Saw" comes back out as 4, and the unlisted 9 is
    // written unchanged.
    EXPECT_EQ(platform::json::ToJsonText(kit), R"({"Tool":4,"Spares":[1,4,9]})");
    try {
        platform::json::FromJsonText<records::Kit>(R"({"Tool": "Hammer"})", "kit");
        FAIL() << "read";
    } catch (const JsonError& error) {
        // Numbers pass without a check against the members, but a name has to be one of those
        // listed, since there is no value to give it otherwise.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("field \"Tool\": \"Hammer\" names no member"));
    }
}

}  // namespace
