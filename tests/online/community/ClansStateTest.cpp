// The clan service's state through frames: the clan check of a player
// without a clan, the network wait that later loads join,
// and loads whose answers come after a command or a later load settled.

#include "tests/online/community/ClansFixture.h"

namespace {

using namespace community_test;
using online::EClansState;

constexpr const char* kNotInClan = "[ClansManager] Clan check fail. User not in clan.";

class ClansStateTest : public ClansFixture {};

TEST_F(ClansStateTest, APlayerWithoutAClanIsAskedForAgainEveryTenSeconds) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    EXPECT_EQ(states, (std::vector<EClansState>{EClansState::Loading, EClansState::OutClan}));
    EXPECT_EQ(Count(kNotInClan), 1);
    Settle();
    // Nine seconds later no second load has gone; past ten seconds one has.
    for (int i = 0; i < 18; ++i) Frame(0.5f);
    EXPECT_EQ(Count(kNotInClan), 1);
    ASSERT_TRUE(FramesUntil([&] { return Count(kNotInClan) == 2; }));
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_FALSE(clans->HasLoadError());
}

TEST_F(ClansStateTest, OfflineLoadsWaitAndLaterAsksJoinTheWaitingOne) {
    net.up = false;
    Start();
    for (int i = 0; i < 30; ++i) Frame(0.5f);
    EXPECT_EQ(clans->_currentState(), EClansState::Loading) << "no load leaves while offline";
    EXPECT_EQ(Count(kNotInClan), 0);
    // Asked meanwhile (a leaderboard change, a direct ask): they join the waiting load.
    bus.Fire(online::LeaderboardUpdatedSignal{});
    auto asked = clans->LoadMyTeam(false);
    EXPECT_TRUE(asked.IsPending());
    net.up = true;
    ASSERT_TRUE(Await(asked));
    EXPECT_TRUE(asked.IsResolved());
    Settle();
    EXPECT_EQ(clans->_currentState(), EClansState::OutClan);
    EXPECT_EQ(Count(kNotInClan), 1) << "one load for all three asks";
}

// The answer of a load sent before the player left arrives after the leave:
// it must not put him back into the clan.
TEST_F(ClansStateTest, ALoadAnsweredAfterALeaveChangesNothing) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    auto made = clans->CreateTeam("Leavers", "en", true, 0, "");
    ASSERT_TRUE(Await(made));
    ASSERT_TRUE(made.IsResolved()) << What(made);
    Settle();
    const std::string group = made.Value().id;

    auto load = clans->LoadMyTeamPromise(false);
    auto leave = clans->LeaveTeam();
    ASSERT_TRUE(Await(leave));
    ASSERT_TRUE(leave.IsResolved()) << What(leave);
    ASSERT_TRUE(Await(load));
    Settle();
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(clans->_currentState(), EClansState::OutClan);
    EXPECT_EQ(Profile().GetMyTeamServerId(), "");
    EXPECT_EQ(Me().team_id, "");
    BackendPlayer reader(*server);
    reader.SignInAnonymous();
    EXPECT_EQ(reader.ScriptFailureCode("team/team_get_mine", {{"groupId", group}}), 40345) << "the clan ended with him";
}

// Two loads in a row end in the clan whatever order they are answered in; a
// load that finds no clan drops the held one.
TEST_F(ClansStateTest, LoadsInARowHoldTheClanAndALoadFindingNoClanDropsIt) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string group = Found(owner, "Later", true);
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    DeviceCall("script/run", {{"scriptName", "team/team_join"},
                              {"scriptData", {{"groupId", group}, {"profileId", Me().id}, {"jsonAttributes", json::object()}}}});
    Profile().SetMyTeamServerId(group);
    auto first = clans->LoadMyTeamPromise(false);
    auto second = clans->LoadMyTeamPromise(false);
    ASSERT_TRUE(Await(first));
    ASSERT_TRUE(Await(second));
    Settle();
    ASSERT_TRUE(clans->IsTeam());
    EXPECT_EQ(clans->GetTeam()->id, group);
    EXPECT_EQ(clans->_currentState(), EClansState::InClan);

    owner.Script("team/team_ban_user", {{"groupId", group}, {"profileId", Me().id}});
    const int cleared = chatCleared;
    auto again = clans->LoadMyTeamPromise(false);
    ASSERT_TRUE(Await(again));
    EXPECT_FALSE(clans->IsTeam()) << "the held clan goes with the membership";
    EXPECT_EQ(clans->_currentState(), EClansState::OutClan);
    EXPECT_EQ(chatCleared, cleared + 1);
}

// A failed load: the state is OutClan, the saved id stays for the next load,
// and the commands that need a good load refuse with "Clans error".
TEST_F(ClansStateTest, AFailedLoadKeepsTheSavedIdAndRefusesCommands) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    // An id the server refuses to read (over its text bound): the load fails.
    const std::string refused(4096, 'x');
    Profile().SetMyTeamServerId(refused);
    auto load = clans->LoadMyTeamPromise(false);
    ASSERT_TRUE(Await(load));
    EXPECT_TRUE(load.IsRejected());
    EXPECT_TRUE(clans->HasLoadError());
    EXPECT_EQ(Profile().GetMyTeamServerId(), refused);
    EXPECT_TRUE(Logged("[ClansManager] Clan check fail. Backend error:"));
    for (auto refused : {clans->LeaveTeam(), clans->JoinTeamRequest(online::TeamDescription{})}) {
        ASSERT_TRUE(refused.IsRejected());
        EXPECT_EQ(What(refused), "Clans error");
    }
    auto create = clans->CreateTeam("X", "en", true, 0, "");
    ASSERT_TRUE(create.IsRejected());
    EXPECT_EQ(What(create), "Clans error");

    Profile().SetMyTeamServerId("");
    auto good = clans->LoadMyTeamPromise(false);
    ASSERT_TRUE(Await(good));
    EXPECT_TRUE(good.IsResolved());
    EXPECT_FALSE(clans->HasLoadError());
}

TEST_F(ClansStateTest, CharactersFollowTheMasksAsCodeUnits) {
    Start();
    struct Case {
        char16_t character;
        bool name;
        bool description;
    };
    for (const Case& c : {Case{u'a', true, true}, Case{u'-', true, false}, Case{u' ', false, true},
                          Case{u'\u0436', false, true}, Case{u'\u0451', false, false}, Case{u'@', false, false},
                          Case{u'"', false, true}}) {
        EXPECT_EQ(clans->IsMatchChar(c.character), c.name) << static_cast<int>(c.character);
        EXPECT_EQ(clans->IsMatchDescriptionChar(c.character), c.description) << static_cast<int>(c.character);
    }
}

}  // namespace
