// Leaderboards: a player's post must be the stored statistics, a clan point
// counts once per level newly passed, pages rank highest first.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

class LeaderboardTest : public ::testing::Test {
protected:
    // The tests share one server, so scores stay on the boards from one test to the next. Each
    // test therefore posts to board names of its own.
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // The statistics are stored first because a later post is checked against them. The numbers
    // travel as text, so level 40 goes out as "SET#40".
    static BackendPlayer Player(int level, int medals) {
        BackendPlayer player(*server);
        player.SignInAnonymous();
        player.Call("playerstatistics/update",
                    {{"statistics", {{"level", "SET#" + std::to_string(level)}, {"medalCount", "SET#" + std::to_string(medals)}}}});
        return player;
    }
    // The score is passed apart from the level and the medals, so a test can send one that
    // disagrees with them. In the posts that are accepted it is their sum, such as 40 + 7 = 47.
    static Json Post(const std::string& board, int score, int level, int medals) {
        return {{"leaderboardId", board},
                {"score", score},
                {"data", {{"level", level}, {"medals", medals}, {"teamId", nullptr}, {"teamName", nullptr}}},
                {"type", "LAST_VALUE"},
                {"rotation", "NEVER"},
                {"retainedCount", 2}};
    }
    // Far more rows than a test here creates, so one page shows the whole board.
    static Json Page(const std::string& board) { return {{"leaderboardId", board}, {"sort", "HIGH_TO_LOW"}, {"startIndex", 0}, {"endIndex", 49}}; }
    static BackendServerFixture* server;
};

BackendServerFixture* LeaderboardTest::server = nullptr;

TEST_F(LeaderboardTest, APlayersScoreMustBeTheStoredLevelAndMedals) {
    BackendPlayer player = Player(40, 7);
    // Each refusal has one thing wrong. First the score 1000 is not 40 + 7; then the score is
    // right for the stored statistics, but the level sent is 400 where 40 is stored.
    EXPECT_EQ(player.FailureCode("leaderboard/post_score", Post("2_player_world", 1000, 40, 7)), 40311);
    EXPECT_EQ(player.FailureCode("leaderboard/post_score", Post("2_player_world", 47, 400, 7)), 40311);
    player.Call("leaderboard/post_score", Post("2_player_world", 47, 40, 7));
    const Json page = player.Call("leaderboard/get_global", Page("2_player_world"));
    EXPECT_EQ(page["leaderboardId"], "2_player_world");
    ASSERT_EQ(page["leaderboard"].size(), 1u);
    EXPECT_EQ(page["leaderboard"][0]["playerId"], player.profileId);
    EXPECT_EQ(page["leaderboard"][0]["score"], 47);
    // Ranks count from 1, while startIndex in the request counts from 0.
    EXPECT_EQ(page["leaderboard"][0]["rank"], 1);
    EXPECT_EQ(page["leaderboard"][0]["data"]["level"], 40);
    EXPECT_TRUE(page["leaderboard"][0]["pictureUrl"].is_null());
}

TEST_F(LeaderboardTest, PagesRankHighestFirstAndTheOwnRowStandsAlone) {
    const std::string board = "2_player_DE";
    // The scores come to 3, 10 and 5 and are posted in that order, so a page that merely kept the
    // order of posting would fail.
    BackendPlayer low = Player(3, 0), high = Player(9, 1), middle = Player(5, 0);
    for (auto* player : {&low, &high, &middle}) {
        // The post is built from what the server reports, since those are the values it will be
        // compared with. They were sent as "SET#" text and come back as numbers.
        auto stats = player->Call("playerstatistics/read")["statistics"];
        const int level = stats["level"], medals = stats["medalCount"];
        player->Call("leaderboard/post_score", Post(board, level + medals, level, medals));
    }
    const Json page = low.Call("leaderboard/get_global", Page(board))["leaderboard"];
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0]["playerId"], high.profileId);
    EXPECT_EQ(page[1]["playerId"], middle.profileId);
    EXPECT_EQ(page[2]["rank"], 3);
    // With no rows asked for before or after, only the caller's own row is left. Its rank still
    // counts over the whole board, so it is 2 and not 1.
    const Json mine = middle.Call("leaderboard/get_around", {{"leaderboardId", board}, {"before", 0}, {"after", 0}})["leaderboard"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["playerId"], middle.profileId);
    EXPECT_EQ(mine[0]["rank"], 2);
    EXPECT_EQ(low.Script("leaderboard/leaderboard_exists", {{"leaderboardId", board}}), true);
    // No test posts to this board, so it does not exist.
    EXPECT_EQ(low.Script("leaderboard/leaderboard_exists", {{"leaderboardId", "2_player_XX"}}), false);
}

TEST_F(LeaderboardTest, IndexesAndScoresOutsideTheirBoundsAreRefusedNotWrapped) {
    BackendPlayer player = Player(2, 1);
    // An accepted post comes first, so the board has a row and a refusal below cannot be put down
    // to an empty board.
    player.Call("leaderboard/post_score", Post("2_player_bounds", 3, 2, 1));
    // The largest signed and the largest unsigned 64-bit values. The first still fits a signed
    // index, but adding 1 to it overflows, so a row count of end - start + 1 would wrap. The
    // second does not fit a signed 64-bit value at all.
    const Json huge = std::numeric_limits<std::int64_t>::max();
    const Json beyond = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* operation;
        Json body;
        const char* why;
    };
    const Json page = Page("2_player_bounds");
    // Takes the body by value, so each case changes a copy while page and around stay as they are.
    // Nesting two calls changes two members, as the second case does.
    auto with = [](Json body, const char* name, const Json& value) {
        body[name] = value;
        return body;
    };
    const Json around = {{"leaderboardId", "2_player_bounds"}, {"before", 0}, {"after", 0}};
    Json score = Post("2_player_bounds", 3, 2, 1);
    // In all other members this is the post accepted above, so the score alone is the reason for
    // the refusal.
    score["score"] = beyond;
    const Case cases[] = {
        {"leaderboard/get_global", with(page, "endIndex", huge), "a row count that wraps below 100"},
        {"leaderboard/get_global", with(with(page, "startIndex", huge), "endIndex", huge), "a rank past the range"},
        {"leaderboard/get_global", with(page, "endIndex", 1e300), "a float past the range"},
        {"leaderboard/get_group_global", with(page, "endIndex", huge), "the clan board's rows"},
        {"leaderboard/get_around", with(around, "before", huge), "rows before that wrap"},
        {"leaderboard/get_around", with(around, "after", -1), "rows after below 0"},
        {"leaderboard/post_score", score, "a score past 64 bits"},
    };
    for (const Case& c : cases) EXPECT_EQ(player.FailureCode(c.operation, c.body), 40001) << c.why;
}

TEST_F(LeaderboardTest, AClanPointCountsOncePerLevelNewlyPassed) {
    // Level 10 at the time the clan is created is the mark from which newly passed levels count.
    BackendPlayer owner = Player(10, 0);
    const std::string clan = owner.Script("team/team_create",
                                          {{"name", "Points"}, {"isOpenGroup", true},
                                           {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}}},
                                           {"ownerAttributes", Json::object()}})["data"]["groupId"];
    // CUMULATIVE adds each accepted score to the clan's total, where the players' posts use
    // LAST_VALUE.
    const Json post = {{"leaderboardId", "group_world"}, {"groupId", clan}, {"score", 1}, {"data", ""}, {"type", "CUMULATIVE"}};
    // Levels passed before joining earn nothing.
    EXPECT_EQ(owner.FailureCode("leaderboard/post_group_score", post), 40312);
    EXPECT_EQ(owner.ScriptFailureCode("team/team_update_score", {{"groupId", clan}, {"score", 1}}), 40312);

    // Going from 10 to 11 passes one level. It earns one point on the leaderboard and, counted
    // separately, one in the clan's own score: the first call to each passes and the second gets
    // 40312.
    owner.Call("playerstatistics/update", {{"statistics", {{"level", "SET#11"}}}});
    owner.Call("leaderboard/post_group_score", post);
    owner.Script("team/team_update_score", {{"groupId", clan}, {"score", 1}});
    EXPECT_EQ(owner.FailureCode("leaderboard/post_group_score", post), 40312);
    EXPECT_EQ(owner.ScriptFailureCode("team/team_update_score", {{"groupId", clan}, {"score", 1}}), 40312);
    Json five = post;
    five["score"] = 5;
    owner.Call("playerstatistics/update", {{"statistics", {{"level", "SET#12"}}}});
    // Level 12 has earned one point, so a claim of 5 is refused. The refusal does not use the
    // level up, because the post of 1 right after it goes through.
    EXPECT_EQ(owner.FailureCode("leaderboard/post_group_score", five), 40312);
    owner.Call("leaderboard/post_group_score", post);

    BackendPlayer stranger = Player(50, 0);
    // The stranger has newly passed a level too, from 50 to 51, so what is missing is membership
    // in the clan. That gives 40345 and not 40312.
    stranger.Call("playerstatistics/update", {{"statistics", {{"level", "SET#51"}}}});
    EXPECT_EQ(stranger.FailureCode("leaderboard/post_group_score", post), 40345);

    const Json page = owner.Call("leaderboard/get_group_global", Page("group_world"))["leaderboard"];
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0]["groupId"], clan);
    EXPECT_EQ(page[0]["groupName"], "Points");
    // One point each for levels 11 and 12. The clan's own score in the last check is 1, because
    // team_update_score was accepted only at level 11.
    EXPECT_EQ(page[0]["score"], 2);
    EXPECT_EQ(owner.Call("group/read", {{"groupId", clan}})["summaryData"]["score"], 1);
}

}  // namespace
