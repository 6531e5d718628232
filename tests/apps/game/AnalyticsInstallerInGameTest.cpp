// The analytics as the installer composes them in the assembled game: the
// three sinks in their fan-out order (and no recording sink unless a test
// asks), the low-coins thresholds of the shipped asset, one callbacks object
// on its own scene object that outlives the scene changes, and the
// attribution data and a low wallet reaching the profile and the sinks.

#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "analytics/reports/AnalyticsLowOnCoinsHandler.h"
#include "analytics/reports/AppsFlyerData.h"
#include "analytics/reports/AppsFlyerDataJson.h"
#include "analytics/sinks/AmplitudeAnalitycsSystem.h"
#include "analytics/sinks/AppsFlyerAnalyticsSystem.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "analytics/sinks/FacebookAnalyticsSystem.h"
#include "meta/economy/ICoinManager.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/RecordingRoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using save::GameState;

std::vector<analytics::AppsFlyerTrackerCallbacks*> Callbacks() {
    return platform::engine::Object::FindObjectsOfType<analytics::AppsFlyerTrackerCallbacks>(true);
}

TEST(AnalyticsInstallerInGameTest, TheShippedGameFansOutToTheThreeSinksInOrderWithTheAssetsThresholds) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    const auto& sinks = road.Project().Resolve<analytics::GameAnalyticsGroup>().Sinks();
    ASSERT_EQ(sinks.size(), 3u) << "no recording sink in the shipped game";
    EXPECT_NE(dynamic_cast<analytics::AppsFlyerAnalyticsSystem*>(sinks[0]), nullptr);
    EXPECT_NE(dynamic_cast<analytics::FacebookAnalyticsSystem*>(sinks[1]), nullptr);
    EXPECT_NE(dynamic_cast<analytics::AmplitudeAnalitycsSystem*>(sinks[2]), nullptr);
    auto& lowCoins = road.Project().Resolve<analytics::AnalyticsLowOnCoinsHandler>();
    EXPECT_EQ(lowCoins.CoinsThreshold(), 200);
    EXPECT_EQ(lowCoins.LevelThreshold(), 10);
}

class AnalyticsInstallerRoadTest : public ::testing::Test {
protected:
    void SetUp() override { game_test::BootRecordingTierOnePlayer(road); }
    analytics::RecordingAnalyticsSystem& Sink() { return road.Project().Resolve<analytics::RecordingAnalyticsSystem>(); }

    game_test::LevelRoad road;
};

TEST_F(AnalyticsInstallerRoadTest, TheCallbacksObjectStandsOnceOnItsOwnObjectThroughALevelAndBack) {
    auto before = Callbacks();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]->gameObject().name(), "AppsFlyerTrackerCallbacks");
    EXPECT_EQ(road.Project().Resolve<analytics::GameAnalyticsGroup>().Sinks().size(), 4u);

    road.Profile().SetCurrentLevel(1);
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    road.Step(30);
    ASSERT_EQ(Callbacks(), before);
    road.BackToMenu();
    ASSERT_TRUE(road.StepUntil(GameState::Menu, 600));
    road.Step(30);
    EXPECT_EQ(Callbacks(), before);

    // The conversion data through the callbacks reaches the profile's record.
    before[0]->onConversionDataSuccess(
        R"({"media_source": "ads_net", "af_campaign": "spring", "af_status": "Non-organic", "adgroup": "g1"})");
    road.Step(3);
    const auto record = road.Profile().GetAppsFlyerData<analytics::AppsFlyerData>();
    EXPECT_EQ(record.Keys, (std::vector<std::string>{"af_adgroup", "af_campaign", "af_media_source"}));
    EXPECT_EQ(record.Values, (std::vector<std::string>{"g1", "spring", "ads_net"}));
}

TEST_F(AnalyticsInstallerRoadTest, AWalletBelowTwoHundredIsReportedOncePerBandOfLevels) {
    Sink().Clear();
    road.Profile().SetLatestLowOnCoinsLevel(-20);  // a report far below, as after a boot's own
    road.Profile().SetCurrentLevel(4);
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    coins.SetCoins(150);
    road.Step(2);
    coins.SetCoins(120);
    road.Step(2);
    const auto reports = Sink().EventsNamed("low_on_coins");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(analytics::ToText(*reports[0].Parameters->Find("level")), "4");
    EXPECT_EQ(analytics::ToText(*reports[0].Parameters->Find("coins")), "150");
    EXPECT_EQ(road.Profile().GetLatestLowOnCoinsLevel(-1), 4);
}

}  // namespace
