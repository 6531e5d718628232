// Clans through their scripts and the group service: who may join, approve,
// reject, set roles, hand ownership on and ban; the server owns the clan's
// score and ban list.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// Every test starts with a closed clan that holds only its owner. The names of the other players
// say what they become in some tests: none of them is in the clan until the test lets them in.
class ClanTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        for (auto* player : {&owner, &admin, &member, &asker}) player->SignInAnonymous();
        owner.Call("playerstate/update_name", {{"playerName", "Owner"}});
        clan = Create(owner, "Closed Clan", false)["groupId"];
        // A copy from before the test changes anything. The reject test uses it later as an
        // owner's outdated view of the clan.
        clanDescription = owner.Call("group/read", {{"groupId", clan}});
    }
    // Gives back the data of the script's reply, from which callers take the groupId. The summary
    // leaves out the score and the ban list, which the server adds.
    static Json Create(BackendPlayer& player, const std::string& name, bool open) {
        return player.Script("team/team_create",
                             {{"name", name},
                              {"isOpenGroup", open},
                              {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", "Berlin"}, {"minLevel", 3}, {"description", "d"}}},
                              {"ownerAttributes", {{"name", "Owner"}, {"lastLevel", 0}}}})["data"];
    }
    // The body names a player independently of who sends it, so a test can send one player's body
    // through another's session.
    static Json JoinBody(const std::string& group, const BackendPlayer& player) {
        return {{"groupId", group}, {"profileId", player.profileId}, {"jsonAttributes", {{"name", "n"}}}};
    }
    // Joins the closed clan through a request the owner approves.
    void JoinThroughApproval(BackendPlayer& player) {
        // In a closed clan this call only files the request; membership begins with the owner's
        // approval below.
        player.Script("team/team_join", JoinBody(clan, player));
        EXPECT_EQ(owner.Script("team/team_approve_join_request", {{"groupId", clan}, {"userId", player.profileId}}),
                  (Json{{"success", true}, {"joined", true}}));
    }
    // Reads the clan through the owner's session and returns an empty string for someone who isn't
    // a member.
    std::string RoleOf(const BackendPlayer& player) {
        const Json group = owner.Call("group/read", {{"groupId", clan}});
        // The group is const, and operator[] on a const Json must not be given a key that is
        // missing, so membership is checked first.
        if (!group["members"].contains(player.profileId)) return "";
        return group["members"][player.profileId]["role"];
    }

    static BackendServerFixture* server;
    BackendPlayer owner{*server}, admin{*server}, member{*server}, asker{*server};
    std::string clan;
    Json clanDescription;
};

BackendServerFixture* ClanTest::server = nullptr;

TEST_F(ClanTest, ACreatedClanHasTheGroupObjectTheGameReads) {
    EXPECT_EQ(clanDescription["ownerId"], owner.profileId);
    EXPECT_EQ(clanDescription["isOpenGroup"], false);
    EXPECT_EQ(clanDescription["memberCount"], 1);
    EXPECT_EQ(clanDescription["members"][owner.profileId]["role"], "OWNER");
    // The score of 0 and the empty ban list were never sent by Create: the server put them in.
    EXPECT_EQ(clanDescription["summaryData"],
              (Json{{"language", "en"}, {"country", "DE"}, {"city", "Berlin"}, {"score", 0}, {"minLevel", 3},
                    {"description", "d"}, {"banList", Json::array()}}));
    EXPECT_NE(clan.find('-'), std::string::npos) << "clan ids hold a '-', which the save push keeps";
    EXPECT_EQ(owner.Script("team/team_get_mine", {{"groupId", clan}})["data"]["groupId"], clan);
    // An empty id means no clan and is answered with an empty object, whereas asking for a clan
    // one isn't in is an error.
    EXPECT_EQ(owner.Script("team/team_get_mine", {{"groupId", ""}}), Json::object());
    EXPECT_EQ(asker.ScriptFailureCode("team/team_get_mine", {{"groupId", clan}}), 40345);
    // The owner already has a clan, and a second one is refused with 40315. Tests that need
    // another clan therefore let a different player create it.
    EXPECT_EQ(owner.ScriptFailureCode("team/team_create",
                                      {{"name", "Second"}, {"isOpenGroup", true},
                                       {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}}},
                                       {"ownerAttributes", Json::object()}}),
              40315);
}

TEST_F(ClanTest, AClosedClanIsJoinedOnlyByTheApprovalOfItsOwnerOrAdmin) {
    const Json pending = asker.Script("team/team_join", JoinBody(clan, asker));
    EXPECT_EQ(pending["joined"], false);
    EXPECT_EQ(RoleOf(asker), "");
    // Neither an outsider nor the asker himself can approve the request; both get the code for a
    // missing right.
    EXPECT_EQ(member.ScriptFailureCode("team/team_approve_join_request", {{"groupId", clan}, {"userId", asker.profileId}}), 40304);
    EXPECT_EQ(asker.ScriptFailureCode("team/team_approve_join_request", {{"groupId", clan}, {"userId", asker.profileId}}), 40304);
    // The owner has the right to approve, but this player never asked. The script then reports
    // success false and adds nobody, with no reason code.
    EXPECT_EQ(owner.Script("team/team_approve_join_request", {{"groupId", clan}, {"userId", member.profileId}}),
              (Json{{"success", false}, {"joined", false}}))
        << "no request, no member";
    EXPECT_EQ(owner.Script("team/team_approve_join_request", {{"groupId", clan}, {"userId", asker.profileId}}),
              (Json{{"success", true}, {"joined", true}}));
    EXPECT_EQ(RoleOf(asker), "MEMBER");
}

TEST_F(ClanTest, AJoinForSomeoneElseIsRefused) {
    // Made by the admin player, because the owner's one clan is the closed one of the set-up.
    const std::string open = Create(admin, "Open Clan", true)["groupId"];
    // The member's session sends a body that names the asker; the two must be the same player,
    // even in an open clan.
    EXPECT_EQ(member.ScriptFailureCode("team/team_join", JoinBody(open, asker)), 40301);
    EXPECT_EQ(member.Script("team/team_join", JoinBody(open, member))["joined"], true);
    EXPECT_EQ(admin.Call("group/read", {{"groupId", open}})["members"][member.profileId]["role"], "MEMBER");
}

TEST_F(ClanTest, OnlyAnOwnerOrAdminSetsRolesAndAMemberCannotRaiseItsOwn) {
    JoinThroughApproval(admin);
    JoinThroughApproval(member);
    // The attributes sent here say "x" while those from joining say "n", so a read afterwards
    // shows whether an update has replaced them.
    auto update = [&](const BackendPlayer& target, const std::string& role) {
        return Json{{"groupId", clan}, {"profileId", target.profileId}, {"role", role}, {"jsonAttributes", {{"name", "x"}}}};
    };
    EXPECT_EQ(member.ScriptFailureCode("team/team_update_member", update(member, "ADMIN")), 40304);
    EXPECT_EQ(member.ScriptFailureCode("team/team_update_member", update(member, "OWNER")), 40304);
    EXPECT_EQ(RoleOf(member), "MEMBER");
    // Allowed because the role stays the same and the attributes are the sender's own.
    member.Script("team/team_update_member", update(member, "MEMBER"));  // its own attributes, same role
    EXPECT_EQ(member.ScriptFailureCode("team/team_update_member", update(admin, "MEMBER")), 40301)
        << "another member's attributes";

    owner.Script("team/team_update_member", update(admin, "ADMIN"));
    EXPECT_EQ(RoleOf(admin), "ADMIN");
    // Even an admin can't lower the owner's role.
    EXPECT_EQ(admin.ScriptFailureCode("team/team_update_member", update(owner, "MEMBER")), 40304);
    EXPECT_EQ(owner.Call("group/read", {{"groupId", clan}})["members"][admin.profileId]["attributes"], (Json{{"name", "n"}}))
        << "a role change by another leaves the member's attributes";
}

TEST_F(ClanTest, OwnershipMovesOnlyByAnOwnerOrAdmin) {
    JoinThroughApproval(member);
    EXPECT_EQ(member.ScriptFailureCode("team/team_assign_new_owner", {{"groupId", clan}, {"profileId", member.profileId}}), 40304);
    owner.Script("team/team_assign_new_owner", {{"groupId", clan}, {"profileId", member.profileId}});
    EXPECT_EQ(RoleOf(member), "OWNER");
    // The former owner isn't left without rights: he becomes an admin, so the clan keeps a single
    // owner.
    EXPECT_EQ(RoleOf(owner), "ADMIN");
    EXPECT_EQ(owner.Call("group/read", {{"groupId", clan}})["ownerId"], member.profileId);
}

// Whether the owner is away is the server's own reading: his last sign-in or
// session use against its clock, never what a member's device claims.
TEST(ClanOwnerAwayTest, AMemberHandsOnOnlyTheClanOfAnOwnerUnseenForOver30Days) {
    // A server of its own, since the test moves the clock by a month and other tests would feel
    // it.
    BackendServerFixture own;
    BackendPlayer owner(own), member(own);
    owner.SignInAnonymous();
    member.SignInAnonymous();
    const std::string group = owner.Script(
        "team/team_create", {{"name", "Away"}, {"isOpenGroup", true},
                             {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}}},
                             {"ownerAttributes", {{"lastActive", 0}}}})["data"]["groupId"];
    member.Script("team/team_join", {{"groupId", group}, {"profileId", member.profileId}, {"jsonAttributes", Json::object()}});
    const Json handOn = {{"groupId", group}, {"profileId", member.profileId}};
    EXPECT_EQ(member.ScriptFailureCode("team/team_assign_new_owner", handOn), 40304)
        << "the owner's attributes say he was never active, but the server saw him now";

    // The jumps of the clock are far longer than the idle hour of a session, so the member has to
    // reconnect after each one. The owner never does, which leaves his last use at the start of
    // the test.
    const auto comeBack = [&](BackendPlayer& player) {
        player.Adopt(player.Http().Send("POST", "/api/authentication/reconnect",
                                        Json{{"profileId", player.profileId}, {"reconnectToken", player.reconnectToken}}.dump()));
    };
    // The 64-bit type is needed: a day is 86,400,000 ms, and 29 of them are 2,505,600,000, more
    // than a 32-bit int can hold.
    const std::int64_t day = 24LL * 3600 * 1000;
    own.AdvanceClock(29 * day);
    comeBack(member);
    EXPECT_EQ(member.ScriptFailureCode("team/team_assign_new_owner", handOn), 40304) << "29 days away";
    // Two more days make 31 since the owner was last seen, just past the limit of 30; the same
    // request that failed at 29 now passes.
    own.AdvanceClock(2 * day);
    comeBack(member);
    member.Script("team/team_assign_new_owner", handOn);
    const Json read = member.Call("group/read", {{"groupId", group}});
    EXPECT_EQ(read["ownerId"], member.profileId);
    EXPECT_EQ(read["members"][owner.profileId]["role"], "ADMIN");
}

TEST_F(ClanTest, ARejectAppendsOneIdAndTheServerKeepsScoreAndBanList) {
    asker.Script("team/team_join", JoinBody(clan, asker));
    // The member player hasn't joined this clan, so he can't reject anyone's request.
    EXPECT_EQ(member.FailureCode("group/reject_join_request", {{"groupId", clan}, {"profileId", asker.profileId}}), 40304);
    owner.Call("group/reject_join_request", {{"groupId", clan}, {"profileId", asker.profileId}});
    EXPECT_EQ(owner.FailureCode("group/reject_join_request", {{"groupId", clan}, {"profileId", asker.profileId}}), 40004)
        << "a second reject of the same request appends nothing";

    // The owner's copy claims a huge score and an empty ban list: both are kept as stored.
    Json summary = clanDescription["summaryData"];
    summary["score"] = 100000;
    summary["banList"] = Json::array();
    summary["description"] = "new text";
    const Json updated = owner.Call("group/update_summary_data", {{"groupId", clan}, {"version", -1}, {"summaryData", summary}});
    EXPECT_EQ(updated["summaryData"]["description"], "new text");
    EXPECT_EQ(updated["summaryData"]["score"], 0);
    // The reject itself put the asker on the ban list, which is also why his next attempt to join
    // fails with 40306.
    EXPECT_EQ(updated["summaryData"]["banList"], Json::array({asker.profileId}));
    EXPECT_EQ(asker.ScriptFailureCode("team/team_join", JoinBody(clan, asker)), 40306);
    EXPECT_EQ(member.FailureCode("group/update_summary_data", {{"groupId", clan}, {"version", -1}, {"summaryData", summary}}), 40304);
}

TEST_F(ClanTest, ABanRemovesTheMemberAndOnlyManagersBan) {
    JoinThroughApproval(member);
    JoinThroughApproval(admin);
    // Both players are in the clan by now, so it is the plain member's role that is refused and
    // not a lack of membership.
    EXPECT_EQ(member.ScriptFailureCode("team/team_ban_user", {{"groupId", clan}, {"profileId", admin.profileId}}), 40304);
    owner.Script("team/team_ban_user", {{"groupId", clan}, {"profileId", member.profileId}});
    // A ban does two things, and both are checked: the member is gone from the clan and his id is
    // on its list.
    EXPECT_EQ(RoleOf(member), "");
    EXPECT_EQ(owner.Call("group/read", {{"groupId", clan}})["summaryData"]["banList"], Json::array({member.profileId}));
    // The owner can't be banned, not even by himself, so a ban never leaves the clan without its
    // owner.
    EXPECT_EQ(owner.ScriptFailureCode("team/team_ban_user", {{"groupId", clan}, {"profileId", owner.profileId}}), 40304);
}

TEST_F(ClanTest, TheNameSearchMatchesItsTextLiterallyWithoutRegardToCase) {
    // The name is full of characters that have a meaning in a regular expression, so a search that
    // treated them as operators would not behave like a search for the text.
    Create(admin, "a.b*(c) Club", true);
    auto search = [&](const std::string& pattern) {
        return member.Call("group/random", {{"where", {{"name", {{"$regex", pattern}, {"$options", "i"}}}}}, {"maxReturn", 5}});
    };
    // Each special character is escaped, so the pattern stands for the text "A.B*(C)". It matches
    // in spite of its capitals and though it covers only the start of the name.
    const Json found = search(R"(A\.B\*\(C\))");
    ASSERT_EQ(found["count"], 1);
    EXPECT_EQ(found["groups"][0]["name"], "a.b*(c) Club");
    // Stands for the text "a.bx", which no name contains.
    EXPECT_EQ(search(R"(a\.bx)")["count"], 0);
    EXPECT_EQ(member.FailureCode("group/random", {{"where", {{"name", {{"$regex", "a.*"}}}}}, {"maxReturn", 5}}), 40001)
        << "an unescaped pattern is refused, never run";
    const Json list = member.Call("group/random", {{"where", {{"memberCount", {{"$gte", 0}, {"$lt", 50}}}}}, {"maxReturn", 50}});
    // At least two: the closed clan and the club. Clans of other tests may still be on the shared
    // server, so an exact count would depend on which tests ran before.
    EXPECT_GE(list["count"].get<int>(), 2);
}

TEST_F(ClanTest, TheLastOwnerLeavingHandsTheClanOnOrEndsIt) {
    JoinThroughApproval(member);
    EXPECT_EQ(asker.FailureCode("group/leave", {{"groupId", clan}}), 40345);
    // The owner leaves without naming an heir, and the one member who remains becomes the owner.
    owner.Call("group/leave", {{"groupId", clan}});
    EXPECT_EQ(member.Call("group/read", {{"groupId", clan}})["ownerId"], member.profileId);
    // Now nobody is left, so the clan ends and reading it gives 40004, the code for something that
    // isn't there.
    member.Call("group/leave", {{"groupId", clan}});
    EXPECT_EQ(member.FailureCode("group/read", {{"groupId", clan}}), 40004);
}

}  // namespace
