// The clan info window against the local server with two or three players:
// another clan's panel with its members ranked by medals and counted in; an
// open clan joined and a closed one asked with one press however often it
// is pressed (the join button waits for the answer); the refusals before
// any request; a player without a name of his own names himself first and
// joins whatever the name window ends with; leaving the own clan; opened
// over the clan window it hides it and brings it back on its member tab;
// names as plain text; a clan without members.
#include "tests/ui/menu/clans/ClanScreensFixture.h"

#include "platform/ui/graphics/RichText.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using InfoState = ui::ClanInfoWindow::WindowState;

class ClanInfoWindowTest : public ClanScreensFixture {
protected:
    static constexpr const char* kOther = "Window/OtherTeam";
    static constexpr const char* kMine = "Window/MyTeam";

    // Boss founds a clan (open or not, with a minimum level); Ann (4 medals)
    // and Cid (9 medals) join it.
    std::string FoundClan(bool open, int minLevel = 0) {
        boss->SignInAnonymous();
        const std::string group = boss->Script("team/team_create", {{"name", "Owls"}, {"isOpenGroup", open},
                                                                  {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""},
                                                                                   {"minLevel", minLevel}, {"description", "We <3 owls"}}},
                                                                  {"ownerAttributes", {{"name", "Boss"}, {"lastLevel", 30}, {"medalCount", 1}}}})["data"]["groupId"];
        JoinAs(*ann, group, "Ann", 5, 4);
        JoinAs(*cid, group, "Cid", 2, 9);
        return group;
    }
    void Open(const online::TeamDescription& team) {
        Menu().Show<ui::ClanInfoWindow>({ui::ClanInfoWindow::WindowParams{team}});
        Frame();
    }
    // Steps until the member list is full.
    void Fill() {
        for (int frame = 0; frame < 600 && Info().IsSpawning(); ++frame) Frame();
    }
    ui::UIButton2022& Join() { return ButtonAt(Info(), std::string(kOther) + "/Action"); }
    bool Showing() { return Menu().IsShowingWindow<ui::ClanInfoWindow>(); }
    bool Closes() {
        return FramesUntil([&] { return !Showing(); });
    }

    void SetUp() override {
        ClanScreensFixture::SetUp();
        for (auto* player : {&boss, &ann, &cid}) *player = std::make_unique<BackendPlayer>(*server);
    }
    std::unique_ptr<BackendPlayer> boss, ann, cid;
};

TEST_F(ClanInfoWindowTest, AnOpenClanIsShownWithItsRankedMembersAndJoinedByOnePress) {
    online::ClansManager::Settings settings;
    settings.MaxMemberCount = 4;
    const std::string group = FoundClan(true, 60);
    saves.profile.SetCurrentLevel(59);  // level number 60: just enough
    Start(settings);
    ASSERT_TRUE(Reaches(online::EClansState::OutClan));
    BuildScreens();
    NameMyself();
    const online::TeamDescription team = ReadClan(group);
    ASSERT_EQ(team.team_role, online::EClanRole::NONE);
    Open(team);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Info().CurrentState(), InfoState::OtherTeam);
    EXPECT_FALSE(PartOf(Info(), kMine).activeSelf());
    EXPECT_TRUE(PartOf(Info(), kOther).activeSelf());
    EXPECT_EQ(TextAt(Info(), std::string(kOther) + "/Name"), "Owls");
    EXPECT_EQ(platform::ui::RichText::Parse(TextAt(Info(), std::string(kOther) + "/Description")).visible, "We <3 owls");
    EXPECT_EQ(TextAt(Info(), std::string(kOther) + "/Members/Value"), "3/4");
    EXPECT_EQ(TextAt(Info(), std::string(kOther) + "/Level/Value"), "60");
    EXPECT_EQ(TextAt(Info(), std::string(kOther) + "/Score/Value"), "0");
    EXPECT_EQ(TextAt(Info(), std::string(kOther) + "/Type/Value"), "ui.window.main_menu.teams.type.value.opened");

    std::vector<std::string> percents;
    std::size_t seen = 0;
    for (int frame = 0; frame < 600 && Info().IsSpawning(); ++frame) {
        if (Info().ListItems().size() != seen) {
            seen = Info().ListItems().size();
            percents.push_back(TextAt(Info(), std::string(kOther) + "/Loading/Percent"));
        }
        Frame();
    }
    EXPECT_EQ(percents, (std::vector<std::string>{"33%", "66%", "100%"}));
    const std::vector<ui::MainMenuListItem*> rows = Info().ListItems();
    EXPECT_EQ(RowNames(rows), (std::vector<std::string>{"Cid", "Ann", "Boss"})) << "medals first";
    for (ui::MainMenuListItem* row : rows) {
        EXPECT_FALSE(PartOf(*row, "PlayerCommon/Info").activeSelf()) << "rows of this list have no button";
        EXPECT_EQ(row->gameObject().parent(), Info().gameObject().Find(std::string(kOther) + "/List/Viewport/Content"));
    }

    ASSERT_TRUE(Press(Info(), std::string(kOther) + "/Action"));
    EXPECT_FALSE(Join().Interactable()) << "until the join has been answered";
    EXPECT_FALSE(Press(Info(), std::string(kOther) + "/Action")) << "a second press sends nothing";
    Frame();
    EXPECT_FALSE(Press(Info(), std::string(kOther) + "/Action"));
    ASSERT_TRUE(Closes());
    EXPECT_EQ(TakeToast(), "ui.window.main_menu.teams.joined");
    EXPECT_TRUE(Join().Interactable()) << "and back once it has";
    ASSERT_TRUE(clans->IsTeam());
    EXPECT_EQ(clans->GetTeam()->id, group);
    EXPECT_EQ(analytics.EventsNamed("join_team").size(), 1u);
    EXPECT_TRUE(ServerClan(group)["members"].contains(Me().id));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(Info().ListItems().empty()) << "the rows went back when the hide had finished";
    EXPECT_EQ(Rows().NumActive(), 0);
}

TEST_F(ClanInfoWindowTest, AClosedClanIsAskedOnce) {
    const std::string group = FoundClan(false);
    Start();
    ASSERT_TRUE(Reaches(online::EClansState::OutClan));
    BuildScreens();
    NameMyself();
    const online::TeamDescription team = ReadClan(group);
    Open(team);
    EXPECT_EQ(TextAt(Info(), std::string(kOther) + "/Type/Value"), "ui.window.main_menu.teams.type.value.closed");
    ASSERT_TRUE(Press(Info(), std::string(kOther) + "/Action"));
    EXPECT_FALSE(Press(Info(), std::string(kOther) + "/Action"));
    ASSERT_TRUE(Closes());
    EXPECT_EQ(TakeToast(), "ui.window.main_menu.teams.requested");
    EXPECT_EQ(clans->WaitingTeams(), (std::vector<std::string>{group})) << "one request, not two";
    EXPECT_FALSE(clans->IsTeam());
}

TEST_F(ClanInfoWindowTest, RefusalsShowTheirToastLeaveTheWindowOpenAndSendNothing) {
    saves.profile.SetCurrentLevel(19);  // level number 20
    Start();
    ASSERT_TRUE(Reaches(online::EClansState::OutClan));
    BuildScreens();
    NameMyself();
    online::TeamDescription open;
    open.id = "no-such-clan";
    open.name = "Open";
    open.is_open = true;
    open.member_count = 3;
    struct Refusal {
        const char* what;
        online::TeamDescription team;
        const char* toast;
    };
    online::TeamDescription full = open;
    full.member_count = 50;
    online::TeamDescription fullList = open;
    fullList.members.resize(50);
    online::TeamDescription high = open;
    high.min_level = 21;
    for (const Refusal& r : {Refusal{"full", full, "ui.common.error.team_is_full"},
                             Refusal{"full by its list", fullList, "ui.common.error.team_is_full"},
                             Refusal{"level too low", high, "ui.common.error.team_level_error"}}) {
        SCOPED_TRACE(r.what);
        Open(r.team);
        Fill();
        ASSERT_TRUE(Press(Info(), std::string(kOther) + "/Action"));
        EXPECT_EQ(TakeToast(), r.toast);
        EXPECT_TRUE(Showing());
        EXPECT_TRUE(Join().Interactable());
        Settle();
        EXPECT_FALSE(clans->IsTeam());
        EXPECT_TRUE(clans->WaitingTeams().empty());
    }

    // A player in a clan is refused another.
    const std::string group = FoundClan(true);
    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    ASSERT_TRUE(clans->IsTeam());
    Open(open);
    ASSERT_TRUE(Press(Info(), std::string(kOther) + "/Action"));
    EXPECT_EQ(TakeToast(), "ui.common.error.team_error");
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(Join().Interactable());
    EXPECT_EQ(clans->GetTeam()->id, group);
}

TEST_F(ClanInfoWindowTest, APlayerWithoutANameOfHisOwnNamesHimselfFirstAndJoinsWhateverTheNameWindowEndsWith) {
    const std::string group = FoundClan(true);
    Start();
    ASSERT_TRUE(Reaches(online::EClansState::OutClan));
    BuildScreens();
    ASSERT_FALSE(profile->IsCustomName());
    Open(ReadClan(group));
    ASSERT_TRUE(Press(Info(), std::string(kOther) + "/Action"));
    std::optional<ui::SetNameWindow::WindowParams> name = ShownWith<ui::SetNameWindow::WindowParams>(Menu(), "SetNameWindow");
    ASSERT_TRUE(name.has_value());
    ASSERT_TRUE(static_cast<bool>(name->CloseAction));
    Settle();
    EXPECT_FALSE(clans->IsTeam()) << "nothing is sent while the name window is open";
    EXPECT_FALSE(Join().Interactable());
    Menu().Hide(*Recorded(Menu(), "SetNameWindow"));
    name->CloseAction(false);  // closed without a name
    EXPECT_FALSE(Join().Interactable()) << "the join is under way";
    ASSERT_TRUE(Closes());
    EXPECT_EQ(TakeToast(), "ui.window.main_menu.teams.joined");
    EXPECT_TRUE(clans->IsTeam());
}

TEST_F(ClanInfoWindowTest, TheOwnClanIsLeftAtOnceAndAFailedJoinClosesWithTheUnknownError) {
    const std::string group = FoundClan(true);
    Start();
    ASSERT_TRUE(Reaches(online::EClansState::OutClan));
    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    BuildScreens();
    NameMyself();
    Open(*clans->GetTeam());
    EXPECT_EQ(Info().CurrentState(), InfoState::MyTeam);
    EXPECT_TRUE(PartOf(Info(), kMine).activeSelf());
    EXPECT_FALSE(PartOf(Info(), kOther).activeSelf());
    EXPECT_EQ(TextAt(Info(), std::string(kMine) + "/Members/Value"), "4/50");
    EXPECT_FALSE(Info().IsSpawning()) << "no member list for the own clan";
    ASSERT_TRUE(Press(Info(), std::string(kMine) + "/Action"));
    EXPECT_FALSE(ButtonAt(Info(), std::string(kMine) + "/Action").Interactable());
    ASSERT_TRUE(Closes());
    EXPECT_FALSE(clans->IsTeam());
    ASSERT_EQ(analytics.EventsNamed("leave_team").size(), 1u);
    EXPECT_FALSE(ServerClan(group)["members"].contains(Me().id));
    EXPECT_TRUE(ButtonAt(Info(), std::string(kMine) + "/Action").Interactable());

    // A clan that is gone by the time the player joins it.
    online::TeamDescription gone = ReadClan(group);
    gone.id = "no-such-clan";
    for (int i = 0; i < 40; ++i) Frame();
    Open(gone);
    ASSERT_TRUE(Press(Info(), std::string(kOther) + "/Action"));
    ASSERT_TRUE(Closes());
    EXPECT_EQ(TakeToast(), "ui.common.error.unknown");
    EXPECT_FALSE(clans->IsTeam());
}

TEST_F(ClanInfoWindowTest, OverTheClanWindowItHidesItAndBringsItBackOnTheMemberTab) {
    Start();
    ASSERT_TRUE(Reaches(online::EClansState::OutClan));
    BuildScreens();
    online::TeamDescription team;
    team.id = "t1";
    team.name = "<color=red>Owls</color>";
    team.description = "<b>x</b>";
    team.member_count = 0;  // a clan without a member list shows an empty list
    Menu().Show<ui::MainMenuWindow>();
    ASSERT_TRUE(Menu().IsShowingWindow<ui::MainMenuWindow>());
    Open(team);
    EXPECT_FALSE(Menu().IsShowingWindow<ui::MainMenuWindow>()) << "hidden while this one shows";
    EXPECT_EQ(platform::ui::RichText::Parse(TextAt(Info(), std::string(kOther) + "/Name")).visible,
              "<color=red>Owls</color>");
    EXPECT_EQ(platform::ui::RichText::Parse(TextAt(Info(), std::string(kOther) + "/Description")).visible, "<b>x</b>");
    Fill();
    EXPECT_TRUE(Info().ListItems().empty());
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(PartOf(Info(), std::string(kOther) + "/Loading").activeSelf()) << "the bar came and went";

    ASSERT_TRUE(Press(Info(), "Window/Close"));
    ASSERT_TRUE(Menu().IsShowingWindow<ui::MainMenuWindow>());
    auto params = ShownWith<ui::MainMenuWindow::WindowParams>(Menu(), "MainMenuWindow");
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->TabIndex, 1);

    // Opened elsewhere, closing it opens nothing.
    Menu().Hide<ui::MainMenuWindow>();
    for (int i = 0; i < 40; ++i) Frame();
    Open(team);
    ASSERT_TRUE(Press(Info(), "Window/Close"));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(Menu().IsShowingWindow<ui::MainMenuWindow>());
    EXPECT_FALSE(Showing());
}

TEST_F(ClanInfoWindowTest, AWindowWithoutItsStateRecordsSaysSoAndShowsNothing) {
    Start();
    BuildScreens();
    SceneObject& bare = SceneObject::Create("BareInfo");
    SceneObject::Create("Window").SetParent(&bare, false);
    auto& window = scene->InstantiateComponent<ui::ClanInfoWindow>(bare);
    window.Initialize();
    EXPECT_TRUE(logHandler.Holds("[ClanInfoWindow] No state settings"));
    EXPECT_FALSE(ui::ClanInfoWindow::IsWindowStateSettingsValid(&window.StateSettings()));
    EXPECT_TRUE(ui::ClanInfoWindow::IsWindowStateSettingsValid(&Info().StateSettings())) << "the shipped template";
    window.Dispose();
}

}  // namespace
}  // namespace ui_test
