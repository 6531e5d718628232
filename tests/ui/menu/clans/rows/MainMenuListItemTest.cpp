// The clan lists' row from its shipped template through the window
// installer's pool: five rows wait transparent under the global canvas; a
// spawn shows exactly its kind's state under the list, with the rank badge,
// text material and background of its rating and player flag, and fades in
// over a second; a returned row is transparent again and stays so; counts
// cap at "9999+", a clan's members read "{0}/50", names are plain text, the
// owner marks follow the role; the state's button raises the row's click;
// a kind without a state logs and deactivates the row.
#include "tests/ui/menu/clans/rows/ClanRowsFixture.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/framework/controls/UIButton2022.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui_test {
namespace {

// The text material expected on the ratings of badged rows; rows past third place are expected to
// have an empty one.
constexpr const char* kBold = "Fonts/DejaVuSans-Bold";

// The names double as the names of the state objects under the row, so the tests build paths from
// them, such as "TeamLeaders/Rating". They also form the names of the parameterized cases.
const char* KindName(ClanRowKind type) {
    switch (type) {
        case ClanRowKind::PlayerCommon: return "PlayerCommon";
        case ClanRowKind::PlayerLeaders: return "PlayerLeaders";
        case ClanRowKind::TeamCommon: return "TeamCommon";
        case ClanRowKind::TeamLeaders: return "TeamLeaders";
    }
    return "?";
}

class MainMenuListItemTest : public ClanRowsFixture {};

TEST_F(MainMenuListItemTest, TheWindowInstallerKeepsFiveTransparentRowsUnderTheGlobalCanvasPool) {
    Build();
    // The pool's home lies under the global canvas, not under the test's list, so a row has to
    // change parent on spawn and again on return.
    SceneObject* home = project->Resolve<ui::UIGlobalCanvas>().gameObject().Find("UI2022/Pools/MainMenu");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Rows().NumInactive(), 5);
    ASSERT_EQ(home->childCount(), 5);
    for (int i = 0; i < home->childCount(); ++i) {
        auto* row = home->GetChild(i).GetComponent<ui::MainMenuListItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->IsValid());
        EXPECT_FALSE(row->gameObject().activeSelf());
        EXPECT_EQ(row->GetCanvasGroup()->alpha(), 0.0f);
        // A waiting row already has a state chosen, so a spawn of another kind must switch the old
        // state off as well as the new one on.
        EXPECT_TRUE(PartOf(*row, "PlayerCommon").activeSelf()) << "made as a member row";
        EXPECT_FALSE(PartOf(*row, "TeamCommon").activeSelf());
    }

    ui::MainMenuListItem& row = Spawn(ClanRowKind::TeamCommon);
    EXPECT_EQ(row.gameObject().parent(), &Content());
    Rows().Despawn(&row);
    EXPECT_EQ(row.gameObject().parent(), home) << "returned rows go home";
}

// One spawn and what it should look like. When badge is false the sprite is not compared, while
// the material is compared in every case.
struct RankCase {
    ClanRowKind type;
    int rating;
    bool isPlayer;
    bool badge;
    const char* sprite;  // the badge shown, when shown
    const char* material;
};

class RowRankTest : public ClanRowsFixture, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RowRankTest, ASpawnShowsItsKindWithTheBadgeMaterialAndBackgroundOfItsRating) {
    const RankCase c = GetParam();
    Build();
    ui::MainMenuListItem& row = Spawn(c.type, c.rating, c.isPlayer);
    EXPECT_TRUE(row.gameObject().activeSelf());
    // All four states are checked, so a state left on from the row's time in the pool fails just
    // as a missing one does.
    for (ClanRowKind other : {ClanRowKind::PlayerCommon, ClanRowKind::PlayerLeaders, ClanRowKind::TeamCommon, ClanRowKind::TeamLeaders}) {
        EXPECT_EQ(PartOf(row, KindName(other)).activeSelf(), other == c.type) << KindName(other);
    }
    ASSERT_NE(row.CurrentState(), nullptr);
    EXPECT_EQ(row.CurrentState()->Kind(), c.type);
    const std::string state = KindName(c.type);
    EXPECT_EQ(Shown(row, state + "/Rating"), std::to_string(c.rating));
    EXPECT_EQ(PartOf(row, state + "/Badge").activeSelf(), c.badge);
    if (c.badge) {
        EXPECT_EQ(PartOf(row, state + "/Badge").GetComponent<platform::ui::Image>()->sprite(), c.sprite);
    }
    EXPECT_EQ(TextOf(row, state + "/Rating").fontMaterial(), c.material);
    // The background depends on the player flag alone. The cases mark the player at ranks 1 and 4,
    // with and without a badge, to keep the two apart.
    EXPECT_EQ(row.gameObject().GetComponent<platform::ui::Image>()->sprite(), c.isPlayer ? "ui_slot_selected" : "ui_slot");
}

// Ranks 1, 2 and 3 each have their own badge, and 4 is the first without one. TeamCommon at rank 1
// shows that the kind matters too: the same number gives it no badge. Test names join kind and
// rating, as in "TeamLeadersRank120", and must be unique, so a new case can't repeat such a pair
// even with a different player flag.
INSTANTIATE_TEST_SUITE_P(
    Ranks, RowRankTest,
    ::testing::Values(RankCase{ClanRowKind::PlayerCommon, 1, true, true, "ui_badge_reward", kBold},
                      RankCase{ClanRowKind::PlayerLeaders, 2, false, true, "ui_badge_selected", kBold},
                      RankCase{ClanRowKind::TeamLeaders, 3, false, true, "ui_badge", kBold},
                      RankCase{ClanRowKind::PlayerLeaders, 4, true, false, "", ""},
                      RankCase{ClanRowKind::TeamLeaders, 120, false, false, "", ""},
                      RankCase{ClanRowKind::TeamCommon, 1, false, false, "", ""}),
    [](const auto& info) { return std::string(KindName(info.param.type)) + "Rank" + std::to_string(info.param.rating); });

TEST_F(MainMenuListItemTest, AClanRowNeverShowsABadgeAndLeavesItsTextMaterial) {
    Build();
    ui::MainMenuListItem& row = Spawn(ClanRowKind::TeamCommon, 2);
    // A material that no rating uses is set first. An empty one could not tell "left alone" from
    // "set to the material past the podium".
    TextOf(row, "TeamCommon/Rating").SetFontMaterial("Fonts/Own");
    row.CurrentState()->SetRating(1);
    EXPECT_FALSE(PartOf(row, "TeamCommon/Badge").activeSelf());
    EXPECT_EQ(TextOf(row, "TeamCommon/Rating").fontMaterial(), "Fonts/Own");
    // A leaderboard row past the podium takes the last material.
    ui::MainMenuListItem& leader = Spawn(ClanRowKind::TeamLeaders, 1);
    EXPECT_EQ(TextOf(leader, "TeamLeaders/Rating").fontMaterial(), kBold);
    // The rating changes on a live row, from 1 to 5, so the bold material has to be actively
    // replaced. If SetRating touched only podium ranks, a reused row would keep its old look.
    leader.CurrentState()->SetRating(5);
    EXPECT_EQ(TextOf(leader, "TeamLeaders/Rating").fontMaterial(), "");
}

TEST_F(MainMenuListItemTest, CountsCapAtFourDigitsAndAClanRowCountsAgainstFifty) {
    Build();
    struct Count {
        int value;
        const char* shown;
    };
    ui::MainMenuListItem& member = Spawn(ClanRowKind::PlayerCommon);
    ui::MainMenuListItem& clan = Spawn(ClanRowKind::TeamLeaders);
    // 9999 is the largest count shown in full and 10000 the first one capped. The same values go
    // through four setters, because each writes to a text of its own.
    for (const Count& c : {Count{0, "0"}, Count{9999, "9999"}, Count{10000, "9999+"}, Count{123456, "9999+"}}) {
        SCOPED_TRACE(c.value);
        member.SetPlayerHelpCount(c.value);
        member.SetPlayerCupCount(c.value);
        member.SetPlayerLevel(c.value);
        clan.SetTeamScore(c.value);
        EXPECT_EQ(Shown(member, "PlayerCommon/Help/Count"), c.shown);
        EXPECT_EQ(Shown(member, "PlayerCommon/Cups/Count"), c.shown);
        EXPECT_EQ(Shown(member, "PlayerCommon/Level/Value"), c.shown);
        EXPECT_EQ(Shown(clan, "TeamLeaders/Score/Value"), c.shown);
    }
    ui::MainMenuListItem& open = Spawn(ClanRowKind::TeamCommon);
    open.SetTeamMembersCount(7);
    EXPECT_EQ(Shown(open, "TeamCommon/Members/Value"), "7/50");
    // A full clan still shows its plain count; fifty is the fixed second number and not a point
    // where the text changes.
    open.SetTeamMembersCount(50);
    EXPECT_EQ(Shown(open, "TeamCommon/Members/Value"), "50/50");
}

TEST_F(MainMenuListItemTest, NamesArePlainTextTheOwnerMarksFollowTheRoleAndTheClanIsKept) {
    Build();
    ui::MainMenuListItem& member = Spawn(ClanRowKind::PlayerLeaders);
    member.SetPlayerName("Ann <color=red>boss</color>");
    member.SetTeamName("A&B");
    // The stored text is the escaped form, so the color tag in the name shows as typed. The clan's
    // name is checked the other way round, by parsing the stored text back to what the player
    // sees.
    EXPECT_EQ(Shown(member, "PlayerLeaders/Name"), platform::ui::RichText::Escape("Ann <color=red>boss</color>"));
    EXPECT_EQ(platform::ui::RichText::Parse(Shown(member, "PlayerLeaders/Team")).visible, "A&B");
    member.SetPlayerRole(online::EClanRole::OWNER);  // this kind has no owner marks: nothing happens

    ui::MainMenuListItem& row = Spawn(ClanRowKind::PlayerCommon);
    // The roles run from owner to others, back to owner and away again, so both marks must switch
    // in each direction. ADMIN shows that rank below the owner doesn't count, and NONE that a
    // missing role clears the marks.
    for (online::EClanRole role : {online::EClanRole::OWNER, online::EClanRole::MEMBER, online::EClanRole::ADMIN,
                                   online::EClanRole::OWNER, online::EClanRole::NONE}) {
        row.SetPlayerRole(role);
        const bool owner = role == online::EClanRole::OWNER;
        EXPECT_EQ(PartOf(row, "PlayerCommon/LeaderIcon").activeSelf(), owner);
        EXPECT_EQ(PartOf(row, "PlayerCommon/LeaderTitle").activeSelf(), owner);
    }
    online::TeamDescription team;
    team.id = "t1";
    ui::MainMenuListItem& clan = Spawn(ClanRowKind::TeamCommon);
    clan.SetTeamDescription(team);
    EXPECT_EQ(clan.CurrentState()->TeamDescription().id, "t1");
}

TEST_F(MainMenuListItemTest, ASpawnFadesInOverASecondAndAReturnedRowStaysTransparent) {
    Build();
    ui::MainMenuListItem& row = Spawn(ClanRowKind::PlayerCommon);
    platform::ui::CanvasGroup& group = *row.GetCanvasGroup();
    // Still transparent right after the spawn: the fade moves only when frames pass.
    EXPECT_EQ(group.alpha(), 0.0f);
    StepSeconds(0.5f);
    // The loose bounds prove that the fade is under way at half time without fixing its curve.
    EXPECT_GT(group.alpha(), 0.2f);
    EXPECT_LT(group.alpha(), 1.0f);
    Rows().Despawn(&row);
    EXPECT_EQ(group.alpha(), 0.0f);
    // This wait is as long as a whole fade, so a fade that had survived the return would have made
    // the row visible again by now.
    StepSeconds(1.0f);
    EXPECT_EQ(group.alpha(), 0.0f) << "the fade of the last spawn no longer runs";

    ui::MainMenuListItem& again = Spawn(ClanRowKind::TeamCommon);
    // The checks below go on reading the canvas group taken from the first spawn, so they mean
    // something only if this is the same row.
    ASSERT_EQ(&again, &row) << "the pool hands the row out again";
    Step();
    EXPECT_LT(group.alpha(), 0.1f) << "a new fade from transparent";
    StepSeconds(1.0f);
    EXPECT_EQ(group.alpha(), 1.0f);
}

TEST_F(MainMenuListItemTest, TheStateButtonRaisesTheRowsClickUntilItIsHidden) {
    Build();
    ui::MainMenuListItem& row = Spawn(ClanRowKind::PlayerCommon);
    int clicks = 0;
    // Listeners already on the event are dropped, so the counter reflects only the one added next.
    row.OnItemButtonClick().Clear();
    platform::engine::CallbackToken token = row.OnItemButtonClick().Add([&clicks] { ++clicks; });
    platform::ui::Button& button = *PartOf(row, "PlayerCommon/Info").GetComponent<platform::ui::Button>();
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 1);

    // The bubble opens at the button: its pivot on the overlay canvas.
    platform::engine::Vector3 corners[4];
    ASSERT_TRUE(button.gameObject().GetComponent<platform::ui::RectTransform>()->GetWorldCorners(corners));
    const platform::engine::Vector3 at = row.ButtonPosition();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the button's centre. That
    // equals the reported position because the button's pivot lies in its middle; a template with
    // another pivot would need another expected value.
    EXPECT_FLOAT_EQ(at.x, (corners[0].x + corners[2].x) / 2);
    EXPECT_FLOAT_EQ(at.y, (corners[0].y + corners[2].y) / 2);

    // Despite its name this is a setter: false deactivates the button's object. An inactive button
    // refuses the press, so the count stays at 1.
    row.IsButtonAvailable(false);
    EXPECT_FALSE(button.gameObject().activeSelf());
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(clicks, 1);
    // The row goes back with its button still hidden, so the next spawn must not inherit that.
    Rows().Despawn(&row);
    ui::MainMenuListItem& again = Spawn(ClanRowKind::PlayerCommon);
    EXPECT_TRUE(PartOf(again, "PlayerCommon/Info").activeSelf()) << "every spawn makes the button available";
}

TEST_F(MainMenuListItemTest, AKindWithoutAStateLogsAndDeactivatesTheRowWhoseSettersThenDoNothing) {
    Build();
    // A child container gives the test a pool with a template of its own, and the project's pool
    // of shipped rows stays as it is.
    DiContainer own(project.get());
    // The template lists a state for PlayerCommon only, so looking up any other kind finds
    // nothing. Its references start with the root's name, as in "Row/Member", while Find on the
    // spawned row starts below the root, as in "Member/Name".
    own.BindMemoryPool<ui::MainMenuListItem::Pool>().FromComponentInNewPrefab(platform::engine::Template::Parse(R"({"objects": [
        {"name": "Row", "components": [{"type": "RectTransform"}, {"type": "MainMenuListItem",
           "_itemsInfo": [{"ItemType": "PlayerCommon", "State": "Row/Member"}]}],
         "children": [{"name": "Member", "components": [{"type": "RectTransform"},
           {"type": "MainMenuListItemState", "_itemType": "PlayerCommon", "_playerName": "Row/Member/Name"}],
           "children": [{"name": "Name", "components": [{"type": "Text"}]}]}]}]})",
                                                                                                                "one-kind row"));
    own.Build();
    auto& pool = own.Resolve<ui::MainMenuListItem::Pool>();
    // The pool still returns a row for the unknown kind. It is inactive and its current state is
    // null, so a caller can go on setting values and later return it like any other.
    ui::MainMenuListItem& row = *pool.Spawn(&Content().transform(), ClanRowKind::TeamLeaders, 1, false);
    EXPECT_TRUE(log.Holds("[MainMenuListItem] State TeamLeaders not found"));
    EXPECT_FALSE(row.gameObject().activeSelf());
    EXPECT_EQ(row.CurrentState(), nullptr);
    // The one state that does exist must not stay on in place of the missing one.
    EXPECT_FALSE(row.gameObject().Find("Member")->activeSelf());
    row.SetPlayerName("x");
    row.SetTeamMembersCount(3);
    row.IsButtonAvailable(true);
    row.OnItemButtonClick().Invoke();  // an event nothing fires, not a crash
    EXPECT_EQ(row.gameObject().GetComponent<platform::ui::CanvasGroup>()->alpha(), 0.0f)
        << "a row without a canvas group got one, transparent";

    // The failed spawn must not spoil the pool: after the return, a kind that has a state gives an
    // active row whose setters work.
    pool.Despawn(&row);
    ui::MainMenuListItem& member = *pool.Spawn(&Content().transform(), ClanRowKind::PlayerCommon, 1, false);
    member.SetPlayerName("Ann");
    EXPECT_TRUE(member.gameObject().activeSelf());
    EXPECT_EQ(member.gameObject().Find("Member/Name")->GetComponent<platform::ui::Text>()->text(), "Ann");
    // The child container is disposed here, while its parent still exists; the fixture disposes
    // the parent after the test.
    own.Dispose();
}

}  // namespace
}  // namespace ui_test
