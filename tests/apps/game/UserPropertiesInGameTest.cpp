// The user properties in the assembled game: the full refresh of an empty
// profile (the start version and the analytics location stored once), the
// mirror into the crash reports' metadata without the "ab_test_" keys, the
// ad counting by type and state, the attribution values, the clan and name
// properties and the configuration report kept to its kinds.

#include "analytics/AnalyticsUserProperties.h"
#include "analytics/core/AnalyticsSignals.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "analytics/reports/AnalyticsPropertiesHandler.h"
#include "app/async/AsyncManager.h"
#include "meta/events/EventManager.h"
#include "online/network/NetworkManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/store/AdSignal.h"
#include "meta/store/PremiumMarketSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/crash/CrashMetadataStore.h"
#include "platform/signals/SignalBus.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/RecordingRoad.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Fires the game's own signals on the project bus and reads what the analytics properties, the
// player's profile, the recording sink and the crash metadata hold afterwards. A reaction
// typically updates the profile or a property first, then pushes the whole set to the sinks and
// mirrors it into the crash store. The fixture boots a recording player before each of its tests;
// the last two tests boot a road of their own. Expected counts are taken relative to values read
// beforehand, since the boot may already have changed them.
class UserPropertiesInGameTest : public ::testing::Test {
protected:
    void SetUp() override { game_test::BootRecordingTierOnePlayer(road); }
    analytics::AnalyticsUserProperties& Properties() { return road.Project().Resolve<analytics::AnalyticsUserProperties>(); }
    // Returns a marker for a missing key, so that "never set" can be told apart from a property
    // that is present but holds "-" or no text.
    std::string Text(const std::string& key) {
        for (const auto& [k, v] : Properties().GetDictionary()) {
            if (k == key) return analytics::AnalyticsUserProperties::Text(v);
        }
        return "(absent)";
    }
    platform::signals::SignalBus& Bus() { return road.Project().Bus(); }
    platform::crash::CrashMetadataStore& Crash() { return road.Project().Resolve<platform::crash::CrashMetadataStore>(); }
    analytics::RecordingAnalyticsSystem& Sink() { return road.Project().Resolve<analytics::RecordingAnalyticsSystem>(); }
    void Ad(meta::EAdType type, meta::EAdState state) {
        meta::AdSignal signal;
        signal.AdType = type;
        signal.AdState = state;
        signal.AdPlacement = meta::EAdPlacement::DoubleCoins;
        Bus().Fire(signal);
    }

    game_test::LevelRoad road;
};

TEST_F(UserPropertiesInGameTest, AnEmptyProfilesRefreshStoresTheStartVersionAndMirrorsAllButTheTestsIntoTheCrashMetadata) {
    EXPECT_EQ(Text("start_game_version"), Text("game_version"));
    // The start version is kept in the profile as well, so that later runs can compare against it.
    EXPECT_EQ(road.Profile().Get<std::string>("analytics_start_version", std::string()), Text("game_version"));
    EXPECT_FALSE(road.Project().Resolve<analytics::AnalyticsPropertiesHandler>().IsGameUpdated());
    // The profile counts levels from 0 and the property from 1: level 0 is reported as "1".
    EXPECT_EQ(Text("level_progress"), std::to_string(road.Profile().GetCurrentLevel() + 1));
    EXPECT_EQ(Text("device_platform"), "Android_GP");
    // A sign-in refreshes the set: name and clan wait for their signals.
    road.Project().Bus().Fire(online::ServerApiLoadedSignal{});
    EXPECT_EQ(Text("user_name"), "-");
    EXPECT_EQ(Text("user_team"), "-");
    EXPECT_NE(Text("language"), "(absent)");
    EXPECT_EQ(Text("save_google_play_connected"), "false");
    EXPECT_EQ(Text("challenge_levels"), "false");
    EXPECT_EQ(Text("promo_enable"), "") << "no cross-promotion enabled";

    // Plants a key with the excluded prefix. Without one in the set, the loop below could pass
    // with nothing to filter.
    Properties().Set("ab_test_timer", "B");
    road.Project().Resolve<analytics::AnalyticsPropertiesHandler>().SyncProperties();
    EXPECT_EQ(Crash().Get("level_progress"), Text("level_progress"));
    EXPECT_EQ(Crash().Get("device_platform"), "Android_GP");
    for (const auto& [key, value] : Crash().Entries()) EXPECT_EQ(key.find("ab_test_"), std::string::npos) << key;
}

TEST_F(UserPropertiesInGameTest, ShownAdsAreCountedByTypeAndNothingElseIs) {
    const int rewarded = road.Profile().GetRewardedAdWatchesCount();
    const int interstitial = road.Profile().GetInterstitialAdWatchesCount();
    const int overall = road.Profile().GetAdWatchesCount();
    Sink().Clear();
    // Three near misses: a shown ad of an uncounted type, then counted types in states other than
    // Showed.
    Ad(meta::EAdType::Banner, meta::EAdState::Showed);
    Ad(meta::EAdType::RewardedVideo, meta::EAdState::Start);
    Ad(meta::EAdType::Interstitial, meta::EAdState::End);
    EXPECT_EQ(road.Profile().GetRewardedAdWatchesCount(), rewarded);
    EXPECT_EQ(road.Profile().GetInterstitialAdWatchesCount(), interstitial);

    Ad(meta::EAdType::RewardedVideo, meta::EAdState::Showed);
    EXPECT_EQ(Text("ad_rewarded_watched"), std::to_string(rewarded + 1));
    EXPECT_EQ(road.Profile().GetAdWatchesCount(), overall + 1);
    Ad(meta::EAdType::Interstitial, meta::EAdState::Showed);
    EXPECT_EQ(Text("ad_interstitial_watched"), std::to_string(interstitial + 1));
    EXPECT_EQ(road.Profile().GetAdWatchesCount(), overall + 1) << "an interstitial raises only its own counter";
    // The total is the sum of the two counters, not the profile's overall count. Starting from 0,
    // 0 and 0, one ad of each type gives 1 and 1, a total of "2" and an overall count of 1.
    EXPECT_EQ(Text("ad_watched_totals"), std::to_string(rewarded + interstitial + 2));
}

TEST_F(UserPropertiesInGameTest, AttributionClanAndNameSignalsAndTheConfigurationReportKeepToTheirRules) {
    // Names are stored behind an "af_" prefix, so media_source becomes af_media_source. The
    // 300-character campaign would land in af_campaign, and a key that already starts with the
    // prefix does not appear under its unchanged name.
    Bus().Fire(analytics::AppsFlyerConversionDataReceived{
        {{"media_source", "ads_net"}, {"af_af_campaign", "x"}, {"af_status", "Organic"}, {"campaign", std::string(300, 'c')}}});
    EXPECT_EQ(Text("af_media_source"), "ads_net");
    EXPECT_EQ(Text("af_status"), "(absent)");
    EXPECT_EQ(Text("af_campaign"), "(absent)") << "a value over 256 characters is not kept";

    online::TeamDescription team;
    team.name = "Builders";
    // The leader flag comes from comparing the team's owner with the player's own id.
    team.owner = Text("user_id");
    Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    EXPECT_EQ(Text("user_team"), "Builders");
    EXPECT_EQ(Text("team_leader"), "true");
    team.owner = "someone else";
    Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    EXPECT_EQ(Text("team_leader"), "false");
    // No team stands for having left the clan, and the name falls back to its placeholder.
    Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{std::nullopt});
    EXPECT_EQ(Text("user_team"), "-");

    // A backend sign-in refreshes everything: name and clan read "-" again,
    // the clan leader flag keeps its last value.
    Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    // The flag has just been set to false by the previous signal, so the "true" read after the
    // sign-in is the value this one sets.
    team.owner = Text("user_id");
    Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{team});
    Bus().Fire(online::ServerApiLoadedSignal{});
    EXPECT_EQ(Text("user_team"), "-");
    EXPECT_EQ(Text("team_leader"), "true");

    // Counters re-read from the profile: a low-coins report, a purchase.
    const int lowOnCoins = road.Profile().GetLowOnCoinsCount();
    // The signal carries no number; the reaction raises the profile's count and the property is
    // read from there.
    Bus().Fire(analytics::LowOnCoinsSignal{});
    EXPECT_EQ(Text("low_on_coins"), std::to_string(lowOnCoins + 1));
    // Revenue and purchase go into the profile first, because the purchase signal is fired without
    // data and the reaction reads them from there. 4.5 is exact in a float, so its text has no
    // stray digits.
    road.Profile().SetTotalRevenue(4.5f);
    road.Profile().SetLastPurchase("pack_small");
    Bus().Fire(meta::PremiumMarketIAPPurchaseSignal{});
    EXPECT_EQ(Text("total_revenue"), "4.5");
    EXPECT_EQ(Text("last_purchase"), "pack_small");

    // Drops what the boot recorded, so that an event found below could come from these two signals
    // alone.
    Sink().Clear();
    Bus().Fire(online::SomeRemoteSettingsLoadedSignal{online::ERemoteSettingsType::Common});
    Bus().Fire(online::SomeRemoteSettingsLoadedSignal{online::ERemoteSettingsType::None});
    EXPECT_TRUE(Sink().EventsNamed("config_update").empty());
}

// One reaction, one push: the set goes once through the sinks (the recorder
// stands after the three and hears what they heard) and is mirrored into the
// crash metadata in the same reaction; a low-coins report only re-reads its
// count, and the next push carries it.
TEST_F(UserPropertiesInGameTest, EachReactionPushesTheSetOnceToTheSinksAndTheCrashMetadata) {
    const auto& sinks = road.Project().Resolve<analytics::GameAnalyticsGroup>().Sinks();
    ASSERT_EQ(sinks.size(), 4u);
    // The position matters: standing last, the recorder sees the set after the other sinks have
    // had it. The cast compares addresses of the same base type.
    ASSERT_EQ(sinks.back(), static_cast<analytics::IGameAnalytics*>(&Sink()));
    online::TeamDescription team;
    team.name = "Builders";
    struct Case {
        const char* name;
        const char* key;  // the property the reaction changes
        // How many times the whole set must reach the sinks for one firing.
        int pushes;
        std::function<void()> fire;
    };
    // The order counts: the low-coins case comes first, so the pushes of the later cases can carry
    // its value into the crash store. The lambdas hold references to locals and the fixture, which
    // outlive the loop.
    const std::vector<Case> cases{
        {"low on coins", "low_on_coins", 0, [&] { Bus().Fire(analytics::LowOnCoinsSignal{}); }},
        {"rewarded ad shown", "ad_rewarded_watched", 1, [&] { Ad(meta::EAdType::RewardedVideo, meta::EAdState::Showed); }},
        {"clan joined", "user_team", 1, [&] { Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{team}); }},
        {"purchase", "total_revenue", 1,
         [&] {
             // Must differ from the revenue so far, or the check that the property changed would
             // fail.
             road.Profile().SetTotalRevenue(2.5f);
             Bus().Fire(meta::PremiumMarketIAPPurchaseSignal{});
         }},
        // The manager fires the acquisition itself.
        {"booster bought", "boost_super_van_count", 1,
         [&] { road.Project().Resolve<meta::IBoosterManager>().IncreaseBoosterCount(core::BoosterType::ProductionVan, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Text(c.key);
        Sink().Clear();
        // A planted value shows whether the mirror wrote: a push replaces "stale", and a reaction
        // without a push leaves it.
        Crash().SetCustomKey(c.key, "stale");
        c.fire();
        // The property itself changes at once, even in the case that pushes nothing.
        EXPECT_NE(Text(c.key), before);
        EXPECT_EQ(Sink().PropertyPushes(), c.pushes);
        if (c.pushes == 0) {
            EXPECT_EQ(Crash().Get(c.key), "stale");
            // Without a push the recorder has no new set to look at.
            continue;
        }
        ASSERT_NE(Sink().LastProperties().Find(c.key), nullptr);
        // A push sends every property, not just the one that changed.
        EXPECT_EQ(Sink().LastProperties().size(), Properties().GetDictionary().size()) << "the whole set";
        EXPECT_EQ(Crash().Get(c.key), Text(c.key)) << "mirrored in the same reaction";
    }
    // In the first case this key was left at "stale", so the match proves that a later push
    // rewrote it.
    EXPECT_EQ(Crash().Get("low_on_coins"), Text("low_on_coins")) << "carried by the later pushes";
}

// Without a collect-item event the live events never count as heard: the
// late send keeps waiting however much else is known.
TEST_F(UserPropertiesInGameTest, WithoutACollectItemEventTheLateSendKeepsWaiting) {
    auto& handler = road.Project().Resolve<analytics::AnalyticsPropertiesHandler>();
    // Without a network the test could pass for a reason unrelated to the events, so it is
    // skipped.
    if (road.Project().Resolve<online::NetworkManager>().GetNetworkStatus() ==
        online::NetworkManager::ENetworkStatus::None) {
        GTEST_SKIP() << "no network interface";
    }
    // Counts how often the routine gets to its action; it must stay at 0.
    int acted = 0;
    road.Project().Resolve<app::AsyncManager>().StartRoutine(handler.LateEventSendCoroutine([&] { ++acted; }));
    // Clan and live-event news arrive, yet with no collect-item event the events still don't count
    // as known, so 30 frames later the routine is still waiting.
    Bus().Fire(analytics::AnalyticsSetTeamInfoSignal{std::nullopt});
    Bus().Fire(meta::EventUpdatedSignal{});
    road.Step(30);
    EXPECT_FALSE(handler.IsAllPropertiesSynced());
    EXPECT_EQ(acted, 0);
}

}  // namespace

namespace {

TEST(UserPropertiesLocationInGameTest, TheFirstKnownLocationIsPinnedOnceWhileTheTierPropertyFollowsTheCurrentOne) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    const auto pinned = road.Profile().Get<online::LocationDescription>("location_for_analytics", {});
    // Get falls back to a default when nothing is stored, so the key's presence is checked on its
    // own.
    ASSERT_TRUE(road.Profile().Has("location_for_analytics"));

    online::LocationDescription current;
    current.country = "DE";
    // Picks a tier sure to differ from the pinned one: 1 becomes 2, and anything else becomes 1.
    // With equal tiers the two checks below could not tell pinned from current.
    current.tier = pinned.tier == 1 ? 2 : 1;
    // The profile is updated before the signal, so a reaction that reads either of them finds the
    // new location.
    road.Profile().SetLocationInfo(current);
    road.Project().Bus().Fire(online::LocationInfoUpdatedSignal{current});
    std::string tier;
    for (const auto& [key, value] : road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary()) {
        if (key == "country_tier") tier = analytics::AnalyticsUserProperties::Text(value);
    }
    EXPECT_EQ(tier, std::to_string(current.tier));
    // The new location must not overwrite the pinned one.
    EXPECT_EQ(road.Profile().Get<online::LocationDescription>("location_for_analytics", {}).tier, pinned.tier);
}

}  // namespace

namespace {

TEST(UserPropertiesBoostsInGameTest, EveryBoosterAndBonusHasItsCountAndABoughtBoosterUpdatesIt) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    auto text = [&](const std::string& key) {
        for (const auto& [k, v] : road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary()) {
            if (k == key) return analytics::AnalyticsUserProperties::Text(v);
        }
        // The explicit std::string keeps the lambda's deduced return type the same at both
        // returns.
        return std::string("(absent)");
    };
    auto& boosters = road.Project().Resolve<meta::IBoosterManager>();
    const int vans = boosters.GetBoosterCount(core::BoosterType::ProductionVan);
    EXPECT_EQ(text("boost_super_van_count"), std::to_string(vans));
    EXPECT_NE(text("boost_super_van_time"), "(absent)");
    std::string keys;
    for (const auto& [k, v] : road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary()) {
        // rfind from position 0 tests for a prefix. The collected names serve just the failure
        // message below.
        if (k.rfind("boost_", 0) == 0) keys += k + " ";
    }
    EXPECT_NE(text("boost_accelerator_count"), "(absent)") << "the in-level bonuses too: " << keys;
    EXPECT_EQ(text("boost_accelerator_time"), "(absent)") << "a bonus has no unlimited time";

    // The manager announces the acquisition itself, and the signal on the next line repeats it.
    // The count is read from the manager, not added up per signal, so the result is vans + 2 and
    // not more.
    boosters.IncreaseBoosterCount(core::BoosterType::ProductionVan, 2);
    road.Project().Bus().Fire(meta::BoosterAcquireSignal{core::BoosterType::ProductionVan});
    EXPECT_EQ(text("boost_super_van_count"), std::to_string(vans + 2));
}

}  // namespace
