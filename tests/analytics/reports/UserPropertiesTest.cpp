// The user-property set: typed values under their fixed keys, replaced in
// place, free text keys beside them, and the getters' defaults for absent
// keys or values of another kind.

#include "analytics/AnalyticsUserProperties.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(UserPropertiesTest, SettersStoreTypedValuesUnderTheirKeysInFirstSetOrder) {
    analytics::AnalyticsUserProperties properties;
    EXPECT_TRUE(properties.GetDictionary().empty());
    properties.SetLevelProgress(3);
    properties.SetIsLifeFull(true);
    properties.SetChallengeMedalCount(5'000'000'000LL);
    properties.SetTotalRevenue(4.5f);
    properties.Set("ab_test_timer", "B");
    properties.SetLevelProgress(4);  // replaced in place

    std::vector<std::string> keys;
    for (const auto& [key, value] : properties.GetDictionary()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level_progress", "life_is_full", "cups_count", "total_revenue",
                                              "ab_test_timer"}));
    EXPECT_EQ(properties.Values(), (std::map<std::string, std::string>{{"ab_test_timer", "B"},
                                                                       {"cups_count", "5000000000"},
                                                                       {"level_progress", "4"},
                                                                       {"life_is_full", "true"},
                                                                       {"total_revenue", "4.5"}}));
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

    properties.SetInternetConnection("Mobile");
    properties.SetTeamName("-");
    properties.Set("system_total_ram", "lots");  // a free text under a typed key
    EXPECT_EQ(properties.InternetConnection(), 2);
    EXPECT_EQ(properties.TeamName(), "-");
    EXPECT_EQ(properties.SystemTotalRAM(), 0);
    properties.SetInternetConnection("Satellite");
    EXPECT_EQ(properties.InternetConnection(), 0);
}

}  // namespace
