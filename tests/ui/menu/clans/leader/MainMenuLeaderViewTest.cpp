// The clan window's leaderboard page against the local server's boards:
// clans by score and players by level then medals (ties as the server
// ordered them), the player's row marked and, when the board lacks it,
// added where the sort puts it and numbered by that place; the scope
// buttons flip the scope and reload the board on screen; a board that fails
// or is missing ends the fill and takes the bar away; only the latest load
// or clear reaches the rows.
#include "tests/ui/menu/clans/join/ClanViewsFixture.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/menu/clans/leader/MainMenuLeaderView.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"
#include "platform/ui/graphics/Image.h"

#include <algorithm>

namespace clan_views_test {
namespace {

using online::ELeaderboardType;

class MainMenuLeaderViewTest : public ClanViewsFixture {
protected:
    void Open() {
        StartViews([](DiContainer& c) { BindTemplate<ui::MainMenuLeaderView>(c, "ui/windows/clans/MainMenuLeaderView"); });
        manager->AuthDescription.locationInfo.country = "LB";
        View().ToggleLeaderBoardContent(false);
    }
    ui::MainMenuLeaderView& View() { return scene->Resolve<ui::MainMenuLeaderView>(); }
    std::vector<ui::MainMenuListItem*> Items() { return View().ListItems(); }
    void ShowBoard(const std::string& shown) {
        View().gameObject().Find("Teams")->SetActive(shown == "Teams");
        View().gameObject().Find("Players")->SetActive(shown == "Players");
    }
    bool BarShows(const std::string& board) { return View().gameObject().Find(board + "/LoadingBar")->activeSelf(); }
    std::string Percent(const std::string& board) { return TextOf(View(), board + "/LoadingBar/Percent"); }
    int State(const std::string& button) { return Get<ui::UIButtonMultiState>(View(), "Scope/" + button).CurrentStateIndex(); }
    // Waits until a fill has ended; the rows it placed.
    std::vector<ui::MainMenuListItem*> Filled() {
        EXPECT_TRUE(FramesUntil([&] { return !View().IsSpawning(); }));
        return Items();
    }

    BackendPlayer& NewPlayer(const std::string& name) {
        players.push_back(std::make_unique<BackendPlayer>(*server));
        Named(*players.back(), name);
        return *players.back();
    }
    static json Stats(int level, int medals) {
        return {{"statistics", {{"level", "SET#" + std::to_string(level)}, {"medalCount", "SET#" + std::to_string(medals)}}}};
    }
    static json Score(const std::string& board, int level, int medals, const std::string& team = {}) {
        return {{"leaderboardId", board},
                {"score", level + medals},
                {"data", {{"level", level}, {"medals", medals}, {"teamName", team.empty() ? json(nullptr) : json(team)}}},
                {"type", "LAST_VALUE"}};
    }
    // Another player on the player boards named.
    void Ranked(const std::string& name, int level, int medals, const std::string& team = {},
                std::vector<std::string> boards = {"2_player_world", "2_player_LB"}) {
        BackendPlayer& player = NewPlayer(name);
        player.Call("playerstatistics/update", Stats(level, medals));
        for (const std::string& board : boards) player.Call("leaderboard/post_score", Score(board, level, medals, team));
    }
    void RankMe(int level, int medals) {
        DeviceCall("playerstatistics/update", Stats(level, medals));
        DeviceCall("leaderboard/post_score", Score("2_player_world", level, medals));
    }
    // A clan founded by a new player, with `points` on each board named (a point per level its owner passes).
    void ClanScored(const std::string& clan, int points, std::vector<std::string> boards) {
        BackendPlayer& owner = NewPlayer(clan + " owner");
        const std::string group = Found(owner, clan, true);
        for (int level = 1; level <= points; ++level) {
            owner.Call("playerstatistics/update", Stats(level, 0));
            for (const std::string& board : boards) {
                owner.Call("leaderboard/post_group_score",
                           {{"leaderboardId", board}, {"groupId", group}, {"score", 1}, {"data", ""}, {"type", "CUMULATIVE"}});
            }
        }
    }
    static std::vector<std::string> Shown(const std::vector<ui::MainMenuListItem*>& rows, const std::string& part) {
        return Column(rows, part);
    }
    static bool Marked(ui::MainMenuListItem& row) {
        return row.gameObject().GetComponent<platform::ui::Image>()->sprite() == "ui_slot_selected";
    }

    std::vector<std::unique_ptr<BackendPlayer>> players;
};

TEST_F(MainMenuLeaderViewTest, TheClanBoardShowsClansByScoreWhileItsBarCounts) {
    ClanScored("Owls", 3, {"group_world"});
    ClanScored("<b>Oaks</b>", 5, {"group_world"});
    ClanScored("Elms", 4, {"group_world"});
    Open();
    View().LoadTeams();
    EXPECT_TRUE(BarShows("Teams")) << "the bar comes in while the board is asked for";
    EXPECT_EQ(Percent("Teams"), "0%");
    EXPECT_TRUE(View().IsSpawning());
    ASSERT_TRUE(FramesUntil([&] { return Items().size() == 1; }));
    std::vector<std::string> percents{Percent("Teams")};
    while (Items().size() < 3 && FramesUntil([&, n = Items().size()] { return Items().size() > n; })) {
        percents.push_back(Percent("Teams"));
    }
    EXPECT_EQ(percents, (std::vector<std::string>{"33%", "66%", "100%"}));
    const auto rows = Filled();
    EXPECT_EQ(Shown(rows, "TeamLeaders/Name"), (std::vector<std::string>{"&lt;b&gt;Oaks&lt;/b&gt;", "Elms", "Owls"}));
    EXPECT_EQ(Shown(rows, "TeamLeaders/Score/Value"), (std::vector<std::string>{"5", "4", "3"}));
    EXPECT_EQ(Shown(rows, "TeamLeaders/Rating"), (std::vector<std::string>{"1", "2", "3"}));
    StepSeconds(0.6f);
    EXPECT_FALSE(BarShows("Teams")) << "slid out and hidden";
}

TEST_F(MainMenuLeaderViewTest, ThePlayerBoardSortsByLevelThenMedalsKeepingTiesAndMarksThePlayer) {
    Ranked("Pia", 10, 50);               // first on the server (score 60), last here
    Ranked("Pat", 20, 9, "<i>Owls</i>");  // ties with Pam, and was ranked first
    Ranked("Pam", 20, 9);
    Ranked("Pol", 20, 5);
    Open();
    ChooseName("Dana");
    RankMe(15, 0);
    ShowBoard("Players");
    View().LoadPlayers();
    const auto rows = Filled();
    EXPECT_EQ(Shown(rows, "PlayerLeaders/Name"), (std::vector<std::string>{"Pat", "Pam", "Pol", "Dana", "Pia"}));
    EXPECT_EQ(Shown(rows, "PlayerLeaders/Rating"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Shown(rows, "PlayerLeaders/Level/Value"), (std::vector<std::string>{"20", "20", "20", "15", "10"}));
    EXPECT_EQ(Shown(rows, "PlayerLeaders/Cups/Count"), (std::vector<std::string>{"9", "9", "5", "0", "50"}));
    EXPECT_EQ(TextOf(*rows[0], "PlayerLeaders/Team"), "&lt;i&gt;Owls&lt;/i&gt;") << "a clan's name is plain text";
    std::vector<bool> marked;
    for (ui::MainMenuListItem* row : rows) marked.push_back(Marked(*row));
    EXPECT_EQ(marked, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(MainMenuLeaderViewTest, ABoardOfFiftyWithoutThePlayerGainsHisRowWhereTheSortPutsIt) {
    // Every other player scores above the player, whose level still beats most.
    for (int level = 1; level <= 50; ++level) Ranked("P" + std::to_string(level), level, 100, {}, {"2_player_world"});
    Open();
    RankMe(30, 0);
    ShowBoard("Players");
    View().LoadPlayers();
    const auto rows = Filled();
    ASSERT_EQ(rows.size(), 51u);
    // Levels 50 to 30 of the others, then the player (fewer medals than the other level 30).
    const std::size_t place = 21;
    EXPECT_TRUE(Marked(*rows[place]));
    EXPECT_EQ(TextOf(*rows[place], "PlayerLeaders/Rating"), "22");
    EXPECT_EQ(TextOf(*rows[place], "PlayerLeaders/Level/Value"), "30");
    EXPECT_EQ(TextOf(*rows[place - 1], "PlayerLeaders/Level/Value"), "30");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](ui::MainMenuListItem* row) { return Marked(*row); }), 1);
    EXPECT_EQ(Percent("Players"), "100%");
}

TEST_F(MainMenuLeaderViewTest, TheScopeButtonsFlipTheScopeAndReloadTheBoardOnScreen) {
    ClanScored("Worlds", 2, {"group_world"});
    ClanScored("Locals", 1, {"group_LB"});
    Ranked("Wendy", 5, 0, {}, {"2_player_world"});
    Ranked("Lars", 5, 0, {}, {"2_player_LB"});
    Open();
    EXPECT_EQ(State("World"), 0);
    EXPECT_EQ(State("Country"), 1);

    View().LoadTeams();
    EXPECT_EQ(Shown(Filled(), "TeamLeaders/Name"), std::vector<std::string>{"Worlds"});
    ASSERT_TRUE(Press(View(), "Scope/World/Switch"));
    EXPECT_EQ(State("World"), 1);
    EXPECT_EQ(State("Country"), 0);
    EXPECT_EQ(View().Scope(), ELeaderboardType::Country);
    EXPECT_EQ(Shown(Filled(), "TeamLeaders/Name"), std::vector<std::string>{"Locals"});
    ASSERT_TRUE(Press(View(), "Scope/World/Switch"));
    EXPECT_EQ(View().Scope(), ELeaderboardType::World);
    EXPECT_EQ(State("Country"), 1);
    EXPECT_EQ(Shown(Filled(), "TeamLeaders/Name"), std::vector<std::string>{"Worlds"});

    // On the player board the country button does the same.
    ShowBoard("Players");
    ASSERT_TRUE(Press(View(), "Scope/Country/Switch"));
    EXPECT_EQ(State("Country"), 0);
    EXPECT_EQ(State("World"), 1);
    const auto lars = Filled();
    EXPECT_EQ(Shown(lars, "PlayerLeaders/Name"), std::vector<std::string>{"Lars"});
    EXPECT_TRUE(std::all_of(lars.begin(), lars.end(), [&](ui::MainMenuListItem* row) {
        return row->gameObject().parent() == View().gameObject().Find("Players/Scroll/Viewport/Content");
    }));

    // Each visit of the window starts on the world.
    View().ToggleLeaderBoardContent(false);
    EXPECT_EQ(View().Scope(), ELeaderboardType::World);
    EXPECT_EQ(State("Country"), 1);
}

TEST_F(MainMenuLeaderViewTest, ABoardThatFailsOrIsMissingEndsTheFillAndTakesTheBarAway) {
    Ranked("Pia", 10, 0, {}, {"2_player_LB"});
    // A row whose data the device cannot read: the world board fails.
    BackendPlayer& odd = NewPlayer("Odd");
    odd.Call("leaderboard/post_score", {{"leaderboardId", "2_player_world"}, {"score", 0}, {"data", json::object()}});
    Open();
    ShowBoard("Players");

    View().LoadPlayers();
    EXPECT_TRUE(BarShows("Players"));
    EXPECT_TRUE(Filled().empty());
    StepSeconds(0.6f);
    EXPECT_FALSE(BarShows("Players"));
    EXPECT_TRUE(Logged("[MainMenuLeaderView] Can't load the player board: "));

    // The country board without the player (who has no own entry): shown as it came.
    View().ToggleLeaderBoardContent(true);
    View().LoadPlayers();
    EXPECT_EQ(Shown(Filled(), "PlayerLeaders/Name"), std::vector<std::string>{"Pia"});
    StepSeconds(0.6f);
    EXPECT_FALSE(BarShows("Players"));

    // A country without boards: an empty board.
    manager->AuthDescription.locationInfo.country = "ZZ";
    ShowBoard("Teams");
    View().LoadTeams();
    EXPECT_TRUE(Filled().empty());
    StepSeconds(0.6f);
    EXPECT_FALSE(BarShows("Teams"));
}

TEST_F(MainMenuLeaderViewTest, OnlyTheLatestLoadOrClearReachesTheRows) {
    ClanScored("Owls", 1, {"group_world"});
    Ranked("Pia", 10, 0, {}, {"2_player_world"});
    Open();
    RankMe(3, 0);

    // The sub tab changes before the clan board came.
    View().LoadTeams();
    ShowBoard("Players");
    View().LoadPlayers();
    const auto rows = Filled();
    Settle();
    EXPECT_EQ(Shown(rows, "PlayerLeaders/Name").size(), 2u);
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(),
                            [](ui::MainMenuListItem* row) { return row->Type() == ui::MainMenuListItem::ItemType::PlayerLeaders; }));
    EXPECT_EQ(View().gameObject().Find("Teams/Scroll/Viewport/Content")->childCount(), 0);

    // The window hides before the board came: nothing fills.
    View().LoadPlayers();
    View().ClearState();
    Settle();
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(View().IsSpawning());
    EXPECT_EQ(Rows().NumActive(), 0);
}

}  // namespace
}  // namespace clan_views_test
