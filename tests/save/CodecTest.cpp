/*
 * Fixes how values become save texts and how those texts are read back. The static type of a value
 * picks its codec at compile time; Encode gives the text and Decode returns an optional. A
 * well-formed structured text of another type gives an empty optional, while a malformed one
 * throws DecodeException, and callers have to handle the two separately. Elements held through a
 * base pointer carry their own type name, which is looked up in a closed registry in both
 * directions.
 */
#include "TestRecords.h"

#include "save/SaveStorageReference.h"
#include "save/codecs/CodecExceptions.h"
#include "save/codecs/CodecGroup.h"
#include "save/enums/GameState.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace save {
namespace {

using save_test::BoosterPlayerSettings;
using save_test::Cache;
using save_test::CollectEvent;
using save_test::EnergyStorage;
using save_test::IEvent;
using save_test::StreakEvent;

// A failed decode is reported here and then replaced by a default value, so the caller's
// comparison still runs and no empty optional is dereferenced. T therefore has to be default
// constructible.
template <class T>
T RoundTrip(const CodecGroup& codec, const T& value) {
    auto decoded = codec.Decode<T>(codec.Encode(value));
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(T{});
}

TEST(CodecGroupTest, ChoosesTheCodecByTheValueType) {
    static_assert(std::is_same_v<CodecFor<std::string>, StringCodec>);
    static_assert(std::is_same_v<CodecFor<std::optional<std::string>>, StringCodec>);
    static_assert(std::is_same_v<CodecFor<bool>, BoolStringCodec>);
    static_assert(std::is_same_v<CodecFor<std::int32_t>, PrimitiveStringCodec>);
    static_assert(std::is_same_v<CodecFor<std::int64_t>, PrimitiveStringCodec>);
    static_assert(std::is_same_v<CodecFor<std::uint8_t>, PrimitiveStringCodec>);
    static_assert(std::is_same_v<CodecFor<double>, FloatingNumberCodec>);
    static_assert(std::is_same_v<CodecFor<float>, FloatingNumberCodec>);
    // The container alone does not decide. A vector of integers is structured but a vector of
    // strings goes to ArrayCodec, and a List of strings is structured but a List of EnergyStorage
    // is plain JSON. Changing one of these choices changes the stored text of that type.
    static_assert(std::is_same_v<CodecFor<std::vector<std::int32_t>>, StructuredStringCodec>);
    static_assert(std::is_same_v<CodecFor<List<std::string>>, StructuredStringCodec>);
    static_assert(std::is_same_v<CodecFor<std::vector<BoosterPlayerSettings>>, StructuredStringCodec>);
    static_assert(std::is_same_v<CodecFor<GameState>, EnumCodec>);
    static_assert(std::is_same_v<CodecFor<std::vector<std::string>>, ArrayCodec>);
    static_assert(std::is_same_v<CodecFor<std::vector<EnergyStorage>>, ArrayCodec>);
    static_assert(std::is_same_v<CodecFor<List<EnergyStorage>>, JsonStringCodec>);
    static_assert(std::is_same_v<CodecFor<EnergyStorage>, JsonStringCodec>);
}

TEST(CodecGroupTest, EveryCodecReadsBackWhatItWrote) {
    const CodecGroup point;
    // The second codec uses a comma as its number separator. Each text is read by the codec that
    // wrote it, so the fractions below have to survive under both.
    const CodecGroup comma(NumberCulture{","});
    for (const CodecGroup* codec : {&point, &comma}) {
        EXPECT_EQ(RoundTrip(*codec, std::string("Ümlaut \"q\" ъ")), "Ümlaut \"q\" ъ");
        EXPECT_EQ(RoundTrip(*codec, std::optional<std::string>("x")), "x");
        EXPECT_TRUE(RoundTrip(*codec, true));
        EXPECT_FALSE(RoundTrip(*codec, false));
        // Written as a subtraction because 2147483648 does not fit an int, so the plain literal
        // would have a wider type.
        EXPECT_EQ(RoundTrip(*codec, std::int32_t{-2147483647 - 1}), -2147483647 - 1);
        EXPECT_EQ(RoundTrip(*codec, std::int64_t{5000000000}), 5000000000);
        EXPECT_EQ(RoundTrip(*codec, std::uint8_t{255}), 255);
        // Exact equality, with no tolerance: the text has to carry enough digits to give back the
        // very same double.
        EXPECT_EQ(RoundTrip(*codec, 3912345678.123456), 3912345678.123456);
        EXPECT_EQ(RoundTrip(*codec, 0.1f), 0.1f);
        EXPECT_EQ(RoundTrip(*codec, GameState::PreGameplay), GameState::PreGameplay);
        // No enumerator has the value 42; it travels as digits instead of a name and must not be
        // lost.
        EXPECT_EQ(RoundTrip(*codec, static_cast<GameState>(42)), static_cast<GameState>(42));
        EXPECT_EQ(RoundTrip(*codec, std::vector<std::string>{"a", "b"}), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(RoundTrip(*codec, std::vector<bool>{true, false}), (std::vector<bool>{true, false}));
        EXPECT_EQ(RoundTrip(*codec, std::vector<double>{0.1, -2.5}), (std::vector<double>{0.1, -2.5}));
        EXPECT_EQ(RoundTrip(*codec, List<std::int32_t>{3, 5}), (List<std::int32_t>{3, 5}));
        std::vector<EnergyStorage> lives{{"a", 2, "chest", 3}};
        EXPECT_EQ(RoundTrip(*codec, lives), lives);
        std::vector<BoosterPlayerSettings> boosters{{core::BoosterType::ProductionVan, 3, 0.5f, 12.25}};
        EXPECT_EQ(RoundTrip(*codec, boosters), boosters);
        List<Cache> caches{{"https://cdn/x.json", "\"tag\""}};
        EXPECT_EQ(RoundTrip(*codec, caches), caches);
    }
}

// The expected texts are compared character by character, since saves already stored have these
// forms. Three shapes appear for composite values: a "Value" wrapper for arrays, bare fields for a
// single record, and "$type" with "$value" for structured types.
TEST(CodecGroupTest, TextFormsAreTheStoredOnes) {
    const CodecGroup codec;
    EXPECT_EQ(codec.Encode(true), "1");
    EXPECT_EQ(codec.Encode(false), "0");
    EXPECT_EQ(codec.Encode(GameState::Menu), "Menu");
    EXPECT_EQ(codec.Encode(static_cast<GameState>(42)), "42");
    EXPECT_EQ(codec.Encode(std::vector<std::string>{"x"}), R"({"Value":["x"]})");
    EXPECT_EQ(codec.Encode(std::vector<SaveStorageReference>{{"Profile", "Profile.dat"}}),
              R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"}]})");
    EXPECT_EQ(codec.Encode(EnergyStorage{"id", 1, "src", 2}), R"({"Id":"id","SourceType":1,"SourceName":"src","Count":2})");
    EXPECT_EQ(codec.Encode(List<std::int32_t>{3, 5}), R"({"$type":"List<int>","$value":[3,5]})");
    // Inside a record the enumeration is written as its number, while on its own it is written by
    // name. The float 0.1f appears as 0.1, without the extra digits of its double value, and the
    // whole double 2 keeps its fraction as 2.0.
    EXPECT_EQ(codec.Encode(std::vector<BoosterPlayerSettings>{{core::BoosterType::Acceleration, 1, 0.1f, 2}}),
              R"({"$type":"BoosterPlayerSettings[]","$value":[{"Type":1,"CountBooster":1,"InfinityTime":0.1,"LastInfinityTime":2.0}]})");
}

TEST(CodecGroupTest, FlagsAreTrueOnlyForOne) {
    const CodecGroup codec;
    // Comparing the optional with false also requires a value to be present, since an empty
    // optional is not equal to false. Surrounding spaces are not trimmed, so " 1" is false as
    // well.
    for (const char* text : {"0", "true", "True", "", "2", " 1"}) EXPECT_EQ(codec.Decode<bool>(text), false) << text;
    EXPECT_EQ(codec.Decode<bool>("1"), true);
}

TEST(CodecGroupTest, EnumerationsReadByNameAnyCaseOrByNumber) {
    const CodecGroup codec;
    EXPECT_EQ(codec.Decode<GameState>("menu"), GameState::Menu);
    EXPECT_EQ(codec.Decode<GameState>("GAMEOVER"), GameState::GameOver);
    EXPECT_EQ(codec.Decode<GameState>("1"), GameState::Menu);
    EXPECT_EQ(codec.Decode<GameState>("5"), GameState::Gameplay);
    // An unknown name throws, whereas an unknown number such as 42 is kept.
    EXPECT_THROW(codec.Decode<GameState>("Paused"), DecodeException);
}

TEST(CodecGroupTest, AStructuredTextOfAnotherTypeIsATypeMismatch) {
    const CodecGroup codec;
    std::string ints = codec.Encode(std::vector<std::int32_t>{1, 2});
    // The elements are the same integers, but the type named in the text is a vector's and not a
    // List's. This is a mismatch, so the result is empty and nothing is thrown.
    EXPECT_FALSE(codec.Decode<List<std::int32_t>>(ints).has_value());
    EXPECT_FALSE(codec.Decode<std::vector<BoosterPlayerSettings>>(ints).has_value());
    EXPECT_EQ(codec.Decode<std::vector<std::int32_t>>(ints), (std::vector<std::int32_t>{1, 2}));
}

TEST(CodecGroupTest, MalformedTextsFailRatherThanReadAsDefaults) {
    const CodecGroup codec;
    EXPECT_THROW(codec.Decode<std::int32_t>("12x"), DecodeException);
    // This is 2^32, which would turn into 0 if it were cut to 32 bits. The 256 below would do the
    // same in 8 bits.
    EXPECT_THROW(codec.Decode<std::int32_t>("4294967296"), DecodeException);
    EXPECT_THROW(codec.Decode<std::uint8_t>("256"), DecodeException);
    EXPECT_THROW(codec.Decode<double>("abc"), DecodeException);
    EXPECT_THROW(codec.Decode<EnergyStorage>("{\"Id\":"), DecodeException);
    EXPECT_THROW(codec.Decode<EnergyStorage>("{\"Count\":\"many\"}"), DecodeException);
    EXPECT_THROW(codec.Decode<std::vector<std::string>>("[1]"), DecodeException);
    // A List needs the form with "$type"; the "Value" wrapper of another codec is malformed here,
    // not a mere type mismatch.
    EXPECT_THROW(codec.Decode<List<std::int32_t>>("{\"Value\":[1]}"), DecodeException);
    // Numbers the field cannot hold: 2^63 written as a float, a float beyond float range.
    EXPECT_THROW(codec.Decode<std::vector<std::int64_t>>(R"({"$type":"long[]","$value":[9223372036854775808.0]})"),
                 DecodeException);
    EXPECT_THROW(codec.Decode<std::vector<float>>(R"({"$type":"float[]","$value":[1e300]})"), DecodeException);
    // The largest float must still pass, so that the range check refuses only what lies beyond it.
    const std::vector<float> largest{std::numeric_limits<float>::max()};
    EXPECT_EQ(codec.Decode<std::vector<float>>(codec.Encode(largest)), largest);
    // -2^63 is the smallest 64-bit integer and is accepted although 2^63 is not. Whole numbers
    // written with a fraction, like 2.0, are accepted for integers too.
    EXPECT_EQ(codec.Decode<std::vector<std::int64_t>>(R"({"$type":"long[]","$value":[-9223372036854775808.0,2.0]})"),
              (std::vector<std::int64_t>{INT64_MIN, 2}));
}

TEST(CodecGroupTest, FieldJsonLeavesUnnamedFieldsAtTheirDefaults) {
    const CodecGroup codec;
    // The unknown field is ignored, so a text with additional fields still reads.
    auto lives = codec.Decode<EnergyStorage>(R"({"Count":4,"Unknown":true})");
    ASSERT_TRUE(lives);
    EXPECT_EQ(lives->Count, 4);
    EXPECT_EQ(lives->Id, "");
    // A missing "Value" gives an empty vector, which is a present result and not a mismatch.
    EXPECT_EQ(codec.Decode<std::vector<std::string>>("{}"), std::vector<std::string>{});
}

TEST(PolymorphicCodecTest, ElementsKeepTheirConcreteTypes) {
    const CodecGroup codec;
    auto collect = std::make_shared<CollectEvent>();
    collect->Id = "c1";
    collect->Collected = 12;
    auto streak = std::make_shared<StreakEvent>();
    streak->Id = "s1";
    streak->Streak = 4;
    // The null sits in the middle so that dropping it would shift the third element and show up.
    std::vector<std::shared_ptr<IEvent>> events{collect, nullptr, streak};
    std::string text = codec.Encode(events);
    EXPECT_EQ(text,
              R"({"$type":"IEvent[]","$value":[{"$type":"CollectEvent","$value":{"Id":"c1","Collected":12}},null,)"
              R"({"$type":"StreakEvent","$value":{"Id":"s1","Streak":4}}]})");

    auto read = codec.Decode<std::vector<std::shared_ptr<IEvent>>>(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    // The cast succeeds only if the decoder built the concrete class, not merely something with
    // the base interface.
    auto* readCollect = dynamic_cast<CollectEvent*>((*read)[0].get());
    ASSERT_NE(readCollect, nullptr);
    EXPECT_EQ(readCollect->Collected, 12);
    EXPECT_EQ((*read)[1], nullptr);
    auto* readStreak = dynamic_cast<StreakEvent*>((*read)[2].get());
    ASSERT_NE(readStreak, nullptr);
    EXPECT_EQ(readStreak->Streak, 4);
}

TEST(PolymorphicCodecTest, TypeNamesResolveOnlyAgainstTheClosedRegistry) {
    const CodecGroup codec;
    // A save text (maybe from the cloud) naming a type that is not registered.
    for (const char* name : {"SecretEvent", "std::filesystem::path", "collectevent", ""}) {
        // "collectevent" differs from a registered name only in case, so type names are matched
        // exactly, unlike enumeration names. The "$value" is empty each time, which leaves the
        // name as the reason for the failure.
        std::string text = std::string(R"({"$type":"IEvent[]","$value":[{"$type":")") + name + R"(","$value":{}}]})";
        EXPECT_THROW(codec.Decode<std::vector<std::shared_ptr<IEvent>>>(text), DecodeException) << name;
    }
    // Without "$type" nothing tells which class to create, so the element is refused.
    EXPECT_THROW(codec.Decode<std::vector<std::shared_ptr<IEvent>>>(R"({"$type":"IEvent[]","$value":[{"Id":"x"}]})"),
                 DecodeException);
    // Writing an instance of a type the registry lacks is refused too.
    std::vector<std::shared_ptr<IEvent>> events{std::make_shared<save_test::SecretEvent>()};
    // Refusing to write keeps a text from being stored that the decoder could not read back.
    EXPECT_THROW(codec.Encode(events), EncodeException);
}

}  // namespace
}  // namespace save
