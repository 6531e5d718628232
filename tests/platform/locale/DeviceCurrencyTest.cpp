// The device's currency from ICU locales.

#include "platform/locale/IDeviceCurrency.h"

#include <gtest/gtest.h>

namespace {

using platform::locale::IcuDeviceCurrency;

TEST(DeviceCurrencyTest, TheRegionGivesTheCodeAndTheCultureTheSymbol) {
    struct Case {
        const char* locale;
        const char* code;
        const char* symbol;
    };
    // Each symbol is compared byte for byte, so the yen sign must stay the full-width form that
    // Japanese locale data uses.
    for (const Case& c : {Case{"en_US", "USD", "$"}, Case{"de_DE", "EUR", "€"}, Case{"ja_JP", "JPY", "￥"},
                          Case{"en_GB", "GBP", "£"}}) {
        const IcuDeviceCurrency currency(c.locale);
        EXPECT_EQ(currency.GetRegionCurrencyCode(), c.code) << c.locale;
        EXPECT_EQ(currency.GetCultureCurrencySymbol(), c.symbol) << c.locale;
    }
}

// "en" names a language but no region, so there is nothing to derive a currency from and both
// getters give an empty string.
TEST(DeviceCurrencyTest, ACultureWithoutARegionHasNoCurrency) {
    const IcuDeviceCurrency currency("en");
    EXPECT_EQ(currency.GetRegionCurrencyCode(), "");
    EXPECT_EQ(currency.GetCultureCurrencySymbol(), "");
}

}  // namespace
