/*
 * These tests check the texts made from time spans and prices, along with the decimal and date
 * conversions beside them. The time span tests pass rows of a span and its expected text to one
 * checking method, which calls the formatter with a fake localization. Because the fake's
 * templates are short and distinct, the result reveals which keys were used and how the parts were
 * joined. The currency tests depend on the current culture, so those that need a certain one set
 * it for a limited scope.
 */
#include "core/text/FormatHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "core/culture/CurrencyFormatter.h"
#include "core/culture/Culture.h"
#include "core/time/DateHelper.h"
#include "core/runtime/Exceptions.h"

namespace {

using namespace std::chrono_literals;
using core::FormatHelper;
using core::TimeSpan;

// Short unit words, so the expected texts read easily; the templates show
// how their arguments are joined.
class FakeLocalization final : public core::ILocalizationSystem {
public:
    // An unknown key comes back as itself, so a formatter that asks for a wrong key shows that key
    // in the failing text.
    std::string _(std::string_view key) const override {
        const auto it = _texts.find(std::string(key));
        return it == _texts.end() ? std::string(key) : it->second;
    }
    // Fills the numbered placeholders in order: "<{0}|{1}>" with "2 D" and "7 M" becomes "<2 D|7
    // M>".
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        std::string text = _(key);
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            // The search starts over after each replacement, which covers a placeholder used
            // twice. It ends because the arguments in these tests contain no placeholders.
            for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;) {
                text.replace(at, placeholder.size(), args[i]);
            }
        }
        return text;
    }

private:
    // The two families differ in letter case and spacing, so "1d" and "1 D" show which one was
    // asked for. The number at the end of a countdown template's key is the number of arguments it
    // takes.
    std::map<std::string, std::string> _texts = {
        {"ui.common.countdown.days", "{0}d"},         {"ui.common.countdown.hours", "{0}h"},
        {"ui.common.countdown.minutes", "{0}m"},      {"ui.common.countdown.seconds", "{0}s"},
        {"ui.market.sale.countdown.days", "{0} D"},   {"ui.market.sale.countdown.hours", "{0} H"},
        {"ui.market.sale.countdown.minutes", "{0} M"}, {"ui.market.sale.countdown.seconds", "{0} S"},
        {"ui.market.sale.countdown_1", "<{0}>"},       {"ui.market.sale.countdown_2", "<{0}|{1}>"},
        {"ui.market.sale.countdown_3", "<{0}|{1}|{2}>"},
    };
};

struct Row {
    TimeSpan span;
    const char* expected;
};

class FormatHelperTest : public ::testing::Test {
protected:
    // Accepts a callable taking the localization and a span. A FormatHelper function passed by
    // name must not be overloaded, or its type could not be deduced.
    template <class F>
    void Check(F format, std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            EXPECT_EQ(format(loc, row.span), row.expected) << row.span.count() << " ticks";
        }
    }
    FakeLocalization loc;
};

TEST_F(FormatHelperTest, GenericCountDownShowsTheTwoLargestUnits) {
    // The second unit is padded to two digits and smaller ones are dropped: 27 hours 10 minutes is
    // 1 day and 3 hours, "1d 03h". Minutes are the lowest leading unit, so 59 seconds gives "0m
    // 59s", and negative spans count as zero.
    Check(FormatHelper::FormatGenericCountDown, {
                                                    {24h + 3h + 10min, "1d 03h"},
                                                    {48h, "2d 00h"},
                                                    {2h + 4min + 1s, "2h 04m"},
                                                    {5min + 7s, "5m 07s"},
                                                    {12min + 45s, "12m 45s"},
                                                    {59s, "0m 59s"},
                                                    {0s, "0m 00s"},
                                                    {-90s, "0m 00s"},
                                                    {-30h, "0m 00s"},
                                                });
}

TEST_F(FormatHelperTest, DHMSStartsAtTheLargestUnitPresent) {
    // At most three units appear, and a zero after the first one is kept: one day, 5 minutes and 3
    // seconds gives "1 D 0 H 5 M" without the seconds. Less than a whole second, or a negative
    // span, gives empty text.
    Check(FormatHelper::FormatTimeSpanDHMS, {
                                                {24h + 5min + 3s, "1 D 0 H 5 M"},
                                                {3h + 2s, "3 H 0 M 2 S"},
                                                {1min, "1 M 0 S"},
                                                {59s, "59 S"},
                                                {999ms, ""},
                                                {0s, ""},
                                                {-5min, ""},
                                            });
}

TEST_F(FormatHelperTest, DHMShowsNonZeroUnitsAndAtLeastOneMinute) {
    // Zero units are left out here, so a day and 5 minutes skips the hours. If no unit remains,
    // one minute is shown through the one-argument template, hence the angle brackets.
    Check(FormatHelper::FormatTimeSpanDHM, {
                                               {24h + 5min, "1 D 5 M"},
                                               {26h + 59s, "1 D 2 H"},
                                               {30s, "<1 M>"},
                                               {0s, "<1 M>"},
                                               {-2h, "<1 M>"},
                                           });
}

TEST_F(FormatHelperTest, CountDownDHMPicksTheTemplateByUnitCount) {
    // The count of non-zero units selects the template: 48 hours 7 minutes has two, days and
    // minutes, and so uses the one ending in 2.
    Check(FormatHelper::FormatTimeSpanCountDownDHM, {
                                                        {2h, "<2 H>"},
                                                        {24h + 2h + 3min, "<1 D|2 H|3 M>"},
                                                        {48h + 7min, "<2 D|7 M>"},
                                                        {10s, "<1 M>"},
                                                    });
}

TEST_F(FormatHelperTest, HMKeepsHoursWhole) {
    // Days are never split off: 26 hours stays "26 H" instead of becoming a day and 2 hours.
    Check(FormatHelper::FormatTimeSpanHM, {
                                              {26h + 5min, "26 H 5 M"},
                                              {1h, "1 H"},
                                              {30min, "30 M"},
                                              {20s, "<1 M>"},
                                              {-3h, "<1 M>"},
                                          });
}

TEST(CurrencyFormatterTest, FormatsInACultureOfTheCurrency) {
    const auto price = core::Decimal::Parse("4.99");
    const std::string usd = core::CurrencyFormatter::FormatCurrency(price, "USD");
    // Only the digits and the symbol are looked for, since their order and spacing depend on the
    // culture chosen for the currency.
    EXPECT_NE(usd.find("4.99"), std::string::npos) << usd;
    EXPECT_NE(usd.find('$'), std::string::npos) << usd;
    EXPECT_EQ(core::CurrencyFormatter::FormatCurrency(price, "usd"), usd);
    EXPECT_EQ(core::CurrencyFormatter::GetCurrencyString(price, "uSd"), usd);

    // The arguments are the digits and the number of decimal places, so this is 1234.56.
    const std::string euro = core::CurrencyFormatter::FormatCurrency(core::Decimal(123456, 2), "EUR");
    EXPECT_NE(euro.find("€"), std::string::npos) << euro;
    // Yen has no minor unit in its cultures.
    const std::string yen = core::CurrencyFormatter::FormatCurrency(core::Decimal::Parse("1200"), "JPY");
    EXPECT_EQ(yen.find('.'), std::string::npos) << yen;
    // A group separator may stand between the 1 and the 200, so only the last three digits are
    // searched for.
    EXPECT_NE(yen.find("200"), std::string::npos) << yen;
    EXPECT_FALSE(core::CurrencyFormatter::CultureFor("EUR").empty());
}

TEST(CurrencyFormatterTest, UnknownCodeGivesTwoDecimalsInTheDeviceCulture) {
    {
        // The inner block ends this culture's scope before the German one below begins.
        core::ScopedCulture culture("en_US");
        EXPECT_EQ(core::CurrencyFormatter::FormatCurrency(core::Decimal::Parse("4.99"), "QQQ"), "4.99");
        // Missing decimals are filled with zeros, and thousands are not grouped.
        EXPECT_EQ(core::CurrencyFormatter::FormatCurrency(core::Decimal::Parse("1234.5"), "QQQ"), "1234.50");
        EXPECT_EQ(core::CurrencyFormatter::FormatCurrency(core::Decimal::Parse("2.675"), ""), "2.68");
        // Ties round away from zero; rounding to the even digit would give -0.12.
        EXPECT_EQ(core::CurrencyFormatter::FormatCurrency(core::Decimal::Parse("-0.125"), "QQQ"), "-0.13");
    }
    core::ScopedCulture culture("de_DE");
    // The same amount now has a comma, so the separator comes from the current culture even when
    // the currency code is unknown.
    EXPECT_EQ(core::CurrencyFormatter::FormatCurrency(core::Decimal::Parse("4.99"), "QQQ"), "4,99");
}

TEST(DecimalTest, KeepsTheExactDigits) {
    EXPECT_EQ(core::Decimal(499, 2).ToString(), "4.99");
    EXPECT_EQ(core::Decimal(-5, 3).ToString(), "-0.005");
    EXPECT_EQ(core::Decimal(7, 0).ToString(), "7");
    // The trailing zero survives because the number of decimal places is kept with the digits.
    EXPECT_EQ(core::Decimal::Parse("-12.50").ToString(), "-12.50");
    // Digits are required on both sides of a point, and minus is the only sign accepted; spaces,
    // commas and exponents are refused.
    for (const char* bad : {"", "-", "1.", ".5", "1,5", "1e3", " 1", "+1"}) {
        EXPECT_THROW(core::Decimal::Parse(bad), core::ArgumentException) << bad;
    }
}

TEST(DateHelperTest, BackendTimeIsMillisecondsSinceTheUnixEpoch) {
    using namespace std::chrono;
    EXPECT_EQ(core::DateHelper::FromBackendTime(0), sys_days{year{1970} / January / 1});
    // One day is 24 * 60 * 60 * 1000 = 86400000 milliseconds.
    EXPECT_EQ(core::DateHelper::FromBackendTime(86400000), sys_days{year{1970} / January / 2});
    EXPECT_EQ(core::DateHelper::FromBackendTime(-1), sys_days{year{1970} / January / 1} - 1ms);
}

}  // namespace
