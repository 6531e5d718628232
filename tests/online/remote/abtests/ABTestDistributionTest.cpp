// The device value, the buckets and the three distributions, and how test
// identifiers are compared.

#include "core/runtime/Exceptions.h"
#include "online/remote/abtests/ABTestIds.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "tests/online/remote/abtests/ABTestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

using abtest_test::ABTestWorld;
using online::ABTestManager;

// Checks how a device identifier becomes a device value, the value a bucket from 0 to 99, and the
// bucket an on/off answer or an option index. The fixture's cases build a manager through StartOn
// for fixed identifiers, so the expected numbers can be worked out by hand; "0123" serves most of
// them, with bucket 79 for DistributionId 5. The last test needs no host or manager and covers the
// underscored form in which test identifiers are compared.
class ABTestDistributionTest : public ABTestWorld {
protected:
    // The identifier is set before Start because the manager is built there. Start destroys the
    // previous manager first, so a reference from an earlier StartOn is dead once this is called
    // again.
    ABTestManager& StartOn(const std::string& identifier) {
        host().Application().deviceUniqueIdentifier = identifier;
        return Start();
    }
};

TEST_F(ABTestDistributionTest, DeviceValuesAndBucketsFollowTheIdentifier) {
    struct Case {
        std::string identifier;
        std::int64_t deviceValue;
        std::vector<std::pair<int, int>> buckets;  // DistributionId, bucket
    };
    // Each character c adds (c - 46)(c - 48) in 32-bit arithmetic: "a/b" gives 51 * 49 - 1 + 52 *
    // 50 = 5098, and U+FFFF gives 4288678143 - 4294967296 = -6289153. The remainder behind a
    // bucket is never negative: for "/" and prime 17, -1 becomes 16, and 16 * 17 - 1 = 271 gives
    // bucket 71.
    const std::vector<Case> cases = {
        // 0 + 3 + 8 + 15; prime 17: 26 mod 17 = 9, times 17 is 153, (153 + 26) mod 100.
        {"0123", 26, {{5, 79}, {0, 88}, {13, 48}}},
        {"test-device-26", 36864, {{5, 0}, {9, 19}, {12, 23}, {13, 16}}},
        // '/' adds (1)(-1): a device value below 0 still gives buckets from 0 to 99.
        {"/", -1, {{5, 71}, {2, 93}, {3, 9}, {13, 61}}},
        {"a/b", 5098, {{5, 53}, {3, 3}}},
        // Characters above 255: U+00FF and U+0100.
        {"\xC3\xBF\xC4\x80", 86943, {{5, 88}}},
        // U+FFFF: 65489 * 65487 passes the 32-bit range and wraps.
        {"\xEF\xBF\xBF", -6289153, {{5, 85}, {12, 8}}},
        // Outside the 16-bit plane: the two halves of its surrogate pair.
        {"\xF0\x9F\x98\x80", 1988765027, {{5, 16}}},
    };
    for (const auto& c : cases) {
        ABTestManager& manager = StartOn(c.identifier);
        EXPECT_EQ(manager.GetDeviceValue(), c.deviceValue) << c.identifier;
        for (const auto& [distribution, bucket] : c.buckets) {
            EXPECT_EQ(manager.GetBucket(distribution), bucket) << c.identifier << " distribution " << distribution;
        }
        // The cases above name a few distributions each; this loop holds the range for all the
        // valid ones, 0 to 14.
        for (int distribution = 0; distribution < 15; ++distribution) {
            const int bucket = manager.GetBucket(distribution);
            EXPECT_TRUE(bucket >= 0 && bucket <= 99) << c.identifier << " " << bucket;
        }
    }
}

// '.' and '0' are the characters that add 0, so a string made of them sums to 0 at any length. The
// manager must not keep that 0 as its device value.
TEST_F(ABTestDistributionTest, AnIdentifierThatSumsToZeroOrIsEmptyFallsBackToAGuid) {
    for (const std::string identifier : {"....", "0000", ".0.0", ""}) {
        EXPECT_EQ(ABTestManager::CharacterSum(identifier), 0) << identifier;
        EXPECT_NE(StartOn(identifier).GetDeviceValue(), 0) << identifier;
    }
    EXPECT_NE(ABTestManager::ComputeDeviceValue(""), 0);
}

TEST_F(ABTestDistributionTest, TheDeviceIdentifierIsNeverLogged) {
    StartOn("secret-device-identifier");
    EXPECT_FALSE(Logged({"secret-device-identifier"})) << AllLogs();
}

// A test is on when its bucket is below the percent: 79 < 80 is on, 79 < 79 is off. As buckets run
// from 0 to 99, a percent of 0 is off and 100 is on for every device.
TEST_F(ABTestDistributionTest, TwoOptionsSplitAtThePercentAndZeroAndHundredNeverLookAtTheBucket) {
    ABTestManager& manager = StartOn("0123");  // bucket 79 for DistributionId 5
    EXPECT_TRUE(manager.GetSetDistribution(5, 80));
    EXPECT_FALSE(manager.GetSetDistribution(5, 79));
    for (const std::string identifier : {"0123", "/", "a/b", "test-device-26", "\xEF\xBF\xBF"}) {
        ABTestManager& each = StartOn(identifier);
        for (int distribution = 0; distribution < 15; ++distribution) {
            EXPECT_FALSE(each.GetSetDistribution(distribution, 0)) << identifier;
            EXPECT_TRUE(each.GetSetDistribution(distribution, 100)) << identifier;
        }
    }
    // A device value below 0 no longer enables every two-option test.
    EXPECT_FALSE(StartOn("/").GetSetDistribution(5, 50));
}

TEST_F(ABTestDistributionTest, ThreeOptionsSplitAtTheirCutPoints) {
    ABTestManager& manager = StartOn("0123");
    struct Case {
        int distribution;  // bucket in the comment
        std::optional<std::vector<float>> chances;
        int option;
    };
    // The first cut point above the bucket decides: with 34 and 64, bucket 44 gives 1, and bucket
    // 79, past both, gives 2. Without a list, or with a single cut point, the fixed 34 and 66
    // apply.
    const std::vector<Case> cases = {
        {3, std::nullopt, 0},                     // 10 < 34
        {12, std::nullopt, 1},                    // 44 < 66
        {5, std::nullopt, 2},                     // 79
        {12, std::vector<float>{50.0f}, 1},       // one cut point: the fixed ones
        {12, std::vector<float>{34.0f, 64.0f}, 1},
        {6, std::vector<float>{34.0f, 64.0f}, 1},  // 59 < 64
        {5, std::vector<float>{34.0f, 64.0f}, 2},
        {5, std::vector<float>{100.0f, 100.0f}, 0},  // every bucket gets A
        {3, std::vector<float>{0.0f, 0.0f}, 2},      // every bucket gets C
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager.GetABCDistribution(c.distribution, c.chances ? &*c.chances : nullptr), c.option)
            << "distribution " << c.distribution;
    }
}

TEST_F(ABTestDistributionTest, MultipleOptionsSplitEquallyOrByCutPoints) {
    ABTestManager& manager = StartOn("0123");
    using Chances = std::optional<std::vector<float>>;
    struct Case {
        int distribution;
        int count;
        // No list and an empty list differ: with bucket 79 and five options, no list means equal
        // shares and gives 3, while an empty list gives 0.
        Chances chances;
        int option;
    };
    // Equal shares are 100 / count buckets wide, and the last option takes what is left over:
    // three options get 33 each, yet 99 still gives 2. Chances are upper bounds, not shares: with
    // 20, 40, 60, 80, bucket 44 is first below 60, so the index is 2. With the nine cut points, 80
    // is the first above 79, and its index 7 is brought down to 1.
    const std::vector<Case> cases = {
        {5, 5, std::nullopt, 3},   // 79: 60-79
        {0, 3, std::nullopt, 2},   // 88: 66-99
        {3, 3, std::nullopt, 0},   // 10
        {5, 1, std::nullopt, 0},
        {5, 100, std::nullopt, 79},
        {5, 4, std::vector<float>{70, 10, 10, 10}, 0},  // no later cut point passes 79
        {3, 4, std::vector<float>{70, 10, 10, 10}, 0},
        {12, 5, std::vector<float>{20, 40, 60, 80}, 2},  // 44
        {5, 5, std::vector<float>{}, 0},
        {5, 4, std::vector<float>{100, 100, 100, 100}, 0},  // at 100 percent: the first option
        {5, 4, std::vector<float>{0, 0, 0, 100}, 3},        // at 0 percent until the last
        // More cut points than options: never past the last option.
        {5, 2, std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90}, 1},
    };
    for (const auto& c : cases) {
        std::optional<std::span<const float>> chances;
        if (c.chances) chances = std::span<const float>(*c.chances);
        EXPECT_EQ(manager.GetMultipleDistribution(c.distribution, c.count, chances), c.option)
            << "distribution " << c.distribution << " count " << c.count;
    }
    // A test with no options, or more than 100, has nothing to divide the buckets by.
    for (int count : {0, -1, 101, 200}) {
        // The limits that still work, 1 and 100, are among the cases above; at 100 each option has
        // a single bucket.
        EXPECT_THROW(manager.GetMultipleDistribution(5, count, std::nullopt), std::invalid_argument) << count;
    }
}

TEST_F(ABTestDistributionTest, ADistributionOutsideThePrimeTableIsNotImplemented) {
    ABTestManager& manager = StartOn("0123");
    for (int distribution : {15, 16, -1}) {
        EXPECT_THROW(manager.GetBucket(distribution), core::NotImplementedException);
        // A percent of 0 needs no bucket, yet it throws here too, so the distribution has to be
        // checked before any shortcut on the percent.
        EXPECT_THROW(manager.GetSetDistribution(distribution, 0), core::NotImplementedException);
        EXPECT_THROW(manager.GetABCDistribution(distribution, nullptr), core::NotImplementedException);
    }
}

// A capital becomes lower case with an underscore before it, except at the start. Digits get none,
// so "Time1_19" keeps just its own underscore, and a name already in this form stays as it is.
TEST(ABTestIdsTest, IdentifiersCompareInTheirUnderscoredForm) {
    EXPECT_EQ(online::ToUnderscore("ExtraTime1_19"), "extra_time1_19");
    EXPECT_EQ(online::ToUnderscore("ABCLevelGroup"), "a_b_c_level_group");
    EXPECT_EQ(online::ToUnderscore("RateWindowV5"), "rate_window_v5");
    EXPECT_EQ(online::ToUnderscore("rate_window_v5"), "rate_window_v5");
    online::MultipleTestGeneric moreAds(online::ABTests::MoreAds, 2, {"A"}, false);
    EXPECT_EQ(moreAds.GetId(), "more_ads");
    // The whole text has to match, and case counts: "More_Ads" fails although it differs from
    // "more_ads" only in its capitals.
    for (const auto& [other, same] : std::vector<std::pair<std::string, bool>>{
             {"MoreAds", true}, {"more_ads", true}, {"moreads", false}, {"More_Ads", false}, {"MoreAd", false},
             {"MoreAdsX", false}, {"", false}}) {
        EXPECT_EQ(moreAds.CompareId(other), same) << other;
    }
    EXPECT_EQ(online::ABTestName(online::ABTests::ABCDELevelGroup), "ABCLevelGroup") << "one value, two names";
}

}  // namespace
