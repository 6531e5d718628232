// Clans through the facade against the local server, with the device as
// owner, member or outsider and other players around it; and the readers of
// group replies.

#include "online/backend/BcResponseParser.h"
#include "online/backend/clans/BrainCloudGroupExtensions.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Tests the facade's clan calls with the device in different roles. The helpers let other players
// found, ask and read their inbox by direct server calls, so the facade is checked against what
// others see and do. Refusals are told apart by the server's reason codes.
class ClansTest : public test_support::BackendFacadeFixture {
protected:
    // What a founder sends. It has no score, though the group reader requires one in a reply, as
    // the last test shows.
    static json Summary() {
        return {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}};
    }
    // A clan founded by `owner`, a player signed in here.
    static std::string Found(BackendPlayer& owner, const std::string& name, bool open) {
        owner.SignInAnonymous();
        return owner.Script("team/team_create", {{"name", name}, {"isOpenGroup", open}, {"summaryData", Summary()},
                                                 {"ownerAttributes", json::object()}})["data"]["groupId"];
    }
    // `player` asks to enter the device's closed clan, as the facade would.
    void AskToEnter(BackendPlayer& player, const TeamDescription& clan) {
        player.SignInAnonymous();
        player.Call("messaging/send", {{"toProfileIds", {clan.owner}},
                                       {"contentJson", {{"type", 1}, {"subject", "joinRequest"}, {"text", ""}}}});
        // A closed clan answers the join with `joined` false and keeps it as a request, which the
        // owner's answer needs to find.
        const json joined = player.Script("team/team_join", {{"groupId", clan.id}, {"profileId", player.profileId},
                                                             {"jsonAttributes", json::object()}});
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_FALSE(joined["joined"].get<bool>());
    }
    // The player's inbox narrowed to content type 2, the answers to join requests; type 1 are the
    // requests themselves. Only the first page of ten is read.
    static json Answers(BackendPlayer& player) {
        return player.Call("messaging/get_messages_page",
                           {{"context", {{"pagination", {{"rowsPerPage", 10}, {"pageNumber", 1}}},
                                         {"searchCriteria", {{"msgbox", "inbox"}, {"message.content.type", 2}}},
                                         {"sortCriteria", {{"mbCr", -1}}}}}})["results"]["items"];
    }
    // The pointer leads into `team.members`, so the team must outlive it; tests keep the team in a
    // local. Null if the player is not a member.
    static const UserDescription* MemberOf(const TeamDescription& team, const std::string& id) {
        for (const auto& member : team.members) {
            if (member.id == id) return &member;
        }
        return nullptr;
    }
};

// Founding gives the owner's role, the chat channel and a first member record made from the
// device's own data. A second player's join then shows the defaults for a member without
// attributes.
TEST_F(ClansTest, TheFounderOwnsTheClanWithItsChatAndHisOwnRecord) {
    SignInAndTakeOver();
    // The country and city are not arguments of TeamCreate: the facade takes them from this
    // description, and they come back in the clan.
    manager->AuthDescription.locationInfo.country = "FR";
    manager->AuthDescription.locationInfo.city = "Lyon";
    // Set before founding, since the founder's member record takes its name from here.
    Me().name = "Ann";
    Me().last_level = 0;
    const TeamDescription clan = Value(manager->TeamCreate("Owls", "fr", true, 3, "we hoot"));
    EXPECT_EQ(clan.team_role, EClanRole::OWNER);
    EXPECT_EQ(clan.chat_id, "gr:" + clan.id);
    EXPECT_EQ(clan.owner, Me().id);
    EXPECT_EQ(clan.country, "FR");
    EXPECT_EQ(clan.city, "Lyon");
    EXPECT_EQ(clan.min_level, 3);
    EXPECT_TRUE(clan.is_open);
    ASSERT_EQ(clan.members.size(), 1u);
    EXPECT_EQ(clan.members[0].name, "Ann");
    EXPECT_EQ(clan.members[0].team_role, EClanRole::OWNER);

    const auto mine = Value(manager->TeamGetMine(clan.id));
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->team_role, EClanRole::OWNER);
    EXPECT_EQ(mine->chat_id, "gr:" + clan.id);
    // An empty id is no failure: the call resolves without a clan.
    EXPECT_FALSE(Value(manager->TeamGetMine("")).has_value());
    // In a clan already: the server refuses a second one.
    EXPECT_EQ(RejectCode(manager->TeamCreate("Bats", "fr", true, 0, "")), 40315);

    BackendPlayer mate(*server);
    mate.SignInAnonymous();
    mate.Script("team/team_join", {{"groupId", clan.id}, {"profileId", mate.profileId}, {"jsonAttributes", json::object()}});
    const TeamDescription read = Value(manager->TeamGet(clan.id));
    EXPECT_EQ(read.member_count, 2);
    ASSERT_NE(MemberOf(read, mate.profileId), nullptr);
    // The mate joined with empty attributes, so his name falls back to "TeamMate".
    EXPECT_EQ(MemberOf(read, mate.profileId)->name, "TeamMate");
    EXPECT_EQ(MemberOf(read, mate.profileId)->team_role, EClanRole::MEMBER);
}

// Takes the device from outsider to member and out again, with the role read from the server at
// each stage.
TEST_F(ClansTest, AMemberJoinsLeavesAndIsRefusedTheOwnersWork) {
    SignInAndTakeOver();
    BackendPlayer owner(*server), other(*server);
    const std::string clan = Found(owner, "Open", true);
    const std::string elsewhere = Found(other, "Other", true);

    // Outside, a clan read gives no role.
    EXPECT_EQ(Value(manager->TeamGet(clan)).team_role, EClanRole::NONE);
    const TeamDescription joined = Value(manager->TeamJoin(clan));
    EXPECT_EQ(joined.team_role, EClanRole::MEMBER);
    EXPECT_EQ(joined.chat_id, "gr:" + clan);
    EXPECT_EQ(Value(manager->TeamGet(clan)).team_role, EClanRole::MEMBER);

    // Banning and handing over the clan are both beyond a member and share the code 40304.
    EXPECT_EQ(RejectCode(manager->TeamBanUser(clan, owner.profileId)), 40304);
    EXPECT_EQ(RejectCode(manager->TeamAssignNewOwner(clan, Me().id)), 40304);
    // Still a member of the first clan, so a second is refused with the same code as founding one.
    EXPECT_EQ(RejectCode(manager->TeamJoin(elsewhere)), 40315);

    Resolves(manager->TeamLeave(clan));
    // No longer a member: the own clan reads as none, not as a failure.
    EXPECT_FALSE(Value(manager->TeamGetMine(clan)).has_value());
    // Leaving twice is refused, although reading the same clan as one's own just gives no value.
    EXPECT_EQ(RejectCode(manager->TeamLeave(clan)), 40345);
}

// Walks through an owner's answers in order: accept, accept without a request, reject, reject
// again, then hand the clan over. Later steps rest on earlier ones, as the new owner must be the
// player accepted first.
TEST_F(ClansTest, TheOwnerAnswersJoinRequestsAndARejectKeepsTheServersScore) {
    SignInAndTakeOver();
    // Not const, because the reject below writes the new ban list into this copy.
    TeamDescription clan = Value(manager->TeamCreate("Closed", "en", false, 0, ""));
    BackendPlayer accepted(*server), rejected(*server), stranger(*server);
    AskToEnter(accepted, clan);
    AskToEnter(rejected, clan);
    stranger.SignInAnonymous();
    const auto requests = Value(manager->JoinTeamRequestCheck());
    EXPECT_EQ(requests.size(), 2u);

    EXPECT_TRUE(Value(manager->TeamJoinRequestAccept(clan, accepted.profileId)));
    const json answers = Answers(accepted);
    ASSERT_EQ(answers.size(), 1u);
    // A yes carries the clan's id as its text. The rejected player's answer further down has an
    // empty text instead.
    EXPECT_EQ(answers[0]["message"]["content"]["text"], clan.id);
    // Without a request nothing is joined and no answer goes out.
    EXPECT_FALSE(Value(manager->TeamJoinRequestAccept(clan, stranger.profileId)));
    EXPECT_TRUE(Answers(stranger).empty());

    // A member earns the clan a point while the device holds an older copy.
    accepted.Call("playerstatistics/update", {{"statistics", {{"level", "SET#1"}}}});
    accepted.Script("team/team_update_score", {{"groupId", clan.id}, {"score", 1}});
    // The copy still says 0 while the server holds 1. If the reject sent this old score back, the
    // later check for 1 would fail.
    ASSERT_EQ(clan.score, 0);
    Resolves(manager->TeamJoinRequestReject(clan, rejected.profileId));
    // The ban has to appear in the caller's copy as well as on the server, which is read afresh
    // below.
    EXPECT_EQ(clan.ban_list, std::vector<std::string>{rejected.profileId});
    const TeamDescription now = Value(manager->TeamGet(clan.id));
    EXPECT_EQ(now.score, 1);
    EXPECT_EQ(now.ban_list, std::vector<std::string>{rejected.profileId});
    ASSERT_EQ(Answers(rejected).size(), 1u);
    EXPECT_EQ(Answers(rejected)[0]["message"]["content"]["text"], "");
    // The rejected player is now banned, so he cannot even ask again: 40306 in place of a new
    // request.
    EXPECT_EQ(rejected.ScriptFailureCode("team/team_join", {{"groupId", clan.id}, {"profileId", rejected.profileId},
                                                            {"jsonAttributes", json::object()}}),
              40306);
    // No second request to reject.
    EXPECT_EQ(RejectCode(manager->TeamJoinRequestReject(clan, rejected.profileId)), 40004);

    // The owner hands the clan on and stays as an admin; an admin bans.
    Resolves(manager->TeamAssignNewOwner(clan.id, accepted.profileId));
    EXPECT_EQ(Value(manager->TeamGet(clan.id)).team_role, EClanRole::ADMIN);
    // The player named here has just become the owner, and the ban is refused with the code that a
    // plain member gets.
    EXPECT_EQ(RejectCode(manager->TeamBanUser(clan.id, accepted.profileId)), 40304);
}

// First the device asks to enter a closed clan and the owner's inbox is read. Then the search is
// tried with a name full of pattern characters.
TEST_F(ClansTest, AnAskingPlayersRequestReachesTheOwnerAndTheSearchTakesItsTextLiterally) {
    SignInAndTakeOver();
    BackendPlayer owner(*server), plain(*server), dotted(*server);
    const std::string closed = Found(owner, "Quiet", false);
    const std::string literal = Found(dotted, "a.b (x)*", true);
    // Chosen to trip an unescaped search: read as a pattern, `a.b (x)*` also fits "Axb X", because
    // the dot stands for any character.
    const std::string other = Found(plain, "Axb X", true);

    Resolves(manager->TeamRequestEnter(Value(manager->TeamGet(closed))));
    const json requests = owner.Call(
        "messaging/get_messages_page",
        {{"context", {{"pagination", {{"rowsPerPage", 10}, {"pageNumber", 1}}},
                      {"searchCriteria", {{"msgbox", "inbox"}, {"message.content.type", 1}}},
                      {"sortCriteria", {{"mbCr", -1}}}}}})["results"]["items"];
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["message"]["from"]["id"], Me().id);
    // The owner has not answered yet, so there is nothing to read.
    EXPECT_TRUE(Value(manager->JoinTeamResponseCheck()).empty());

    // Capitals find the clan named in small letters, so case is ignored. Exactly one result shows
    // that the dot, brackets and star were taken as plain characters.
    const auto found = Value(manager->TeamSearch("A.B (X)*", "", ""));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, literal);
    EXPECT_TRUE(Value(manager->TeamSearch("zzz", "", "")).empty());
    const auto listed = Value(manager->TeamList("", ""));
    // With empty filters all three clans are listed, the closed one included.
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const TeamDescription& team) { return team.id == other; }));
}

// Gives the group reader handmade replies, with no server. It is lenient on missing member fields,
// which get defaults, but throws on bad roles and on a missing score.
TEST(GroupReplies, MembersAndRolesAreReadByTheirRules) {
    // The flag and the score come as the strings "True" and "4" on purpose, and still have to read
    // as true and 4.
    const auto group = [](const json& members, int count) {
        return json({{"groupId", "g-1"}, {"ownerId", "p-1"}, {"name", "Owls"}, {"isOpenGroup", "True"},
                     {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"score", "4"},
                                      {"minLevel", 2}, {"description", "d"}, {"banList", {"p-9"}}}},
                     {"memberCount", count}, {"members", members}, {"createdAt", 1}, {"updatedAt", 2}});
    };
    // Members are keyed by profile id. A json object keeps its keys sorted, so "p-1" is read first
    // and the indexes below are fixed. A role may be a number in a string or a word.
    const json members = {
        {"p-1", {{"role", "1"}, {"attributes", {{"name", "Ann"}, {"lastLevel", "7"}}}}},
        {"p-2", {{"role", "MEMBER"}, {"attributes", json::object()}}},
    };
    // Taken before the parse, because a member without a last active time is given the current
    // one.
    const auto before = std::chrono::system_clock::now();
    const TeamDescription team = BcResponseParser::ParseGroupInternal(group(members, 2));
    EXPECT_TRUE(team.is_open);
    EXPECT_EQ(team.score, 4);
    EXPECT_EQ(team.ban_list, std::vector<std::string>{"p-9"});
    ASSERT_EQ(team.members.size(), 2u);
    EXPECT_EQ(team.members[0].team_role, EClanRole::OWNER);
    EXPECT_EQ(team.members[0].last_level, 7);
    EXPECT_EQ(team.members[0].medal_count, 0);
    // Cut to milliseconds, since a read time without finer digits could otherwise fall just before
    // `before`.
    EXPECT_GE(team.members[0].last_active_at, std::chrono::time_point_cast<std::chrono::milliseconds>(before));
    EXPECT_EQ(team.members[1].name, "TeamMate");
    EXPECT_EQ(team.members[1].help_count, 0);
    // A count below 1 reads no members, whatever the object holds.
    EXPECT_TRUE(BcResponseParser::ParseGroupInternal(group(members, 0)).members.empty());

    const json six = {{"name", "Bo"}, {"lastLevel", 1}, {"medalCount", 1}, {"lastActive", 5}, {"avatarUrl", ""},
                      {"extra", 1}};
    // Three members that each fail the whole group: a role word in small letters, a record with
    // six attributes, and the role number 7.
    for (const json& bad : {json({{"p-3", {{"role", "owner"}, {"attributes", json::object()}}}}),
                            json({{"p-3", {{"role", "MEMBER"}, {"attributes", six}}}}),
                            json({{"p-3", {{"role", "7"}, {"attributes", json::object()}}}})}) {
        EXPECT_THROW(BcResponseParser::ParseGroupInternal(group(bad, 1)), BcResponseParseException) << bad.dump();
    }
    // Unlike a member's missing fields, a missing score has no default.
    json noScore = group(members, 2);
    noScore["summaryData"].erase("score");
    EXPECT_THROW(BcResponseParser::ParseGroupInternal(noScore), BcResponseParseException);

    // Each pattern character gets a backslash, which makes a search text match literally.
    EXPECT_EQ(BrainCloudGroupExtensions::EscapePattern("a.b*(c)"), "a\\.b\\*\\(c\\)");
    // The pair is success, then joined. True with false is the reply of a closed clan: the call
    // worked, but the player was not admitted.
    EXPECT_EQ(BcResponseParser::ParseGroupJoinResponse(
                  R"({"data": {"success": true, "response": {"success": true, "joined": false}}})"),
              std::make_pair(true, false));
}

}  // namespace
