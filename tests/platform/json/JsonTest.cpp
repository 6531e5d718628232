#include "platform/json/Json.h"

#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace records {

enum class EKind : int { None = 0, Star = 2, Gem = 5 };

struct Reference {
    std::string DisplayName = "Profile";
    std::string FileName = "Profile.dat";
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(Reference, DisplayName, FileName)

// Declared out of alphabetical order on purpose: the text keeps this order.
struct Level {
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
PLATFORM_JSON_RECORD(Inner, Count)

struct Outer {
    std::string Name;
    Inner Child;
};
PLATFORM_JSON_RECORD(Outer, Name, Child)

}  // namespace records

namespace {

using platform::json::Json;
using platform::json::JsonError;
using testing::AllOf;
using testing::HasSubstr;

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
        EXPECT_THAT(message, testing::Not(HasSubstr("[json.exception")));
        EXPECT_FALSE(platform::json::TryParse(c.text).has_value());
    }
    auto parsed = platform::json::TryParse(" {\"a\": [1, 2]} ");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["a"][1], 2);
}

TEST(JsonFields, RequireAndOptionalNameThePlaceAndTheField) {
    Json reply = platform::json::Parse(R"({"level": 12, "name": "x", "gone": null})", "reply");
    EXPECT_EQ(platform::json::Require<int>(reply, "level", "server reply"), 12);
    EXPECT_EQ(platform::json::Optional<int>(reply, "missing", 3), 3);
    EXPECT_EQ(platform::json::Optional<int>(reply, "gone", 4), 4);
    EXPECT_EQ(platform::json::Optional<std::string>(reply, "name", "y"), "x");

    EXPECT_EQ(ErrorOf([&] { platform::json::Require<int>(reply, "coins", "server reply"); }),
              "server reply: field \"coins\": missing");
    EXPECT_THAT(ErrorOf([&] { platform::json::Require<int>(reply, "name", "server reply"); }),
                AllOf(HasSubstr("server reply: field \"name\": "), HasSubstr("number"), HasSubstr("string")));
    EXPECT_THAT(ErrorOf([&] { platform::json::Optional<int>(reply, "name", 0, "server reply"); }),
                HasSubstr("server reply: field \"name\""));
    EXPECT_EQ(ErrorOf([&] { platform::json::Require<int>(Json::array(), "level", "a.json"); }),
              "a.json: expected object, found array");
}

TEST(JsonRecords, WriteOneMemberPerFieldInDeclarationOrder) {
    records::Level level;
    level.Refs.push_back({});
    level.Refs.push_back({"Second", "guid"});
    EXPECT_EQ(platform::json::ToJsonText(level),
              R"({"Zeta":7,"Time":0.1,"Kind":2,"Refs":[{"DisplayName":"Profile","FileName":"Profile.dat"},)"
              R"({"DisplayName":"Second","FileName":"guid"}],"Alpha":true})");

    auto back = platform::json::FromJsonText<records::Level>(platform::json::ToJsonText(level), "copy");
    EXPECT_EQ(back.Zeta, 7);
    EXPECT_EQ(back.Time, 0.1f);
    EXPECT_EQ(back.Kind, records::EKind::Star);
    ASSERT_EQ(back.Refs.size(), 2u);
    EXPECT_EQ(back.Refs[1].DisplayName, "Second");
    EXPECT_EQ(back.Refs[1].FileName, "guid");
}

TEST(JsonRecords, DefaultFormKeepsFieldsTheTextDoesNotName) {
    auto level = platform::json::FromJsonText<records::Level>(R"({"Kind":5,"Refs":[{"FileName":"f"}],"Extra":1})",
                                                              "partial");
    EXPECT_EQ(level.Zeta, 7);
    EXPECT_EQ(level.Kind, records::EKind::Gem);
    EXPECT_TRUE(level.Alpha);
    ASSERT_EQ(level.Refs.size(), 1u);
    EXPECT_EQ(level.Refs[0].DisplayName, "Profile");
    EXPECT_EQ(level.Refs[0].FileName, "f");
}

TEST(JsonRecords, ReadErrorsNameTheSourceAndTheFieldPath) {
    struct Case {
        std::string text;
        std::string expected;
    };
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
    EXPECT_EQ(platform::json::Parse(text, "t").size(), 2u);

    Json broken = "\xFF\xFE";
    EXPECT_THAT(ErrorOf([&] { platform::json::Dump(broken); }), HasSubstr("cannot write JSON"));
    EXPECT_EQ(platform::json::DumpPretty(platform::json::Parse(R"({"a":[1]})", "t")), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(JsonFile, LoadFileErrorsNameTheFile) {
    test_support::TempDir dir;
    auto good = dir.path() / "good.json";
    auto bad = dir.path() / "bad.json";
    std::ofstream(good) << R"({"MaxLevel": 30})";
    std::ofstream(bad) << "{\n\"MaxLevel\": 30,\n}";
    EXPECT_EQ(platform::json::LoadFile(good)["MaxLevel"], 30);
    EXPECT_THAT(ErrorOf([&] { platform::json::LoadFile(bad); }),
                AllOf(HasSubstr(bad.string() + ": JSON parse error at line 3")));
    EXPECT_THAT(ErrorOf([&] { platform::json::LoadFile(dir.path() / "none.json"); }),
                HasSubstr("none.json: cannot open file"));
}

}  // namespace
