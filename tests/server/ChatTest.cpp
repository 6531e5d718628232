// Clan chat over the real-time connection: a post reaches the other members
// who connected to the channel, help requests change only through the help
// scripts, and the history keeps what was recorded.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// Each test gets its own clan and channel on the shared server, so messages of one test don't show
// up in the history of another. The owner and the mate are members; the stranger is signed in but
// never joins.
class ChatTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // The list holds pointers so that the loop signs in the members themselves and not copies.
        for (auto* player : {&owner, &mate, &stranger}) player->SignInAnonymous();
        owner.Call("playerstate/update_name", {{"playerName", "Owner"}});
        mate.Call("playerstate/update_name", {{"playerName", "Mate"}});
        clan = owner.Script("team/team_create",
                            {{"name", "Chatters"}, {"isOpenGroup", true},
                             {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}}},
                             {"ownerAttributes", Json::object()}})["data"]["groupId"];
        // The clan is open, so the mate is a member at once and needs no approval.
        mate.Script("team/team_join", {{"groupId", clan}, {"profileId", mate.profileId}, {"jsonAttributes", Json::object()}});
        // The channel id is asked from the server, which derives it from the type and the clan, so
        // no test has to know how it is built.
        channel = owner.Call("chat/get_channel_id", {{"channelType", "gr"}, {"channelSubId", clan}})["channelId"];
    }
    static Json Text(const std::string& text) { return {{"rich", {{"messageType", 1}}}, {"text", text}}; }
    // The counters and the list of givers start empty here, as a device would send them; later
    // changes come from the help scripts.
    static Json HelpRequest() {
        return {{"rich", {{"messageType", 2}, {"helpCount", 0}, {"helpTaken", 0}, {"fromUsers", Json::array()}}}, {"text", ""}};
    }
    // Returns the id the server gave the message, which the help and delete scripts need. With
    // record set to false the post is left out of the history.
    std::string Post(BackendPlayer& player, const Json& content, bool record = true) {
        return player.Call("chat/post", {{"channelId", channel}, {"content", content}, {"recordInHistory", record}})["msgId"];
    }
    // The filter for NextWhere, so that events of other services on the same socket aren't taken
    // for chat.
    static bool IsChat(const Json& event) { return event["service"] == "chat"; }

    static BackendServerFixture* server;
    BackendPlayer owner{*server}, mate{*server}, stranger{*server};
    std::string clan, channel;
};

BackendServerFixture* ChatTest::server = nullptr;

TEST_F(ChatTest, APostReachesAnotherMemberAsAnIncomingEvent) {
    // The order is needed: first the socket, then the connection to the channel, then the post. A
    // post sent earlier would find nobody listening.
    auto socket = mate.ConnectRtt();
    ASSERT_TRUE(socket->IsOpen());
    mate.Call("chat/connect", {{"channelId", channel}, {"maxReturn", 10}});
    const std::string id = Post(owner, Text("hello"));
    auto event = socket->NextWhere(IsChat);
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["operation"], "INCOMING");
    // A reference into the event, so it is valid only as long as the event itself.
    const Json& message = (*event)["data"];
    EXPECT_EQ(message["msgId"], id);
    EXPECT_EQ(message["chId"], channel);
    EXPECT_EQ(message["from"]["id"], owner.profileId);
    EXPECT_EQ(message["from"]["name"], "Owner");
    EXPECT_EQ(message["content"], Text("hello"));
    EXPECT_TRUE(message["date"].is_number_integer());
}

TEST_F(ChatTest, OnlyMembersConnectAndPostAndOnlyListenersHearIt) {
    auto socket = stranger.ConnectRtt();
    // The stranger's session and socket are good; it is the missing membership that refuses both
    // calls with 40345.
    EXPECT_EQ(stranger.FailureCode("chat/connect", {{"channelId", channel}, {"maxReturn", 10}}), 40345);
    EXPECT_EQ(stranger.FailureCode("chat/post", {{"channelId", channel}, {"content", Text("spam")}}), 40345);
    Post(owner, Text("members only"));
    // Silence can only be shown by waiting, so the test gives an unwanted event 200 ms to arrive.
    // A longer wait would slow every run by that much.
    EXPECT_FALSE(socket->NextWhere(IsChat, std::chrono::milliseconds(200)));

    test_support::RttClient forged(server->Port(), "not-a-session");
    EXPECT_FALSE(forged.IsOpen());
}

TEST_F(ChatTest, TheHistoryHoldsRecordedMessagesOldestFirst) {
    Post(owner, Text("one"));
    // The post that isn't recorded stands between the two that are, so a history of exactly "one"
    // and "two" shows that it was skipped without disturbing the order.
    Post(owner, {{"rich", {{"messageType", 0}, {"serviceType", 0}, {"customData", Json::object()}}}, {"text", ""}}, false);
    Post(mate, Text("two"));
    const Json history = owner.Call("chat/connect", {{"channelId", channel}, {"maxReturn", 10}})["messages"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]["content"]["text"], "one");
    EXPECT_EQ(history[1]["content"]["text"], "two");
    // With room for a single message the newest is kept, not the first of the list: maxReturn 1
    // gives "two".
    EXPECT_EQ(owner.Call("chat/get_recent", {{"channelId", channel}, {"maxReturn", 1}})["messages"][0]["content"]["text"], "two");
}

TEST_F(ChatTest, HelpIsGivenByOthersInTheirOwnNameAndTakenByTheAsker) {
    auto socket = owner.ConnectRtt();
    // maxReturn 0 asks for no history; the owner only wants to hear what follows.
    owner.Call("chat/connect", {{"channelId", channel}, {"maxReturn", 0}});
    const std::string request = Post(owner, HelpRequest());
    // The owner also hears his own post. That event has to be taken off the socket here, or the
    // next wait would return it in place of the update.
    ASSERT_TRUE(socket->NextWhere(IsChat));

    const Json asOwner = {{"channelId", channel}, {"messageId", request}, {"fromUserId", owner.profileId}};
    EXPECT_EQ(mate.ScriptFailureCode("chat/chat_help_give", asOwner), 40301) << "a help in another's name";
    EXPECT_EQ(stranger.ScriptFailureCode("chat/chat_help_give",
                                         {{"channelId", channel}, {"messageId", request}, {"fromUserId", stranger.profileId}}),
              40345);
    mate.Script("chat/chat_help_give", {{"channelId", channel}, {"messageId", request}, {"fromUserId", mate.profileId}});
    // The two refused attempts must not have sent anything: the next chat event is already the
    // update of the mate's gift, with a count of 1 and the mate as the only giver.
    auto update = socket->NextWhere(IsChat);
    ASSERT_TRUE(update);
    EXPECT_EQ((*update)["operation"], "UPDATE");
    EXPECT_EQ((*update)["data"]["content"]["rich"]["helpCount"], 1);
    EXPECT_EQ((*update)["data"]["content"]["rich"]["fromUsers"], Json::array({mate.profileId}));

    // The mate gave the help but didn't ask for it, so the gift isn't his to take.
    EXPECT_EQ(mate.ScriptFailureCode("chat/chat_help_take", {{"channelId", channel}, {"messageId", request}}), 40301);
    owner.Script("chat/chat_help_take", {{"channelId", channel}, {"messageId", request}});
    auto taken = socket->NextWhere(IsChat);
    ASSERT_TRUE(taken);
    EXPECT_EQ((*taken)["data"]["content"]["rich"]["helpTaken"], 1);

    // The owner both wrote the message and owns the clan, so this pair of calls shows that another
    // plain member is refused, not which of the two rights lets the owner delete.
    EXPECT_EQ(mate.ScriptFailureCode("chat/chat_delete_message", {{"channelId", channel}, {"messageId", request}}), 40304);
    owner.Script("chat/chat_delete_message", {{"channelId", channel}, {"messageId", request}});
    EXPECT_TRUE(owner.Call("chat/get_recent", {{"channelId", channel}, {"maxReturn", 10}})["messages"].empty());
}

// The counters of a help request are the server's: what the asker writes
// into the post is reset, only recorded gifts can be taken, one take each.
TEST_F(ChatTest, OnlyRecordedGiftsAreCountedAndTaken) {
    Json forged = HelpRequest();
    // This is the largest signed 64-bit value. Were it kept, the asker could take endless gifts,
    // and adding one real gift would overflow the counter.
    forged["rich"]["helpCount"] = 9223372036854775807LL;
    forged["rich"]["helpTaken"] = 0;
    forged["rich"]["fromUsers"] = Json::array({"x", "y", "z"});
    const std::string request = Post(owner, forged);
    const Json ids = {{"channelId", channel}, {"messageId", request}};
    // Reads the stored message anew on each call, so every check sees the server's present state.
    // When the message is gone it returns a null Json, and the comparisons fail without ending the
    // test.
    const auto rich = [&] {
        const Json recent = owner.Call("chat/get_recent", {{"channelId", channel}, {"maxReturn", 10}});
        for (const Json& message : recent["messages"]) {
            if (message["msgId"] == request) return message["content"]["rich"];
        }
        return Json();
    };
    EXPECT_EQ(rich()["helpCount"], 0);
    EXPECT_EQ(rich()["fromUsers"], Json::array());
    // RawScript is used because the script itself runs and answers with success false in its data;
    // this isn't a refusal with a reason code.
    EXPECT_EQ(owner.RawScript("chat/chat_help_take", ids).Json()["data"]["success"], false) << "nothing was given";

    Json give = ids;
    give["fromUserId"] = mate.profileId;
    mate.Script("chat/chat_help_give", give);
    EXPECT_EQ(mate.RawScript("chat/chat_help_give", give).Json()["data"]["success"], false) << "one gift per member";
    EXPECT_EQ(rich()["helpCount"], 1);
    EXPECT_EQ(owner.RawScript("chat/chat_help_take", ids).Json()["data"]["success"], true);
    // Takes are limited by the recorded gifts: with helpCount 1 the first take raises helpTaken to
    // 1, and the second finds nothing left and changes nothing.
    EXPECT_EQ(owner.RawScript("chat/chat_help_take", ids).Json()["data"]["success"], false) << "the one gift is taken";
    EXPECT_EQ(rich()["helpTaken"], 1);
}

TEST_F(ChatTest, PostsAreBounded) {
    // The two refusals differ: 1001 characters are too many and give 40003, while a content
    // without its rich part is malformed and gives 40001.
    EXPECT_EQ(owner.FailureCode("chat/post", {{"channelId", channel}, {"content", Text(std::string(1001, 'x'))}}), 40003);
    EXPECT_EQ(owner.FailureCode("chat/post", {{"channelId", channel}, {"content", {{"text", "no rich part"}}}}), 40001);
}

}  // namespace
