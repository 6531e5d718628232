// The clan window's member list against the local server with three or
// four players: members ranked by level, medals and helps, counted against
// the clans maximum, filled one row every 0.1 s while the bar counts them
// in; a row's tap opens the bubble at its button, a second tap moves it at
// once; the owner alone sees the ban and hand-over, each confirmed first,
// sent to the server, failing into the error dialog; the bubble's age texts;
// the clan info button.
#include "tests/ui/menu/clans/ClanScreensFixture.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ui_test {
namespace {

using online::EClanRole;
using BubbleDialog = ui::GenericDialogWindow::WindowParams;

// Drives the clan window's member list and its bubble as a player would: buttons are pressed,
// frames stepped, and the result read from screen parts, the recorded dialog and the server's own
// copy of the clan. A test first enters a clan through JoinOwls (device a plain member) or
// FoundHawks (device the owner), then calls LoadAndFill so that the rows exist, and only then taps
// a row. Tap, ShownDialog and Answer walk the path from row to bubble to confirmation. ServerHolds
// and ServerClan then tell whether the request really arrived.
class MainMenuTeamViewTest : public ClanScreensFixture {
protected:
    // Boss (12 levels, 3 medals) founds "Owls"; Ann (10, 9) and Cid (12, 5)
    // join; then the device joins and the screens are built.
    std::string JoinOwls() {
        // The clan and its other members exist on the server before the device starts, so the
        // device's JoinTeam finds a clan of three and makes it four.
        boss->SignInAnonymous();
        const std::string group =
            Found(*boss, "Owls", true, {{"name", "Boss"}, {"lastLevel", 12}, {"medalCount", 3}, {"helpCount", 1}});
        JoinAs(*ann, group, "Ann", 10, 9);
        JoinAs(*cid, group, "Cid <b>", 12, 5);
        Start();
        // JoinTeam is asked only once the manager has settled on having no clan; Start alone does
        // not mean that state is reached.
        EXPECT_TRUE(Reaches(online::EClansState::OutClan));
        auto join = clans->JoinTeam(group);
        EXPECT_TRUE(Await(join));
        EXPECT_TRUE(join.IsResolved()) << What(join);
        Settle();
        BuildScreens();
        return group;
    }
    // The device founds "Hawks"; Ann and Cid join; the device's clan is loaded again.
    std::string FoundHawks() {
        Start();
        EXPECT_TRUE(Reaches(online::EClansState::OutClan));
        auto made = clans->CreateTeam("Hawks", "en", true, 0, "");
        EXPECT_TRUE(Await(made));
        const std::string group = made.Value().id;
        JoinAs(*ann, group, "Ann", 10, 9);
        JoinAs(*cid, group, "Cid", 12, 5);
        // Ann and Cid joined through their own connections, so the device's clan is loaded anew to
        // bring them in. The wait tests IsTeam first, which keeps GetTeam from being dereferenced
        // while no clan is held.
        clans->LoadMyTeamInternal(group);
        EXPECT_TRUE(FramesUntil([&] { return clans->IsTeam() && clans->GetTeam()->members.size() == 3; }));
        BuildScreens();
        return group;
    }
    // Loads the members and steps until the fill has ended; the bar's text after each new row.
    std::vector<std::string> LoadAndFill() {
        // LoadMembers already places the first row, so the first pass below records a text before
        // any frame is stepped.
        TeamView().LoadMembers();
        std::vector<std::string> percents;
        std::size_t seen = 0;
        // The text is read when the row count changes, before the next frame. The last row's text
        // is caught only because IsSpawning still holds when that row is seen. The cap of 600
        // frames ends the loop if a fill never finishes, and the caller then gets the texts
        // gathered so far.
        for (int frame = 0; frame < 600 && TeamView().IsSpawning(); ++frame) {
            if (TeamView().ListItems().size() != seen) {
                seen = TeamView().ListItems().size();
                percents.push_back(TeamView().LoadingBar().Percent.Get()->text());
            }
            Frame();
        }
        return percents;
    }
    ui::MainMenuListItem& RowOf(const std::string& name) {
        for (ui::MainMenuListItem* row : TeamView().ListItems()) {
            // Names are compared after the markup is parsed, so a row holding the escaped form of
            // "Cid <b>" is found by the plain name. With equal names the first row wins.
            if (platform::ui::RichText::Parse(RowName(*row)).visible == name) return *row;
        }
        throw std::runtime_error("no row of " + name);
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test runs on with
    // the failure recorded.
    void Tap(ui::MainMenuListItem& row) { ASSERT_TRUE(Press(row, "PlayerCommon/Info")); }
    bool ActionsShow() { return PartOf(Bubble(), "Buttons").activeSelf(); }
    bool ActionsInteractable() {
        // True needs both buttons on, so an expectation of false is met as soon as one of them is
        // off.
        return ButtonAt(Bubble(), "Buttons/Ban").Interactable() && ButtonAt(Bubble(), "Buttons/Owner").Interactable();
    }
    std::optional<BubbleDialog> ShownDialog() { return ShownWith<BubbleDialog>(Common(), "GenericDialogWindow"); }
    // Runs the dialog's button `index` as its press would, and closes the dialog.
    void Answer(std::size_t index) {
        // The optional holds its own copy of the parameters, so the button's action can still be
        // run after the dialog is hidden.
        std::optional<BubbleDialog> dialog = ShownDialog();
        ASSERT_TRUE(dialog.has_value());
        ASSERT_LT(index, dialog->Buttons.size());
        // Hidden before the action runs: an action may show this same window again, as the error
        // dialog does, and a later hide would close that one instead.
        Common().Hide(*Recorded(Common(), "GenericDialogWindow"));
        if (dialog->Buttons[index].ClickAction) dialog->Buttons[index].ClickAction();
    }
    // Asks the server's clan, whose members are keyed by profile id, so the answer does not depend
    // on what the device has loaded.
    bool ServerHolds(const std::string& group, const std::string& id) { return ServerClan(group)["members"].contains(id); }

    void SetUp() override {
        // The base goes first because the players are built on its server.
        ClanScreensFixture::SetUp();
        for (auto* player : {&boss, &ann, &cid}) *player = std::make_unique<BackendPlayer>(*server);
    }
    std::unique_ptr<BackendPlayer> boss, ann, cid;
};

TEST_F(MainMenuTeamViewTest, TheMembersAreRankedByProgressAndCountedInRowByRow) {
    JoinOwls();
    const std::vector<std::string> percents = LoadAndFill();
    EXPECT_EQ(TextAt(TeamView(), "Count/Value"), "4/50") << "the clan's count against the service's maximum";
    // Four members, so each row adds a quarter: 1/4 gives 25%, 4/4 gives 100%.
    EXPECT_EQ(percents, (std::vector<std::string>{"25%", "50%", "75%", "100%"}));
    const std::vector<ui::MainMenuListItem*> rows = TeamView().ListItems();
    ASSERT_EQ(rows.size(), 4u);
    // Cid and Boss tie at level 12, so 5 medals against 3 decide. Ann's 9 medals do not lift her
    // level 10 above them.
    EXPECT_EQ(RowNames(rows), (std::vector<std::string>{platform::ui::RichText::Escape("Cid <b>"), "Boss", "Ann",
                                                         platform::ui::RichText::Escape(Me().name)}))
        << "level, then medals; the name of a player is plain text";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(TextAt(*rows[i], "PlayerCommon/Rating"), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->gameObject().parent(), TeamView().gameObject().Find("Scroll/Viewport/Content"));
    }
    EXPECT_EQ(rows[3]->gameObject().GetComponent<platform::ui::Image>()->sprite(), "ui_slot_selected") << "the player's own row";
    EXPECT_EQ(rows[0]->gameObject().GetComponent<platform::ui::Image>()->sprite(), "ui_slot");
    EXPECT_TRUE(PartOf(*rows[1], "PlayerCommon/LeaderIcon").activeSelf()) << "the owner's marks";
    EXPECT_FALSE(PartOf(*rows[0], "PlayerCommon/LeaderIcon").activeSelf());
    EXPECT_EQ(TextAt(*rows[1], "PlayerCommon/Level/Value"), "12");
    EXPECT_EQ(TextAt(*rows[1], "PlayerCommon/Cups/Count"), "3");
    EXPECT_EQ(TextAt(*rows[1], "PlayerCommon/Help/Count"), "1");
    EXPECT_TRUE(TeamView().LoadingBar().IsShowing());
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(TeamView().LoadingBar().IsShowing()) << "the bar slid back out and hid";

    // A second load starts over with rows from the pool; the hide of the clan window clears them.
    TeamView().LoadMembers();
    // One row, not five: the four old rows are gone and the new fill has placed its first without
    // a frame being stepped.
    EXPECT_EQ(TeamView().ListItems().size(), 1u);
    // Called with one of four rows placed, so it has to stop a running fill as well as return the
    // row to the pool.
    TeamView().ClearState();
    EXPECT_TRUE(TeamView().ListItems().empty());
    EXPECT_FALSE(TeamView().IsSpawning());
    EXPECT_EQ(Rows().NumActive(), 0);
}

TEST_F(MainMenuTeamViewTest, ARowsTapOpensTheBubbleAtItsButtonAndASecondTapMovesItAtOnce) {
    JoinOwls();
    LoadAndFill();
    ui::MainMenuListItem& annRow = RowOf("Ann");
    Tap(annRow);
    ASSERT_TRUE(Bubble().IsShowing());
    ASSERT_TRUE(Bubble().Member().has_value());
    EXPECT_EQ(Bubble().Member()->name, "Ann");
    EXPECT_FALSE(ActionsShow()) << "a member sees no actions";
    auto* rect = Bubble().gameObject().GetComponent<platform::ui::RectTransform>();
    // The bubble and the row's button have different parents, so the bubble's pivot, its local
    // origin, is turned into a screen point before the two are compared.
    const auto pivot = rect->LocalToScreenPoint({0.0f, 0.0f});
    ASSERT_TRUE(pivot.has_value());
    EXPECT_NEAR(pivot->x, annRow.ButtonPosition().x, 0.01f);
    EXPECT_NEAR(pivot->y, annRow.ButtonPosition().y, 0.01f);

    Tap(RowOf("Boss"));
    EXPECT_EQ(Bubble().Member()->name, "Boss");
    EXPECT_FALSE(ActionsShow()) << "nor on the owner's row";
    // A closed bubble is hidden within the 10 frames stepped further down, so 30 frames are enough
    // to expose a hide left over from the first member.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Bubble().IsShowing()) << "the first member's fade-out no longer hides it";
    EXPECT_FLOAT_EQ(Bubble().gameObject().GetComponent<platform::ui::CanvasGroup>()->alpha(), 1.0f);

    ASSERT_TRUE(Press(Bubble(), "Close"));
    // The member is dropped at once on closing, while the window itself needs some frames to hide;
    // the two are checked apart.
    EXPECT_FALSE(Bubble().Member().has_value());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(Bubble().IsShowing());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f) << "back at its place in the view";
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
}

TEST_F(MainMenuTeamViewTest, TheBubbleTellsTheMembersAgeAgainstTheServerClock) {
    JoinOwls();
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(time->GetUTCDateTime());
    struct Age {
        milliseconds ago;
        std::string shown;
    };
    // Two units are shown from a minute-and-hour age upward, the second padded to two digits: 65
    // minutes is 1 hour and 05 minutes, 26 hours is 1 day and 02 hours. Less than a second, or a
    // time still ahead of the clock, reads as just now.
    for (const Age& age : {Age{seconds(45), "ui.common.countdown.seconds:45 ui.common.countdown.ago"},
                           Age{minutes(65), "ui.common.countdown.hours:1 ui.common.countdown.minutes:05 ui.common.countdown.ago"},
                           Age{hours(26), "ui.common.countdown.days:1 ui.common.countdown.hours:02 ui.common.countdown.ago"},
                           Age{milliseconds(400), "ui.common.countdown.just_now"},
                           Age{-hours(1), "ui.common.countdown.just_now"}}) {
        EXPECT_EQ(Bubble().GetTime(now - age.ago), age.shown) << age.ago.count();
    }
    LoadAndFill();
    Tap(RowOf("Ann"));
    // Ann's real age varies from run to run, so the expected text comes from GetTime, whose output
    // the fixed ages above have pinned.
    EXPECT_EQ(TextAt(Bubble(), "Time"), Bubble().GetTime(Bubble().Member()->last_active_at));
}

TEST_F(MainMenuTeamViewTest, TheOwnerBansAndHandsOverAfterConfirmingAndNoLeavesTheActionsOff) {
    const std::string group = FoundHawks();
    LoadAndFill();
    Tap(RowOf(Me().name));
    EXPECT_FALSE(ActionsShow()) << "the owner on his own row";
    Tap(RowOf("Ann"));
    ASSERT_TRUE(ActionsShow());

    ASSERT_TRUE(Press(Bubble(), "Buttons/Ban"));
    std::optional<BubbleDialog> dialog = ShownDialog();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->HeaderText, "ui.common.warning");
    EXPECT_EQ(dialog->DescriptionText, "ui.window.main_menu.teams.ban_approve");
    EXPECT_TRUE(dialog->LocalizeText);
    EXPECT_FALSE(dialog->AllowCloseButton);
    ASSERT_EQ(dialog->Buttons.size(), 2u);
    EXPECT_EQ(dialog->Buttons[0].Text, "ui.common.yes");
    EXPECT_EQ(dialog->Buttons[1].Text, "ui.common.no");
    EXPECT_EQ(dialog->Buttons[0].State, ui::GenericDialogWindow::ButtonState::Green);
    EXPECT_EQ(dialog->Buttons[1].State, ui::GenericDialogWindow::ButtonState::Green);
    EXPECT_FALSE(ActionsInteractable());

    // Button 1 is no and button 0 is yes, in the order checked above.
    Answer(1);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(Bubble().IsShowing()) << "no leaves the bubble open";
    EXPECT_FALSE(ActionsInteractable()) << "with its actions off";
    // Refusing does not turn the actions on again; hiding the bubble does, so it is closed here
    // before the next attempt.
    ASSERT_TRUE(Press(Bubble(), "Close"));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(ActionsInteractable()) << "closing it turns them on again";

    Tap(RowOf("Ann"));
    ASSERT_TRUE(Press(Bubble(), "Buttons/Ban"));
    Answer(0);
    EXPECT_FALSE(Bubble().Member().has_value()) << "the bubble hides at once";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(Bubble().IsShowing());
    EXPECT_TRUE(ActionsInteractable()) << "on again once it has hidden";
    // The ban is a request under way when the bubble hides, so the server is polled over frames.
    // Cid's entry is then checked to show that no one else was removed.
    ASSERT_TRUE(FramesUntil([&] { return !ServerHolds(group, ann->profileId); })) << "Ann is banned on the server";
    EXPECT_TRUE(ServerHolds(group, cid->profileId));

    Tap(RowOf("Cid"));
    ASSERT_TRUE(Press(Bubble(), "Buttons/Owner"));
    ASSERT_TRUE(ShownDialog().has_value());
    EXPECT_EQ(ShownDialog()->DescriptionText, "ui.window.main_menu.teams.owner_approve");
    Answer(0);
    // The empty default makes a missing owner count as not yet changed instead of throwing. The
    // device's own role gets a separate wait, since it follows the server's change.
    ASSERT_TRUE(FramesUntil([&] { return ServerClan(group).value("ownerId", std::string()) == cid->profileId; }));
    ASSERT_TRUE(FramesUntil([&] { return clans->GetTeam()->team_role == EClanRole::MEMBER; }))
        << "the device is a member now";
    EXPECT_FALSE(logHandler.Holds("[MainMenuTeamMemberBubble]"));
}

TEST_F(MainMenuTeamViewTest, AFailedHandOverIsLoggedAndShownAndAConfirmationAfterTheBubbleWentSendsNothing) {
    const std::string group = FoundHawks();
    LoadAndFill();
    Tap(RowOf("Cid"));
    ASSERT_TRUE(Press(Bubble(), "Buttons/Owner"));
    // The device's list still shows Cid's row and the dialog is already open, so the yes below
    // asks for a hand-over to someone who is no longer a member.
    cid->Call("group/leave", {{"groupId", group}});  // gone before the owner says yes
    Answer(0);
    ASSERT_TRUE(FramesUntil([&] { return logHandler.Holds("[MainMenuTeamMemberBubble] ChangeOwner throw with error: "); }));
    std::optional<BubbleDialog> error = ShownDialog();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->HeaderText, "ui.common.error");
    EXPECT_EQ(error->DescriptionText, "ui.common.error.unknown");
    ASSERT_EQ(error->Buttons.size(), 1u);
    EXPECT_EQ(error->Buttons[0].Text, "ui.common.ok");
    Answer(0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(Bubble().IsShowing());
    EXPECT_EQ(ServerClan(group).value("ownerId", std::string()), Me().id);

    // A yes that comes after the bubble was closed names no one.
    Tap(RowOf("Ann"));
    ASSERT_TRUE(Press(Bubble(), "Buttons/Ban"));
    // Closing the bubble clears its member but leaves the dialog up, so the ban's yes can still be
    // pressed with no one to name.
    ASSERT_TRUE(Press(Bubble(), "Close"));
    Answer(0);
    EXPECT_TRUE(logHandler.Holds("[MainMenuTeamMemberBubble] BanUser request, but description is null!"));
    // Gives a request, had one been sent, time to reach the server; without it Ann's presence
    // would prove little.
    Settle();
    EXPECT_TRUE(ServerHolds(group, ann->profileId));
}

TEST_F(MainMenuTeamViewTest, TheInfoButtonShowsTheHeldClanAndNothingWithoutOne) {
    JoinOwls();
    ASSERT_TRUE(Press(TeamView(), "Info"));
    ASSERT_TRUE(Menu().IsShowingWindow<ui::ClanInfoWindow>());
    EXPECT_EQ(Info().CurrentState(), ui::ClanInfoWindow::WindowState::MyTeam);
    EXPECT_EQ(TextAt(Info(), "Window/MyTeam/Name"), "Owls");
    // The window is hidden and given frames to finish, so that the later check sees only what the
    // second press does.
    Menu().Hide<ui::ClanInfoWindow>();
    for (int i = 0; i < 40; ++i) Frame();

    auto left = clans->LeaveTeam();
    ASSERT_TRUE(Await(left));
    ASSERT_FALSE(clans->IsTeam());
    ASSERT_TRUE(Press(TeamView(), "Info"));
    EXPECT_FALSE(Menu().IsShowingWindow<ui::ClanInfoWindow>());
    // Loading without a clan must end at once with no rows and no fill running, rather than keep
    // the former clan's list.
    TeamView().LoadMembers();
    EXPECT_TRUE(TeamView().ListItems().empty()) << "no clan, no rows";
    EXPECT_FALSE(TeamView().IsSpawning());
}

}  // namespace
}  // namespace ui_test
