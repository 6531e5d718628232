// Private messages: join requests to a clan's owner and the answers, pages
// of unread messages, and who may send a join answer.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

class MessagingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        for (auto* player : {&owner, &asker, &other}) player->SignInAnonymous();
        asker.Call("playerstate/update_name", {{"playerName", "Asker"}});
        clan = owner.Script("team/team_create",
                            {{"name", "Closed"}, {"isOpenGroup", false},
                             {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}}},
                             {"ownerAttributes", Json::object()}})["data"]["groupId"];
    }
    static Json Content(int type, const std::string& subject, const std::string& text) {
        return {{"type", type}, {"subject", subject}, {"text", text}};
    }
    static Json Send(const BackendPlayer& to, const Json& content) {
        return {{"toProfileIds", Json::array({to.profileId})}, {"contentJson", content}};
    }
    static Json Page(int type) {
        return {{"context",
                 {{"pagination", {{"rowsPerPage", 10}, {"pageNumber", 1}}},
                  {"searchCriteria", {{"msgbox", "inbox"}, {"message.content.type", type}, {"read", false}}},
                  {"sortCriteria", {{"mbCr", -1}}}}}};
    }

    static BackendServerFixture* server;
    BackendPlayer owner{*server}, asker{*server}, other{*server};
    std::string clan;
};

BackendServerFixture* MessagingTest::server = nullptr;

TEST_F(MessagingTest, AJoinRequestReachesTheOwnerAndTheAnswerTheAsker) {
    auto ownerSocket = owner.ConnectRtt();
    auto askerSocket = asker.ConnectRtt();
    asker.Call("messaging/send", Send(owner, Content(1, "joinRequest", "")));
    asker.Script("team/team_join", {{"groupId", clan}, {"profileId", asker.profileId}, {"jsonAttributes", Json::object()}});
    auto request = ownerSocket->NextWhere([](const Json& e) { return e["service"] == "messaging"; });
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)["operation"], "INCOMING");
    EXPECT_EQ((*request)["data"]["msgbox"], "inbox");
    EXPECT_EQ((*request)["data"]["message"]["from"], (Json{{"id", asker.profileId}, {"name", "Asker"}}));
    EXPECT_EQ((*request)["data"]["message"]["content"], Content(1, "joinRequest", ""));

    const Json page = owner.Call("messaging/get_messages_page", Page(1))["results"];
    ASSERT_EQ(page["count"], 1);
    EXPECT_EQ(page["items"][0]["message"]["content"]["subject"], "joinRequest");

    owner.Script("team/team_approve_join_request", {{"groupId", clan}, {"userId", asker.profileId}});
    owner.Call("messaging/send", Send(asker, Content(2, "joinResponse", clan)));
    auto answer = askerSocket->NextWhere([](const Json& e) { return e["service"] == "messaging"; });
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["data"]["message"]["content"]["text"], clan);
}

TEST_F(MessagingTest, AJoinAnswerComesOnlyFromAManagerOfTheClanAsked) {
    asker.Script("team/team_join", {{"groupId", clan}, {"profileId", asker.profileId}, {"jsonAttributes", Json::object()}});
    EXPECT_EQ(other.FailureCode("messaging/send", Send(asker, Content(2, "joinResponse", clan))), 40313);
    EXPECT_EQ(other.FailureCode("messaging/send", Send(asker, Content(2, "joinResponse", ""))), 40313);
    EXPECT_EQ(owner.FailureCode("messaging/send", Send(other, Content(2, "joinResponse", clan))), 40313)
        << "no request from that player";
    EXPECT_EQ(owner.FailureCode("messaging/send", Send(asker, Content(2, "joinResponse", "another-clan"))), 40313);
    owner.Call("messaging/send", Send(asker, Content(2, "joinResponse", "")));
    EXPECT_EQ(asker.Call("messaging/get_messages_page", Page(2))["results"]["items"][0]["message"]["content"]["text"], "");
}

TEST_F(MessagingTest, APageHoldsTheTenNewestUnreadAndReadOnesDropOut) {
    for (int i = 0; i < 12; ++i) asker.Call("messaging/send", Send(owner, Content(1, "joinRequest", std::to_string(i))));
    Json items = owner.Call("messaging/get_messages_page", Page(1))["results"]["items"];
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0]["message"]["content"]["text"], "11");
    EXPECT_EQ(items[9]["message"]["content"]["text"], "2");
    Json read = Json::array();
    for (const Json& item : items) read.push_back(item["msgId"]);
    owner.Call("messaging/mark_read", {{"msgbox", "inbox"}, {"msgIds", read}});
    other.Call("messaging/mark_read", {{"msgbox", "inbox"}, {"msgIds", read}});  // not its messages: nothing happens
    items = owner.Call("messaging/get_messages_page", Page(1))["results"]["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["message"]["content"]["text"], "1");
    EXPECT_EQ(owner.Call("messaging/get_counts")["counts"]["inbox"], (Json{{"total", 12}, {"unread", 2}}));
}

}  // namespace
