// Sign-in through real requests: anonymous players, their anonymous id and
// reconnect token, external identities checked by the identity provider,
// sessions that lapse on the server clock, and data kept across a restart.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// The tests share one server and each makes its own players. The server's clock is shared too and
// isn't put back after a test moves it, so a test that depends on the time has to set it first.
class AuthenticationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static BackendServerFixture* server;
};

BackendServerFixture* AuthenticationTest::server = nullptr;

TEST_F(AuthenticationTest, AnAnonymousSignInMakesAProfileWithTheReplyTheGameReads) {
    BackendPlayer player(*server);
    // Sent by hand instead of through SignInAnonymous, so that the whole reply can be inspected.
    auto reply = player.Http().Send("POST", "/api/authentication/anonymous",
                                    Json{{"countryCode", "DE"}, {"timeZoneOffset", 2.0}}.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    const Json data = reply.Json()["data"];
    EXPECT_EQ(reply.Json()["status"], 200);
    EXPECT_EQ(data["playerName"], "");
    EXPECT_TRUE(data["pictureUrl"].is_null());
    // The parentheses around the Json are needed: the macro would split its arguments at the
    // commas inside bare braces.
    EXPECT_EQ(data["statistics"], (Json{{"helpCount", 0}, {"lastActive", 0}, {"level", 0}, {"medalCount", 0}}));
    EXPECT_EQ(data["locationInfo"]["country"], "DE");
    EXPECT_EQ(data["timeZoneOffset"], 2.0);
    EXPECT_TRUE(data["identities"].is_object());
    EXPECT_EQ(data["sdkSettings"].size(), 4u);
    EXPECT_EQ(data["newUser"], true);
    EXPECT_NE(data["profileId"].get<std::string>().find('-'), std::string::npos);
    EXPECT_EQ(data["anonymousId"].get<std::string>().size(), 64u);

    // 1e300 is a valid JSON number but far from any time zone, so it must be refused as a bad
    // request and not stored or cast to a smaller type.
    auto farOff = BackendPlayer(*server).Http().Send("POST", "/api/authentication/anonymous",
                                                     Json{{"timeZoneOffset", 1e300}}.dump());
    EXPECT_EQ(farOff.status, 400);
    EXPECT_EQ(farOff.Json()["reason_code"], 40001);
}

TEST_F(AuthenticationTest, TheAnonymousIdSignsInToTheSameProfileAndAWrongOneIsRefused) {
    BackendPlayer first(*server);
    first.SignInAnonymous();
    // The name serves as a mark: finding it after the second sign-in proves that the stored
    // profile came back, not just an equal id.
    first.Call("playerstate/update_name", {{"playerName", "Ann"}});

    BackendPlayer again(*server);
    auto reply = again.Http().Send("POST", "/api/authentication/anonymous",
                                   Json{{"anonymousId", first.anonymousId}, {"profileId", first.profileId}}.dump());
    again.Adopt(reply);
    EXPECT_EQ(again.profileId, first.profileId);
    EXPECT_EQ(reply.Json()["data"]["playerName"], "Ann");
    EXPECT_EQ(reply.Json()["data"]["newUser"], false);
    // The anonymous id is handed out when the profile is made; signing in with it later doesn't
    // send it back.
    EXPECT_FALSE(reply.Json()["data"].contains("anonymousId"));

    // The first body has an id nobody owns, the second a real id paired with the wrong profile.
    // Both get the same code, so the reply doesn't tell which part was wrong.
    for (const Json& body : {Json{{"anonymousId", "not-the-id"}},
                             Json{{"anonymousId", first.anonymousId}, {"profileId", "another-profile"}}}) {
        auto refused = again.Http().Send("POST", "/api/authentication/anonymous", body.dump());
        EXPECT_EQ(refused.status, 403);
        EXPECT_EQ(refused.Json()["reason_code"], 40307) << body;
    }
}

TEST_F(AuthenticationTest, ReconnectNeedsTheReconnectTokenOfThatProfile) {
    BackendPlayer player(*server);
    player.SignInAnonymous();
    BackendPlayer other(*server);
    other.SignInAnonymous();

    auto reply = player.Http().Send(
        "POST", "/api/authentication/reconnect",
        Json{{"profileId", player.profileId}, {"reconnectToken", player.reconnectToken}}.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.Json()["data"]["profileId"], player.profileId);

    // The token is a valid one, but it belongs to the other player. It must be matched against the
    // profile named in the request and not merely be known to the server.
    auto stolen = player.Http().Send(
        "POST", "/api/authentication/reconnect",
        Json{{"profileId", player.profileId}, {"reconnectToken", other.reconnectToken}}.dump());
    EXPECT_EQ(stolen.Json()["reason_code"], 40307);
}

TEST_F(AuthenticationTest, AnExternalSignInNeedsTheProvidersTokenAndAnOwningProfile) {
    // Tells the identity provider which token proves "fb-1". No profile owns that identity yet,
    // and the steps below rely on that.
    server->RegisterIdentity("Facebook", "fb-1", "good-token");
    BackendPlayer player(*server);
    auto& http = player.Http();
    auto signIn = [&](const std::string& token, bool create) {
        return http.Send("POST", "/api/authentication/external",
                         Json{{"authType", "Facebook"}, {"externalId", "fb-1"}, {"authToken", token},
                              {"forceCreate", create}}
                             .dump());
    };
    // The order of these calls matters. A wrong or empty token fails with 40307 before ownership
    // counts; the right token without an owner gives 40302, which can be seen only until
    // forceCreate makes the profile.
    EXPECT_EQ(signIn("bad-token", false).Json()["reason_code"], 40307);
    EXPECT_EQ(signIn("", false).Json()["reason_code"], 40307);
    EXPECT_EQ(signIn("good-token", false).Json()["reason_code"], 40302);
    auto created = signIn("good-token", true);
    ASSERT_EQ(created.status, 200) << created.body;
    EXPECT_EQ(created.Json()["data"]["identities"], (Json{{"Facebook", "fb-1"}}));
    // The same request that failed with 40302 now succeeds without forceCreate, because the
    // identity has an owner.
    auto again = signIn("good-token", false);
    EXPECT_EQ(again.Json()["data"]["profileId"], created.Json()["data"]["profileId"]);
}

TEST_F(AuthenticationTest, CallsNeedALiveSessionAndAnIdleHourEndsIt) {
    BackendPlayer player(*server);
    player.SignInAnonymous();
    BackendPlayer stranger(*server);
    stranger.sessionToken = "made-up";
    // An invented session and an empty one get the same code, so a missing token is no special
    // case.
    EXPECT_EQ(stranger.FailureCode("playerstatistics/read"), 40303);
    stranger.sessionToken = "";
    EXPECT_EQ(stranger.FailureCode("playerstatistics/read"), 40303);

    // The clock counts milliseconds. The player signs in again after it is set, so that the
    // session's hour starts at this fixed time and not at the earlier one.
    server->SetClock(2'000'000'000'000);
    player.SignInAnonymous();
    // Two gaps of 59 minutes put the second read 118 minutes after the sign-in, well past an hour,
    // yet no single gap reaches 60. Only the last gap of 61 minutes ends the session.
    server->AdvanceClock(59LL * 60 * 1000);
    player.Call("playerstatistics/read");
    server->AdvanceClock(59LL * 60 * 1000);
    player.Call("playerstatistics/read");  // each call renews the hour
    server->AdvanceClock(61LL * 60 * 1000);
    // Raw, because both the HTTP status and the reason code of the refusal are wanted.
    auto reply = player.Raw("playerstatistics/read");
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(reply.Json()["reason_code"], 40303);
}

TEST(AuthenticationRestartTest, AProfileAndItsDataOutliveARestartOfTheServer) {
    BackendServerFixture server;
    BackendPlayer player(server);
    player.SignInAnonymous();
    // The "SET#" form assigns the value: after the restart the level reads back as the number 12
    // and not as this string.
    player.Call("playerstatistics/update", {{"statistics", {{"level", "SET#12"}}}});
    player.Call("entity/create", {{"entityType", "save_data"}, {"data", {{"forceUse", false}, {"saveData", {{"a", "1"}}}}}});

    server.Restart();

    // A new player object starts with nothing of the old one, so the profile is reached by its
    // stored id and reconnect token alone.
    BackendPlayer back(server);
    back.Adopt(back.Http().Send("POST", "/api/authentication/reconnect",
                                Json{{"profileId", player.profileId}, {"reconnectToken", player.reconnectToken}}.dump()));
    EXPECT_EQ(back.Call("playerstatistics/read")["statistics"]["level"], 12);
    const Json entities = back.Call("entity/list", {{"entityType", "save_data"}})["entities"];
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0]["data"]["saveData"]["a"], "1");
    // The session of before the restart still holds: it is in the database.
    player.Call("playerstatistics/read");
}

}  // namespace
