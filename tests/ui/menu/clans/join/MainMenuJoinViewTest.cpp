// The clan list and the search against the local server with clans of
// other players: the list fills one row every 0.1 s with its bar counting
// 33%, 66%, 100% and sliding in and out; a row's press opens the clan info
// window for its clan; names show as plain text; the search finds by name
// (its text a literal, not a pattern) or says none was found; only the
// latest load, search or clear reaches the rows.
#include "tests/ui/menu/clans/join/ClanViewsFixture.h"
#include "ui/menu/clans/join/MainMenuJoinView.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"
#include "ui/menu/clans/ClanInfoWindow.h"

#include <algorithm>

namespace clan_views_test {
namespace {

class MainMenuJoinViewTest : public ClanViewsFixture {
protected:
    void Open() {
        StartViews([](DiContainer& c) { BindTemplate<ui::MainMenuJoinView>(c, "ui/windows/clans/MainMenuJoinView"); });
        // Brings the list page to the front and hides the search page, so each test starts from
        // the same page.
        View().ToggleTeamsSearchContent(false);
    }
    ui::MainMenuJoinView& View() { return scene->Resolve<ui::MainMenuJoinView>(); }
    // The list and the search share this one set of rows; which page they belong to shows only in
    // their parent object, which AllUnder checks.
    std::vector<ui::MainMenuListItem*> Items() { return View().ListItems(); }
    SceneObject& Page(const std::string& name) { return *View().gameObject().Find(name); }
    SceneObject& Content(const std::string& page) { return *View().gameObject().Find(page + "/Scroll/Viewport/Content"); }
    platform::ui::RectTransform& Bar(const std::string& page) {
        return Get<platform::ui::RectTransform>(View(), page + "/LoadingBar");
    }
    std::string Percent(const std::string& page) { return TextOf(View(), page + "/LoadingBar/Percent"); }
    // The clans a player founds, by name.
    std::string FoundBy(const std::string& owner, const std::string& clan, bool open = true) {
        players.push_back(std::make_unique<BackendPlayer>(*server));
        Named(*players.back(), owner);
        return Found(*players.back(), clan, open);
    }
    // Waits until the fill has ended with `rows` rows (none: until a toast came).
    bool Filled(std::size_t rows) {
        const std::size_t toasted = toasts.size();
        if (rows == 0) return FramesUntil([&] { return toasts.size() > toasted; });
        // Both conditions are needed: spawning is also false before the answer arrives, and the
        // row count is reached before the fill has ended. With the same count as before, it also
        // relies on the new request having cleared the old rows at once.
        return FramesUntil([&] { return !View().IsSpawning() && Items().size() == rows; });
    }
    void Search(const std::string& text) {
        Get<platform::ui::InputField>(View(), "Search/Input").SetText(text);
        ASSERT_TRUE(Press(View(), "Search/SearchButton"));
    }
    // Reads the names from the rows' state, where they are unescaped, and not from the labels.
    static std::vector<std::string> Names(const std::vector<ui::MainMenuListItem*>& rows) {
        std::vector<std::string> names;
        for (ui::MainMenuListItem* row : rows) names.push_back(row->CurrentState()->TeamDescription().name);
        return names;
    }
    // For checks on which clans are listed, leaving the order in which they came out of it.
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    // Also true when there are no rows, so it says something only together with a check on the
    // count.
    bool AllUnder(SceneObject& content) {
        const std::vector<ui::MainMenuListItem*> rows = Items();
        return std::all_of(rows.begin(), rows.end(),
                           [&](ui::MainMenuListItem* row) { return row->gameObject().parent() == &content; });
    }

    // Keeps the other players alive until the end of the test.
    std::vector<std::unique_ptr<BackendPlayer>> players;
};

TEST_F(MainMenuJoinViewTest, TheListFillsRowByRowWhileItsBarCountsAndARowOpensItsClan) {
    const std::string owls = FoundBy("Ann", "Owls");
    FoundBy("Bob", "<b>Oaks</b>", false);
    FoundBy("Cid", "Elms");
    Open();
    EXPECT_FALSE(Bar("Teams").gameObject().activeSelf()) << "lowered and hidden until a fill";
    // The bar waits one height below its place, so its final position is known before the fill
    // starts: the hidden y plus the height.
    const float shownY = Bar("Teams").anchoredPosition().y + Bar("Teams").rect().height;

    View().LoadTeams();
    ASSERT_TRUE(FramesUntil([&] { return Items().size() == 1; }));
    EXPECT_TRUE(Bar("Teams").gameObject().activeSelf());
    std::vector<std::string> percents{Percent("Teams")};
    std::vector<int> framesPerRow;
    // Steps single frames and notes the percentage in the frame in which a row appears. The share
    // is cut, not rounded: 1 of 3 gives 33%, 2 of 3 gives 66%, not 67%.
    while (Items().size() < 3) {
        const std::size_t before = Items().size();
        int frames = 0;
        while (Items().size() == before && frames < 30) {
            Frame();
            ++frames;
        }
        framesPerRow.push_back(frames);
        percents.push_back(Percent("Teams"));
    }
    EXPECT_EQ(percents, (std::vector<std::string>{"33%", "66%", "100%"}));
    // At 60 frames a second 0.1 s is 6 frames; a seventh is allowed because summed float time can
    // fall just short of the limit.
    for (int frames : framesPerRow) EXPECT_TRUE(frames == 6 || frames == 7) << frames << " frames between rows";
    EXPECT_FLOAT_EQ(Bar("Teams").anchoredPosition().y, shownY) << "slid in by its height";
    // The fill is not over with its last row: it ends within the next 0.2 s, and the bar then
    // needs up to another 0.5 s to slide out and hide.
    EXPECT_TRUE(View().IsSpawning());
    StepSeconds(0.2f);
    EXPECT_FALSE(View().IsSpawning());
    StepSeconds(0.5f);
    EXPECT_FALSE(Bar("Teams").gameObject().activeSelf()) << "slid out and hidden";

    // The "<" sorts before the letters, which puts the name with tags first.
    EXPECT_EQ(Sorted(Names(Items())), (std::vector<std::string>{"<b>Oaks</b>", "Elms", "Owls"}));
    for (ui::MainMenuListItem* row : Items()) {
        const std::string& name = row->CurrentState()->TeamDescription().name;
        // The state keeps the name as founded, while the label holds it with its angle brackets
        // escaped, so the tags are shown and not applied.
        EXPECT_EQ(TextOf(*row, "TeamCommon/Name"), name == "<b>Oaks</b>" ? "&lt;b&gt;Oaks&lt;/b&gt;" : name)
            << "a clan's name shows as plain text";
    }
    // Numbers in row order, without sorting: the column shows the place in the list, whichever
    // clan is there.
    EXPECT_EQ(Column(Items(), "TeamCommon/Rating"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(Items(), "TeamCommon/Members/Value"), (std::vector<std::string>(3, "1/50")));
    EXPECT_TRUE(AllUnder(Content("Teams")));

    // A local copy, because ListItems is read into a new vector on each call; begin and end taken
    // from two calls would not belong together.
    const std::vector<ui::MainMenuListItem*> rows = Items();
    const auto owlsRow = std::find_if(rows.begin(), rows.end(), [](ui::MainMenuListItem* row) {
        return row->CurrentState()->TeamDescription().name == "Owls";
    });
    ASSERT_TRUE(Press(**owlsRow, "TeamCommon/Info"));
    const std::vector<std::any>* shown = MenuShownWith(ui::ClanInfoWindow::ClassName);
    ASSERT_NE(shown, nullptr);
    // The window gets a single argument, the parameter struct, whose description has to carry the
    // id of the clan that was pressed.
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(std::any_cast<ui::ClanInfoWindow::WindowParams>(shown->front()).Description.id, owls);

    View().ClearState();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Rows().NumActive(), 0) << "every row is back in the pool";
}

TEST_F(MainMenuJoinViewTest, TheSearchFindsClansByTheirNameTakenLiterally) {
    FoundBy("Ann", "Owls");
    FoundBy("Bob", "A.B");
    FoundBy("Cid", "AxB");
    Open();
    ASSERT_TRUE(Press(View(), "Teams/SearchView"));
    EXPECT_TRUE(Page("Search").activeSelf());
    EXPECT_FALSE(Page("Teams").activeSelf());

    struct Case {
        std::string text;
        std::vector<std::string> found;
    };
    // As a pattern ".*" would match all three clans and "A.B" would match "AxB" as well, so these
    // cases fail if the text is not taken literally. The case "ow" finding "Owls" shows that upper
    // and lower case are treated alike.
    const std::vector<Case> cases = {
        {"ow", {"Owls"}},
        {"A.B", {"A.B"}},  // the dot is a dot, not any character
        {".*", {}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        toasts.clear();
        Search(c.text);
        // An expected count of zero makes this wait for the toast, since no rows will come to mark
        // the end of the search.
        ASSERT_TRUE(Filled(c.found.size()));
        EXPECT_EQ(Sorted(Names(Items())), c.found);
        EXPECT_EQ(toasts, c.found.empty() ? std::vector<std::string>{"ui.common.error.team_not_found"}
                                          : std::vector<std::string>{});
        EXPECT_TRUE(AllUnder(Content("Search")));
    }
    EXPECT_TRUE(localization->KeyExists("ui.common.error.team_not_found"));
    View().ToggleTeamsSearchContent(false);
    EXPECT_TRUE(Page("Teams").activeSelf());
    EXPECT_FALSE(Page("Search").activeSelf());
}

// Four overlaps in a row on the same view, each starting from what the previous one left: a search
// over a pending list, a list over a pending search, a search over a running fill, and a clear
// over a pending list.
TEST_F(MainMenuJoinViewTest, OnlyTheLatestLoadSearchOrClearReachesTheRows) {
    FoundBy("Ann", "Owls");
    FoundBy("Bob", "Oaks");
    FoundBy("Cid", "Elms");
    Open();

    // The list is asked for, then a search before its answer: the search's rows show.
    View().LoadTeams();
    ASSERT_TRUE(Press(View(), "Teams/SearchView"));
    Search("owl");
    ASSERT_TRUE(Filled(1));
    // Gives the overtaken list answer time to arrive. Checked right after the fill, the rows could
    // look right and still be replaced a moment later.
    Settle();
    EXPECT_EQ(Names(Items()), std::vector<std::string>{"Owls"});
    EXPECT_TRUE(AllUnder(Content("Search")));
    EXPECT_EQ(Content("Teams").childCount(), 0) << "the list's late answer was dropped";

    // A search that finds nothing, overtaken by the list: no toast, the list shows.
    toasts.clear();
    Search("zzz");
    View().ToggleTeamsSearchContent(false);
    View().LoadTeams();
    ASSERT_TRUE(Filled(3));
    // The same wait for the search without a result: its toast could otherwise still come after
    // the check.
    Settle();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_TRUE(AllUnder(Content("Teams")));

    // A search while the list still fills takes its place at once.
    View().LoadTeams();
    ASSERT_TRUE(FramesUntil([&] { return Items().size() == 1; }));
    ASSERT_TRUE(Press(View(), "Teams/SearchView"));
    Search("oak");
    // No frame has run since the press, so the rows of the interrupted fill must have been removed
    // by the press itself, not by the answer.
    EXPECT_TRUE(Items().empty());
    ASSERT_TRUE(Filled(1));
    EXPECT_EQ(Names(Items()), std::vector<std::string>{"Oaks"});
    EXPECT_EQ(Content("Teams").childCount(), 0);

    // The window hides before the answer: nothing fills.
    View().LoadTeams();
    // Clears before the answer can be handled, so no row exists yet; what has to be dropped is the
    // pending load.
    View().ClearState();
    Settle();
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(View().IsSpawning());
}

TEST_F(MainMenuJoinViewTest, DisposalReturnsTheRowsAndMayRunTwice) {
    FoundBy("Ann", "Owls");
    Open();
    View().LoadTeams();
    // Stops at the first row, while the fill is still running, so disposal has to end the fill as
    // well as give the row back.
    ASSERT_TRUE(FramesUntil([&] { return Items().size() == 1; }));
    ui::MainMenuJoinView& view = View();
    scene->Dispose();
    // The pool belongs to the project container, so it can still be asked after the scene has been
    // disposed.
    EXPECT_EQ(Rows().NumActive(), 0);
    EXPECT_FALSE(view.IsSpawning());
    view.Dispose();
    // The button itself still takes the press; it is the view's reaction to it that has to be
    // gone.
    ASSERT_TRUE(Press(view, "Teams/SearchView"));
    EXPECT_FALSE(view.gameObject().Find("Search")->activeSelf()) << "the button no longer switches pages";
}

}  // namespace
}  // namespace clan_views_test
