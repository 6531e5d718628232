// The assembled game's own event pipeline against the local event receiver:
// the run's "start_session" and the game's events arrive in batches, and a
// run killed while the receiver could not be reached leaves its events on
// disk for the next start to send.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ServedRoad.h"

#include "app/context/ProcessContextConfigs.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own content server and a pipeline configured to send to it. A test makes a
// road with NewRoad, plays it, then asks the server over HTTP what arrived, so the checks rest on
// delivered events and not on the game's own state.
class EventPipelineInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pipeline's key as a build's settings give it.
        std::ofstream(keyFolder.path() / "configs.json") << R"({"CustomAnalyticsApiKey": "6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f"})";
        // The temporary stream above is closed at the end of its statement, so the file is
        // complete when it is loaded here.
        app::Configs::Load(keyFolder.path() / "configs.json");
    }
    // The loaded configs are static state and would otherwise carry over into the next test.
    void TearDown() override { app::Configs::Reset(); }

    // Returns a road that is not booted yet: the server address has to be in the settings file
    // before Boot, and the second test still puts files in its data folder.
    std::unique_ptr<game_test::LevelRoad> NewRoad() {
        online::BrainCloudInitializer::Reset();
        auto road = std::make_unique<game_test::LevelRoad>();
        road->Write("settings/BackendClientSettings.json",
                    R"({"ServerUrl": ")" + server.BaseUrl() + R"(", "RequestTimeoutSeconds": 10})");
        game_test::LengthenBootSignInWait(*road);
        return road;
    }
    nlohmann::json Receiver() {
        return test_support::BackendHttpClient(server.Port()).Send("GET", "/test/analytics/received").Json()["receiver"];
    }
    // A multiset keeps repeats, so a session start delivered twice counts as 2 and fails a check
    // for exactly one; a plain set would hide it.
    std::multiset<std::string> Names() {
        std::multiset<std::string> names;
        for (const auto& event : Receiver()) names.insert(event["EventName"].get<std::string>());
        return names;
    }
    void Faults(const nlohmann::json& faults) {
        ASSERT_EQ(test_support::BackendHttpClient(server.Port())
                      .Send("POST", "/test/analytics/receiver", faults.dump())
                      .status,
                  200);
    }
    static int EventFiles(const fs::path& data) {
        int n = 0;
        // Iterating a folder that does not exist throws, so a run that has cached nothing counts
        // as 0.
        if (!fs::exists(data / "Analytics" / "Cache")) return 0;
        for (const auto& entry : fs::directory_iterator(data / "Analytics" / "Cache")) n += entry.is_regular_file();
        return n;
    }

    test_support::TempDir keyFolder;
    // Declared before the server, whose options are taken from it; members are built in this order
    // and destroyed in reverse.
    game_test::ProbedContent served;
    test_support::BackendServerFixture server{served.Options()};
};

TEST_F(EventPipelineInGameTest, TheRunsSessionAndTheGamesEventsReachTheReceiver) {
    auto road = NewRoad();
    ASSERT_TRUE(road->Boot(60000)) << road->BootError();
    ASSERT_TRUE(road->ToMenu(60000));
    online::LocationDescription location;
    location.tier = 1;
    road->Profile().Set("location_for_analytics", location);
    ASSERT_TRUE(road->LoadLevel());
    ASSERT_TRUE(road->StartLevel());
    ASSERT_TRUE(game_test::FramesUntil(
        *road, [&] { auto names = Names(); return names.count("start_session") == 1 && names.count("level_start") >= 1; },
        std::chrono::seconds(120)))
        << Receiver().dump();
    // One snapshot serves all the loops below, so events that arrive later do not change what is
    // checked.
    const nlohmann::json received = Receiver();
    std::string session;
    for (const auto& event : received) {
        EXPECT_EQ(event["AppId"], "Lorvane_QA");
        if (event["EventName"] == "start_session") session = event["SessionId"];
    }
    // A second pass, since a level_start may stand before the start_session in the list and the
    // session id must be known first.
    for (const auto& event : received) {
        if (event["EventName"] == "level_start") {
            EXPECT_EQ(event["SessionId"], session) << "the game's events carry the run's session";
            EXPECT_EQ(event["UserProperties"]["library_version"], "2.4.0");
        }
    }
    // The receiver can list an event before the game has handled the answer, so frames pass before
    // the files are looked for.
    road->Step(2);
    for (const auto& event : received) {
        const std::string id = event["Id"];
        EXPECT_FALSE(fs::exists(road->Data() / "Analytics" / "Cache" / id)) << "an answered event leaves no file";
    }
}

TEST_F(EventPipelineInGameTest, AGameKilledMidLevelSendsItsWaitingEventsAtTheNextStart) {
    // Set before the first boot, so no event of that run gets through, its session start included.
    Faults({{"drop", true}});
    auto first = NewRoad();
    ASSERT_TRUE(first->Boot(60000)) << first->BootError();
    ASSERT_TRUE(first->ToMenu(60000));
    online::LocationDescription location;
    location.tier = 1;
    first->Profile().Set("location_for_analytics", location);
    ASSERT_TRUE(first->LoadLevel());
    ASSERT_TRUE(first->StartLevel());
    first->Step(60 * 40);  // past a flush: the batch fails and its events stay
    const int waiting = EventFiles(first->Data());
    ASSERT_GT(waiting, 0);
    // The copy goes to the fixture's folder, which outlives both roads.
    const fs::path kept = keyFolder.path() / "Analytics";
    fs::copy(first->Data() / "Analytics", kept, fs::copy_options::recursive);
    first.reset();  // killed: nothing more is sent

    // Lifted only once the first run is gone, so whatever arrives from here on is sent by the
    // second.
    Faults(nlohmann::json::object());
    auto second = NewRoad();
    // A recursive copy creates its target folder but not that folder's parents. Both steps come
    // before Boot, so the events are already waiting when the game starts.
    fs::create_directories(second->Data());
    fs::copy(kept, second->Data() / "Analytics", fs::copy_options::recursive);
    ASSERT_TRUE(second->Boot(60000)) << second->BootError();
    // The second run never loads a level, so a level_start can only come from the files the first
    // run left.
    ASSERT_TRUE(game_test::FramesUntil(
        *second, [&] { return Names().count("level_start") >= 1; }, std::chrono::seconds(120)))
        << Receiver().dump();
    std::set<std::string> sessions;
    for (const auto& event : Receiver()) sessions.insert(event["SessionId"].get<std::string>());
    EXPECT_GE(sessions.size(), 1u);
}

}  // namespace
