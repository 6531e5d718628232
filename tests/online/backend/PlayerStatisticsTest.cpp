// The player's name and statistics through the facade against the local
// server: what the server keeps, the facade's copy, and the clan's copy that
// the other members read.

#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Compares up to three copies of one value: the server's statistics, the facade's own in Me(), and
// the clan's member attributes. The server side is read with raw calls rather than through the
// manager, so a wrong facade copy cannot confirm itself.
class PlayerStatisticsTest : public test_support::BackendFacadeFixture {
protected:
    json MyStatistics() { return DeviceCall("playerstatistics/read", json::object())["statistics"]; }
    // Writes with the raw client and leaves Me() untouched, so the server can be given a starting
    // value the facade was not told about.
    void SetMyStatistics(const json& operations) { DeviceCall("playerstatistics/update", {{"statistics", operations}}); }
    // The device founds an open clan; `mate` joins it.
    std::string FoundClanWith(BackendPlayer& mate) {
        // The owner's attributes start as an empty object, so whatever appears there later was
        // written by the facade. The script is run directly, not through the manager.
        const json created = DeviceCall(
            "script/run",
            {{"scriptName", "team/team_create"},
             {"scriptData", {{"name", "Owls"},
                             {"isOpenGroup", true},
                             {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0},
                                              {"description", ""}}},
                             {"ownerAttributes", json::object()}}}});
        const std::string clan = created["response"]["data"]["groupId"];
        // The sign-in has to come first: the join below sends the profileId it yields.
        mate.SignInAnonymous();
        mate.Script("team/team_join", {{"groupId", clan}, {"profileId", mate.profileId}, {"jsonAttributes", json::object()}});
        // The clan was founded without the manager, so its user record is filled in by hand. The
        // facade's clan updates depend on this role.
        Me().team_id = clan;
        Me().team_role = EClanRole::OWNER;
        return clan;
    }
    static json Clan(BackendPlayer& reader, const std::string& clan) {
        return reader.Call("group/read", {{"groupId", clan}});
    }
    // Looks at the first 50 rows only and gives 0 when the clan has no row, so 0 can also mean
    // that nothing was ever posted.
    int ClanBoardScore(BackendPlayer& reader, const std::string& board, const std::string& clan) {
        const json rows = reader.Call("leaderboard/get_group_global",
                                      {{"leaderboardId", board}, {"sort", "HIGH_TO_LOW"}, {"startIndex", 0}, {"endIndex", 49}})
                              ["leaderboard"];
        for (const json& row : rows) {
            if (row["groupId"] == clan) return row["score"];
        }
        return 0;
    }
};

TEST_F(PlayerStatisticsTest, EachChangeReachesTheServerAndTheFacadesCopy) {
    SignInAndTakeOver();
    Resolves(manager->UserPassLevel(5));
    EXPECT_EQ(MyStatistics()["level"], 5);
    EXPECT_EQ(Me().last_level, 5);

    // The increase goes to the server; the copy takes the caller's new total.
    SetMyStatistics({{"medalCount", "SET#9"}});
    // The server adds 3 to the 9 set above and reaches 12, the same total the caller passes for
    // the copy. Without that preset the server would hold 3 and the two would differ.
    Resolves(manager->UserIncMedal(12, 3));
    EXPECT_EQ(MyStatistics()["medalCount"], 12);
    EXPECT_EQ(Me().medal_count, 12);

    Resolves(manager->UserSetMedal(4));
    EXPECT_EQ(MyStatistics()["medalCount"], 4);
    EXPECT_EQ(Me().medal_count, 4);

    // Called twice because each call adds one; a single call could not tell adding from setting to
    // 1.
    Resolves(manager->UserUpdateHelpStatistics());
    Resolves(manager->UserUpdateHelpStatistics());
    EXPECT_EQ(MyStatistics()["helpCount"], 2);
    EXPECT_EQ(Me().help_count, 2);

    const auto before = std::chrono::system_clock::now();
    Resolves(manager->UserUpdateLastActive());
    const std::int64_t sent = MyStatistics()["lastActive"];
    EXPECT_EQ(sent, Me().last_active_at.time_since_epoch().count());
    // The start is cut to whole milliseconds before comparing, since the sent time has no finer
    // part and could otherwise look earlier within the same millisecond.
    EXPECT_GE(sent, std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count());

    Resolves(manager->UserSetName("Ann <b>"));
    EXPECT_EQ(Me().name, "Ann <b>");

    // Every score push carried the statistics of the moment: the last one is 5 + 4.
    BackendPlayer reader(*server);
    reader.SignInAnonymous();
    const json rows = reader.Call("leaderboard/get_global", {{"leaderboardId", "2_player_world"}, {"sort", "HIGH_TO_LOW"},
                                                             {"startIndex", 0}, {"endIndex", 49}})["leaderboard"];
    // The reader signed in but never posted a score, so the device has the only row. That row also
    // shows the new name, although the name was set after the last level and medal change.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["score"], 9);
    EXPECT_EQ(rows[0]["name"], "Ann <b>");
}

TEST_F(PlayerStatisticsTest, InAClanALevelPassUpdatesTheMemberTheClanScoreAndTheClanBoards) {
    SignInAndTakeOver();
    BackendPlayer mate(*server);
    const std::string clan = FoundClanWith(mate);
    // Matches the country the clan was founded with, so the country board is "group_DE" on either
    // reading.
    manager->AuthDescription.locationInfo.country = "DE";
    Resolves(manager->UserSetName("Ann"));
    Resolves(manager->UserPassLevel(1));

    const json group = Clan(mate, clan);
    const json& attributes = group["members"][Me().id]["attributes"];
    EXPECT_EQ(attributes["name"], "Ann");
    EXPECT_EQ(attributes["lastLevel"], 1);
    // Passing a level also stamps the activity time, and one instant must reach all three places:
    // the facade's copy, the clan's member attributes and, as checked below, the statistics.
    EXPECT_EQ(attributes["lastActive"], Me().last_active_at.time_since_epoch().count());
    EXPECT_EQ(group["members"][Me().id]["role"], "OWNER");
    // One level passed is worth one clan point, added to the clan's summary and to both boards.
    EXPECT_EQ(group["summaryData"]["score"], 1);
    EXPECT_EQ(ClanBoardScore(mate, "group_world", clan), 1);
    EXPECT_EQ(ClanBoardScore(mate, "group_DE", clan), 1);
    EXPECT_EQ(MyStatistics()["lastActive"], Me().last_active_at.time_since_epoch().count());

    // Medals earn the clan no point without a level passed: the server
    // refuses that point, and the medal change still succeeds.
    SetMyStatistics({{"medalCount", "SET#2"}});
    Resolves(manager->UserIncMedal(3, 1));
    EXPECT_EQ(MyStatistics()["medalCount"], 3);
    // The refused point must not stop the member's attributes from following: 2 + 1 = 3 here,
    // while the board score below stays at 1.
    EXPECT_EQ(Clan(mate, clan)["members"][Me().id]["attributes"]["medalCount"], 3);
    EXPECT_EQ(ClanBoardScore(mate, "group_world", clan), 1);
    Resolves(manager->UserUpdateHelpStatistics());
    EXPECT_EQ(Clan(mate, clan)["members"][Me().id]["attributes"]["helpCount"], 1);
}

TEST_F(PlayerStatisticsTest, WithoutAClanRoleTheClanCopyIsLeftAlone) {
    SignInAndTakeOver();
    BackendPlayer mate(*server);
    const std::string clan = FoundClanWith(mate);
    // Only the facade's role is cleared; the team id stays set and the server still has the device
    // as owner. The skipped update therefore comes from the facade, not from a refusal.
    Me().team_role = EClanRole::NONE;
    Resolves(manager->UserSetName("Bea"));
    Resolves(manager->UserPassLevel(2));
    const json group = Clan(mate, clan);
    // Still the empty object given at founding: neither the name nor the level was copied into the
    // clan.
    EXPECT_EQ(group["members"][Me().id]["attributes"], json::object());
    EXPECT_EQ(group["summaryData"]["score"], 0);
}

TEST_F(PlayerStatisticsTest, RefusedChangesRejectWithTheServersCodeAndKeepTheCopy) {
    SignInAndTakeOver();
    // Gives the falling-level case something to fall from: 3 is refused only because 7 is already
    // stored.
    Resolves(manager->UserPassLevel(7));
    struct Case {
        const char* what;
        std::function<platform::promise::Promise<void>()> call;
        int code;
    };
    // The calls are wrapped in lambdas so that each starts only when the loop reaches it, after
    // the previous one has been answered.
    const std::vector<Case> cases = {
        {"a falling level", [this] { return manager->UserPassLevel(3); }, 40310},
        {"an increase above 100", [this] { return manager->UserIncMedal(200, 200); }, 40310},
        {"medals below 0", [this] { return manager->UserSetMedal(-1); }, 40310},
        {"a name over its bound", [this] { return manager->UserSetName(std::string(65, 'n')); }, 40003},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(RejectCode(item.call()), item.code) << item.what;
    }
    // The copy must keep 7 and 0 after the refusals, so a refused value may not remain in it.
    EXPECT_EQ(Me().last_level, 7);
    EXPECT_EQ(Me().medal_count, 0);
    EXPECT_EQ(MyStatistics()["level"], 7);
}

TEST_F(PlayerStatisticsTest, AWonLevelReportsTheLevel) {
    // The fixture's SetUp does not declare this signal, so it is declared here, before the manager
    // is built and initialized.
    bus.DeclareSignal<level::LevelProgressSignalPtr>();
    SignInAndTakeOver();
    bus.Fire(std::make_shared<level::LevelProgressSignal>(level::LevelProgressSignal{6}));
    // Firing a signal returns no promise to wait on, so frames are stepped until the copy shows
    // the level. Settle then lets the remaining calls finish before the server is read.
    ASSERT_TRUE(FramesUntil([this] { return Me().last_level == 6; }));
    Settle();
    EXPECT_EQ(MyStatistics()["level"], 6);
}

TEST_F(PlayerStatisticsTest, NothingIsSentBeforeTheGateOpensAndItsRejectionReachesTheCaller) {
    // No boot sign-in: the gate waits (no frame starts the facade's own); a state change rejects it.
    online::UrlSettings urls;
    network = std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, bus, urls, &reachability);
    manager = std::make_unique<online::BackendManager>(bus, async, nullptr, saves, urls, nullptr, nullptr, *network,
                                                       nullptr, prefs.get(), credentials.get());
    manager->Initialize();
    // No frame is stepped from here on, so the gate gets no chance to open and the call has to
    // stay pending.
    auto pending = manager->UserPassLevel(4);
    EXPECT_TRUE(pending.IsPending());
    // The signal carries a null pointer, so the rejection has to come from the firing itself, not
    // from the state it names. It must also arrive at once, as the next check runs without a
    // frame.
    bus.Fire(app::GameStateChangedSignalPtr{});
    ASSERT_TRUE(pending.IsRejected());
    EXPECT_EQ(What(pending), "Auto reject: Game state changed");
    EXPECT_EQ(Me().last_level, 0);
}

}  // namespace
