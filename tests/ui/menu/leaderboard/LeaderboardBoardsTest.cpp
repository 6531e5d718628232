// The leaderboard page's players and clans boards through frames: a board
// of either scope without the player gets his own row, tinted; only the
// latest load's answer reaches the rows (a scope switch racing a late
// answer); the fill places one row at once and five per frame; a smaller
// board returns the surplus rows last first; the clans board's order,
// numbering and no-clans text; names as plain text; quick re-shows.
#include "tests/ui/menu/leaderboard/LeaderboardFixture.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace ui_test {
namespace {

// The tints a row's own Image must have: kOwn for the player's row or his clan's, kOther for the
// rest.
const platform::engine::Color kOwn{0.25f, 1.0f, 0.39f, 1.0f};
const platform::engine::Color kOther{1.0f, 1.0f, 1.0f, 1.0f};

// Gives ranks 1 to count in a shuffled order, so rows that come out in rank order prove that the
// board sorts them. The fixed seed keeps the order the same from run to run. No entry has the id
// "me", which makes the board ask for the player's own score.
std::vector<LeaderBoardPlayerEntry> Ranked(int count, int shuffleSeed = 7) {
    std::vector<LeaderBoardPlayerEntry> entries;
    for (int rank = 1; rank <= count; ++rank) entries.push_back(Player("p" + std::to_string(rank), rank));
    std::shuffle(entries.begin(), entries.end(), std::mt19937(static_cast<unsigned>(shuffleSeed)));
    return entries;
}

// Keeps the order of the rows, so comparing the result checks their order along with their
// contents.
std::vector<int> RanksOf(const std::vector<ui::LeaderboardItem*>& rows) {
    std::vector<int> ranks;
    for (const ui::LeaderboardItem* row : rows) ranks.push_back(row->Description().rank);
    return ranks;
}

class LeaderboardBoardsTest : public LeaderboardFixture {};

// Runs once for each scope, since each scope has its own pair of requests for the board and the
// player's score.
class OwnRowTest : public LeaderboardFixture, public ::testing::WithParamInterface<ELeaderboardType> {};

TEST_P(OwnRowTest, ABoardWithoutThePlayerGetsHisOwnRowTinted) {
    const ELeaderboardType scope = GetParam();
    services.type = scope;
    Build();
    Open();
    ASSERT_EQ(services.Users(scope).pending.size(), 1u) << "the first show of the page loads the players board";
    EXPECT_TRUE(Users().gameObject().activeSelf());
    EXPECT_TRUE(LoadingShows());
    services.Users(scope).Answer(PlayerBoard(Ranked(12)));
    // The own score is requested after the board's answer, once the player is found missing from
    // it, so the two answers have to be given in this order.
    ASSERT_EQ(services.Mine(scope).pending.size(), 1u) << "the player is not on the page";
    services.Mine(scope).Answer(PlayerBoard({Player("me", 40, "Me")}));
    Fill();
    const auto& rows = Users().Items();
    ASSERT_EQ(rows.size(), 13u);
    // The own row joins the twelve at the end and keeps its real rank of 40, not the position 13.
    EXPECT_EQ(RanksOf(rows), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40}));
    EXPECT_EQ(RowColor(*rows.back()), kOwn);
    EXPECT_EQ(RowColor(*rows.front()), kOther);
    EXPECT_EQ(RowText(*rows.back(), "Number"), "40");
    // Player() derives both values from the rank: level 100 - 40 = 60 and medals 40 * 2 = 80.
    EXPECT_EQ(RowText(*rows.back(), "Level"), "60");
    EXPECT_EQ(RowText(*rows.back(), "Medals/Count"), "80");
    EXPECT_FALSE(rows.back()->gameObject().Find("Team")->activeSelf()) << "no clan, no clan label";
    // The scope that is not selected must not be asked at all, not even ahead of time.
    EXPECT_EQ(services.Users(scope == ELeaderboardType::World ? ELeaderboardType::Country : ELeaderboardType::World).count, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(LoadingShows());
}

INSTANTIATE_TEST_SUITE_P(BothScopes, OwnRowTest, ::testing::Values(ELeaderboardType::World, ELeaderboardType::Country),
                         [](const auto& info) { return info.param == ELeaderboardType::World ? "World" : "Country"; });

class MissingOwnEntryTest : public LeaderboardFixture, public ::testing::WithParamInterface<bool> {};

// The parameter chooses how the own-score request ends: true rejects it, false answers it with an
// empty board. Either way the twelve loaded rows must still be shown and the loading sign must go.
TEST_P(MissingOwnEntryTest, LeavesTheNewBoardWithoutIt) {
    const bool fails = GetParam();
    Build();
    Open();
    // An older board of the same scope is on screen.
    services.worldUsers.Answer(PlayerBoard({Player("old", 1), Player("me", 2)}));
    Fill();
    ASSERT_EQ(Users().Items().size(), 2u);
    project->Bus().Fire(online::LeaderboardUpdatedSignal{});  // a medal change: the board reloads
    // The older board held "me" and so needed no second request. This one does not, and its rows
    // have to wait for worldMine to settle; if the old rows stayed, the check below would find
    // ranks 1 and 2 alone.
    services.worldUsers.Answer(PlayerBoard(Ranked(12)));
    if (fails) {
        services.worldMine.Fail();
    } else {
        services.worldMine.Answer(PlayerBoard({}));
    }
    Fill();
    EXPECT_EQ(RanksOf(Users().Items()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
        << "the new board, not the old rows";
    StepSeconds(0.2f);
    EXPECT_FALSE(LoadingShows());
}

INSTANTIATE_TEST_SUITE_P(OwnScore, MissingOwnEntryTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Fails" : "HasNoEntries"; });

TEST_F(LeaderboardBoardsTest, ALateAnswerForTheScopeLeftBehindIsDropped) {
    Build();
    Open();
    ASSERT_EQ(services.worldUsers.pending.size(), 1u);
    ASSERT_TRUE(Press("Scope/Country"));
    ASSERT_EQ(services.countryUsers.pending.size(), 1u) << "the switch reloads the showing board";
    services.countryUsers.Answer(PlayerBoard({Player("c1", 1), Player("me", 2)}, "2_player_FR"));
    Fill();
    // The World request was made before the switch and is answered after Country is already on
    // screen. Since this board lacks the player, handling it would show up as a request on
    // worldMine, which is what the count below rules out.
    services.worldUsers.Answer(PlayerBoard(Ranked(12)));
    Fill();
    EXPECT_EQ(services.worldMine.count, 0) << "the late World board asks nothing more";
    ASSERT_EQ(Users().Items().size(), 2u);
    EXPECT_EQ(Users().Items()[0]->Description().user_id, "c1");
    EXPECT_EQ(RowColor(*Users().Items()[1]), kOwn);

    // The same for an own-entry answer that comes after the switch back.
    ASSERT_TRUE(Press("Scope/World"));
    // Three players without "me", so the World load is left waiting at its second step, the own
    // score, when the scope changes again.
    services.worldUsers.Answer(PlayerBoard(Ranked(3)));
    ASSERT_EQ(services.worldMine.pending.size(), 1u);
    ASSERT_TRUE(Press("Scope/Country"));
    services.countryUsers.Answer(PlayerBoard({Player("me", 1)}, "2_player_FR"));
    // If this late entry were accepted, a row of rank 9 would show up beside the Country row of
    // rank 1.
    services.worldMine.Answer(PlayerBoard({Player("me", 9)}));
    Fill();
    EXPECT_EQ(RanksOf(Users().Items()), (std::vector<int>{1}));
}

TEST_F(LeaderboardBoardsTest, TheFillPlacesOneRowAtOnceThenFivePerFrame) {
    Build();
    Open();
    services.worldUsers.Answer(PlayerBoard(Ranked(13)));
    // The own score comes back empty, so the fill has exactly the 13 ranked rows to place.
    services.worldMine.Answer(PlayerBoard({}));
    // The first size is taken before any frame passes and must be 1. Then come 1 + 5 = 6 and 6 + 5
    // = 11, and the last step places the 2 that are left.
    std::vector<std::size_t> counts{Users().Items().size()};
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        counts.push_back(Users().Items().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 6, 11, 13}));
    EXPECT_TRUE(Users().IsFilling()) << "one more frame after the last row";
    Step();
    EXPECT_FALSE(Users().IsFilling());
}

TEST_F(LeaderboardBoardsTest, ASmallerBoardReturnsTheSurplusRowsLastFirstAndRefillsTheOthers) {
    Build();
    Open();
    services.worldUsers.Answer(PlayerBoard({Player("me", 1), Player("a", 2), Player("b", 3), Player("c", 4),
                                            Player("d", 5), Player("e", 6), Player("f", 7), Player("g", 8)}));
    Fill();
    // Copied, not referenced, because later checks compare the row objects themselves after the
    // list has shrunk and grown again.
    const std::vector<ui::LeaderboardItem*> eight = Users().Items();
    ASSERT_EQ(eight.size(), 8u);

    project->Bus().Fire(online::LeaderboardUpdatedSignal{});
    services.worldUsers.Answer(PlayerBoard({Player("me", 1), Player("x", 2), Player("y", 3)}));
    // Read without a frame in between: the five surplus rows must be gone as soon as the answer
    // arrives, not when the fill ends.
    EXPECT_EQ(Users().Items().size(), 3u) << "the surplus goes back before the first row is placed";
    Fill();
    EXPECT_EQ(Users().Items(), std::vector<ui::LeaderboardItem*>(eight.begin(), eight.begin() + 3));
    EXPECT_EQ(Users().Items()[1]->Description().user_id, "x") << "refilled in place";
    for (std::size_t i = 3; i < 8; ++i) EXPECT_FALSE(eight[i]->gameObject().activeSelf()) << i;

    // Returned last first: the next two rows taken are the fourth and the fifth.
    project->Bus().Fire(online::LeaderboardUpdatedSignal{});
    // Rows eight down to four went back in that order, so the fourth was returned last and is the
    // first to be taken again, followed by the fifth. The five rows are then the first five of the
    // original eight, in their old order.
    services.worldUsers.Answer(PlayerBoard({Player("me", 1), Player("x", 2), Player("y", 3), Player("z", 4), Player("w", 5)}));
    Fill();
    EXPECT_EQ(Users().Items(), std::vector<ui::LeaderboardItem*>(eight.begin(), eight.begin() + 5));
}

TEST_F(LeaderboardBoardsTest, NamesShowAsPlainTextAndAClanShowsUnderTheName) {
    Build();
    Open();
    // Both names carry markup, and the clan name a bare ampersand too. The rows must show them as
    // escaped text, so that a player's name cannot change how the row is drawn.
    LeaderBoardPlayerEntry eve = Player("eve", 1, "<color=red>Eve</color>");
    eve.team_name = "<b>Bold</b> & co";
    services.worldUsers.Answer(PlayerBoard({eve, Player("me", 2)}));
    Fill();
    auto& row = *Users().Items()[0];
    EXPECT_EQ(RowText(row, "Name"), "&lt;color=red&gt;Eve&lt;/color&gt;");
    EXPECT_TRUE(row.gameObject().Find("Team")->activeSelf());
    EXPECT_EQ(RowText(row, "Team"), "&lt;b&gt;Bold&lt;/b&gt; &amp; co");
    EXPECT_EQ(RowText(row, "LevelLabel"), "ui.tabs.clans.level_label");
}

TEST_F(LeaderboardBoardsTest, AQuickReShowShowsTheBoardWithoutLoadingIt) {
    Build();
    Open();
    services.worldUsers.Answer(PlayerBoard({Player("me", 1)}));
    Fill();
    ASSERT_TRUE(Press("Tabs/Teams"));
    EXPECT_FALSE(Users().gameObject().activeSelf());
    StepSeconds(0.3f);
    ASSERT_TRUE(Press("Tabs/Users"));
    EXPECT_TRUE(Users().gameObject().activeSelf()) << "back within a second: the board shows";
    EXPECT_TRUE(Users().IsShowing());
    EXPECT_EQ(services.worldUsers.count, 1) << "and is not loaded again";
    // The wait passes while the players board is showing, and the two tabs are then pressed with
    // no time between them. The second is therefore not counted from the moment the board was
    // hidden.
    StepSeconds(1.1f);
    ASSERT_TRUE(Press("Tabs/Teams"));
    ASSERT_TRUE(Press("Tabs/Users"));
    EXPECT_EQ(services.worldUsers.count, 2) << "a second later it loads";
}

TEST_F(LeaderboardBoardsTest, ClansShowByScoreNumberedFromOneWithTheOwnClanTinted) {
    Build();
    Open();
    ASSERT_TRUE(Press("Tabs/Teams"));
    ASSERT_EQ(services.worldTeams.pending.size(), 1u);
    // The entries come unsorted and carry no rank, so the numbers must follow from the scores: 50,
    // 40, 30 become 1, 2, 3. The id "our-clan" is the team id the fixture gives the player, hence
    // the tint on the first row.
    services.worldTeams.Answer(ClanBoard({Clan("a", 30), Clan("our-clan", 50, "<i>Ours</i>"), Clan("c", 40)}));
    Fill();
    const auto& rows = Clans().Items();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> shown;
    for (auto* row : rows) shown.push_back(RowText(*row, "Number") + " " + RowText(*row, "Name") + " " + RowText(*row, "Score"));
    EXPECT_EQ(shown, (std::vector<std::string>{"1 &lt;i&gt;Ours&lt;/i&gt; 50", "2 Clan c 40", "3 Clan a 30"}));
    EXPECT_EQ(RowColor(*rows[0]), kOwn);
    EXPECT_EQ(RowColor(*rows[1]), kOther);
    EXPECT_EQ(RowText(*rows[0], "ScoreLabel"), "ui.tabs.leaderboard.teams.score");
}

// One board that answers without clans. With exists true it has an id and an empty entry list;
// with exists false it is a default description. The text field says whether the no-clans text is
// expected.
struct NoClansCase {
    const char* name;
    ELeaderboardType scope;
    bool exists;  // false: no board_id, no entries
    bool text;
};

class NoClansTextTest : public LeaderboardFixture, public ::testing::WithParamInterface<NoClansCase> {};

TEST_P(NoClansTextTest, ShowsOnlyForAnEmptyCountryBoard) {
    const NoClansCase& c = GetParam();
    Build();
    Open();
    ASSERT_TRUE(Press("Tabs/Teams"));
    // Two clans are shown first, so that there are rows to return or to hide when the empty answer
    // comes.
    services.worldTeams.Answer(ClanBoard({Clan("a", 3), Clan("b", 2)}));
    Fill();
    const std::vector<ui::LeaderboardTeamItem*> before = Clans().Items();
    ASSERT_EQ(before.size(), 2u);
    // Switching the scope reloads by itself. World is the current scope already, so there the
    // signal is fired to ask for the board again.
    if (c.scope == ELeaderboardType::Country) {
        ASSERT_TRUE(Press("Scope/Country"));
    } else {
        project->Bus().Fire(online::LeaderboardUpdatedSignal{});
    }
    services.Teams(c.scope).Answer(c.exists ? ClanBoard({}, "group_FR") : LeaderBoardGroupDescription{});
    EXPECT_FALSE(Part("Content/Content/TeamsList/NoTeams").activeSelf()) << "not before the fill's last frame";
    Fill();
    EXPECT_EQ(Part("Content/Content/TeamsList/NoTeams").activeSelf(), c.text);
    if (c.text) EXPECT_EQ(TextOf("Content/Content/TeamsList/NoTeams"), "ui.tabs.leaderboard.no_local_teams");
    if (c.exists) {
        EXPECT_TRUE(Clans().Items().empty()) << "every row back in the pool";
    } else {
        EXPECT_EQ(Clans().Items(), before) << "a missing board hides the rows and keeps them";
    }
    // Hidden in both outcomes: rows back in the pool and rows kept by a missing board look the
    // same on screen.
    for (auto* row : before) EXPECT_FALSE(row->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Boards, NoClansTextTest,
                         ::testing::Values(NoClansCase{"EmptyCountry", ELeaderboardType::Country, true, true},
                                           NoClansCase{"EmptyWorld", ELeaderboardType::World, true, false},
                                           NoClansCase{"MissingCountry", ELeaderboardType::Country, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
