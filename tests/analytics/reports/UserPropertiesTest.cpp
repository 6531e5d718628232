// The user-property set: typed values under their fixed keys, replaced in
// place, free text keys beside them, and the getters' defaults for absent
// keys or values of another kind.

#include "analytics/AnalyticsUserProperties.h"
#include "analytics/reports/UserPropertyValues.h"
#include "online/community/social/ISocialSystem.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the property set through its two views, then the functions that compute single values.
// Setters keep typed values in a list of key and value pairs, where setting a key again changes
// the value but not its place; GetDictionary shows that list, and Values shows the same content as
// text sorted by key. A typed getter falls back to its default when the key is absent or holds
// another kind. The value functions are called directly, with no property set involved.
TEST(UserPropertiesTest, SettersStoreTypedValuesUnderTheirKeysInFirstSetOrder) {
    analytics::AnalyticsUserProperties properties;
    EXPECT_TRUE(properties.GetDictionary().empty());
    properties.LevelProgress(3);
    properties.IsLifeFull(true);
    // Above the 32-bit limit of 2,147,483,647, so a narrower type on the way would change the
    // number.
    properties.ChallengeMedalCount(5'000'000'000LL);
    properties.TotalRevenue(4.5f);
    properties.Set("ab_test_timer", "B");
    properties.LevelProgress(4);  // replaced in place

    std::vector<std::string> keys;
    for (const auto& [key, value] : properties.GetDictionary()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level_progress", "life_is_full", "cups_count", "total_revenue",
                                              "ab_test_timer"}));
    EXPECT_EQ(properties.Values(), (std::map<std::string, std::string>{{"ab_test_timer", "B"},
                                                                       {"cups_count", "5000000000"},
                                                                       {"level_progress", "4"},
                                                                       {"life_is_full", "true"},
                                                                       {"total_revenue", "4.5"}}));
    // Index 2 is the third key set, cups_count; the text view above could not show which type
    // holds it.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(properties.GetDictionary()[2].second));
    EXPECT_TRUE(properties.Has("ab_test_timer"));
    EXPECT_FALSE(properties.Has("language"));
}

TEST(UserPropertiesTest, GettersOfAbsentKeysOrOtherKindsGiveTheirDefaults) {
    analytics::AnalyticsUserProperties properties;
    EXPECT_EQ(properties.SystemTotalRAM(), 0);
    EXPECT_EQ(properties.GameVersion(), "");
    EXPECT_EQ(properties.TotalRevenue(), 0.0f);
    EXPECT_EQ(properties.InternetConnection(), 0);

    // Set as text but read back as a number: "Mobile" gives 2, and a name it does not know gives
    // 0, the same as an absent key.
    properties.InternetConnection("Mobile");
    properties.TeamName("-");
    properties.Set("system_total_ram", "lots");  // a free text under a typed key
    EXPECT_EQ(properties.InternetConnection(), 2);
    EXPECT_EQ(properties.TeamName(), "-");
    EXPECT_EQ(properties.SystemTotalRAM(), 0);
    // Set over "Mobile", so the 0 also shows that the earlier 2 does not linger.
    properties.InternetConnection("Satellite");
    EXPECT_EQ(properties.InternetConnection(), 0);
}

}  // namespace

namespace {

class GamesService final : public online::ISocialSystem {
public:
    platform::promise::Promise<void> Login() override { return platform::promise::Promise<void>::Resolved(); }
    platform::promise::Promise<void> Logout() override { return platform::promise::Promise<void>::Resolved(); }
    std::string GetLeaderBoardId() const override { return {}; }
    void LogStatus() override {}
    bool IsLogged() const override { return logged; }
    bool IsAttached() const override { return attached; }
    online::AuthenticationType GetApiType() const override { return online::AuthenticationType::GooglePlay; }
    // The two answers differ by default, so the result of a check tells which one was asked.
    bool logged = true;
    bool attached = false;
};

TEST(UserPropertyValuesTest, TheInfiniteLivesTimeIsHeldWithinZeroAndTheLargestInteger) {
    struct Case {
        float seconds;
        std::int32_t held;
    };
    // The fraction is cut off, so 12.7 gives 12. Negative values, NaN and both infinities give 0,
    // while finite values that are too large, such as 3.0e9, give INT32_MAX. The range has to be
    // checked before the conversion, because converting a float outside the integer's range is
    // undefined in C++.
    for (const Case& c : {Case{std::numeric_limits<float>::infinity(), 0}, Case{12.7f, 12}, Case{0.5f, 0},
                          Case{-3.0f, 0}, Case{-std::numeric_limits<float>::infinity(), 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{3.0e9f, INT32_MAX},
                          Case{std::numeric_limits<float>::max(), INT32_MAX}, Case{86400.0f, 86400}}) {
        EXPECT_EQ(analytics::TimeInfiniteLife(c.seconds), c.held) << c.seconds;
    }
}

TEST(UserPropertyValuesTest, ALanguageWithoutACodeIsLoggedAndLeavesTheLanguageUnset) {
    EXPECT_EQ(analytics::LanguageProperty(core::ELanguage::EN), "en");
    EXPECT_EQ(analytics::LanguageProperty(core::ELanguage::PTBR), "pt-br");
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // A value without a code gives an empty optional, not an empty text, so the caller can tell
    // that there is nothing to set.
    EXPECT_EQ(analytics::LanguageProperty(static_cast<core::ELanguage>(99)), std::nullopt);
    // Stops here on an empty log, since back() below needs an entry.
    ASSERT_FALSE(log->entries.empty());
    EXPECT_NE(log->entries.back().message.find("[Analytics] No language property"), std::string::npos);
}

TEST(UserPropertyValuesTest, WithoutAGamesServiceSystemItIsNotConnected) {
    // Without a system the flag makes no difference.
    EXPECT_FALSE(analytics::GooglePlayConnected(nullptr, true));
    EXPECT_FALSE(analytics::GooglePlayConnected(nullptr, false));
    GamesService service;
    EXPECT_FALSE(analytics::GooglePlayConnected(&service, true)) << "the refresh asks whether it is attached";
    EXPECT_TRUE(analytics::GooglePlayConnected(&service, false)) << "a log-in change asks whether it is logged in";
}

}  // namespace
