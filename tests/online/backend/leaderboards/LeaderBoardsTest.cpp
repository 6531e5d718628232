// The leaderboards through the facade against the local server, with other
// players on the same boards, and the readers of board pages.

#include "online/backend/BcResponseParser.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Pushes scores through the facade and checks the resulting boards twice: by direct server reads
// from another player, and by the facade's own page reads. A push takes its numbers from the
// facade's copy of the player, and the server compares them with the statistics it keeps, so a
// test must set both sides before it pushes. The country in the facade's location picks the
// country board and has to be set before the push or read that uses it. The tests after the
// fixture need no server: they give reply text to the parser and check what it reads, what it
// refuses and with which message.
class LeaderBoardsTest : public test_support::BackendFacadeFixture {
protected:
    // Each test ranks on boards of its own country, so tests do not meet.
    std::string NewCountry() {
        // Static, so the count goes on across tests although each test gets a new fixture object:
        // the first call gives T1, the next T2.
        static int next = 0;
        return "T" + std::to_string(++next);
    }
    // The device's statistics as the server keeps them, and the facade's copy.
    void SetMyStatistics(int level, int medals) {
        // The values go as text such as SET#40, which sets the statistic instead of adding to it.
        // Changing one side alone makes the next push fail, as the refused score below shows.
        DeviceCall("playerstatistics/update",
                   {{"statistics", {{"level", "SET#" + std::to_string(level)},
                                    {"medalCount", "SET#" + std::to_string(medals)}}}});
        Me().last_level = level;
        Me().medal_count = medals;
    }
    // Reads indexes 0 to 49, highest score first, as `reader` sees them. A player ranked lower
    // would not be found by the searches in these tests.
    static json Rows(BackendPlayer& reader, const std::string& board) {
        return reader.Call("leaderboard/get_global",
                           {{"leaderboardId", board}, {"sort", "HIGH_TO_LOW"}, {"startIndex", 0}, {"endIndex", 49}})
            ["leaderboard"];
    }
    // The clan counterpart of Rows. Its rows are keyed by groupId, not playerId.
    static json GroupRows(BackendPlayer& reader, const std::string& board) {
        return reader.Call("leaderboard/get_group_global",
                           {{"leaderboardId", board}, {"sort", "HIGH_TO_LOW"}, {"startIndex", 0}, {"endIndex", 49}})
            ["leaderboard"];
    }
    // Another player with a score on the player boards of `country`.
    static BackendPlayer& Ranked(BackendPlayer& player, const std::string& country, int level, const json& extra) {
        // Signs the player in here, so callers pass one that is not signed in yet.
        player.SignInAnonymous();
        // The statistic is written before the post and equals the score posted, in keeping with
        // the rule that a score must match the server's statistics.
        player.Call("playerstatistics/update", {{"statistics", {{"level", "SET#" + std::to_string(level)}}}});
        // The vector type is spelled out because the braces mix a literal and a std::string, from
        // which a loop could not deduce a list type.
        for (const std::string& board : std::vector<std::string>{"2_player_world", "2_player_" + country}) {
            // `extra` is stored as given, so a caller can leave out members such as the team and
            // test how the reader copes.
            player.Call("leaderboard/post_score",
                        {{"leaderboardId", board}, {"score", level}, {"data", extra}, {"type", "LAST_VALUE"}});
        }
        return player;
    }
};

// With level 40 and 7 medals the score is 40 + 7 = 47, and the row's data keeps the two parts
// separately.
TEST_F(LeaderBoardsTest, AScorePushPostsLevelPlusMedalsWithItsDataToBothPlayerBoards) {
    SignInAndTakeOver();
    const std::string country = NewCountry();
    // Set before the push, since the name of the country board is built from it.
    manager->AuthDescription.locationInfo.country = country;
    SetMyStatistics(40, 7);
    Resolves(manager->LeaderBoardPlayerPushScore());
    EXPECT_TRUE(Logged("[SCORE] Send score: 47"));

    BackendPlayer reader(*server);
    reader.SignInAnonymous();
    for (const std::string& board : std::vector<std::string>{"2_player_world", "2_player_" + country}) {
        const json rows = Rows(reader, board);
        const auto mine = std::find_if(rows.begin(), rows.end(),
                                       [&](const json& row) { return row["playerId"] == Me().id; });
        // Asserted, because the checks below dereference the iterator.
        ASSERT_NE(mine, rows.end()) << board;
        EXPECT_EQ((*mine)["score"], 47);
        // The whole object is compared, so an extra or missing member fails too. Without a clan
        // the team members are present and null, not left out.
        EXPECT_EQ((*mine)["data"], json({{"level", 40}, {"medals", 7}, {"teamId", nullptr}, {"teamName", nullptr}}))
            << board;
    }
}

TEST_F(LeaderBoardsTest, ThePushAtHandOverAndARefusedScoreReachTheCaller) {
    SignInAndTakeOver();
    // The hand-over pushed the new player's score 0 to the world board.
    BackendPlayer reader(*server);
    reader.SignInAnonymous();
    const json rows = Rows(reader, "2_player_world");
    // The test itself has pushed nothing so far, so this row can only come from the sign-in and
    // hand-over.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const json& row) { return row["playerId"] == Me().id; }));
    EXPECT_TRUE(Logged("[SCORE] Send score: 0"));

    // A score that is not the server's statistics is refused.
    Me().last_level = 12;
    // Only the facade's copy was raised to 12. The server's statistics were not touched, so the
    // score does not match and the push is rejected.
    EXPECT_EQ(RejectCode(manager->LeaderBoardPlayerPushScore()), 40311);
}

// Three players score 30, 25 and 20 on the same country board, with the device in the middle, so
// its own rank differs from its place in a one-row answer.
TEST_F(LeaderBoardsTest, ReadsGiveTheTopPageTheOwnRowAndNothingForAMissingBoard) {
    SignInAndTakeOver();
    const std::string country = NewCountry();
    manager->AuthDescription.locationInfo.country = country;
    BackendPlayer first(*server), second(*server);
    Ranked(first, country, 30, {{"level", 30}, {"medals", 0}, {"teamId", "t-1"}, {"teamName", "Owls"}});
    Ranked(second, country, 20, {{"level", 20}, {"medals", 0}});  // no team members at all
    SetMyStatistics(25, 0);
    Resolves(manager->LeaderBoardPlayerPushScore());

    // The first argument chooses the world board over the country's, the second narrows the page
    // to the device's own row.
    const LeaderBoardPlayerDescription page = Value(manager->LeaderBoardPlayerGet(false, false));
    EXPECT_EQ(page.board_id, "2_player_" + country);
    ASSERT_TRUE(page.entries.has_value());
    // The sizes are asserted before rows are indexed. A new country holds just the two ranked
    // players and the device.
    ASSERT_EQ(page.entries->size(), 3u);
    const auto& top = (*page.entries)[0];
    EXPECT_EQ(top.user_id, first.profileId);
    EXPECT_EQ(top.rank, 1);
    EXPECT_EQ(top.score, 30);
    EXPECT_EQ(top.level, 30);
    EXPECT_EQ(top.team_id, "t-1");
    EXPECT_EQ(top.team_name, "Owls");
    EXPECT_EQ(top.avatar, "");  // a null picture
    EXPECT_EQ((*page.entries)[1].user_id, Me().id);
    EXPECT_EQ((*page.entries)[2].user_id, second.profileId);
    // Team members missing from the row's data read as empty text instead of failing the read.
    EXPECT_EQ((*page.entries)[2].team_id, "");
    EXPECT_EQ((*page.entries)[2].team_name, "");

    const LeaderBoardPlayerDescription own = Value(manager->LeaderBoardPlayerGet(false, true));
    ASSERT_TRUE(own.entries.has_value());
    ASSERT_EQ(own.entries->size(), 1u);
    EXPECT_EQ((*own.entries)[0].user_id, Me().id);
    // The row keeps its rank on the full board, 2 behind the score of 30, although it is the sole
    // row returned.
    EXPECT_EQ((*own.entries)[0].rank, 2);

    const LeaderBoardPlayerDescription world = Value(manager->LeaderBoardPlayerGet(true, false));
    EXPECT_EQ(world.board_id, "2_player_world");
    ASSERT_TRUE(world.entries.has_value());

    // Nobody has posted for this new country, so its boards do not exist.
    manager->AuthDescription.locationInfo.country = NewCountry();
    const LeaderBoardPlayerDescription missing = Value(manager->LeaderBoardPlayerGet(false, false));
    EXPECT_EQ(missing.board_id, "");
    // A missing board resolves with no list at all, which callers can tell apart from an existing
    // board whose list is empty.
    EXPECT_FALSE(missing.entries.has_value());
    const LeaderBoardGroupDescription noClans = Value(manager->LeaderBoardGroupGet(false));
    EXPECT_FALSE(noClans.entries.has_value());
}

TEST_F(LeaderBoardsTest, EachClanPointAddsOneOnBothClanBoardsOncePerLevelPassed) {
    SignInAndTakeOver();
    const std::string country = NewCountry();
    manager->AuthDescription.locationInfo.country = country;
    const json clan = DeviceCall("script/run", {{"scriptName", "team/team_create"}, {"scriptData", {{"name", "Clan " + country},
                             {"isOpenGroup", true},
                             {"summaryData", {{"language", "en"}, {"country", country}, {"city", ""},
                                              {"minLevel", 0}, {"description", ""}}},
                             {"ownerAttributes", json::object()}}}});
    // The clan was made by a direct script call, so the facade's team id is filled in from the
    // reply. The group push and the row searches below depend on it.
    Me().team_id = clan["response"]["data"]["groupId"];

    BackendPlayer reader(*server);
    reader.SignInAnonymous();
    // The level goes up before each push, because a clan point is granted for a level passed.
    // Levels 1 and 2 give one point each, so both boards end at 2.
    for (int level = 1; level <= 2; ++level) {
        SetMyStatistics(level, 0);
        Resolves(manager->LeaderBoardGroupPushScore());
    }
    for (const std::string& board : std::vector<std::string>{"group_world", "group_" + country}) {
        const json rows = GroupRows(reader, board);
        const auto ours = std::find_if(rows.begin(), rows.end(),
                                       [&](const json& row) { return row["groupId"] == Me().team_id; });
        ASSERT_NE(ours, rows.end()) << board;
        EXPECT_EQ((*ours)["score"], 2) << board;
    }
    const LeaderBoardGroupDescription page = Value(manager->LeaderBoardGroupGet(false));
    EXPECT_EQ(page.board_id, "group_" + country);
    ASSERT_TRUE(page.entries.has_value());
    // The country is new to this test, so its clan board holds this clan alone.
    ASSERT_EQ(page.entries->size(), 1u);
    EXPECT_EQ((*page.entries)[0].group_id, Me().team_id);
    EXPECT_EQ((*page.entries)[0].score, 2);
    EXPECT_EQ((*page.entries)[0].name, "Clan " + country);

    // No level passed since the last point: the server refuses, the caller hears it.
    EXPECT_EQ(RejectCode(manager->LeaderBoardGroupPushScore()), 40312);
}

TEST_F(LeaderBoardsTest, AnEmptyCountryNamesTheBoardsByTheirPrefixAlone) {
    SignInAndTakeOver();
    manager->AuthDescription.locationInfo.country = "";
    SetMyStatistics(3, 1);
    Resolves(manager->LeaderBoardPlayerPushScore());
    BackendPlayer reader(*server);
    reader.SignInAnonymous();
    // Asked of the server directly, after the push, so the board's name is confirmed independently
    // of the facade's read below.
    EXPECT_TRUE(reader.Script("leaderboard/leaderboard_exists", {{"leaderboardId", "2_player_"}}).get<bool>());
    const LeaderBoardPlayerDescription page = Value(manager->LeaderBoardPlayerGet(false, true));
    EXPECT_EQ(page.board_id, "2_player_");
}

TEST(LeaderBoardReplies, ARowThatCannotBeReadFailsTheWholeRead) {
    // The row the broken cases start from. Its rank is text that holds a number, which the reader
    // accepts and turns into 3.
    const json good = {{"playerId", "p"}, {"rank", "3"}, {"score", 7},
                       {"data", {{"level", 5}, {"medals", 2}}}, {"name", "Ann"}, {"pictureUrl", "http://x/a.png"}};
    // The braces around `row` make a list of one row, whatever JSON value the row is, so the case
    // of a bare number also lands inside the list.
    const auto page = [](const json& row) {
        return json({{"status", 200}, {"data", {{"leaderboardId", "b"}, {"leaderboard", {row}}}}}).dump();
    };
    const LeaderBoardPlayerDescription read = BcResponseParser::ParseLeaderBoardPlayer(page(good));
    ASSERT_TRUE(read.entries.has_value());
    EXPECT_EQ((*read.entries)[0].rank, 3);
    EXPECT_EQ((*read.entries)[0].avatar, "http://x/a.png");

    // Each entry spoils one thing in a good row. A picture may be null but must be present, a text
    // rank must hold a number, and 5000000000 is above 2147483647, the largest signed 32-bit
    // value.
    const std::vector<std::pair<const char*, std::function<void(json&)>>> broken = {
        {"no name", [](json& row) { row.erase("name"); }},
        {"no picture member", [](json& row) { row.erase("pictureUrl"); }},
        {"rank no number", [](json& row) { row["rank"] = "first"; }},
        {"score beyond 32 bits", [](json& row) { row["score"] = 5000000000LL; }},
        {"no level", [](json& row) { row["data"].erase("level"); }},
        {"data no object", [](json& row) { row["data"] = "x"; }},
        {"row no object", [](json& row) { row = 3; }},
    };
    for (const auto& [name, breakRow] : broken) {
        // A fresh copy for each case, so one defect does not carry over to the next and hide which
        // of them was refused.
        json row = good;
        breakRow(row);
        EXPECT_THROW(BcResponseParser::ParseLeaderBoardPlayer(page(row)), BcResponseParseException) << name;
    }
    // A reply without the list of rows is an error here, not an empty board.
    EXPECT_THROW(BcResponseParser::ParseLeaderBoardPlayer(R"({"data": {"leaderboardId": "b"}})"),
                 BcResponseParseException);
    // Clan rows are held to the same strictness: an id and a score alone are not enough.
    EXPECT_THROW(BcResponseParser::ParseLeaderBoardGroup(
                     R"({"data": {"leaderboardId": "b", "leaderboard": [{"groupId": "g", "score": 1}]}})"),
                 BcResponseParseException);
}

// The page is read without the tree in the usual form; every other form must
// read as the tree's reading of its rows reads it.
TEST(LeaderBoardReplies, APageReadsAsItsRowsReadOneByOne) {
    // Builds a row as text, with `body` supplying the last members. Text is needed because a json
    // object could not hold a member twice or keep the escapes as written.
    const auto row = [](const char* body) {
        return std::string(R"({"playerId": "p", "rank": 3, "score": 7, "data": {"level": 5, "medals": 2}, )") + body +
               "}";
    };
    // Forms that a direct read could easily get wrong: unrelated members with familiar names,
    // reordered members, the 32-bit limits, numbers as text and repeated members. For a repeated
    // member the tree keeps the last value, so the name is "second" and the board of the doubled
    // data is "b".
    const std::vector<std::pair<const char*, std::string>> pages = {
        {"usual rows, other members ignored",
         R"({"status": 200, "x": {"data": [1, {"leaderboard": 2}]}, "data": {"more": [[{"rank": "no"}]],
            "leaderboard": [)" + row(R"("name": "Ann \"A\" \u00e9\ud83d\ude00", "pictureUrl": null)") + ", " +
             row(R"("name": "Bo", "pictureUrl": "http://x/b.png", "v": {"a": [true, null, 1.5, -2]})") +
             R"(], "leaderboardId": "2_player_world"}})"},
        {"teams null and named",
         R"({"data": {"leaderboardId": "b", "leaderboard": [{"data": {"medals": 2, "teamId": null, "level": 5,
            "teamName": "Owls"}, "pictureUrl": null, "name": "C", "score": -2147483648, "rank": 2147483647,
            "playerId": "q"}]}})"},
        {"empty board", R"({"data": {"leaderboardId": "b", "leaderboard": []}})"},
        {"rank as text", R"({"data": {"leaderboardId": "b", "leaderboard": [{"playerId": "p", "rank": "3",
            "score": 7, "data": {"level": 5, "medals": 2}, "name": "A", "pictureUrl": null}]}})"},
        {"name a number", R"({"data": {"leaderboardId": "b", "leaderboard": [)" + row(R"("name": 42, "pictureUrl": null)") + "]}}"},
        {"a member twice", R"({"data": {"leaderboardId": "b", "leaderboard": [)" +
             row(R"("name": "first", "name": "second", "pictureUrl": null)") + "]}}"},
        {"data twice", R"({"data": {"leaderboardId": "a", "leaderboard": []}, "data": {"leaderboardId": "b",
            "leaderboard": [)" + row(R"("name": "A", "pictureUrl": null)") + "]}}"},
    };
    // The tuple holds references into the entry, so it must be used while the entry lives. In the
    // comparison below the temporary entry lasts until the end of that statement.
    const auto fields = [](const LeaderBoardPlayerEntry& e) {
        return std::tie(e.user_id, e.rank, e.score, e.level, e.medals, e.name, e.avatar, e.team_id, e.team_name);
    };
    for (const auto& [name, text] : pages) {
        SCOPED_TRACE(name);
        // The same text parsed to a tree serves as the yardstick, so the table needs no expected
        // values. A new page must contain data, leaderboardId and leaderboard, since the lookups
        // on a const tree do not handle a missing member.
        const json tree = json::parse(text);
        const LeaderBoardPlayerDescription read = BcResponseParser::ParseLeaderBoardPlayer(text);
        EXPECT_EQ(read.board_id, tree["data"]["leaderboardId"].get<std::string>());
        ASSERT_TRUE(read.entries.has_value());
        const json& rows = tree["data"]["leaderboard"];
        // Asserted, because the loop indexes both lists by the same position.
        ASSERT_EQ(read.entries->size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(fields((*read.entries)[i]), fields(BcResponseParser::ParseLeaderBoardPlayerEntry(rows[i])));
        }
    }
    EXPECT_EQ((*BcResponseParser::ParseLeaderBoardPlayer(pages[0].second).entries)[0].name, "Ann \"A\" \u00e9\U0001F600");

    // Refusals keep the tree's messages, also for what the direct read would skip.
    const auto message = [](const std::string& text) {
        // Returns the exception's text, or the word "read" when nothing was thrown, so a page
        // accepted by mistake shows up as a plain mismatch of texts.
        try {
            BcResponseParser::ParseLeaderBoardPlayer(text);
        } catch (const BcResponseParseException& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    // Two hundred arrays inside one another, placed in a member that the reader otherwise ignores:
    // the depth limit must hold for skipped parts too.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_EQ(message(R"({"data": {"leaderboardId": "b", "x": )" + deep + R"(, "leaderboard": []}})"),
              "the reply is nested too deeply");
    // The object is complete before the stray word, so the reader has to check what follows the
    // closing brace.
    EXPECT_EQ(message(R"({"data": {"leaderboardId": "b", "leaderboard": []}} trailing)"), "the reply is no JSON");
    // The row is an empty array, refused for its kind before any member is looked up.
    EXPECT_EQ(message(R"({"data": {"leaderboardId": "b", "leaderboard": [[]]}})"), "a leaderboard entry is no object");
    // A rank of 3.0 is refused although the text "3" is accepted, and the message quotes the
    // number as it was written, with its fraction.
    EXPECT_EQ(message(R"({"data": {"leaderboardId": "b", "leaderboard": [{"playerId": "p", "rank": 3.0, "score": 7,
        "data": {"level": 5, "medals": 2}, "name": "A", "pictureUrl": null}]}})"),
              "the reply's data.leaderboard[].rank is no 32-bit integer: 3.0");
    // The message names the path of the missing member, with [] standing for a row without giving
    // its index.
    EXPECT_EQ(message(R"({"data": {"leaderboardId": "b", "leaderboard": [)" + row(R"("pictureUrl": null)") + "]}}"),
              "the reply has no data.leaderboard[].name");
}

}  // namespace
