// The help exchange with clan mates on the local server: the waiting time
// between requests, giving for coins only what the server recorded, and
// collecting each gift once, after its take was counted, with takes delayed
// or refused.

#include "online/community/HelpManagerJson.h"
#include "tests/online/community/ClansFixture.h"

namespace {

using namespace community_test;
using online::ChatMessageHelp;
using online::EClansState;

class ClanHelpTest : public ClansFixture {
protected:
    std::string InClan(BackendPlayer& owner, std::vector<BackendPlayer*> mates) {
        return JoinNewClan(owner, "Owner", std::move(mates));
    }
    static json GiveBody(const std::string& group, const std::string& id, const BackendPlayer& giver) {
        return {{"channelId", "gr:" + group}, {"messageId", id}, {"fromUserId", giver.profileId}};
    }
    // The device's request as the chat last brought it, handed to the help service.
    void Collect(const std::string& id) {
        auto latest = LatestHelp(id);
        ASSERT_TRUE(latest);
        help->PushEnergyForHelp(*latest);
    }
    static ChatMessageHelp Local(const std::string& id, int count, int taken, std::vector<std::string> givers) {
        online::ChatMessageUtilM info;
        info.id = id;
        info.type = online::EChatMessageType::RequestHelp;
        return ChatMessageHelp(info, {}, count, taken, std::move(givers));
    }
};

TEST_F(ClanHelpTest, ANewPlayerAsksAtOnceAndThenWaitsTheRequestTime) {
    BackendPlayer owner(*server);
    InClan(owner, {});
    const float wait = clans->GetSettings().RequestHelpTimeInSeconds();
    EXPECT_FLOAT_EQ(wait, 360.0f);
    EXPECT_GE(help->GetLastHelpTime(), wait) << "no stored record";
    auto asked = clans->ChatSendRequestHelpMessage();
    ASSERT_TRUE(Await(asked));
    ASSERT_TRUE(asked.IsResolved()) << What(asked);
    help->HelpRequestSent();
    EXPECT_LT(help->GetLastHelpTime(), 1.0);
    EXPECT_EQ(Profile().GetHelpSettings<online::HelpManager::Settings>().LastHelpTime, help->GetSettings().LastHelpTime);
    server->AdvanceClock(361 * 1000);
    time->UpdateTimeData();
    ASSERT_TRUE(FramesUntil([&] { return time->IsTrustedTime() && help->GetLastHelpTime() >= wait; }));
    ASSERT_EQ(cheats.ids, std::vector<std::string>{"help_reset_time"});
}

// The server records one gift per member; coins follow only a recorded one.
TEST_F(ClanHelpTest, AGiftPaysItsCoinsOnlyWhenTheServerRecordedIt) {
    BackendPlayer owner(*server);
    const std::string group = InClan(owner, {});
    const std::string id = owner.Call("chat/post", {{"channelId", "gr:" + group},
                                                     {"content", {{"rich", {{"messageType", 2}}}, {"text", ""}}}})["msgId"];
    ASSERT_TRUE(FramesUntil([&] { return LatestHelp(id) != nullptr; }));
    auto request = LatestHelp(id);
    EXPECT_TRUE(help->CanGiveHelp(*request));
    auto given = help->GiveHelp(*request);
    ASSERT_TRUE(Await(given));
    ASSERT_TRUE(given.IsResolved()) << What(given);
    EXPECT_EQ(wallet.count, 3);
    ASSERT_FALSE(analyticsGroup.reports.empty());
    EXPECT_EQ(analyticsGroup.reports.back().Operation, "SendTeamHelp");
    // The same gift again (a stale screen): the server says no, nothing is paid.
    auto again = clans->ChatRequestHelpGiveMessage(id, Me().id);
    ASSERT_TRUE(Await(again));
    EXPECT_TRUE(again.IsRejected());
    auto viaHelp = help->GiveHelp(*request);
    ASSERT_TRUE(Await(viaHelp));
    EXPECT_TRUE(viaHelp.IsRejected());
    EXPECT_EQ(wallet.count, 3);
    ASSERT_TRUE(FramesUntil([&] { return LatestHelp(id)->HelpCount() == 1; }));
    EXPECT_FALSE(help->CanGiveHelp(*LatestHelp(id))) << "the player is among the givers";
}

TEST_F(ClanHelpTest, EachGiftIsCollectedOnceAfterItsTakeWasCounted) {
    BackendPlayer owner(*server), first(*server), second(*server);
    const std::string group = InClan(owner, {&first, &second});
    auto asked = clans->ChatSendRequestHelpMessage();
    ASSERT_TRUE(Await(asked));
    const std::string id = asked.Value()->Message().id;
    first.Script("chat/chat_help_give", GiveBody(group, id, first));
    owner.Script("chat/chat_help_give", GiveBody(group, id, owner));
    ASSERT_TRUE(FramesUntil([&] { auto m = LatestHelp(id); return m && m->HelpCount() == 2; }));

    // The update comes twice before any take is answered: one take per gift.
    Collect(id);
    Collect(id);
    EXPECT_TRUE(grants.empty()) << "nothing before the takes are counted";
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 2; }));
    Settle();
    // The takes' own updates (taken 1, then 2) bring nothing more.
    Collect(id);
    Settle();
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].SourceName, "Mate0");
    EXPECT_EQ(grants[1].SourceName, "Owner");
    EXPECT_EQ(grants[0].Count, 2) << "one game's lives";
    EXPECT_EQ(grants[0].SourceType, meta::EnergyStorage::ESourceType::User);
    EXPECT_NE(grants[0].Guid, grants[1].Guid);
    EXPECT_EQ(LatestHelp(id)->HelpTaken(), 2);

    // A giver who has left is named "Teammate".
    second.Script("chat/chat_help_give", GiveBody(group, id, second));
    second.Call("group/leave", {{"groupId", group}});
    clans->LoadMyTeamInternal(group);
    ASSERT_TRUE(FramesUntil([&] { return LatestHelp(id)->HelpCount() == 3 && clans->GetUserOnId(second.profileId) == nullptr; }));
    Collect(id);
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 3; }));
    EXPECT_EQ(grants[2].SourceName, "Teammate");
}

// A request that claims more than the server recorded: the take the server
// refuses grants nothing and is asked again once a gift really comes.
TEST_F(ClanHelpTest, ARefusedTakeGrantsNothingAndIsAskedAgainLater) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = InClan(owner, {&mate});
    auto asked = clans->ChatSendRequestHelpMessage();
    ASSERT_TRUE(Await(asked));
    const std::string id = asked.Value()->Message().id;
    owner.Script("chat/chat_help_give", GiveBody(group, id, owner));
    ASSERT_TRUE(FramesUntil([&] { auto m = LatestHelp(id); return m && m->HelpCount() == 1; }));

    help->PushEnergyForHelp(Local(id, 2, 0, {owner.profileId, mate.profileId}));
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 1; }));
    Settle();
    ASSERT_EQ(grants.size(), 1u) << "the second take was refused";
    mate.Script("chat/chat_help_give", GiveBody(group, id, mate));
    ASSERT_TRUE(FramesUntil([&] { return LatestHelp(id)->HelpCount() == 2; }));
    Collect(id);
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 2; }));
    EXPECT_EQ(grants[1].SourceName, "Mate0");
}

// At most MaxHelpCount grants, and never past the last giver listed.
TEST_F(ClanHelpTest, GrantsStopAtTheLimitAndAtTheLastGiverListed) {
    BackendPlayer owner(*server), first(*server), second(*server);
    owner.SignInAnonymous();
    const std::string group = Found(owner, "Capped", true, {{"name", "Owner"}});
    for (auto* mate : {&first, &second}) {
        mate->SignInAnonymous();
        JoinOpen(*mate, group, {{"name", "Mate"}});
    }
    online::ClansManager::Settings settings;
    settings.MaxHelpCount = 2;
    Start(settings);
    ASSERT_TRUE(Reaches(EClansState::OutClan));
    ASSERT_TRUE(Await(clans->JoinTeam(group)));
    auto asked = clans->ChatSendRequestHelpMessage();
    ASSERT_TRUE(Await(asked));
    const std::string id = asked.Value()->Message().id;
    for (auto* giver : {&owner, &first, &second}) giver->Script("chat/chat_help_give", GiveBody(group, id, *giver));
    ASSERT_TRUE(FramesUntil([&] { auto m = LatestHelp(id); return m && m->HelpCount() == 3; }));
    // Three gifts claimed with one giver listed: one grant.
    help->PushEnergyForHelp(Local(id, 3, 0, {owner.profileId}));
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 1; }));
    Collect(id);
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 2; }));
    Settle();
    Collect(id);
    Settle();
    EXPECT_EQ(grants.size(), 2u) << "the limit of two";
}

// The single grant of the latest gift: only from a gift, only a member with
// a name, one id per gift.
TEST_F(ClanHelpTest, TheSingleGrantNamesAMemberAndGivesEachGiftItsOwnId) {
    BackendPlayer owner(*server), mate(*server);
    InClan(owner, {&mate});
    struct Case {
        int count;
        std::vector<std::string> givers;
        const char* name;
    };
    const std::vector<Case> cases = {
        {0, {}, nullptr},
        {1, {owner.profileId}, "Owner"},
        {2, {owner.profileId, mate.profileId}, "Mate0"},
        {3, {owner.profileId, mate.profileId}, nullptr},
        {1, {"not-a-member"}, nullptr},
    };
    std::vector<std::string> ids;
    for (const Case& c : cases) {
        grants.clear();
        clans->PushEnergyForHelp(Local("req", c.count, 0, c.givers));
        if (c.name == nullptr) {
            EXPECT_TRUE(grants.empty()) << "count " << c.count;
            continue;
        }
        ASSERT_EQ(grants.size(), 1u) << "count " << c.count;
        EXPECT_EQ(grants[0].SourceName, c.name);
        EXPECT_EQ(grants[0].Count, 2);
        ids.push_back(grants[0].Guid);
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
}

}  // namespace
