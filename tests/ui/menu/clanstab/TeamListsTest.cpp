// The clan list and the search of the clans page: filter, order, the fill
// over frames, the refresh, and the search's rules against the local server.
#include "tests/ui/menu/clanstab/ClansTabFixture.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace clanstab_test {

using namespace std::chrono_literals;
using ui::ClansTabWindow;
using TeamsList = ClansTabWindow::Lists::TeamsList;

class TeamListsTest : public ClansTabFixture {
protected:
    void OutOfClan(online::ClansManager::Settings settings = {}) {
        Start(settings);
        ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    }
    TeamsList& Teams() { return List<TeamsList>(); }
    ui::SearchList& Search() { return List<ui::SearchList>(); }
    bool Loaded() { return FramesUntil([&] { return !Teams().IsLoading() && !Teams().IsFilling(); }); }
    static std::vector<std::string> Names(const std::vector<ui::TeamItem*>& items) {
        std::vector<std::string> names;
        for (ui::TeamItem* item : items) names.push_back(TextAt(*item, "Name"));
        return names;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    // A clan record as the server describes one: `active` of its members
    // active an hour ago, the rest two days ago.
    online::TeamDescription Clan(const std::string& name, int members, int active) {
        online::TeamDescription team;
        team.id = "id-" + name;
        team.name = name;
        team.member_count = members;
        for (int i = 0; i < members; ++i) {
            online::UserDescription member;
            member.id = name + std::to_string(i);
            member.last_active_at = ServerNow() - (i < active ? 1h : 48h);
            team.members.push_back(member);
        }
        return team;
    }
    void Find(const std::string& text) {
        PartOf<platform::ui::InputField>(Search(), "Input").SetText(text);
        ASSERT_TRUE(PartOf<platform::ui::Button>(Search(), "Find").Press());
    }
    bool Found(std::size_t count) {
        return FramesUntil([&] { return Search().Items().size() == count && !IsIconOn(); });
    }
    bool IsIconOn() { return PagePart("Loading").activeSelf(); }
};

// Clans that banned the player are left out; the others go by their
// members active in the last 24 hours, most first from the top entry down
// (entry 0 shows the least active).
TEST_F(TeamListsTest, TheClanListLeavesOutBansAndOrdersByActivity) {
    BackendPlayer busy(*server), mate(*server), calm(*server), asleep(*server), banning(*server);
    for (BackendPlayer* p : {&busy, &mate, &calm, &asleep, &banning}) p->SignInAnonymous();
    const std::int64_t now = DeviceMs();
    const std::string busyGroup = ChatFixture::Found(busy, "Busy", true, Member("B", now));
    JoinOpen(mate, busyGroup, Member("M", now - 3600 * 1000));
    ChatFixture::Found(calm, "Calm", true, Member("C", now));
    ChatFixture::Found(asleep, "Asleep", true, Member("A", now - 48 * 3600 * 1000));
    const std::string banned = ChatFixture::Found(banning, "Banning", true, Member("X", now));
    OutOfClan();
    auto join = clans->JoinTeam(banned);
    ASSERT_TRUE(Await(join));
    banning.Script("team/team_ban_user", {{"groupId", banned}, {"profileId", Me()}});
    project->Bus().Fire(online::LeaderboardUpdatedSignal{});
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));

    BuildPage();
    ShowPage();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Names(Teams().Items()), (std::vector<std::string>{"Asleep", "Calm", "Busy"}));
    EXPECT_EQ(TextAt(*Teams().Items()[2], "Count"), "2/50");
    EXPECT_EQ(TextAt(*Teams().Items()[2], "Enter/Label"), localization->_("ui.tabs.clans.enter"));

    // The search shows the banning clan, disabled.
    Controller().SetCurrentTab(ui::EClanTab::Search);
    Find("Ban");
    ASSERT_TRUE(Found(1));
    EXPECT_EQ(TextAt(*Search().Items()[0], "Enter/Label"), localization->_("ui.tabs.clans.ban"));
    EXPECT_FALSE(PartOf<platform::ui::Button>(*Search().Items()[0], "Enter").interactable());
}

// Same activity: clans of 36 to 49 members go after the others; the
// backend's order decides the rest. Activity is read by the server clock
// (here three days ahead of the device's).
TEST_F(TeamListsTest, CrowdedClansGoAfterOthersOfTheSameActivity) {
    server->SetClock(DeviceMs() + 3 * 24 * 3600 * 1000);
    OutOfClan();
    BuildPage();
    ASSERT_TRUE(Loaded());
    Teams().Fill({Clan("Full49", 49, 2), Clan("Small35", 35, 2), Clan("Crowd36", 36, 2), Clan("Top50", 50, 2),
                  Clan("Lively", 3, 3), Clan("Still", 2, 0)});
    ASSERT_TRUE(Loaded());
    // From the top (the last entry) down.
    std::vector<std::string> names = Names(Teams().Items());
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Lively", "Small35", "Top50", "Full49", "Crowd36", "Still"}));
}

// Twelve clans over five entries: the five are reused and seven spawned, a
// frame's pause after entries 0, 5 and 10 and one at the end; a shorter
// list returns the surplus from the end.
TEST_F(TeamListsTest, TheFillSpreadsItsEntriesOverFrames) {
    OutOfClan();
    BuildPage();
    ASSERT_TRUE(Loaded());
    std::vector<online::TeamDescription> five, twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.push_back(Clan("C" + std::to_string(i), 1, 12 - i));
        if (i < 5) five.push_back(twelve.back());
    }
    Teams().Fill(five);
    ASSERT_TRUE(Loaded());
    const std::vector<ui::TeamItem*> kept = Teams().Items();
    ASSERT_EQ(kept.size(), 5u);

    Teams().Fill(twelve);
    std::vector<std::size_t> perFrame{Teams().Items().size()};
    while (Teams().IsFilling() && perFrame.size() < 20) {
        Frame();
        perFrame.push_back(Teams().Items().size());
    }
    // Frame by frame: a pause after entries 0, 5 and 10 and one at the end.
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{5, 6, 11, 12, 12}));
    EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), Teams().Items().begin()));
    EXPECT_EQ(TextAt(*Teams().Items()[0], "Name"), "C11");
    EXPECT_EQ(TextAt(*Teams().Items()[11], "Name"), "C0");

    Teams().Fill(five);
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(Teams().Items().size(), 5u);
    EXPECT_EQ(Names(Teams().Items()), (std::vector<std::string>{"C4", "C3", "C2", "C1", "C0"}));
}

// Shown, the list loads again every RefreshTeamListTimeout seconds; hidden, the timer stands still.
TEST_F(TeamListsTest, TheShownListRefreshesOnItsTimer) {
    online::ClansManager::Settings settings;
    settings.RefreshTeamListTimeout = 10.0f;
    BackendPlayer first(*server), second(*server), third(*server);
    for (BackendPlayer* p : {&first, &second, &third}) p->SignInAnonymous();
    ChatFixture::Found(first, "First", true);
    OutOfClan(settings);
    BuildPage();
    ShowPage();
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(Teams().Items().size(), 1u);

    ChatFixture::Found(second, "Second", true);
    FramesFor(8.0f);
    Settle();
    EXPECT_EQ(Teams().Items().size(), 1u);
    FramesFor(2.0f);
    ASSERT_TRUE(FramesUntil([&] { return Teams().Items().size() == 2u && !Teams().IsFilling(); }));

    Controller().SetCurrentTab(ui::EClanTab::Create);
    ChatFixture::Found(third, "Third", true);
    FramesFor(15.0f);
    Settle();
    EXPECT_EQ(Teams().Items().size(), 2u);
    // Shown again: loaded at once.
    Controller().SetCurrentTab(ui::EClanTab::Teams);
    ASSERT_TRUE(FramesUntil([&] { return Teams().Items().size() == 3u && !Teams().IsFilling(); }));
}

// A join request turns the entry's button into "wait" at once, also on an
// entry refilled several times.
TEST_F(TeamListsTest, AJoinRequestMarksTheClansEntryAsWaiting) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    ChatFixture::Found(owner, "Shut", false);
    OutOfClan();
    BuildPage();
    ShowPage();
    for (int load = 0; load < 3; ++load) {
        Teams().UpdateClans();
        ASSERT_TRUE(Loaded());
    }
    ASSERT_EQ(Teams().Items().size(), 1u);
    ui::TeamItem& entry = *Teams().Items()[0];
    EXPECT_EQ(TextAt(entry, "Enter/Label"), localization->_("ui.tabs.clans.enter"));
    auto asked = clans->JoinTeamRequest(entry.GetTeamInfo());
    ASSERT_TRUE(Await(asked));
    ASSERT_TRUE(asked.IsResolved());
    EXPECT_EQ(TextAt(entry, "Enter/Label"), localization->_("ui.tabs.clans.wait"));
    EXPECT_FALSE(PartOf<platform::ui::Button>(entry, "Enter").interactable());
}

TEST_F(TeamListsTest, ASearchNeedsThreeCharacters) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    ChatFixture::Found(owner, "Foxes", true);
    OutOfClan();
    BuildPage();
    ShowPage();
    Controller().SetCurrentTab(ui::EClanTab::Search);
    Settle();
    sounds.clear();
    Find("Fo");
    EXPECT_EQ(Toasted(), localization->_("ui.tabs.clans.empty_input"));
    EXPECT_EQ(sounds, (std::vector{fx::AudioUIHandler::EUIAudioClip::BonusCancel}));
    EXPECT_FALSE(IsIconOn());
    Settle();
    EXPECT_TRUE(Search().Items().empty());
    Find("Fox");
    EXPECT_TRUE(IsIconOn());
    ASSERT_TRUE(Found(1));
    EXPECT_EQ(TextAt(*Search().Items()[0], "Name"), "Foxes");
    Find("Zebra");
    ASSERT_TRUE(FramesUntil([&] { return !IsIconOn(); }));
    EXPECT_EQ(Toasted(), localization->_("ui.tabs.clans.nofound_error"));
    EXPECT_EQ(Search().Items().size(), 1u);
}

// Five results after three: the three entries are reused, two spawned;
// a reset empties the field and the list; the clan list's loads refresh
// the entries still shown.
TEST_F(TeamListsTest, SearchResultsReuseTheirEntriesAndFollowTheClanList) {
    std::vector<std::unique_ptr<BackendPlayer>> owners;
    std::string alpha;
    for (const char* name : {"Alpha", "Alpine", "Alps", "Alpaca", "Alpenglow"}) {
        owners.push_back(std::make_unique<BackendPlayer>(*server));
        owners.back()->SignInAnonymous();
        const std::string group = ChatFixture::Found(*owners.back(), name, true);
        if (alpha.empty()) alpha = group;
    }
    OutOfClan();
    BuildPage();
    ShowPage();
    Controller().SetCurrentTab(ui::EClanTab::Search);
    Find("Alp");
    ASSERT_TRUE(Found(5));
    Find("Alps");
    ASSERT_TRUE(Found(1));
    const ui::TeamItem* first = Search().Items()[0];
    Find("alp");
    ASSERT_TRUE(Found(5));
    EXPECT_EQ(Search().Items()[0], first);
    EXPECT_EQ(Sorted(Names(Search().Items())),
              (std::vector<std::string>{"Alpaca", "Alpenglow", "Alpha", "Alpine", "Alps"}));

    BackendPlayer joiner(*server);
    joiner.SignInAnonymous();
    JoinOpen(joiner, alpha);
    Controller().SetCurrentTab(ui::EClanTab::Teams);
    ASSERT_TRUE(Loaded());
    const auto shown = Search().Items();
    const auto found = std::find_if(shown.begin(), shown.end(), [](ui::TeamItem* item) { return TextAt(*item, "Name") == "Alpha"; });
    ASSERT_NE(found, shown.end());
    EXPECT_EQ(TextAt(**found, "Count"), "2/50");

    Controller().SetCurrentTab(ui::EClanTab::Search);
    ASSERT_TRUE(PartOf<platform::ui::Button>(Search(), "Reset").Press());
    EXPECT_TRUE(Search().Items().empty());
    EXPECT_EQ(PartOf<platform::ui::InputField>(Search(), "Input").text(), "");
}

// Two searches on their way: only the newer one's answer counts, whichever
// comes first; an older answer arriving after it is dropped.
TEST_F(TeamListsTest, TheLatestSearchWins) {
    BackendPlayer foxes(*server), wolves(*server);
    foxes.SignInAnonymous();
    wolves.SignInAnonymous();
    ChatFixture::Found(foxes, "Foxes", true);
    ChatFixture::Found(wolves, "Wolves", true);
    OutOfClan();
    BuildPage();
    ShowPage();
    Controller().SetCurrentTab(ui::EClanTab::Search);
    Find("Fox");
    Find("Wol");
    ASSERT_TRUE(Found(1));
    Settle();
    ASSERT_EQ(Search().Items().size(), 1u);
    EXPECT_EQ(TextAt(*Search().Items()[0], "Name"), "Wolves");
    // The newer search finds nothing: the older one's clans do not appear.
    ASSERT_TRUE(PartOf<platform::ui::Button>(Search(), "Reset").Press());
    Find("Fox");
    Find("Zebra");
    ASSERT_TRUE(FramesUntil([&] { return !IsIconOn(); }));
    Settle();
    EXPECT_TRUE(Search().Items().empty());
    EXPECT_EQ(Toasted(), localization->_("ui.tabs.clans.nofound_error"));
}

}  // namespace clanstab_test
