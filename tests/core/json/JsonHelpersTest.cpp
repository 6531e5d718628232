/*
 * Checks two ways from JSON to C++ values: lenient lookups that log a problem and return a
 * default, and a strict serializer that throws JsonError. The lenient tests read one shared
 * document and count the lines caught by a recording log handler. The serializer tests use the
 * records declared here; a derived record must be registered under a name before it can pass
 * through a base pointer. The boolean given to the serializer calls selects the marker key,
 * "__type" for true and "$type" for false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/culture/Culture.h"
#include "core/json/JSONNodeTryParseExtensions.h"
#include "core/json/TypedJsonSerializer.h"
#include "core/enums/BoosterType.h"
#include "platform/json/Json.h"
#include "tests/core/LogTestSupport.h"

namespace json_test {

// Values are single bits, so "A, C" parses to 1 | 4 = 5, which has no member of its own.
enum class Flags : int { None = 0, A = 1, B = 2, C = 4 };

// The virtual destructor makes the type polymorphic, which the dynamic_cast and typeid checks on
// values read back depend on.
struct EventBase {
    virtual ~EventBase() = default;
    std::string Id;
};
struct LevelEvent : EventBase {
    int Level = 0;
};
struct ChestEvent : EventBase {
    core::BoosterType Booster = core::BoosterType::None;
};
// Left out of the fixture's registry, so writing it through an EventBase pointer must fail.
struct Unregistered : EventBase {};

// Carries one field for each kind of value under test. An unset Count or Event is left out of the
// written text, while an empty History or Weights still appears as [] or {}.
struct Payload {
    std::string Name;
    std::optional<int> Count;
    std::shared_ptr<EventBase> Event;
    std::vector<std::shared_ptr<EventBase>> History;
    core::BoosterType Booster = core::BoosterType::None;
    core::DateTime At{};
    std::map<std::string, float> Weights;
};

// Fields are written in the order listed, and a derived record lists the inherited Id itself. The
// expected texts below depend on this order.
CORE_TYPED_JSON_RECORD(EventBase, Id)
CORE_TYPED_JSON_RECORD(LevelEvent, Id, Level)
CORE_TYPED_JSON_RECORD(ChestEvent, Id, Booster)
CORE_TYPED_JSON_RECORD(Unregistered, Id)
CORE_TYPED_JSON_RECORD(Payload, Name, Count, Event, History, Booster, At, Weights)

}  // namespace json_test
CORE_ENUM_MEMBERS(json_test::Flags, None, A, B, C)

namespace {

using namespace json_test;
using core::JSONNodeTryParseExtensions;
using core::TypedJsonSerializer;
using platform::json::Json;

class TryParseTest : public ::testing::Test {
protected:
    // Keeps the messages and drops the log types, so a whole log can be compared with a list of
    // strings.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& line : host->Lines) lines.push_back(line.Message);
        return lines;
    }
    std::shared_ptr<core_test::HostRecorder> host = std::make_shared<core_test::HostRecorder>();
    // Built from host, so host must stay declared above it: members are initialised in the order
    // of their declaration.
    platform::log::ScopedLogHandler scope{host};
    // The same kinds of value appear as text and as real JSON numbers or booleans. "big" is
    // 2147483648, one more than a 32-bit int can hold.
    Json node = Json::parse(R"({"s": "12", "n": 12, "f": 12.5, "e": "", "ws": " -7 ", "big": "2147483648",
                                "dec": "1.5", "grouped": "1,234.5", "exp": "-2e3", "x": "abc",
                                "dt": "05-03-2024 14:07", "d": "05-03-2024", "iso": "2024-03-05",
                                "bt": "TRUE", "bf": " false ", "b1": "1", "bj": true,
                                "lower": "acceleration", "flags": "A, C", "num": "42", "bad": "Nope"})");
};

TEST_F(TryParseTest, IntAcceptsTextAndNumbersAndLogsEachFailureOnce) {
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseInt(node, "s", -1), 12);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseInt(node, "n", -1), 12);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseInt(node, "ws", -1), -7);
    EXPECT_TRUE(host->Lines.empty());
    // One id for each way to fail: a fraction, an empty text, an absent key and a number out of
    // range. The log is emptied on each round, so the count is per lookup.
    for (const char* id : {"f", "e", "missing", "big"}) {
        host->Lines.clear();
        EXPECT_EQ(JSONNodeTryParseExtensions::TryParseInt(node, id, -1), -1) << id;
        ASSERT_EQ(host->Lines.size(), 1u) << id;
        EXPECT_EQ(host->Lines[0].Type, platform::log::LogType::Error);
        EXPECT_TRUE(host->Lines[0].Message.starts_with(std::string("[Error] Id: ") + id + ",Value: ")) << id;
    }
    EXPECT_EQ(Errors().back(), "[Error] Id: big,Value: \"2147483648\" - Value was either too large or too small for an Int32.");
    host->Lines.clear();
    // This overload gets the value itself and knows no key, so its message has no Id part.
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseInt(node["f"], 3), 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{"[Error] Value: 12.5 - Input string was not in a correct format."});
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseInt(node["n"], 3), 12);
}

TEST_F(TryParseTest, FloatIsCultureIndependent) {
    // German writes the decimal sign as a comma. If the parser followed the culture, "1.5" and
    // "1,234.5" would be misread; here the comma must stay a group separator.
    core::ScopedCulture german("de_DE");
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node, "dec", 0), 1.5f);
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node, "grouped", 0), 1234.5f);
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node, "exp", 0), -2000.0f);
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node, "f", 0), 12.5f);
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node["dec"], 0), 1.5f);
    EXPECT_TRUE(host->Lines.empty());
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node, "x", 9), 9.0f);
    EXPECT_FLOAT_EQ(JSONNodeTryParseExtensions::TryParseFloat(node, "e", 9), 9.0f);
    EXPECT_EQ(host->Lines.size(), 2u);
}

TEST_F(TryParseTest, DateTimeTakesTheTwoExactFormats) {
    using namespace std::chrono;
    const core::DateTime def{};
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseDateTime(node, "dt", def),
              sys_days{year{2024} / March / 5} + hours{14} + minutes{7});
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseDateTime(node, "d", def), sys_days{year{2024} / March / 5});
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseDateTime(node["d"], def), sys_days{year{2024} / March / 5});
    EXPECT_TRUE(host->Lines.empty());
    // Three refusals follow, each with its own log line: another field order, a leading blank, and
    // 31 February, which fits the pattern but is no real date.
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseDateTime(node, "iso", def), def);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseDateTime(Json(" 05-03-2024"), def), def);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseDateTime(Json("31-02-2024"), def), def);
    EXPECT_EQ(host->Lines.size(), 3u);
}

TEST_F(TryParseTest, BoolAndEnum) {
    EXPECT_TRUE(JSONNodeTryParseExtensions::TryParseBool(node, "bt", false));
    EXPECT_FALSE(JSONNodeTryParseExtensions::TryParseBool(node, "bf", true));
    EXPECT_TRUE(JSONNodeTryParseExtensions::TryParseBool(node, "bj", false));
    EXPECT_TRUE(host->Lines.empty());
    // "1" is not accepted as a boolean. The default is true as well, so the result alone proves
    // nothing; the log line shows that the default was used.
    EXPECT_TRUE(JSONNodeTryParseExtensions::TryParseBool(node, "b1", true));
    EXPECT_EQ(host->Lines.size(), 1u);

    using core::BoosterType;
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "lower", BoosterType::None, true), BoosterType::Acceleration);
    // Leaving out the last argument gives the same result as true: letter case is ignored by
    // default.
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "lower", BoosterType::None), BoosterType::Acceleration);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "flags", Flags::None), static_cast<Flags>(5));
    // A number in text is taken as the underlying value of the enum and logs nothing.
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "num", BoosterType::None), static_cast<BoosterType>(42));
    EXPECT_EQ(host->Lines.size(), 1u);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "lower", BoosterType::None, false), BoosterType::None);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "bad", BoosterType::SuperWorker), BoosterType::SuperWorker);
    EXPECT_EQ(JSONNodeTryParseExtensions::TryParseEnum(node, "missing", BoosterType::SuperWorker), BoosterType::SuperWorker);
    // One line is left from the boolean check; the wrong letter case, the unknown name and the
    // absent key add three.
    EXPECT_EQ(host->Lines.size(), 4u);
}

class TypedJsonSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Register<EventBase, LevelEvent>("LevelEvent");
        registry.Register<EventBase, ChestEvent>("ChestEvent");
    }
    core::JsonTypeRegistry registry;
    // Built from the registry before SetUp fills it, so it must see names registered later. The
    // registry has to stay declared first.
    TypedJsonSerializer serializer{registry};
};

TEST_F(TypedJsonSerializerTest, DerivedMemberCarriesItsTypeFirstAndReadsBack) {
    Payload payload;
    payload.Name = "n";
    auto event = std::make_shared<LevelEvent>();
    event->Id = "e1";
    event->Level = 7;
    payload.Event = event;
    const std::string wire = serializer.ToJson(payload, true);
    // The marker comes before the record's own fields. Count was never set and is absent, and a
    // default time is written as the start of 1970.
    EXPECT_EQ(wire, R"({"Name":"n","Event":{"__type":"LevelEvent","Id":"e1","Level":7},"History":[],)"
                    R"("Booster":"None","At":"1970-01-01T00:00:00Z","Weights":{}})");
    EXPECT_NE(serializer.ToJson(payload, false).find(R"({"$type":"LevelEvent")"), std::string::npos);

    const auto back = serializer.ToObject<Payload>(wire, true);
    // The cast tells whether a real LevelEvent was created or just its base part.
    const auto* level = dynamic_cast<const LevelEvent*>(back.Event.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Id, "e1");
    EXPECT_EQ(level->Level, 7);
    EXPECT_FALSE(back.Count.has_value());
}

TEST_F(TypedJsonSerializerTest, WritesTheFixedSettings) {
    using namespace std::chrono;
    Payload payload;
    payload.Name = "<a href='x'>&\"q\"\\";
    payload.Count = 3;
    payload.Booster = core::BoosterType::ProductionVan;
    // The fraction loses its trailing zero: 120 ms is written as .12.
    payload.At = sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9} + milliseconds{120};
    // 0.1f is not exactly 0.1, yet it must print as 0.1 and not with the digits of its value
    // widened to double.
    payload.Weights = {{"w", 0.1f}};
    auto chest = std::make_shared<ChestEvent>();
    chest->Booster = core::BoosterType::SuperWorker;
    // The chest differs from the declared element type and gets a marker; the plain EventBase
    // matches it and gets none.
    payload.History = {chest, std::make_shared<EventBase>()};
    EXPECT_EQ(serializer.ToJson(payload, false),
              R"({"Name":"\u003ca href=\u0027x\u0027\u003e\u0026\u0022q\u0022\\","Count":3,)"
              R"("History":[{"$type":"ChestEvent","Id":"","Booster":"SuperWorker"},{"Id":""}],)"
              R"("Booster":"ProductionVan","At":"2024-03-05T14:07:09.12Z","Weights":{"w":0.1}})");
    const auto back = serializer.ToObject<Payload>(serializer.ToJson(payload, false), false);
    EXPECT_EQ(back.Name, payload.Name);
    EXPECT_EQ(back.At, payload.At);
    EXPECT_EQ(back.Count, 3);
    ASSERT_EQ(back.History.size(), 2u);
    EXPECT_EQ(dynamic_cast<ChestEvent&>(*back.History[0]).Booster, core::BoosterType::SuperWorker);
    // typeid asks for the exact type, where a dynamic_cast to EventBase would accept a derived
    // object too.
    EXPECT_EQ(typeid(*back.History[1]), typeid(EventBase));
}

TEST_F(TypedJsonSerializerTest, TypeNamesResolveOnlyAgainstTheRegistry) {
    try {
        // A type name in the text is looked up among the registered names; that it also names a
        // real C++ type does not help.
        serializer.ToObject<Payload>(R"({"Event":{"$type":"std::filesystem::path","Id":"x"}})", false);
        FAIL();
    } catch (const platform::json::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("unknown type name 'std::filesystem::path'"), std::string::npos)
            << error.what();
    }
    Payload payload;
    payload.Event = std::make_shared<Unregistered>();
    EXPECT_THROW(serializer.ToJson(payload, false), platform::json::JsonError);
    // The call sits in a lambda because the comma between the template arguments would split the
    // macro's argument in two.
    auto takenName = [&] { registry.Register<EventBase, Unregistered>("LevelEvent"); };
    EXPECT_THROW(takenName(), platform::json::JsonError);
    // A default serializer knows none of these test types.
    EXPECT_THROW(TypedJsonSerializer().ToObject<Payload>(R"({"Event":{"$type":"LevelEvent"}})", false),
                 platform::json::JsonError);
}

TEST_F(TypedJsonSerializerTest, BadInputFailsTheCall) {
    EXPECT_THROW(serializer.ToObject<Payload>("{", false), platform::json::JsonError);
    try {
        serializer.ToObject<Payload>(R"({"Event":{"$type":"LevelEvent","Level":"seven"}})", false);
        FAIL();
    } catch (const platform::json::JsonError& error) {
        // The message gives the path from the root, with a dot between the outer field and the
        // inner one.
        EXPECT_NE(std::string(error.what()).find("field \"Event.Level\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(serializer.ToObject<Payload>(R"({"Booster":"Rocket"})", false), platform::json::JsonError);
    // An array is valid JSON, but the root has to be an object.
    EXPECT_THROW(serializer.ToJObject("[1]", false), platform::json::JsonError);
}

TEST_F(TypedJsonSerializerTest, NumbersTheFieldCannotHoldFailTheCall) {
    // Server replies pass through here: every fault must be a JsonError naming the field.
    struct Case {
        const char* text;
        const char* expected;
    };
    // 1e999 is too large even for a double, while 1e300 fits a double but not the float in
    // Weights. 2.7 and 1e70 are refused as not being integers, and 2147483648 is an integer one
    // past the range of Count.
    for (const auto& c : {Case{R"({"Count":1e999})", "number overflow"},
                          Case{R"({"Weights":{"w":[-1e400]}})", "number overflow"},
                          Case{R"({"Weights":{"w":1e300}})", "field \"Weights.w\": value out of range"},
                          Case{R"({"Count":2.7})", "field \"Count\": expected integer, found number"},
                          Case{R"({"Count":1e70})", "field \"Count\": expected integer, found number"},
                          Case{R"({"Count":2147483648})", "field \"Count\": value out of range"}}) {
        SCOPED_TRACE(c.text);
        try {
            serializer.ToObject<Payload>(c.text, false);
            ADD_FAILURE() << "no error";
        } catch (const platform::json::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(serializer.ToJObject(R"({"a":1e999})", false), platform::json::JsonError);
    // The offset is applied before the range check: the second date is 23:00 UTC on the day before
    // year 1, and the third falls into year 10000. The first has year 0.
    for (const char* date : {R"({"At":"0000-06-01T00:00:00Z"})", R"({"At":"0001-01-01T00:00:00+01:00"})",
                             R"({"At":"9999-12-31T23:59:59-01:00"})"}) {
        EXPECT_THROW(serializer.ToObject<Payload>(date, false), platform::json::JsonError) << date;
    }
    // One hour into year 1 at +01:00 is exactly its first midnight in UTC, the earliest time that
    // must still be accepted and survive a round trip.
    const auto first = serializer.ToObject<Payload>(R"({"At":"0001-01-01T01:00:00+01:00"})", false);
    EXPECT_EQ(serializer.ToObject<Payload>(serializer.ToJson(first, false), false).At, first.At);
    Payload largest;
    // The decimal text of the largest float must not round up past the limit, or reading it back
    // would fail.
    largest.Weights = {{"w", std::numeric_limits<float>::max()}};
    EXPECT_EQ(serializer.ToObject<Payload>(serializer.ToJson(largest, false), false).Weights, largest.Weights);
    // The key 300 does not fit an 8-bit integer, so map keys are range checked like values. The
    // extra parentheses protect the comma in the template arguments from the macro.
    EXPECT_THROW((serializer.ToObject<std::map<std::int8_t, int>>(R"({"300":1})", false)), platform::json::JsonError);
}

TEST_F(TypedJsonSerializerTest, PopulateWritesOnlyTheMembersPresent) {
    Payload payload;
    payload.Name = "kept";
    payload.Count = 1;
    // Name is absent and keeps its value, the unknown member is ignored, and the enum name matches
    // in spite of its letter case.
    serializer.Populate(payload, R"({"Count":5,"Unknown":true,"Booster":"quickresources"})", false);
    EXPECT_EQ(payload.Name, "kept");
    EXPECT_EQ(payload.Count, 5);
    EXPECT_EQ(payload.Booster, core::BoosterType::QuickResources);
    // An explicit null empties the optional, unlike an absent member, which leaves it alone.
    serializer.PopulateFromToken(payload, Json::parse(R"({"Count":null})"));
    EXPECT_FALSE(payload.Count.has_value());

    const Json tree = serializer.ToJObject(R"({"__type":"x","v":"__type"})", true);
    EXPECT_EQ(tree["$type"], "x");
    EXPECT_EQ(tree["v"], "$type");  // the rename is a plain text replacement
}

}  // namespace
