// The leaderboard page itself through frames: the locked panel at and below
// the unlock level, the network and sign-in markers, the delayed page
// announcement (kept on a quick hide, dropped with the page), the list tabs
// and the scope switch, the friends board's two cases, and the floating
// clan info button: where it opens on the clans board, when it closes, its
// press, a late answer for another clan, and the press taken again after
// any answer.
#include "tests/ui/menu/leaderboard/LeaderboardFixture.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"
#include "ui/menu/leaderboard/LeaderboardTeamButtonDeactivator.h"
#include "ui/menu/leaderboard/LeaderboardTypeController.h"
#include "platform/ui/layout/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ui_test {
namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

// Drives the whole page from outside: a test clicks tabs, rows and buttons, answers the recorded
// requests by hand, steps frames, and then reads the scene objects back. Build() comes first, then
// Open() or ShowClans(), which opens the page itself. Because answers are delivered by the test,
// it decides whether one arrives before or after a click, a tab change or the end of the page. The
// request counters in `services` add up over a test, so the expected numbers depend on the order
// of the steps before them.
class LeaderboardWindowTest : public LeaderboardFixture {
protected:
    // The clans board with `count` clans, filled and laid out.
    void ShowClans(int count) {
        // A failed ASSERT in this helper returns from the helper alone. The test carries on
        // without its rows, and the next Row() call then throws.
        Open();
        ASSERT_TRUE(Press("Tabs/Teams"));
        std::vector<LeaderBoardGroupEntry> clans;
        // The second argument falls by one per clan, so three clans come as c0 with 1000, c1 with
        // 999 and c2 with 998. The tests rely on this order: row i holds the clan with id "c"
        // followed by i.
        for (int i = 0; i < count; ++i) clans.push_back(Clan("c" + std::to_string(i), 1000 - i));
        services.worldTeams.Answer(ClanBoard(clans));
        Fill();
    }
    ui::LeaderboardTeamItem& Row(int i) {
        // Throwing ends the test with the missing index in the message, where indexing past the
        // end would be undefined. Callers pass 0 or more.
        if (i >= static_cast<int>(Clans().Items().size())) throw std::out_of_range("no clan row " + std::to_string(i));
        return *Clans().Items()[static_cast<std::size_t>(i)];
    }
    // Takes the rect's local origin to the screen, so that positions under different parents can
    // be compared. The result is dereferenced at once, so the rect must have a screen point.
    static Vector2 ScreenOf(const platform::ui::RectTransform& rect) { return *rect.LocalToScreenPoint({0.0f, 0.0f}); }
    Vector2 InfoAt() { return ScreenOf(*Part("ClanInfo").GetComponent<platform::ui::RectTransform>()); }
    // A row carries child objects named "Up" and "Down". The info button is expected to sit on one
    // of them, and comparing screen points checks this without repeating any layout numbers here.
    static Vector2 AnchorOf(ui::LeaderboardTeamItem& row, const char* which) {
        return ScreenOf(*row.gameObject().Find(which)->GetComponent<platform::ui::RectTransform>());
    }
    platform::ui::CanvasGroup& InfoGroup() { return Get<platform::ui::CanvasGroup>("ClanInfo"); }
    platform::ui::Button& InfoPress() { return Get<platform::ui::Button>("ClanInfo/Button"); }
    // Moves the content itself; a larger y carries the rows up towards the view's top edge. The
    // frame after it lets the page see the new position before a test asks which rows are visible.
    void ScrollContentTo(float y) {
        auto& content = Get<platform::ui::RectTransform>("Content/Content/TeamsList/ScrollView/Viewport/Content");
        content.SetAnchoredPosition({0.0f, y});
        Step();
    }
};

// Half a unit of tolerance absorbs rounding on the way through the layout and the screen
// conversion.
void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
}

// Tries both sides of the boundary on one page: 49 is locked, 50 is not. The same page is shown
// twice, so the lock must be worked out at each showing and not once at build time.
TEST_F(LeaderboardWindowTest, TheLockedPanelShowsBelowTheUnlockLevelAndTheBoardsDoNotLoad) {
    struct Case {
        int level;
        bool locked;
    };
    Build();
    EXPECT_TRUE(Tabs().IsRegistered(Page()));
    EXPECT_FALSE(Page().IsShowing());
    EXPECT_EQ(TextOf("Header"), "ui.tabs.leaderboard.unlocked:50");
    for (const Case c : {Case{49, true}, Case{50, false}}) {
        saves.profile.SetCurrentLevel(c.level);
        Open();
        EXPECT_TRUE(Page().IsShowing());
        EXPECT_EQ(Part("Locked").activeSelf(), c.locked) << c.level;
        EXPECT_TRUE(Part("Content").activeSelf());
        // The counter is never reset between the cases. The locked case runs first and must leave
        // it at 0, which is why a 1 in the second case can be put down to that showing alone.
        EXPECT_EQ(services.worldUsers.count, c.locked ? 0 : 1) << c.level;
        EXPECT_EQ(Users().gameObject().activeSelf(), !c.locked) << c.level;
        Tabs().Hide(Page());
        EXPECT_FALSE(Page().IsShowing());
    }
}

// Starts with both faults present and clears them one at a time, so that a handler which touched
// the wrong marker would show up in the checks between the two signals.
TEST_F(LeaderboardWindowTest, TheMarkersFollowTheNetworkAndTheSignIn) {
    Build();
    EXPECT_EQ(TextOf("NoInternet/Text"), "ui.tabs.leaderboard.internet");
    EXPECT_EQ(TextOf("ServerError/Text"), "ui.tabs.leaderboard.server_error");
    networkState.online = false;
    backend->IsAuthenticated = false;
    Open();
    EXPECT_TRUE(Part("NoInternet").activeSelf());
    EXPECT_TRUE(Part("ServerError").activeSelf());
    networkState.online = true;
    // The state is changed before the signal is fired, since the signal is given no values here
    // and the page has to find the new state by itself.
    project->Bus().Fire(online::NetworkStatusChangedSignal{});
    EXPECT_FALSE(Part("NoInternet").activeSelf());
    EXPECT_TRUE(Part("ServerError").activeSelf());
    backend->IsAuthenticated = true;
    project->Bus().Fire(online::ServerApiLoadedSignal{});
    EXPECT_FALSE(Part("ServerError").activeSelf());
}

// Calls Show directly, not Open(), because the test needs to count the delay itself. At 0.15 s
// nothing has been announced; the page is then hidden, and 0.1 s later, at 0.25 s, the 0.2 s mark
// has passed and exactly one announcement must have come.
TEST_F(LeaderboardWindowTest, ThePageAnnouncesItself0_2SecondsAfterShowingEvenWhenHiddenMeanwhile) {
    Build();
    Tabs().Show<ui::LeaderboardWindow>();
    StepSeconds(0.15f);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(Users().gameObject().activeSelf()) << "the boards wait for the announcement";
    Tabs().Hide(Page());
    StepSeconds(0.1f);
    EXPECT_EQ(announced, (std::vector<ui::ETabType>{ui::ETabType::Leaderboard}));
    EXPECT_TRUE(Users().gameObject().activeSelf()) << "the current board, the players', is active even off-screen";
}

// Counterpart of the quick hide: a hidden page still announces itself, a destroyed one does not.
// The 0.3 s waited at the end outlasts the 0.2 s delay, so an announcement still pending would
// have fired by then.
TEST_F(LeaderboardWindowTest, TheAnnouncementIsDroppedWithThePage) {
    Build();
    Tabs().Show<ui::LeaderboardWindow>();
    Step();
    platform::engine::Object::Destroy(&Page().gameObject());
    Step();
    StepSeconds(0.3f);
    EXPECT_TRUE(announced.empty());
}

// Leaves two requests running, one for the clan's details and one for the players board, destroys
// the page and only then answers both. A callback that still reached for the page would touch an
// object that is gone.
TEST_F(LeaderboardWindowTest, AnswersThatComeAfterThePageIsGoneAreDropped) {
    Build();
    ShowClans(3);
    Row(1).OnPointerClick({});
    // Waits out the fade-in, since the button's group does not block raycasts until the fade has
    // ended.
    StepSeconds(0.25f);
    ASSERT_TRUE(InfoPress().Press());
    ASSERT_TRUE(Press("Tabs/Users"));
    // A players request has to be outstanding at this point, or the answer given after the
    // destruction would have nothing to deliver and the test would prove nothing.
    ASSERT_EQ(services.worldUsers.pending.size(), 1u);
    platform::engine::Object::Destroy(&Page().gameObject());
    Step();
    services.worldUsers.Answer(PlayerBoard({Player("me", 1)}));
    online::TeamDescription team;
    team.id = "c1";
    services.teams.Answer(team);
    // A few frames are allowed for work that an answer might have put off, before checking that no
    // clan window came up.
    Step(3);
    EXPECT_FALSE(Menu().IsShowingWindow<ui::ClanInfoWindow>());
}

TEST_F(LeaderboardWindowTest, TheListTabsSwitchTheBoardsAndTheirLabelsFollowTheType) {
    Build();
    EXPECT_EQ(TextOf("Tabs/Users/Moving/Label"), "ui.tabs.leaderboard.tab_label.users");
    EXPECT_EQ(TextOf("Tabs/Teams/Moving/Label"), "ui.tabs.leaderboard.tab_label.teams");
    EXPECT_EQ(TextOf("Tabs/Facebook/Moving/Label"), "ui.tabs.leaderboard.tab_label.facebook");
    Open();
    EXPECT_TRUE(Part("Tabs/Users/Over").activeSelf());
    EXPECT_FALSE(Part("Tabs/Teams/Over").activeSelf());
    // The lift is animated, so the height is read after 0.3 s and not right after the click. The
    // same wait is used further down for the tab that drops back to 0.
    StepSeconds(0.3f);
    EXPECT_NEAR(Part("Tabs/Users/Moving").transform().localPosition().y, 10.0f, 1e-4f) << "the current tab is lifted";
    // Forgets the sounds made so far, so that the comparison below covers this one press.
    sounds.clear();
    ASSERT_TRUE(Press("Tabs/Teams"));
    EXPECT_EQ(sounds, (std::vector<fx::AudioUIHandler::EUIAudioClip>{fx::AudioUIHandler::EUIAudioClip::ButtonClick}));
    EXPECT_FALSE(Users().gameObject().activeSelf());
    EXPECT_FALSE(Users().IsShowing());
    EXPECT_TRUE(Clans().gameObject().activeSelf());
    EXPECT_EQ(services.worldTeams.count, 1);
    EXPECT_TRUE(Part("Tabs/Teams/Over").activeSelf());
    EXPECT_FALSE(Part("Tabs/Users/Over").activeSelf());
    StepSeconds(0.3f);
    EXPECT_NEAR(Part("Tabs/Users/Moving").transform().localPosition().y, 0.0f, 1e-4f);

    // The current tab again: nothing but closing the info button.
    services.worldTeams.Answer(ClanBoard({Clan("a", 2), Clan("b", 1)}));
    Fill();
    Row(1).OnPointerClick({});
    ASSERT_TRUE(InfoButton().IsOpen());
    ASSERT_TRUE(Press("Tabs/Teams"));
    EXPECT_FALSE(InfoButton().IsOpen());
    EXPECT_TRUE(Clans().gameObject().activeSelf());
    // Still 1 from the first switch to the clans: pressing the tab that is already current asks
    // for nothing new.
    EXPECT_EQ(services.worldTeams.count, 1);

    // The page shown again later activates the board that was current.
    Tabs().Hide(Page());
    StepSeconds(1.2f);
    Open();
    EXPECT_TRUE(Clans().gameObject().activeSelf());
    EXPECT_FALSE(Users().gameObject().activeSelf());
}

// Presses the scope that is already chosen first and the other one second, with the clans board
// showing. This separates what a press does in any case, closing the info button, from what a real
// change does: new pictures, a reload and a fresh label.
TEST_F(LeaderboardWindowTest, TheScopeSwitchSwapsItsPicturesReloadsAndNamesTheCountry) {
    Build();
    auto& world = Get<platform::ui::Image>("Scope/World");
    auto& country = Get<platform::ui::Image>("Scope/Country");
    EXPECT_EQ(world.sprite(), "ui_switch_on");
    EXPECT_EQ(country.sprite(), "ui_switch_off");
    EXPECT_EQ(TextOf("Scope/World/Label"), "ui.tabs.leaderboard.world");
    EXPECT_EQ(TextOf("Scope/Country/Label"), "ui.tabs.leaderboard.country") << "no text of its own for FR";
    Open();
    ASSERT_TRUE(Press("Tabs/Teams"));
    services.worldTeams.Answer(ClanBoard({Clan("a", 2), Clan("b", 1)}));
    Fill();
    Row(1).OnPointerClick({});
    ASSERT_TRUE(InfoButton().IsOpen());

    ASSERT_TRUE(Press("Scope/World"));
    EXPECT_FALSE(InfoButton().IsOpen()) << "the chosen scope only closes the info button";
    EXPECT_EQ(services.worldTeams.count, 1);
    EXPECT_EQ(world.sprite(), "ui_switch_on");

    // The text is added after the page was built, when the label had already fallen back to the
    // general key. Seeing "France" later shows that the switch looks the country's name up again.
    texts.texts["country.FR"] = "France";
    ASSERT_TRUE(Press("Scope/Country"));
    EXPECT_EQ(services.type, ELeaderboardType::Country);
    EXPECT_EQ(world.sprite(), "ui_switch_off");
    EXPECT_EQ(country.sprite(), "ui_switch_on");
    EXPECT_EQ(services.countryTeams.count, 1) << "the showing board reloads";
    // The players board is off-screen at this moment. A reload of both boards would raise this
    // counter as well.
    EXPECT_EQ(services.countryUsers.count, 0) << "the hidden one does not";
    EXPECT_EQ(TextOf("Scope/Country/Label"), "France");
}

// Goes from logged out to logged in and back, so that the third pass also catches anything the
// logged-in pass leaves behind. Logged out means one own row with the connect button; logged in
// means no rows and no button.
TEST_F(LeaderboardWindowTest, TheFriendsBoardShowsTheOwnRowOrTheComingSoonBoard) {
    struct Case {
        bool logged;
        std::size_t rows;
    };
    Build();
    EXPECT_EQ(TextOf("Content/Content/FacebookList/Info"), "ui.tabs.leaderboard.coming_soon");
    EXPECT_EQ(TextOf("Content/Content/FacebookList/WithFriend"), "ui.tabs.leaderboard.with_friend");
    EXPECT_EQ(TextOf("Content/Content/FacebookList/Connect/Label"), "ui.tabs.leaderboard.facebook_connect");
    Open();
    for (const Case c : {Case{false, 1}, Case{true, 0}, Case{false, 1}}) {
        // Set before the tab is pressed, because the board is expected to take up the log-in state
        // when it is shown.
        services.facebookLogged = c.logged;
        ASSERT_TRUE(Press("Tabs/Facebook"));
        EXPECT_TRUE(Friends().gameObject().activeSelf()) << c.logged;
        ASSERT_EQ(Friends().Items().size(), c.rows) << c.logged;
        EXPECT_EQ(Part("Content/Content/FacebookList/Connect").activeSelf(), !c.logged);
        EXPECT_EQ(Part("Content/Content/FacebookList/WithFriend").activeSelf(), !c.logged);
        if (c.rows == 1) {
            auto& own = *Friends().Items()[0];
            EXPECT_EQ(own.Description().user_id, "me");
            EXPECT_EQ(RowText(own, "Number"), "1");
            // Angle brackets in a player's name are expected as entities, so "<b>" is displayed as
            // typed and does not turn the text bold.
            EXPECT_EQ(RowText(own, "Name"), "Me &lt;b&gt;bold&lt;/b&gt;");
            EXPECT_EQ(RowText(own, "Level"), "60");
            EXPECT_EQ(RowText(own, "Medals/Count"), "7");
            EXPECT_FALSE(own.gameObject().Find("Team")->activeSelf());
        }
        ASSERT_TRUE(Press("Tabs/Users"));
        // Without this the rows would pile up, and the exact row counts at the top of the next
        // pass would fail.
        EXPECT_TRUE(Friends().Items().empty()) << "hiding returns the rows";
    }
    project->Bus().Fire(online::FacebookLoginChangedSignal{});
    // Adds up both scopes, so the check holds whichever one is chosen. Opening the page accounts
    // for one load and the signal for the other, so the three returns to the players tab must not
    // have added any.
    EXPECT_EQ(services.worldUsers.count + services.countryUsers.count, 2) << "a log-in change reloads the players board only";
}

TEST_F(LeaderboardWindowTest, TheInfoButtonOpensBelowTheTopmostVisibleRowAndAboveTheOthers) {
    Build();
    ShowClans(20);
    std::vector<ui::LeaderboardTeamItem*> visible;
    // The later steps rest on these sizes: rows 0 and 2 must be in view to open the button, and
    // row 19 must be out of view to close it.
    ASSERT_TRUE(Clans().GetItemsInsideScrollRect(visible));
    ASSERT_GE(visible.size(), 3u);
    ASSERT_LT(visible.size(), 20u) << "the board is longer than its view";
    EXPECT_EQ(visible.front(), &Row(0));

    Row(0).OnPointerClick({});
    EXPECT_TRUE(InfoButton().IsOpen());
    EXPECT_EQ(InfoButton().Description().group_id, "c0");
    ExpectNear(InfoAt(), AnchorOf(Row(0), "Down"));
    EXPECT_EQ(Part("ClanInfo").transform().localScale(), (Vector3{1.0f, -1.0f, 1.0f})) << "flipped below the row";
    // The button is a child of the flipped object, so its own flip cancels the parent's: -1 times
    // -1 gives 1, and its face stays upright while the frame around it is mirrored.
    EXPECT_EQ(Part("ClanInfo/Button").transform().localScale(), (Vector3{1.0f, -1.0f, 1.0f}));
    EXPECT_TRUE(InfoGroup().interactable());
    EXPECT_FALSE(InfoGroup().blocksRaycasts()) << "not before the fade ends";
    StepSeconds(0.25f);
    EXPECT_EQ(InfoGroup().alpha(), 1.0f);
    EXPECT_TRUE(InfoGroup().blocksRaycasts());

    Row(0).OnPointerClick({});
    // Reopening would restart the fade from 0, as the click on row 2 below does, so an alpha of 1
    // shows that the second click was ignored.
    EXPECT_EQ(InfoGroup().alpha(), 1.0f) << "the same clan again leaves it as it is";

    Row(2).OnPointerClick({});
    EXPECT_EQ(InfoButton().Description().group_id, "c2");
    ExpectNear(InfoAt(), AnchorOf(Row(2), "Up"));
    EXPECT_EQ(Part("ClanInfo").transform().localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(InfoGroup().alpha(), 0.0f) << "closed and fading in anew";

    Row(19).OnPointerClick({});
    EXPECT_FALSE(InfoButton().IsOpen()) << "a row out of view closes it";
    EXPECT_FALSE(InfoGroup().interactable());
}

// Visibility decides two things here: whether a row may open the button at all, and which row
// counts as topmost and gets the flipped button below it. With row 0 pushed into the margin, row 1
// takes over that role.
TEST_F(LeaderboardWindowTest, RowsWithin50UnitsOfTheEdgesCountAsOutOfView) {
    Build();
    ShowClans(20);
    // Row 0 spans 20 to 150 units below the view's top: up by 110, its
    // lower edge is 40 units below the top, within the margin.
    ScrollContentTo(110.0f);
    std::vector<ui::LeaderboardTeamItem*> visible;
    ASSERT_TRUE(Clans().GetItemsInsideScrollRect(visible));
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.front(), &Row(1));
    Row(0).OnPointerClick({});
    EXPECT_FALSE(InfoButton().IsOpen());
    Row(1).OnPointerClick({});
    EXPECT_TRUE(InfoButton().IsOpen());
    EXPECT_EQ(Part("ClanInfo").transform().localScale(), (Vector3{1.0f, -1.0f, 1.0f})) << "row 1 is the topmost now";
    // At the bottom edge: the last row that counts lies 50 units or more above it.
    ui::LeaderboardTeamItem* last = visible.back();
    // Finds the last visible row's place in the full list by comparing pointers, as the visible
    // list holds the same row objects. The next index is then the first row past the lower limit,
    // and the check below makes sure it exists.
    const std::size_t lastIndex = static_cast<std::size_t>(
        std::find(Clans().Items().begin(), Clans().Items().end(), last) - Clans().Items().begin());
    ASSERT_LT(lastIndex + 1, Clans().Items().size());
    // The button is still open on row 1 at this point, so this click has to close it actively;
    // merely not opening would fail the check.
    Clans().Items()[lastIndex + 1]->OnPointerClick({});
    EXPECT_FALSE(InfoButton().IsOpen()) << "the row under the last visible one";

    // A scroll closes it too.
    Row(1).OnPointerClick({});
    ASSERT_TRUE(InfoButton().IsOpen());
    // Raises the scroll event without moving the content. Row 1 stays in view, so the closing
    // comes from the event and not from a lost row.
    Get<platform::ui::ScrollRect>("Content/Content/TeamsList/ScrollView").onValueChanged().Invoke(0.5f);
    EXPECT_FALSE(InfoButton().IsOpen());
}

// Follows the press through three outcomes in turn: an answer for a clan no longer selected, a
// failure, and a success. After each one the button must be usable again, which the next ASSERT on
// Press() or the check on interactable() shows.
TEST_F(LeaderboardWindowTest, ThePressOpensTheClanWindowAndIsTakenAgainAfterAnyAnswer) {
    Build();
    ShowClans(5);
    Row(1).OnPointerClick({});
    StepSeconds(0.25f);
    sounds.clear();
    ASSERT_TRUE(InfoPress().Press());
    EXPECT_EQ(sounds, (std::vector<fx::AudioUIHandler::EUIAudioClip>{fx::AudioUIHandler::EUIAudioClip::BonusClick}));
    EXPECT_EQ(services.teamsAsked, (std::vector<std::string>{"c1"}));
    EXPECT_FALSE(InfoPress().interactable()) << "while the request runs";

    // Opened on another clan before the answer: the late answer is ignored.
    Row(2).OnPointerClick({});
    online::TeamDescription first;
    // The answer carries c1 while the button now describes c2. This mismatch in ids is what makes
    // it late.
    first.id = "c1";
    services.teams.Answer(first);
    Step();
    EXPECT_FALSE(Menu().IsShowingWindow<ui::ClanInfoWindow>());
    EXPECT_TRUE(InfoButton().IsOpen());
    EXPECT_EQ(InfoButton().Description().group_id, "c2");

    // A failed request gives the press back.
    StepSeconds(0.25f);
    ASSERT_TRUE(InfoPress().Press());
    // A failure leaves the button open on the same clan, so the press can be repeated without
    // choosing the row again, as the next step does.
    services.teams.Fail();
    EXPECT_TRUE(InfoPress().interactable()) << "the press is taken again after a failure";
    EXPECT_TRUE(InfoButton().IsOpen());

    ASSERT_TRUE(InfoPress().Press());
    online::TeamDescription second;
    second.id = "c2";
    second.name = "Second";
    services.teams.Answer(second);
    Step();
    EXPECT_FALSE(InfoButton().IsOpen()) << "closed on success";
    EXPECT_TRUE(InfoPress().interactable());
    ASSERT_TRUE(Menu().IsShowingWindow<ui::ClanInfoWindow>());
}

TEST_F(LeaderboardWindowTest, APressOnTheBackdropAndTheHideCloseTheInfoButton) {
    Build();
    ShowClans(5);
    Row(1).OnPointerClick({});
    ASSERT_TRUE(InfoButton().IsOpen());
    Get<ui::LeaderboardTeamButtonDeactivator>("Backdrop").OnPointerDown({});
    EXPECT_FALSE(InfoButton().IsOpen());
    // Opened again because the backdrop has just closed it; otherwise the check after the hide
    // would pass without the hide doing anything.
    Row(1).OnPointerClick({});
    ASSERT_TRUE(InfoButton().IsOpen());
    Tabs().Hide(Page());
    EXPECT_FALSE(InfoButton().IsOpen());
    EXPECT_TRUE(Clans().gameObject().activeSelf()) << "leaving the page hides no board";
}

}  // namespace
}  // namespace ui_test
