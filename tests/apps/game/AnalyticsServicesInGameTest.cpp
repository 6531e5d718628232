// The assembled game's analytics against the local services: the first start
// reaches the product-analytics API once (not through the sinks), the
// attribution client starts with the build's key, and a level won by a
// tier-1 player reaches each service as its sink's table says: "level_won"
// to product analytics, "level_1_won" and "af_level_achieved" to attribution,
// nothing of the level to the social network.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"
#include "tests/apps/game/ShownWindow.h"

#include "analytics/sinks/AmplitudeAnalyticsPreInitializer.h"
#include "analytics/sinks/AppsFlyerInitializer.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using save::GameState;

class AnalyticsServicesInGameTest : public ::testing::Test {
protected:
    // The static sign-in state is cleared and the server's address written before any test boots
    // the game.
    void SetUp() override {
        online::BrainCloudInitializer::Reset();
        road.Write("settings/BackendClientSettings.json",
                   R"({"ServerUrl": ")" + server.BaseUrl() + R"(", "RequestTimeoutSeconds": 10})");
        game_test::LengthenBootSignInWait(road);
    }
    // Returns a fresh snapshot on every call, with the records grouped under "product",
    // "attribution" and "social".
    nlohmann::json Received() {
        return test_support::BackendHttpClient(server.Port()).Send("GET", "/test/analytics/received").Json();
    }
    // Records without the field are skipped, because one service holds records of different
    // shapes. Positions in the result therefore do not match positions in the input.
    static std::vector<std::string> Names(const nlohmann::json& records, const char* field) {
        std::vector<std::string> names;
        for (const auto& record : records) {
            if (record.contains(field)) names.push_back(record[field]);
        }
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Uses the shared helper's own time limit.
    bool FramesUntil(const std::function<bool()>& done) { return game_test::FramesUntil(road, done); }

    // The server is built from the options of served and must outlive the road, so the road is
    // declared last and destroyed first.
    game_test::ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
    game_test::LevelRoad road;
};

// Checks the first start while no tier is known, then sets tier 1 and wins a level, so both forms
// of the product events are seen in one run.
TEST_F(AnalyticsServicesInGameTest, FirstStartOnceAndAWonLevelReachTheThreeServicesAsTheirTablesSay) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    // The events arrive over the network, so the condition asks the server anew each time.
    // Requiring exactly one means that a duplicate fails the wait.
    ASSERT_TRUE(FramesUntil([&] { return Count(Names(Received()["product"], "event_type"), "first_interaction_preload") == 1; }))
        << Received().dump();
    ASSERT_TRUE(FramesUntil([&] { return Count(Names(Received()["attribution"], "kind"), "start") == 1; }))
        << "the attribution client started with the build's developer key";
    {
        // Opens the preference file a second time to see what has reached the disk; the block ends
        // this store's life before the game goes on.
        platform::storage::PreferenceStore prefs(road.Data() / platform::storage::PreferenceStore::DefaultFileName);
        EXPECT_EQ(prefs.GetInt(analytics::AmplitudeAnalyticsPreInitializer::PrefsKey), 1);
    }
    // The first product record is taken to be the preload event, so it is read before the level
    // adds others.
    const nlohmann::json preload = Received()["product"][0];
    EXPECT_EQ(preload["event_properties"]["non-target"], true) << "no tier known yet";
    EXPECT_FALSE(preload["device_id"].get<std::string>().empty());

    // The tier is set only now, because the check above needs the state without one. With tier 1
    // the "non-target" mark has to disappear from later events.
    online::LocationDescription location;
    location.tier = 1;
    road.Profile().Set("location_for_analytics", location);
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);

    ASSERT_TRUE(FramesUntil([&] { return Count(Names(Received()["product"], "event_type"), "level_won") == 1; }))
        << Received()["product"].dump();
    // Both names are looked for in the same snapshot, so the wait ends only when the two
    // attribution events are there together.
    ASSERT_TRUE(FramesUntil([&] {
        const auto names = Names(Received()["attribution"], "event_name");
        return Count(names, "level_1_won") == 1 && Count(names, "af_level_achieved") == 1;
    })) << Received()["attribution"].dump();
    // One snapshot serves all the remaining checks. It is taken after the waits, as an absent
    // event proves little before the expected ones have arrived.
    const nlohmann::json received = Received();
    for (const auto& event : received["product"]) {
        if (event["event_type"] != "level_won") continue;
        EXPECT_EQ(event["event_properties"]["level_number"], 1);
        EXPECT_FALSE(event["event_properties"].contains("non-target")) << "a tier-1 player";
        // The refreshed user properties go with the event.
        ASSERT_TRUE(event.contains("user_properties")) << event.dump();
        EXPECT_TRUE(event["user_properties"].contains("level_progress")) << event["user_properties"].dump();
        // The default turns a missing property into a failed comparison instead of an exception.
        EXPECT_EQ(event["user_properties"].value("device_platform", std::string()), "Android_GP");
    }
    const auto social = Names(received["social"], "event_name");
    // Searching backwards from position 0 matches at the start only: "level_1_won" gives 0, while
    // a name with "level_" further in gives npos and passes.
    for (const auto& name : social) EXPECT_NE(name.rfind("level_", 0), 0u) << name;
    // Each service has its own name for the same win, so neither may receive the other's.
    EXPECT_EQ(Count(Names(received["attribution"], "event_name"), "level_won"), 0);
    EXPECT_EQ(Count(Names(received["product"], "event_type"), "level_1_won"), 0);
}

// Goes through three starts on one profile: outside the region, inside it with a denial, and once
// more with the answer stored.
TEST_F(AnalyticsServicesInGameTest, TheConsentDialogOnlyForUsCaAndADenialIsSavedAtOnceAndFiltersEveryStart) {
    ASSERT_TRUE(road.Boot(60000)) << road.BootError();
    ASSERT_TRUE(road.ToMenu(60000));
    auto& initializer = road.Project().Resolve<analytics::AppsFlyerInitializer>();
    // The dialog is looked up at each use, so no pointer is kept across its closing.
    auto dialog = [] { return game_test::Showing<ui::GenericDialogBigWindow>(); };
    auto locate = [&](const char* country, const char* region) {
        online::LocationDescription location;
        location.country = country;
        location.region = region;
        road.Profile().SetLocationInfo(location);
    };
    // The count is cumulative over the test, which is why the later check expects 2 and not 1.
    auto filters = [&] { return Count(Names(Received()["attribution"], "kind"), "sharing_filter"); };

    locate("US", "NY");
    initializer.Initialize();
    // There is no event to wait for when nothing should happen, so a fixed 180 frames give the
    // dialog its chance to appear.
    road.Step(3 * 60);
    EXPECT_EQ(dialog(), nullptr) << "not asked outside California";

    locate("US", "CA");
    initializer.Initialize();
    ASSERT_TRUE(FramesUntil([&] { return dialog() != nullptr; }));
    EXPECT_EQ(dialog()->CurrentParams().Buttons.size(), 2u);
    // The first button is the denial, which the profile stores as "2".
    dialog()->OnClick(0);
    road.Step(2);
    EXPECT_EQ(road.StoredProfile()["coppa_compliance"], "2") << "on disk at the answer, before any later save";
    ASSERT_TRUE(FramesUntil([&] { return filters() == 1; }));

    // Same place and same profile as before, so the stored answer is all that can keep the dialog
    // away.
    initializer.Initialize();
    road.Step(3 * 60);
    EXPECT_EQ(dialog(), nullptr) << "asked once per profile";
    ASSERT_TRUE(FramesUntil([&] { return filters() == 2; })) << "the stored denial filters at every start";
}

}  // namespace
