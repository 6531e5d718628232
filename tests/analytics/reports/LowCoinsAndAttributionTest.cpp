// The low-on-coins reports by band of levels, the thresholds held at load,
// and the install-attribution values kept in the profile's record: only the
// three accepted keys, under their prefixed names, with bounded values.

#include "analytics/core/AnalyticsSignals.h"
#include "analytics/reports/AnalyticsLowOnCoinsHandler.h"
#include "analytics/reports/AppsFlyerAnalyticsDataHandler.h"
#include "analytics/reports/AppsFlyerData.h"
#include "analytics/reports/AppsFlyerDataJson.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/AnalyticsWire.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the handler through the profile's current level and the coin signal, then checks both
// outputs: the recorded report lines and the number of LowOnCoinsSignal announcements.
class LowOnCoinsTest : public ::testing::Test {
protected:
    LowOnCoinsTest() {
        // Both signals are declared before the subscription and the handler attach to the bus.
        bus.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
        bus.DeclareSignal<analytics::LowOnCoinsSignal>();
        heard = bus.Subscribe<analytics::LowOnCoinsSignal>([this](const auto&) { ++announced; });
        // Low means fewer than 200 coins, and the band is 10 levels. The level numbers in the
        // tests below follow from these two values.
        handler = std::make_unique<analytics::AnalyticsLowOnCoinsHandler>(bus, 200, 10, wire.saves, wire.Group());
    }
    save::ISaveStorage& Profile() { return *wire.saves.GetActiveStorage(); }
    // The coins at a level index; the reports as "level coins".
    void Coins(int levelIndex, int count) {
        // The signal carries no level, so the profile must hold the new one before the signal is
        // fired.
        Profile().SetCurrentLevel(levelIndex);
        bus.Fire(std::make_shared<meta::CoinsUpdatedSignal>(meta::CoinsUpdatedSignal{count, true}));
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> lines;
        for (const auto& line : wire.EventLines()) lines.push_back(line);
        return lines;
    }

    test_support::AnalyticsWire wire;
    platform::signals::SignalBus bus;
    // Members are destroyed in reverse order, so the handler and the token below go before the bus
    // and the wire they were created from.
    std::unique_ptr<analytics::AnalyticsLowOnCoinsHandler> handler;
    platform::signals::SubscriptionToken heard;
    int announced = 0;
};

// The first report has no earlier level to compare with, so it goes out even at index 0 and stores
// that index in the profile.
TEST_F(LowOnCoinsTest, TheFirstDropIsReportedAtAnyLevelAndTheNextOnlyElevenLevelsAbove) {
    Coins(0, 199);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"low_on_coins level=0 coins=199"}));
    EXPECT_EQ(announced, 1);
    // The default of -1 tells a stored level 0 apart from no stored level.
    EXPECT_EQ(Profile().GetLatestLowOnCoinsLevel(-1), 0);

    wire.Clear();
    Coins(5, 10);  // index 5 is within the band of the report at 0
    Coins(0, 150);  // the same level again
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LowOnCoinsTest, AfterAReportAtIndex5OnlyIndex16ReportsAgain) {
    // Writes the last reported level straight into the profile, so the band can be tested without
    // a first report.
    Profile().SetLatestLowOnCoinsLevel(5);
    // Indexes 6 to 15 lie 1 to 10 above the stored 5, and a distance of 10 is still inside the
    // band. Index 16 lies 11 above and is the first to report.
    for (int level = 6; level <= 15; ++level) Coins(level, 100);
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(Reports().empty()) << Reports().front();
    Coins(16, 100);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"low_on_coins level=16 coins=100"}));
    Coins(16, 50);  // below again on the same level: once only
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(announced, 1);
}

// The comparison is strict: exactly 200 is not low, while 199 in the first test is.
TEST_F(LowOnCoinsTest, TwoHundredCoinsAreNotLow) {
    Coins(3, 200);
    Coins(3, 5000);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(announced, 0);
}

// Coins are held to 0 through 100000 and levels to 0 through 1000. Both ends are tried with the
// extreme integers, and 200 with 10 passes unchanged.
TEST(LowOnCoinsThresholdsTest, DesignerValuesAreHeldWithinTheirBounds) {
    test_support::AnalyticsWire wire;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
    bus.DeclareSignal<analytics::LowOnCoinsSignal>();
    struct Case {
        int coins, levels, heldCoins, heldLevels;
    };
    for (const Case& c : {Case{200, 10, 200, 10}, Case{-5, -1, 0, 0}, Case{INT_MAX, INT_MAX, 100000, 1000},
                          Case{INT_MIN, INT_MIN, 0, 0}}) {
        // Each handler lives for one pass of the loop, so the handler built after it is the only
        // one left to hear the signal and a single report line is expected.
        analytics::AnalyticsLowOnCoinsHandler handler{bus, c.coins, c.levels, wire.saves, wire.Group()};
        EXPECT_EQ(handler.CoinsThreshold(), c.heldCoins) << c.coins;
        EXPECT_EQ(handler.LevelThreshold(), c.heldLevels) << c.levels;
    }
    // With the largest level band the first drop still reports (no overflow
    // of the smallest-integer default).
    analytics::AnalyticsLowOnCoinsHandler handler{bus, 200, INT_MAX, wire.saves, wire.Group()};
    wire.saves.GetActiveStorage()->SetCurrentLevel(0);
    bus.Fire(std::make_shared<meta::CoinsUpdatedSignal>(meta::CoinsUpdatedSignal{1, true}));
    EXPECT_EQ(wire.EventLines(), (std::vector<std::string>{"low_on_coins level=0 coins=1"}));
}

// Delivers conversion data over the bus and reads the result back from the profile. Record fetches
// it again on every call, so the tests see what was stored rather than a copy the handler keeps.
class AttributionDataTest : public ::testing::Test {
protected:
    AttributionDataTest() {
        bus.DeclareSignal<analytics::AppsFlyerConversionDataReceived>();
        handler = std::make_unique<analytics::AppsFlyerAnalyticsDataHandler>(bus, wire.saves);
    }
    save::ISaveStorage& Profile() { return *wire.saves.GetActiveStorage(); }
    analytics::AppsFlyerData Record() { return Profile().GetAppsFlyerData<analytics::AppsFlyerData>(); }
    void Receive(std::map<std::string, std::string> properties) {
        bus.Fire(analytics::AppsFlyerConversionDataReceived{std::move(properties)});
    }

    test_support::AnalyticsWire wire;
    platform::signals::SignalBus bus;
    std::unique_ptr<analytics::AppsFlyerAnalyticsDataHandler> handler;
};

// A key may arrive with or without the af_ prefix and is stored with it. The prefix counts once,
// so af_af_campaign is refused rather than read as a campaign.
TEST_F(AttributionDataTest, OnlyTheThreeAcceptedKeysAreKeptUnderTheirPrefixedNames) {
    Receive({{"media_source", "ads_net"},
             {"af_campaign", "spring"},
             {"adgroup", "g1"},
             {"af_status", "Organic"},
             {"install_time", "2026-01-01"},
             {"af_af_campaign", "twice"}});
    const analytics::AppsFlyerData record = Record();
    EXPECT_EQ(record.Keys, (std::vector<std::string>{"af_adgroup", "af_campaign", "af_media_source"}));
    EXPECT_EQ(record.Values, (std::vector<std::string>{"g1", "spring", "ads_net"}));
    EXPECT_TRUE(wire.events().empty()) << "nothing is reported";

    // A later delivery replaces a value in place, never adds a fourth key.
    Receive({{"campaign", "summer"}, {"af_channel", "x"}});
    // The bare campaign overwrites the value that came in as af_campaign, since both lead to the
    // same stored name; af_channel is refused despite its prefix.
    EXPECT_EQ(Record().Keys.size(), 3u);
    EXPECT_EQ(Record().GetValues().at("af_campaign"), "summer");
}

TEST_F(AttributionDataTest, OverLongOrMalformedValuesAndADamagedRecordAreNotKept) {
    analytics::AppsFlyerData damaged;
    // The damage is of several kinds: an unknown key, a repeated key, an over-long value for
    // af_adgroup, and a fifth key with no value beside it.
    damaged.Keys = {"af_campaign", "evil", "af_campaign", "af_adgroup", "af_media_source"};
    damaged.Values = {"old", "payload", "dup", std::string(300, 'x')};
    // Written directly to the profile, past the handler, so the bad record is already there when
    // the next delivery arrives.
    Profile().Set<analytics::AppsFlyerData>(Profile().GetAppsFlyerDataKey(), damaged);

    // The first value is one character over the limit of 256, and the bytes 0xFF and 0xFE never
    // occur in UTF-8. Only the campaign is accepted, and it replaces "old".
    Receive({{"media_source", std::string(257, 'm')}, {"af_adgroup", std::string("\xff\xfe")}, {"campaign", "new"}});
    const analytics::AppsFlyerData record = Record();
    EXPECT_EQ(record.Keys, (std::vector<std::string>{"af_campaign"}));
    EXPECT_EQ(record.Values, (std::vector<std::string>{"new"}));

    Receive({{"media_source", std::string(256, 'm')}});
    EXPECT_EQ(Record().GetValues().at("af_media_source").size(), 256u);
    // 256 characters of two bytes each are still 256 characters.
    std::string wide;
    // Each pass adds one character of two bytes, giving 512 bytes in all; a limit counted in bytes
    // would refuse this text.
    for (int i = 0; i < 256; ++i) wide += "\xc3\xa9";
    EXPECT_TRUE(analytics::AppsFlyerData::IsAcceptedValue(wide));
    EXPECT_FALSE(analytics::AppsFlyerData::IsAcceptedValue(wide + "a"));
}

// SetValue does nothing for a key that is not listed, so adding a key is left to the caller.
TEST(AppsFlyerDataTest, SetValueOnlyReplacesListedKeysAndGetValuesPairsTheShorterArrays) {
    analytics::AppsFlyerData empty;
    empty.SetValue("af_campaign", "x");
    EXPECT_TRUE(empty.Keys.empty());
    EXPECT_TRUE(empty.Values.empty());

    // Three keys against two values: the second "a" has no partner. Setting "a" changes index 0
    // and must not append a value for index 2, and GetValues stops after two pairs.
    analytics::AppsFlyerData record{{"a", "b", "a"}, {"1", "2"}};
    record.SetValue("a", "9");
    EXPECT_EQ(record.Values, (std::vector<std::string>{"9", "2"}));
    EXPECT_EQ(record.GetValues(), (std::map<std::string, std::string>{{"a", "9"}, {"b", "2"}}));
}

}  // namespace
