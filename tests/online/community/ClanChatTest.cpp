// The clan chat of the device with clan mates on the local server: the
// history on connecting, live posts reloading the clan, the player's own
// leave note, bans real and forged, and join answers.

#include "online/backend/records/ChatMessageText.h"
#include "online/backend/records/PrivateMessageDescription.h"
#include "tests/online/community/ClansFixture.h"

namespace {

using namespace community_test;
using online::EClansState;

class ClanChatTest : public ClansFixture {
protected:
    // The device in an open clan of `owner` ("Owner") who posted before.
    std::string InOwnersClan(BackendPlayer& owner) {
        return JoinNewClan(owner, "Owner", {}, [&](const std::string& group) {
            Say(owner, group, {{"messageType", 1}}, "before");
        });
    }
    static json Banned(const std::string& id) {
        return {{"messageType", 0}, {"serviceType", 4}, {"customData", {{"bannedUserId", id}, {"bannedUserName", "x"}}}};
    }
};

TEST_F(ClanChatTest, TheHistoryArrivesOnJoiningAndLivePostsReloadTheClan) {
    BackendPlayer owner(*server);
    const std::string group = InOwnersClan(owner);
    bool history = false;
    for (const auto& m : chat) history |= m->User().id == owner.profileId && m->Message().type == online::EChatMessageType::Text;
    EXPECT_TRUE(history) << "the owner's earlier post came with the history";

    const int updates = teamUpdates;
    Say(owner, group, {{"messageType", 1}}, "<b>live</b>");
    // Other answers (a reload, a note) may come between: wait for the post itself.
    std::shared_ptr<const online::ChatMessageText> text;
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& m : chat) {
            auto posted = std::dynamic_pointer_cast<const online::ChatMessageText>(m);
            if (posted && posted->User().id == owner.profileId && posted->Text() != "before") text = posted;
        }
        return text != nullptr && teamUpdates > updates;
    })) << "a live post arrives and reloads the clan";
    EXPECT_EQ(text->Text(), "<b>live</b>") << "kept as plain text";

    // Another channel's post changes nothing.
    BackendPlayer stranger(*server);
    stranger.SignInAnonymous();
    const std::string other = Found(stranger, "Elsewhere", true);
    Settle();
    const int before = teamUpdates;
    Say(stranger, other, {{"messageType", 1}}, "not yours");
    Settle();
    EXPECT_EQ(teamUpdates, before);
}

TEST_F(ClanChatTest, TheOwnLeaveNoteChangesNothing) {
    BackendPlayer owner(*server);
    const std::string group = InOwnersClan(owner);
    const int updates = teamUpdates;
    auto note = clans->ChatSendServiceMessage(online::EServiceChatMessageType::UserLeave);
    ASSERT_TRUE(Await(note));
    Settle();
    EXPECT_EQ(teamUpdates, updates);
    EXPECT_TRUE(clans->IsTeam());
}

// Any member may post a ban note naming the device: only the server's answer
// ends the membership.
TEST_F(ClanChatTest, AForgedBanNoteEndsNothingAndARealBanEndsTheMembership) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = InOwnersClan(owner);
    mate.SignInAnonymous();
    JoinOpen(mate, group);
    Settle();
    Say(mate, group, Banned(Me().id));
    Settle();
    Settle();
    EXPECT_TRUE(clans->IsTeam()) << "a forged note";
    EXPECT_EQ(Profile().GetMyTeamServerId(), group);

    // Banned for real: the server delivers no more of the clan's chat to him,
    // so the note comes as the chat would hand it over.
    owner.Script("team/team_ban_user", {{"groupId", group}, {"profileId", Me().id}});
    online::ChatMessageUtilM info;
    info.channel_id = "gr:" + group;
    info.id = "ban-note";
    info.type = online::EChatMessageType::Service;
    auto data = std::make_shared<const json>(json{{"bannedUserId", Me().id}, {"bannedUserName", "x"}});
    bus.Fire(online::ChatMessageUpdatedSignal{{std::make_shared<const online::ChatMessageService>(
        info, online::ChatMessageUtilU{owner.profileId, "Owner", ""}, online::EServiceChatMessageType::UserBanned, data)}});
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(Profile().GetMyTeamServerId(), "");
    EXPECT_EQ(Profile().GetMyTeamRole(), 0);
    EXPECT_GE(chatCleared, 1);
}

TEST_F(ClanChatTest, AJoinAnswerCountsOnlyForAClanAskedAndAnEmptyOneOnlyMarksRead) {
    Start();
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string group = Found(owner, "Unasked", true);
    const auto answer = [](const std::string& text) {
        return std::make_shared<const online::PrivateMessageDescription>(
            "inbox", "m-" + text, "someone", "Someone", online::EPrivateMessageType::TeamJoinResponse, "joinResponse",
            text, core::DateTime{});
    };
    bus.Fire(online::PrivateMessageUpdatedSignal{{answer(group), answer("")}});
    Settle();
    EXPECT_FALSE(clans->IsTeam());
    EXPECT_EQ(Profile().GetMyTeamServerId(), "") << "an answer from a clan never asked is ignored";
}

}  // namespace
