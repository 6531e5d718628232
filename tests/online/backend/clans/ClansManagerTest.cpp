// The clan logic's least form over the facade against the local server: the
// device founding, answering, asking and being admitted, with other players
// around it; what the profile keeps of the clan.

#include "online/backend/records/ChatMessageText.h"
#include "online/community/ClansManager.h"
#include "save/ISaveStorage.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Puts the clan logic on top of the facade fixture. A test calls Start first, which signs in and
// builds `clans`, then drives it while other players act on the server directly. Results are read
// in three places: the clan logic itself, the save through Profile, and the facade for what the
// server holds.
class ClansManagerTest : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        // Both signals are declared before Start builds the clan logic on this bus.
        bus.DeclareSignal<ChatMessageUpdatedSignal>();
        bus.DeclareSignal<PrivateMessageUpdatedSignal>();
    }
    void TearDown() override {
        // Null if a test ends before Start got that far. It goes before the fixture's own teardown
        // because it was built over the fixture's bus, facade and save.
        if (clans) clans->Dispose();
        clans.reset();
        BackendFacadeFixture::TearDown();
    }
    void Start() {
        SignInAndTakeOver();
        clans = std::make_unique<ClansManager>(bus, *manager, saves);
        clans->Initialize();
    }
    // Read to see what the clan logic kept: the clan's id, the role as a number and the clans
    // still waited on.
    save::ISaveStorage& Profile() { return *saves.GetActiveStorage(); }
    // `player` asks to enter a closed clan as the facade would.
    static void AskToEnter(BackendPlayer& player, const TeamDescription& clan) {
        player.SignInAnonymous();
        // Asking takes two steps: a type 1 message to the owner's inbox, and a join that a closed
        // clan records as a request. The sign-in comes first, as it gives the player his profile
        // id.
        player.Call("messaging/send", {{"toProfileIds", {clan.owner}},
                                       {"contentJson", {{"type", 1}, {"subject", "joinRequest"}, {"text", ""}}}});
        player.Script("team/team_join",
                      {{"groupId", clan.id}, {"profileId", player.profileId}, {"jsonAttributes", json::object()}});
    }

    std::unique_ptr<ClansManager> clans;
};

// The founder's side: two players ask, one is accepted and one rejected, and the accepted one then
// posts in the chat.
TEST_F(ClansManagerTest, TheFounderKeepsHisClanHearsItsChatAndAnswersJoinRequests) {
    Start();
    // Founded closed, so that the joins below become requests for the founder to answer.
    Resolves(clans->CreateTeam("Owls", "en", false, 0, ""));
    ASSERT_TRUE(clans->IsTeam());
    const TeamDescription clan = *clans->Team();
    EXPECT_EQ(clan.team_role, EClanRole::OWNER);
    EXPECT_EQ(Profile().GetMyTeamServerId(), clan.id);
    // The save holds the role as a number: 1 for the owner, 3 for a member, 0 outside a clan.
    EXPECT_EQ(Profile().GetMyTeamRole(), 1);

    // A mate's post reaches the chat entries live.
    BackendPlayer mate(*server), other(*server);
    AskToEnter(mate, clan);
    AskToEnter(other, clan);
    ASSERT_TRUE(FramesUntil([&] { return clans->JoinRequests().size() == 2u; })) << "the requests arrive live";
    // Reads requests that have already arrived live; the list must stay at 2 and not grow to 4.
    Resolves(clans->CheckJoinRequests());
    ASSERT_EQ(clans->JoinRequests().size(), 2u) << "each request once";
    const auto first = clans->JoinRequests()[0];
    EXPECT_EQ(first->Message().type, EChatMessageType::RequestJoin);
    EXPECT_EQ(first->Message().channel_id, clan.chat_id);
    // Either player may come first in the list, so the message ids are matched to the senders.
    const std::string mateRequest = first->User().id == mate.profileId ? first->Message().id
                                                                        : clans->JoinRequests()[1]->Message().id;
    const std::string otherRequest = first->User().id == mate.profileId ? clans->JoinRequests()[1]->Message().id
                                                                         : first->Message().id;

    // Requests are answered by message id, not by the player's profile id.
    EXPECT_TRUE(Value(clans->AcceptJoinRequest(mateRequest)));
    Resolves(clans->RejectJoinRequest(otherRequest));
    EXPECT_TRUE(clans->JoinRequests().empty());
    EXPECT_TRUE(Value(manager->JoinTeamRequestCheck()).empty()) << "both were marked read";
    // Rejecting also bans: only the rejected player is on the list.
    EXPECT_EQ(Value(manager->TeamGet(clan.id)).ban_list, std::vector<std::string>{other.profileId});

    mate.Call("chat/post", {{"channelId", clan.chat_id}, {"content", {{"rich", {{"messageType", 1}}}, {"text", "yo"}}}});
    // Looks for a text by the mate and not for a count, since other messages may be in the list.
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& message : clans->Messages()) {
            auto text = std::dynamic_pointer_cast<const ChatMessageText>(message);
            if (text && text->User().id == mate.profileId) return true;
        }
        return false;
    }));
    Resolves(clans->SendText("hello"));
}

// Follows one request through its states: a plain join not admitted, a request waiting, the
// owner's approval and answer, membership, and leaving.
TEST_F(ClansManagerTest, AnAskingPlayerIsAdmittedByTheAnswerAndLeavesAgain) {
    Start();
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string closed = owner.Script(
        "team/team_create",
        {{"name", "Quiet"}, {"isOpenGroup", false},
         {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}}},
         {"ownerAttributes", json::object()}})["data"]["groupId"];

    // A closed clan takes a plain join as a request: the player is not
    // among its members and nothing is kept.
    auto join = clans->JoinTeam(closed);
    // Awaited by hand because the rejection is the expected result and its text is read.
    ASSERT_TRUE(Await(join));
    ASSERT_TRUE(join.IsRejected());
    EXPECT_NE(What(join).find("Not admitted"), std::string::npos) << What(join);
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(Profile().GetMyTeamServerId(), "");

    Resolves(clans->RequestEnter(Value(manager->TeamGet(closed))));
    // The request is kept on the waiting list, apart from the player's own clan id.
    EXPECT_EQ(Profile().GetWaitingTeamList(), (std::vector<std::string>{closed}));
    Resolves(clans->LoadMyTeam());
    EXPECT_FALSE(clans->IsTeam()) << "not admitted yet";

    const json approved = owner.Script("team/team_approve_join_request", {{"groupId", closed}, {"userId", Me().id}});
    ASSERT_TRUE(approved["joined"].get<bool>());
    // Approval alone sends no word. The answer is a type 2 message whose text is the clan's id.
    owner.Call("messaging/send", {{"toProfileIds", {Me().id}},
                                  {"contentJson", {{"type", 2}, {"subject", "joinResponse"}, {"text", closed}}}});
    Resolves(clans->CheckJoinResponses());
    // Handling the answer moves the id from the waiting list to the own clan and stores the
    // member's role 3.
    EXPECT_EQ(Profile().GetMyTeamServerId(), closed);
    EXPECT_EQ(Profile().GetMyTeamRole(), 3);
    EXPECT_TRUE(Profile().GetWaitingTeamList().empty());
    EXPECT_TRUE(Value(manager->JoinTeamResponseCheck()).empty()) << "the answer was marked read";

    Resolves(clans->LoadMyTeam());
    ASSERT_TRUE(clans->IsTeam());
    EXPECT_EQ(clans->Team()->team_role, EClanRole::MEMBER);
    EXPECT_EQ(clans->Team()->chat_id, "gr:" + closed);

    Resolves(clans->LeaveTeam());
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(Profile().GetMyTeamServerId(), "");
    EXPECT_EQ(Profile().GetMyTeamRole(), 0);
    // Out of the clan, the clan's own operations are refused here.
    EXPECT_TRUE(Await(clans->SendText("x")));
    // No frames run between this call and the check, so the refusal is there as soon as the call
    // returns.
    EXPECT_TRUE(clans->SendText("x").IsRejected());
}

}  // namespace
