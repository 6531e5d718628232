// The service scripts: the server clock, the feedback mail (stored in the
// outbox, never sent), friends who play, and server mail: read only for
// oneself, removed only when it was for that player alone.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

class ServiceScriptsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { player.SignInAnonymous(); }
    static std::string AddMail(const std::string& title, const std::string& userId) {
        const Json data = {{"title", title}, {"body", "b"}, {"signature", "s"}, {"priority", "1"}, {"autorun", "false"},
                           {"properties", {{"start_version", ""}, {"version", ""}, {"user_id", userId}, {"user_team", ""},
                                           {"country", ""}, {"language", ""}, {"level_progress", "0"}}}};
        return server->TestCall("/test/server_mail", {{"data", data}}).Json()["entityId"];
    }
    Json MailGet(const std::string& profileId) {
        return {{"profileId", profileId}, {"lastLevel", 3}, {"groupId", ""}, {"language", "en"}, {"country", "DE"}};
    }

    static BackendServerFixture* server;
    BackendPlayer player{*server};
};

BackendServerFixture* ServiceScriptsTest::server = nullptr;

TEST_F(ServiceScriptsTest, ServiceTimeAnswersTheServerClockInMilliseconds) {
    server->SetClock(86'400'000);
    EXPECT_EQ(player.Script("service_time"), (Json{{"data", "86400000"}}));
    server->AdvanceClock(1500);
    EXPECT_EQ(player.Script("service_time")["data"], "86401500");
    auto reply = player.RawScript("service_time");
    EXPECT_EQ(reply.Json()["status"], 200);
    EXPECT_EQ(reply.Json()["data"]["success"], true);
}

TEST_F(ServiceScriptsTest, AFeedbackMailIsStoredInTheOutbox) {
    player.Script("service_send_mail", {{"subject", "Bug"}, {"body", "It broke"}});
    const Json outbox = server->TestCall("/test/outbox", Json::object()).Json();
    ASSERT_FALSE(outbox.empty());
    EXPECT_EQ(outbox.back()["subject"], "Bug");
    EXPECT_EQ(outbox.back()["sender"], player.profileId);
    EXPECT_EQ(player.ScriptFailureCode("service_send_mail", {{"subject", "x"}, {"body", std::string(17000, 'x')}}), 40003);
}

TEST_F(ServiceScriptsTest, MailIsReadForOneselfAndRemovedOnlyWhenItWasForThatPlayerAlone) {
    BackendPlayer other(*server);
    other.SignInAnonymous();
    const std::string everyone = AddMail("for all", "");
    const std::string mine = AddMail("for me", player.profileId);
    AddMail("for the other", other.profileId);

    EXPECT_EQ(player.ScriptFailureCode("mail/mail_get", MailGet(other.profileId)), 40301);
    const Json mails = player.Script("mail/mail_get", MailGet(player.profileId));
    ASSERT_EQ(mails["entityListCount"], 2);
    EXPECT_EQ(mails["entityList"][0]["entityId"], everyone);
    EXPECT_EQ(mails["entityList"][1]["data"]["title"], "for me");

    EXPECT_EQ(player.ScriptFailureCode("mail/mail_delete", {{"entityId", everyone}}), 40314);
    EXPECT_EQ(other.ScriptFailureCode("mail/mail_delete", {{"entityId", mine}}), 40314);
    player.Script("mail/mail_delete", {{"entityId", mine}});
    EXPECT_EQ(player.Script("mail/mail_get", MailGet(player.profileId))["entityListCount"], 1);
    EXPECT_EQ(other.Script("mail/mail_get", MailGet(other.profileId))["entityListCount"], 2);
}

TEST_F(ServiceScriptsTest, FriendsWhoPlayAreFoundByTheirExternalIds) {
    server->RegisterIdentity("Facebook", "friend-1", "t");
    BackendPlayer friendPlayer(*server);
    friendPlayer.SignInAnonymous();
    friendPlayer.Call("identity/attach", {{"authType", "Facebook"}, {"externalId", "friend-1"}, {"authToken", "t"}});
    friendPlayer.Call("playerstate/update_name", {{"playerName", "Pal"}});
    const Json friends = player.Script("friend/friend_get_external",
                                       {{"externalIds", {"friend-1", "nobody"}}, {"authType", "Facebook"}});
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["externalId"], "friend-1");
    EXPECT_EQ(friends[0]["profileId"], friendPlayer.profileId);
    EXPECT_EQ(friends[0]["name"], "Pal");
    EXPECT_TRUE(friends[0]["statistics"]["level"].is_number_integer());
    EXPECT_EQ(friends[0]["group"], Json::object());
}

TEST_F(ServiceScriptsTest, UnknownScriptsAndOperationsAreRefused) {
    EXPECT_EQ(player.ScriptFailureCode("no/such_script"), 40002);
    EXPECT_EQ(player.FailureCode("no/such_operation"), 40002);
    auto notJson = player.Http().Send("POST", "/api/playerstatistics/read", "{not json",
                                      {{"Authorization", "Bearer " + player.sessionToken}});
    EXPECT_EQ(notJson.status, 400);
    EXPECT_EQ(notJson.Json()["reason_code"], 40001);
}

}  // namespace
