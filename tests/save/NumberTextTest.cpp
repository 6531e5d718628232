/*
 * Pins how numbers become text and come back, under a point culture and a comma culture.
 * Formatting gives the shortest text, floating reads accept either separator whatever the culture,
 * and bad input makes a floating read throw while ParseInteger returns a result that tests false.
 * The last test ties NumberCulture::Current to the culture a ScopedCulture sets.
 */
#include "core/culture/Culture.h"
#include "save/codecs/CodecExceptions.h"
#include "save/codecs/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace save {
namespace {

const NumberCulture kPoint = NumberCulture::Invariant();
const NumberCulture kComma{","};

TEST(NumberTextTest, DoublesAreWrittenInTheirShortestFormWithTheCulturesSeparator) {
    struct Case {
        double Value;
        const char* Point;
        const char* Comma;
    };
    // Exponent form begins between 123456789012345, written in full, and 1e15. At the small end
    // 0.0001 stays plain while 1.5e-7 does not.
    for (const Case& c : {Case{2.5, "2.5", "2,5"}, Case{0.1, "0.1", "0,1"}, Case{-100, "-100", "-100"},
                          Case{3912345678.123456, "3912345678.123456", "3912345678,123456"},
                          Case{1e15, "1E+15", "1E+15"}, Case{1.5e-7, "1.5E-07", "1,5E-07"},
                          Case{0.0001, "0.0001", "0,0001"}, Case{123456789012345.0, "123456789012345", "123456789012345"}}) {
        EXPECT_EQ(number_text::FormatDouble(c.Value, kPoint), c.Point);
        EXPECT_EQ(number_text::FormatDouble(c.Value, kComma), c.Comma);
    }
    EXPECT_EQ(number_text::FormatFloat(4.99f, kPoint), "4.99");
    EXPECT_EQ(number_text::FormatFloat(std::numeric_limits<float>::lowest(), kPoint), "-3.4028235E+38");
}

TEST(NumberTextTest, EveryDoubleReadsBackExactly) {
    // Includes the largest double, the smallest subnormal 5e-324 and a value just below 2^32.
    // Equality is exact, so one lost bit fails.
    for (double value : {3912345678.123456, 0.1, 1.0 / 3.0, -2.2250738585072014e-308, 1.7976931348623157e308,
                         4294967295.9999995, 5e-324}) {
        for (const auto& culture : {kPoint, kComma}) {
            EXPECT_EQ(number_text::ReadDouble(number_text::FormatDouble(value, culture), culture), value);
        }
    }
}

TEST(NumberTextTest, FloatingReadsAcceptTheOtherSeparators) {
    // Written under one culture, read under the other.
    EXPECT_EQ(number_text::ReadDouble("2,5", kPoint), 2.5);
    EXPECT_EQ(number_text::ReadDouble("2,5", kComma), 2.5);
    EXPECT_EQ(number_text::ReadDouble("0.5", kComma), 0.5);
    // The bytes D9 AB are U+066B, the Arabic decimal separator. The literal is split so that the 5
    // does not join the hex escape.
    EXPECT_EQ(number_text::ReadDouble("0\xD9\xAB" "5", kPoint), 0.5);
    EXPECT_EQ(number_text::ReadDouble(" -1.25E+3 ", kPoint), -1250);
    EXPECT_TRUE(std::isnan(number_text::ReadDouble("NaN", kPoint)));
    EXPECT_EQ(number_text::ReadFloat("Infinity", kPoint), std::numeric_limits<float>::infinity());
    // A comma counts as a decimal separator, so 1,000.5 holds two of them and throws.
    for (const char* bad : {"1,000.5", "", "abc", "1.2.3", "1e", "--1", "0x10"}) {
        EXPECT_THROW(number_text::ReadDouble(bad, kPoint), DecodeException) << bad;
    }
}

TEST(NumberTextTest, IntegersParseStrictlyWithinTheirRange) {
    EXPECT_EQ(number_text::ParseInteger(" 42 ", INT32_MIN, INT32_MAX), 42);
    EXPECT_EQ(number_text::ParseInteger("+7", INT32_MIN, INT32_MAX), 7);
    EXPECT_EQ(number_text::ParseInteger("-2147483648", INT32_MIN, INT32_MAX), INT32_MIN);
    // One past INT32_MAX fails instead of wrapping. Spaces may surround the number but not follow
    // its sign.
    for (const char* bad : {"2147483648", "1.5", "", "+-1", "12a", "0x1", "- 1"}) {
        EXPECT_FALSE(number_text::ParseInteger(bad, INT32_MIN, INT32_MAX)) << bad;
    }
}

}  // namespace
}  // namespace save

namespace save {
namespace {

TEST(NumberCultureTest, TheCurrentCultureGivesItsDecimalSeparator) {
    {
        core::ScopedCulture german("de_DE");
        EXPECT_EQ(NumberCulture::Current().DecimalSeparator, ",");
    }
    {
        core::ScopedCulture english("en_US");
        EXPECT_EQ(NumberCulture::Current().DecimalSeparator, ".");
    }
}

}  // namespace
}  // namespace save
