// Membership commands of the device against the local server with other
// players: founding, joining, asking, answering, leaving, handing on,
// banning, and the server clock deciding whether an owner is away.

#include "tests/online/community/ClansFixture.h"

namespace {

using namespace community_test;
using online::EClanRole;
using online::EClansState;
using online::EServiceChatMessageType;

class ClanMembershipTest : public ClansFixture {
protected:
    // Frames until the held clan lists `count` members.
    bool Members(std::size_t count) {
        return FramesUntil([&] { return clans->IsTeam() && clans->GetTeam()->members.size() == count; });
    }
    static json Attributes(const std::string& name, std::int64_t lastActiveMs, int level = 1) {
        return {{"name", name}, {"lastLevel", level}, {"lastActive", lastActiveMs}};
    }
    static std::int64_t NowMs(BackendPlayer& player) {
        return std::stoll(player.Script("service_time")["data"].get<std::string>());
    }
};

TEST_F(ClanMembershipTest, TheFounderAnswersRequestsAndBansAMember) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    auto made = clans->CreateTeam("Owls", "en", false, 0, "");
    ASSERT_TRUE(Await(made));
    ASSERT_TRUE(made.IsResolved()) << What(made);
    const std::string group = made.Value().id;
    EXPECT_EQ(clans->_currentState(), EClansState::InClan);
    EXPECT_EQ(clans->GetTeam()->team_role, EClanRole::OWNER);
    EXPECT_EQ(Profile().GetMyTeamServerId(), group);
    EXPECT_EQ(Profile().GetMyTeamRole(), 1);
    EXPECT_EQ(Me().team_id, group);

    BackendPlayer mate(*server), other(*server);
    for (auto* asker : {&mate, &other}) {
        asker->SignInAnonymous();
        asker->Call("playerstate/update_name", {{"playerName", asker == &mate ? "Mate" : "Other"}});
        asker->Call("messaging/send", {{"toProfileIds", {Me().id}},
                                       {"contentJson", {{"type", 1}, {"subject", "joinRequest"}, {"text", ""}}}});
        JoinOpen(*asker, group);  // a closed clan files the request
    }
    // Each request shows as a chat entry of the clan's channel.
    ASSERT_TRUE(FramesUntil([&] {
        int entries = 0;
        for (const auto& m : chat) entries += m->Message().type == online::EChatMessageType::RequestJoin;
        return entries == 2;
    }));
    for (const auto& m : chat) {
        if (m->Message().type != online::EChatMessageType::RequestJoin) continue;
        EXPECT_EQ(m->Message().channel_id, "gr:" + group);
        EXPECT_EQ(m->Message().id.rfind("private_", 0), 0u);
    }
    Settle();
    EXPECT_TRUE(Value(manager->JoinTeamRequestCheck()).empty()) << "marked read on arrival";

    auto accepted = clans->TeamJoinRequestAccept(mate.profileId);
    EXPECT_TRUE(Value(accepted));
    ASSERT_TRUE(Members(2)) << "the owner's clan is loaded again";
    auto refused = clans->TeamJoinRequestReject(other.profileId);
    ASSERT_TRUE(Await(refused));
    EXPECT_TRUE(refused.IsResolved()) << What(refused);
    EXPECT_EQ(ServerClan(group)["summaryData"]["banList"], json::array({other.profileId}));

    online::UserDescription target;
    target.id = mate.profileId;
    target.name = "Mate";
    auto ban = clans->BanUser(target);
    ASSERT_TRUE(Await(ban));
    ASSERT_TRUE(ban.IsResolved()) << What(ban);
    Settle();
    EXPECT_FALSE(ServerClan(group)["members"].contains(mate.profileId));
    const json history = DeviceCall("chat/get_recent", {{"channelId", "gr:" + group}, {"maxReturn", 10}})["messages"];
    const json& note = history.back()["content"]["rich"];
    EXPECT_EQ(note["serviceType"], static_cast<int>(EServiceChatMessageType::UserBanned));
    EXPECT_EQ(note["customData"], (json{{"bannedUserId", mate.profileId}, {"bannedUserName", "Mate"}}));
    ASSERT_FALSE(analyticsGroup.reports.empty());
    EXPECT_EQ(analyticsGroup.reports.back().Operation, "TeamPlayerKicked");
    EXPECT_EQ(analyticsGroup.reports.back().Values, (std::vector<std::string>{"Owls", "Mate"}));
}

// The device asks a closed clan; the id joins the waiting list once the
// request was sent; the owner's accepting answer brings the device in.
TEST_F(ClanMembershipTest, AnAskingPlayerIsTakenInByTheAnswer) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string group = Found(owner, "Quiet", false);
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));

    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    EXPECT_TRUE(join.IsRejected()) << "a closed clan takes no plain join";
    EXPECT_FALSE(clans->IsTeam());

    online::TeamDescription closed = Value(clans->GetTeamById(group));
    for (int i = 0; i < 2; ++i) {
        auto asked = clans->JoinTeamRequest(closed);
        ASSERT_TRUE(Await(asked));
        ASSERT_TRUE(asked.IsResolved()) << What(asked);
    }
    EXPECT_EQ(clans->WaitingTeams(), (std::vector<std::string>{group, group})) << "kept twice";
    EXPECT_EQ(Profile().GetWaitingTeamList().size(), 2u);
    EXPECT_TRUE(clans->IsWaitingTeam(group));

    // A request that the backend refuses does not enter the list.
    online::TeamDescription missing = closed;
    missing.id = "no-such-clan";
    auto failed = clans->JoinTeamRequest(missing);
    ASSERT_TRUE(Await(failed));
    EXPECT_TRUE(failed.IsRejected());
    EXPECT_FALSE(clans->IsWaitingTeam("no-such-clan"));

    owner.Script("team/team_approve_join_request", {{"groupId", group}, {"userId", Me().id}});
    owner.Call("messaging/send", {{"toProfileIds", {Me().id}},
                                  {"contentJson", {{"type", 2}, {"subject", "joinResponse"}, {"text", group}}}});
    ASSERT_TRUE(Reaches(EClansState::InClan));
    EXPECT_EQ(clans->GetTeam()->team_role, EClanRole::MEMBER);
    EXPECT_TRUE(clans->WaitingTeams().empty()) << "getting a clan empties the list";
    EXPECT_EQ(Profile().GetMyTeamRole(), 3);
    ASSERT_TRUE(FramesUntil([&] { return Notes(owner, group) == std::vector<int>{1}; })) << "UserJoin posted";
}

TEST_F(ClanMembershipTest, LeavingAloneAndAsOwnerOfSeveral) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    auto alone = clans->CreateTeam("Solo", "en", true, 0, "");
    ASSERT_TRUE(Await(alone));
    const std::string solo = alone.Value().id;
    Settle();
    // The only member: no note, no hand-over (there is no one), the clan ends.
    auto handOver = clans->AssignActiveOwner(analytics::EChangeOwnerReason::Simple);
    ASSERT_TRUE(handOver.IsRejected()) << "no candidate fails cleanly";
    auto left = clans->LeaveTeam();
    ASSERT_TRUE(Await(left));
    ASSERT_TRUE(left.IsResolved()) << What(left);
    EXPECT_EQ(clans->_currentState(), EClansState::OutClan);
    EXPECT_EQ(Profile().GetMyTeamServerId(), "");
    EXPECT_EQ(Profile().GetMyTeamRole(), 0);

    auto made = clans->CreateTeam("Many", "en", true, 0, "");
    ASSERT_TRUE(Await(made));
    const std::string group = made.Value().id;
    // Two mates: the higher level one active this week takes the clan over
    // the one whose last activity is older.
    BackendPlayer busy(*server), idle(*server), stale(*server);
    for (auto* p : {&busy, &idle, &stale}) p->SignInAnonymous();
    const std::int64_t now = NowMs(busy);
    const std::int64_t day = 24LL * 3600 * 1000;
    JoinOpen(busy, group, Attributes("Busy", now - day, 10));
    JoinOpen(idle, group, Attributes("Idle", now - 2 * day, 4));
    JoinOpen(stale, group, Attributes("Stale", now - 20 * day, 50));
    ASSERT_TRUE(clans->LoadMyTeamInternal(group).IsPending());
    ASSERT_TRUE(Members(4));
    auto leave = clans->LeaveTeam();
    ASSERT_TRUE(Await(leave));
    ASSERT_TRUE(leave.IsResolved()) << What(leave);
    const json clan = ServerClan(group);
    EXPECT_EQ(clan["ownerId"], busy.profileId);
    EXPECT_FALSE(clan["members"].contains(Me().id));
    EXPECT_EQ(Notes(busy, group), (std::vector<int>{3, 2})) << "OwnerChanged before UserLeave";
    EXPECT_FALSE(clans->IsTeam());
    bool reported = false;
    for (const auto& r : analyticsGroup.reports) {
        reported |= r.Operation == "TeamLeaderChanged" && r.Values == std::vector<std::string>{"Many", "Busy", "Simple"};
    }
    EXPECT_TRUE(reported);
    (void)solo;
}

// Handing on by hand: the old owner's role changes, and only his; a member
// chosen becomes OWNER. The fallback is the latest activity when no one was
// active this week.
TEST_F(ClanMembershipTest, HandOversChangeOnlyTheOwnersRoles) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    auto made = clans->CreateTeam("Pass", "en", true, 0, "");
    ASSERT_TRUE(Await(made));
    const std::string group = made.Value().id;
    BackendPlayer heir(*server);
    heir.SignInAnonymous();
    JoinOpen(heir, group, Attributes("Heir", 0));
    clans->LoadMyTeamInternal(group);
    ASSERT_TRUE(Members(2));
    const online::UserDescription* member = clans->GetUserOnId(heir.profileId);
    ASSERT_NE(member, nullptr);
    auto given = clans->AssignNewOwner(*member);
    ASSERT_TRUE(Await(given));
    ASSERT_TRUE(given.IsResolved()) << What(given);
    EXPECT_EQ(clans->GetTeam()->team_role, EClanRole::MEMBER);
    EXPECT_EQ(clans->GetUserOnId(heir.profileId)->team_role, EClanRole::OWNER);
    EXPECT_EQ(Profile().GetMyTeamRole(), 3);
    EXPECT_EQ(ServerClan(group)["ownerId"], heir.profileId);
}

// The owner has been away 31 days by the server's clock: the member's load
// hands the clan on (to himself, the only other member), and becomes OWNER.
TEST_F(ClanMembershipTest, AnOwnerAwayForOver30DaysByTheServerClockLosesTheClan) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::int64_t start = NowMs(owner);
    const std::string group = Found(owner, "Abandoned", true, Attributes("Gone", start));
    server->AdvanceClock(31LL * 24 * 3600 * 1000);
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    ASSERT_TRUE(join.IsResolved()) << What(join);
    auto load = clans->LoadMyTeamPromise(false);
    ASSERT_TRUE(Await(load));
    ASSERT_TRUE(load.IsResolved()) << What(load);
    ASSERT_TRUE(FramesUntil([&] { return ServerClan(group)["ownerId"] == Me().id; }));
    EXPECT_EQ(clans->GetTeam()->team_role, EClanRole::OWNER);
    EXPECT_EQ(clans->GetUserOnId(owner.profileId)->team_role, EClanRole::MEMBER);
    bool reported = false;
    for (const auto& r : analyticsGroup.reports) reported |= r.Operation == "TeamLeaderChanged" && r.Values[2] == "Over30day";
    EXPECT_TRUE(reported);
}

// A device clock set forward does not make an owner away: the server clock
// says he was just here, and the load leaves the clan as it is.
TEST_F(ClanMembershipTest, ADeviceClockSetForwardTakesNoClan) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string group = Found(owner, "Present", true, Attributes("Here", NowMs(owner)));
    Start();
    time->SetDeviceClock([] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + 40.0 * 86400;
    });
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    auto join = clans->JoinTeam(group);
    ASSERT_TRUE(Await(join));
    auto load = clans->LoadMyTeamPromise(false);
    ASSERT_TRUE(Await(load));
    Settle();
    EXPECT_EQ(ServerClan(group)["ownerId"], owner.profileId);
    EXPECT_EQ(clans->GetTeam()->team_role, EClanRole::MEMBER);
}

}  // namespace
