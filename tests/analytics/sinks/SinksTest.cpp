// The three sinks: which operations reach which service, and in what form.
// Each sink is built over a tier-3, non-paying player (the gate holds most
// events back) unless a case makes the player tier 1.

#include "analytics/core/RevenueEventData.h"
#include "analytics/sinks/AmplitudeAnalitycsSystem.h"
#include "analytics/sinks/AppsFlyerAnalyticsSystem.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "analytics/sinks/FacebookAnalyticsSystem.h"
#include "core/culture/Culture.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/analytics/sinks/SinkFakes.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProductAnalyticsRig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using analytics::ParameterMap;

// Stores the tier in the save data the sinks are built over. Tests also call this on a sink that
// already exists and expect its next event to follow the new tier.
void SetTier(test_support::AnalyticsWire& wire, int tier) {
    online::LocationDescription location;
    location.tier = tier;
    wire.saves.GetActiveStorage()->Set("location_for_analytics", location);
}

// Only the level varies between calls; the other arguments are fixed so that expected values can
// be worked out by hand. The two prices here, 30 and 5, and the 7 passed after the time booster
// info make up the price of 42 expected below. The list is positional and mostly numbers and
// flags, so a swapped pair would still compile.
void WinLevel(analytics::IGameAnalytics& sink, int level) {
    analytics::BoosterUsedInfo boosters;
    boosters.Info = {core::BoosterType::Acceleration};
    boosters.Price = 30;
    analytics::BonusUsedInfo bonuses;
    bonuses.Info = {{core::BonusType::MultifunctionalHammer, 2}};
    bonuses.Price = 5;
    sink.LevelWon(level, boosters, bonuses, 1, 40, 45, 3, 120, 9, 2, 4, 50, true, 2, 80, 81, 0.25f, 60, 1, 2, 4, false,
                  true, analytics::TimeBoosterUsedInfo{}, 7, 3, 11, 12, true);
}

// Keeps the map's iteration order, so comparing the result with a list checks the order of the
// keys as well as their presence.
std::vector<std::string> Keys(const ParameterMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Price 2.0 and coefficient 0.5 give a local revenue of exactly 1. Receipt, signature and payload
// hold different texts, so a test can tell which of them was sent.
analytics::RevenueEventData Purchase(const std::string& saleName, bool fromMarket, bool validated) {
    analytics::RevenueEventData data;
    data.BuyResultArgs.Price = core::Decimal::Parse("2.0");
    data.BuyResultArgs.Receipt = "receipt-bytes";
    data.BuyResultArgs.Signature = "signature-bytes";
    data.BuyResultArgs.Payload = "payload-bytes";
    data.BuyResultArgs.CurrencyType = meta::CurrencyManager::CurrencyType::USD;
    data.BuyResultArgs.Validated = validated;
    data.Product = "coins_1";
    data.Quantity = 1;
    data.FromMarket = fromMarket;
    data.SaleName = saleName;
    data.Coefficient = 0.5f;
    // Set opposite to the purchase result's flag, so a sink that read the wrong one of the two
    // would fail in both cases.
    data.Verified = !validated;
    return data;
}

// ---- product analytics ----

class ProductSinkTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the tier is stored when the sink already
    // exists. The sink is declared last because it is constructed from the wire and the rig.
    ProductSinkTest() { SetTier(wire, 3); }
    test_support::AnalyticsWire wire;
    test_support::ProductAnalyticsRig rig;
    analytics::AmplitudeAnalitycsSystem sink{wire.context, wire.saves, wire.remote, rig.facade};
};

TEST_F(ProductSinkTest, ALevelWonIsOnlyLevelWonWithTheCatalogueKeysAndNoMilestone) {
    SetTier(wire, 1);
    // The rig holds its own answer about the tier, so it has to be brought in line after the
    // stored tier changes.
    rig.answers->firstTier = sink.IsFirstTier();
    WinLevel(sink, 5);
    // One call in all: level 5 adds no milestone event here, unlike in the attribution sink, where
    // it yields "level_5_won".
    ASSERT_EQ(rig.calls.size(), 1u);
    EXPECT_EQ(rig.calls[0].Name, "level_won");
    const ParameterMap& map = rig.calls[0].Properties;
    const std::vector<std::string> keys = Keys(map);
    // The first 24 keys are compared as an ordered list. Those after them are looked up by name
    // further down, so their order is left open.
    const std::vector<std::string> head(keys.begin(), keys.begin() + 24);
    EXPECT_EQ(head, (std::vector<std::string>{"level_number", "boosts_extra_time_used", "time_left", "level_time",
                                              "actions", "currency_added", "state", "price", "ad_boost_used",
                                              "attempt", "user_time", "platform_time", "booster_time",
                                              "booster_closeness", "boost_pre_level_used", "boost_on_level_used",
                                              "boost_used", "event_strike_5", "event_keys", "mark", "star", "tools",
                                              "foods", "like"}));
    EXPECT_EQ(*map.Find("price"), analytics::AnalyticsValue(7 + 5 + 30));
    EXPECT_EQ(*map.Find("boost_accelerator_used"), analytics::AnalyticsValue(1));
    EXPECT_EQ(*map.Find("bonus_hammer_used"), analytics::AnalyticsValue(2));
    EXPECT_TRUE(map.Contains("custom_correlation_id"));
    EXPECT_FALSE(map.Contains("non-target")) << "a tier-1 player's events carry no marking";
}

// Of the three operations only the first is gated. The three user properties become three calls in
// map order, and the revenue makes the fourth.
TEST_F(ProductSinkTest, UserPropertiesAndRevenuePassTheGateWhileGatedEventsDoNot) {
    WinLevel(sink, 12);
    sink.UpdateUserProperties(ParameterMap{{"level", 12}, {"paying", true}, {"ratio", 0.5}});
    sink.LogRevenue(Purchase("", false, true));
    ASSERT_EQ(rig.calls.size(), 4u) << "no level_won for a tier-3 player";
    // Kind "property", name "level" and text "12" are joined so that one comparison covers all
    // three. The texts that follow show that a bool is written with a capital letter and a
    // fraction with a point.
    EXPECT_EQ(rig.calls[0].Kind + rig.calls[0].Name + "=" + rig.calls[0].Text, "propertylevel=12");
    EXPECT_EQ(rig.calls[1].Text, "True");
    EXPECT_EQ(rig.calls[2].Text, "0.5");
    EXPECT_EQ(rig.calls[3].Kind, "revenue");
}

// The placement depends on where the purchase was made: "shop" from the market, "window"
// otherwise. Without a sale name the type is "product" and both name and placement are left out,
// even for a market purchase. The space at the end of "revenue_local " belongs to the key; a
// trimmed key would not match.
TEST_F(ProductSinkTest, RevenueIsASaleOnlyWithASaleNameAndCarriesTheStoresValidatedFlag) {
    const struct {
        std::string saleName;
        bool fromMarket;
        bool validated;
        std::string type;
        std::vector<std::string> keys;
        std::string placement;
    } cases[] = {
        {"sale_5", true, true, "sale", {"revenue_local ", "name", "placement"}, "shop"},
        {"sale_5", false, false, "sale", {"revenue_local ", "name", "placement"}, "window"},
        {"", true, true, "product", {"revenue_local "}, ""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of one and index 0 refer to the current
        // purchase.
        rig.calls.clear();
        sink.LogRevenue(Purchase(c.saleName, c.fromMarket, c.validated));
        ASSERT_EQ(rig.calls.size(), 1u);
        const auto& call = rig.calls[0];
        EXPECT_EQ(call.RevenueType, c.type) << c.saleName;
        EXPECT_EQ(Keys(call.Properties), c.keys);
        EXPECT_EQ(call.Verified, c.validated) << "the purchase result's flag, not RevenueEventData.Verified";
        // Price 2.0 times coefficient 0.5. The coefficient touches only this property: the call's
        // own price stays at 2.0.
        EXPECT_EQ(*call.Properties.Find("revenue_local "), analytics::AnalyticsValue(1.0));
        EXPECT_FLOAT_EQ(call.Price, 2.0f);
        if (!c.placement.empty()) EXPECT_EQ(*call.Properties.Find("placement"), analytics::AnalyticsValue(c.placement));
    }
}

// Tier 1 is needed because these events are subject to the gate. The exception's what() text
// becomes the reason.
TEST_F(ProductSinkTest, PurchaseExceptionsSalesAndErrorsCarryTheirParameters) {
    SetTier(wire, 1);
    rig.answers->firstTier = sink.IsFirstTier();
    sink.LogException(std::runtime_error("store refused"));
    sink.SaleEnabled("sale_5", core::Decimal::Parse("4.99"), "USD", "4,99 $", "lv_sale_5");
    sink.ExceptionOccured("exception", "boom", "at Frame", "ABC");
    ASSERT_EQ(rig.calls.size(), 3u);
    EXPECT_EQ(rig.calls[0].Name, "purchase_exception");
    EXPECT_EQ(*rig.calls[0].Properties.Find("reason"), analytics::AnalyticsValue(std::string("store refused")));
    EXPECT_EQ(Keys(rig.calls[1].Properties),
              (std::vector<std::string>{"name", "price", "product_id", "custom_correlation_id"}));
    // The localised price text is sent, not the decimal 4.99, and the key list above has no entry
    // for the currency.
    EXPECT_EQ(*rig.calls[1].Properties.Find("price"), analytics::AnalyticsValue(std::string("4,99 $")));
    EXPECT_EQ(Keys(rig.calls[2].Properties),
              (std::vector<std::string>{"type", "condition", "stacktrace", "hash", "custom_correlation_id"}));
}

// The nested scopes fix the order: the second sink replaces the first as the instance and is
// destroyed while the first still lives.
TEST(ProductSinkInstance, IsTheLastSinkBuiltAndIsClearedWithIt) {
    test_support::AnalyticsWire wire;
    test_support::ProductAnalyticsRig rig;
    EXPECT_EQ(analytics::AmplitudeAnalitycsSystem::Instance(), nullptr);
    {
        analytics::AmplitudeAnalitycsSystem first(wire.context, wire.saves, wire.remote, rig.facade);
        {
            analytics::AmplitudeAnalitycsSystem second(wire.context, wire.saves, wire.remote, rig.facade);
            EXPECT_EQ(analytics::AmplitudeAnalitycsSystem::Instance(), &second);
            EXPECT_TRUE(second.IsFirstTier()) << "the wire's player is tier 1";
        }
        // The first sink is alive at this point, yet it does not become the instance again. Code
        // that uses Instance() must therefore handle null even while a sink exists.
        EXPECT_EQ(analytics::AmplitudeAnalitycsSystem::Instance(), nullptr) << "never a freed sink";
    }
    EXPECT_EQ(analytics::AmplitudeAnalitycsSystem::Instance(), nullptr);
}

// ---- social network ----

class SocialSinkTest : public ::testing::Test {
protected:
    // With a tier 1 player the tier gate holds nothing back, so events missing in these tests were
    // dropped by this sink's own choice.
    SocialSinkTest() { SetTier(wire, 1); }
    test_support::AnalyticsWire wire;
    sinks_test::RecordingSocialNetwork network;
    analytics::FacebookAnalyticsSystem sink{wire.context, wire.saves, wire.remote, network};
};

// Four wins, a purchase and two other events leave two records. Levels 5 and 60, which the
// attribution sink reports as milestones, yield nothing here.
TEST_F(SocialSinkTest, KeepsOnlyTheMilestonesOf15And30AndNoRevenue) {
    for (int level : {5, 15, 30, 60}) WinLevel(sink, level);
    sink.LogRevenue(Purchase("sale_5", true, true));
    sink.NoLifes();
    sink.PrivacyButtonClick();
    ASSERT_EQ(network.events.size(), 2u);
    EXPECT_EQ(network.events[0].Name, "level_15_won");
    EXPECT_EQ(network.events[1].Name, "level_30_won");
    EXPECT_FALSE(network.events[0].Parameters.has_value());
    EXPECT_FALSE(network.events[0].ValueToSum.has_value());
}

// The first half shows that events reach a ready client, which gives the empty log of the second
// half its meaning. The flag changes on a live sink, so readiness has to be asked at sending time
// and not remembered from construction.
TEST_F(SocialSinkTest, InheritedEventsKeepTheirTypedParametersAndNothingReachesAnUninitialisedClient) {
    sink.RateGP();
    sink.UpdateRequired("2.0");
    ASSERT_EQ(network.events.size(), 2u);
    EXPECT_EQ(network.events[1].Name, "min_version");
    ASSERT_TRUE(network.events[1].Parameters.has_value());
    network.events.clear();
    network.initialized = false;
    sink.RateGP();
    WinLevel(sink, 30);
    EXPECT_TRUE(network.events.empty());
}

// ---- attribution ----

class AttributionSinkTest : public test_support::HostFixture {
protected:
    // The sink takes the callbacks component by reference, and that component can only be made
    // once the host fixture is running. The sink is therefore held by pointer and built here,
    // after the component. The callbacks pointer does not own its target; the component belongs to
    // its scene object.
    AttributionSinkTest() {
        SetTier(wire, 3);
        callbacks = &platform::engine::SceneObject::Create("AppsFlyerTrackerCallbacks").AddComponent<analytics::AppsFlyerTrackerCallbacks>();
        sink = std::make_unique<analytics::AppsFlyerAnalyticsSystem>("public-key", *callbacks, wire.context, wire.saves,
                                                                     wire.remote, attribution);
    }
    test_support::AnalyticsWire wire;
    sinks_test::RecordingAttribution attribution;
    analytics::AppsFlyerTrackerCallbacks* callbacks = nullptr;
    std::unique_ptr<analytics::AppsFlyerAnalyticsSystem> sink;
};

// For tier 3, levels 15 and 20 send nothing, while the other five send their milestone. For tier
// 1, level 15 sends only the achieved event, and level 30 sends its milestone first and the
// achieved event second.
TEST_F(AttributionSinkTest, MilestonesPassTheGateAndLevelAchievedOnlyForATier1Player) {
    for (int level : {1, 5, 10, 15, 20, 30, 60}) WinLevel(*sink, level);
    EXPECT_EQ(attribution.EventNames(), (std::vector<std::string>{"level_1_won", "level_5_won", "level_10_won",
                                                                  "level_30_won", "level_60_won"}));
    attribution.calls.clear();
    SetTier(wire, 1);
    WinLevel(*sink, 15);
    WinLevel(*sink, 30);
    EXPECT_EQ(attribution.EventNames(),
              (std::vector<std::string>{"af_level_achieved", "level_30_won", "af_level_achieved"}));
    // The first call is the one for level 15, and its number arrives as text.
    EXPECT_EQ(attribution.calls[0].Values, (platform::attribution::TextMap{{"af_level", "15"}}));
}

// The plain video event comes last in each case. Counts 5 and 15 have an event of their own and
// also the "plus5" one; 25 has only the latter, and 7 has neither.
TEST_F(AttributionSinkTest, RewardedVideoCountersAt5_7And15) {
    SetTier(wire, 1);
    const struct {
        int count;
        std::vector<std::string> events;
    } cases[] = {
        {5, {"ad_rewarded_watched_5", "ad_rewarded_watched_plus5", "ad_rewarded_video"}},
        {7, {"ad_rewarded_video"}},
        {15, {"ad_rewarded_watched_15", "ad_rewarded_watched_plus5", "ad_rewarded_video"}},
        {25, {"ad_rewarded_watched_plus5", "ad_rewarded_video"}},
    };
    for (const auto& c : cases) {
        attribution.calls.clear();
        sink->AdRewardedVideoWatched(meta::EAdType{}, meta::EAdPlacement{}, std::nullopt, {}, c.count);
        EXPECT_EQ(attribution.EventNames(), c.events) << c.count;
    }
    SetTier(wire, 3);
    attribution.calls.clear();
    // The same count of 15 gave three events for tier 1 and gives one here.
    sink->AdRewardedVideoWatched(meta::EAdType{}, meta::EAdPlacement{}, std::nullopt, {}, 15);
    sink->AdInterstitialWatched(meta::EAdType{}, meta::EAdPlacement{}, std::nullopt);
    EXPECT_EQ(attribution.EventNames(), (std::vector<std::string>{"ad_rewarded_video", "ad_interstitial"}))
        << "the counters are held back; the two events of the tier list pass";
}

// The German culture turns 0.25 into "0,25", which proves that the culture is applied. The value
// has an exact binary form, so no rounding digits can appear in the text.
TEST_F(AttributionSinkTest, EventValuesAreTextsInTheDevicesCulture) {
    core::ScopedCulture culture("de_DE");
    const ParameterMap map{{"n", 3}, {"f", 0.25f}, {"b", true}, {"s", std::string("x")}};
    EXPECT_EQ(analytics::AppsFlyerAnalyticsSystem::ToTextMap(&map),
              (platform::attribution::TextMap{{"n", "3"}, {"f", "0,25"}, {"b", "True"}, {"s", "x"}}));
    // A null map stands for an event without parameters and gives an empty result.
    EXPECT_TRUE(analytics::AppsFlyerAnalyticsSystem::ToTextMap(nullptr).empty());
}

// The purchase is neither validated nor made by a tier 1 player, and it still goes out, as a
// single call. The payload is sent and the receipt is not. The decimal 2.0 is written as "2", and
// 2.0 times 0.5 gives the local revenue "1".
TEST_F(AttributionSinkTest, APurchaseGoesToTheServicesValidationWithItsLocalRevenue) {
    sink->LogRevenue(Purchase("sale_5", true, false));
    ASSERT_EQ(attribution.calls.size(), 1u);
    const auto& call = attribution.calls[0];
    EXPECT_EQ(call.Kind, "purchase");
    EXPECT_EQ(call.Purchase,
              (std::vector<std::string>{"public-key", "signature-bytes", "payload-bytes", "2", "USD"}));
    EXPECT_EQ(call.Values, (platform::attribution::TextMap{{"revenue_local ", "1"}}));
    EXPECT_NE(attribution.validation, nullptr) << "the answer goes to the callbacks object";
}

}  // namespace
