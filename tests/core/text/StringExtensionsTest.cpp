/*
 * These tests run small tables of inputs through the string, country and wildcard helpers, with
 * edge cases beside ordinary ones. Most of the calls are plain conversions without shared state.
 * The exception is the locale lookup, which logs an error when it falls back, so that test
 * installs a recording log handler before making the call.
 */
#include "core/text/StringExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/culture/CountryHelper.h"
#include "core/runtime/Exceptions.h"
#include "core/text/WildcardMatch.h"
#include "tests/core/LogTestSupport.h"

namespace {

using namespace core;

TEST(StringExtensionsTest, ToUnderscoreCase) {
    // Each capital after the first character gets its own underscore, so "ABTest" splits between A
    // and B too. The accented letters show that the conversion works on whole characters, not on
    // ASCII bytes alone.
    const std::pair<const char*, const char*> rows[] = {
        {"LevelWon", "level_won"}, {"ABTest", "a_b_test"},   {"level_won", "level_won"},
        {"", ""},                  {"X", "x"},               {"ProductionVan", "production_van"},
        {"ÄpfelÖl", "äpfel_öl"},   {"a1B2", "a1_b2"},
    };
    for (const auto& [input, expected] : rows) EXPECT_EQ(StringExtensions::ToUnderscoreCase(input), expected) << input;
}

TEST(StringExtensionsTest, TryGetDigitJoinsEveryDigit) {
    struct Row {
        const char* text;
        bool ok;
        int value;
    };
    // Digits are joined across other characters, so "a1b2" gives 12, and a minus sign is ignored
    // like a letter. A number too large for int fails like text without digits.
    for (const Row& row : {Row{"level_12", true, 12}, Row{"a1b2", true, 12}, Row{"007", true, 7},
                           Row{"no digits", false, 0}, Row{"", false, 0}, Row{"2147483647", true, 2147483647},
                           Row{"21474836480", false, 0}, Row{"-5", true, 5}}) {
        // The starting value -99 proves that a failed call still writes its output, as 0.
        int value = -99;
        EXPECT_EQ(StringExtensions::TryGetDigit(row.text, value), row.ok) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
}

TEST(StringExtensionsTest, ReplaceManyChainsReplacements) {
    // Patterns are applied one after another. In the "ab" case below, "a" first turns the text
    // into "bb", which the second pattern then reduces to "b".
    EXPECT_EQ(StringExtensions::ReplaceMany("1,5 and 2.5 and 3٫5", {",", ".", "٫"}, "."), "1.5 and 2.5 and 3.5");
    // Each replacement sees the previous result.
    EXPECT_EQ(StringExtensions::ReplaceMany("ab", {"a", "bb"}, "b"), "b");
    // Inserted text is not searched again within the same pass, so three letters become six and
    // the call ends.
    EXPECT_EQ(StringExtensions::ReplaceMany("aaa", {"a"}, "aa"), "aaaaaa");
    // An empty pattern is refused even when a valid one precedes it.
    EXPECT_THROW(StringExtensions::ReplaceMany("x", {"x", ""}, "y"), ArgumentException);
}

TEST(CountryHelperTest, CountryAndLocaleFromTheSystemLanguage) {
    EXPECT_EQ(CountryHelper::GetCountryCode("Czech"), "HK");
    EXPECT_EQ(CountryHelper::GetCountryCode("Unknown"), "US");
    EXPECT_EQ(CountryHelper::GetCountryCode("Hindi"), "GB");
    EXPECT_EQ(CountryHelper::SystemLanguageToLocaleCode("Chinese"), "zh");
    EXPECT_EQ(CountryHelper::SystemLanguageToLocaleCode("Russian"), "ru");

    auto host = std::make_shared<core_test::HostRecorder>();
    // The handler has to be in place before the lookup, or its error line would not reach the
    // recorder.
    platform::log::ScopedLogHandler scope(host);
    EXPECT_EQ(CountryHelper::SystemLanguageToLocaleCode("Hindi"), "en");
    EXPECT_EQ(host->Lines, (std::vector<core_test::HostLine>{
                               {platform::log::LogType::Error, "[Error] Could not find locale code for language Hindi"}}));
}

TEST(WildcardMatchTest, StarMatchesAnyRunWithinALine) {
    struct Row {
        const char* value;
        const char* filter;
        bool match;
    };
    // The filter must cover the whole value, and case counts. Only the star is special: it takes
    // any run, even an empty one, but stops at a line break, while "." and "?" stand for
    // themselves. "abcbc" matches "a*bc" only if the star takes the first "bc", so stopping at the
    // earliest match is not enough.
    for (const Row& row : {Row{"abc", "abc", true},        Row{"abc", "ab", false},      Row{"abc", "*", true},
                           Row{"", "*", true},             Row{"", "", true},            Row{"a", "", false},
                           Row{"lvl_", "lvl_*", true},     Row{"lvl_20", "lvl_*", true}, Row{"xlvl_", "lvl_*", false},
                           Row{"a_test", "*_test", true},  Row{"a.c", "a.c", true},      Row{"abc", "a.c", false},
                           Row{"abc", "a?c", false},       Row{"a?c", "a?c", true},      Row{"ABC", "abc", false},
                           Row{"a\nb", "a*b", false},      Row{"a\nb", "a\nb", true},    Row{"abcbc", "a*bc", true},
                           Row{"aXbYc", "a*b*c", true},    Row{"acb", "a*b*c", false}}) {
        EXPECT_EQ(WildcardMatch::Match(row.value, row.filter), row.match) << row.value << " ~ " << row.filter;
    }
}

}  // namespace
