// The social services' stand-ins: the network's dialog by the outcome a
// test sets, its graph queries with and without a token, the games
// service's sign-in and one-time codes, and that what they hand out is
// what the backend's identity provider accepts.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

class SocialServicesTest : public ::testing::Test {
protected:
    void SetDialog(const std::string& network, const std::string& outcome, const Json& user = nullptr) {
        Json body = {{"network", network}, {"outcome", outcome}};
        if (!user.is_null()) body["user"] = user;
        ASSERT_EQ(server.TestCall("/test/social/dialog", body).status, 200);
    }
    test_support::BackendReply Get(const std::string& target, const std::string& token = "") {
        test_support::BackendHttpClient::Headers headers;
        if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
        return http.Send("GET", target, "", headers);
    }
    test_support::BackendReply Post(const std::string& target, const Json& body, const std::string& token = "") {
        test_support::BackendHttpClient::Headers headers;
        if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
        return http.Send("POST", target, body.dump(), headers);
    }

    BackendServerFixture server;
    test_support::BackendHttpClient http{server.Port()};
};

TEST_F(SocialServicesTest, TheNetworksDialogAnswersAsSetAndItsTokenOpensTheGraphAndTheBackend) {
    EXPECT_EQ(Post("/social/network/login", {{"permissions", {"public_profile"}}}).Json()["user_id"], "fb-local-player")
        << "without a set outcome the dialog grants the local player";
    SetDialog("network", "cancelled");
    EXPECT_EQ(Post("/social/network/login", Json::object()).Json(), Json({{"cancelled", true}}));
    SetDialog("network", "no_token");
    EXPECT_FALSE(Post("/social/network/login", Json::object()).Json().contains("access_token"));

    SetDialog("network", "granted", {{"id", "fb-1"}, {"name", "Ann"}, {"email", "ann@example.invalid"}});
    const Json granted = Post("/social/network/login", {{"permissions", {"public_profile", "email", "publish"}}}).Json();
    const std::string token = granted["access_token"];
    EXPECT_EQ(granted["permissions"], Json({"public_profile", "email"})) << "only the read permissions it knows";
    EXPECT_EQ(Get("/social/network/graph/me?fields=id,name,email", token).Json(),
              Json({{"id", "fb-1"}, {"name", "Ann"}, {"email", "ann@example.invalid"}}));
    EXPECT_EQ(Get("/social/network/graph/me?fields=id", token).Json(), Json({{"id", "fb-1"}}));
    EXPECT_EQ(Get("/social/network/graph/me/permissions", token).Json()["data"].size(), 2u);
    const auto picture = Get("/social/network/graph/me/picture?type=square&height=256&width=256", token);
    EXPECT_EQ(picture.Header("content-type"), std::optional<std::string>("image/png"));
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    EXPECT_EQ(Get("/social/network/graph/me", "wrong").status, 401);
    EXPECT_EQ(Get("/social/network/graph/me").status, 401);

    BackendPlayer player(server);
    player.SignInAnonymous();
    EXPECT_EQ(player.Call("identity/attach", {{"authType", "Facebook"}, {"externalId", "fb-1"}, {"authToken", token}})
                  ["identities"],
              Json({{"Facebook", "fb-1"}}));
}

TEST_F(SocialServicesTest, TheGamesServiceGivesOneTimeCodesThatReplaceEachOther) {
    SetDialog("games", "granted", {{"id", "gp-1"}, {"name", "Gil"}});
    const Json signIn = Post("/social/games/sign_in", Json::object()).Json();
    ASSERT_EQ(signIn["player_id"], "gp-1");
    const std::string session = signIn["session"];
    const std::string first = Post("/social/games/server_code", {{"force_refresh", false}}, session).Json()["code"];
    EXPECT_EQ(Post("/social/games/server_code", {{"force_refresh", false}}, session).Json()["code"], first);
    const std::string fresh = Post("/social/games/server_code", {{"force_refresh", true}}, session).Json()["code"];
    EXPECT_NE(fresh, first);
    EXPECT_EQ(Get("/social/games/avatar", session).body.substr(1, 3), "PNG");
    EXPECT_EQ(Post("/social/games/server_code", Json::object(), "wrong").status, 401);

    BackendPlayer player(server);
    player.SignInAnonymous();
    EXPECT_EQ(player.FailureCode("identity/attach", {{"authType", "Google"}, {"externalId", "gp-1"}, {"authToken", first}}),
              40307)
        << "a replaced code is no longer accepted";
    player.Call("identity/attach", {{"authType", "Google"}, {"externalId", "gp-1"}, {"authToken", fresh}});

    SetDialog("games", "no_token", {{"id", "gp-2"}});
    const std::string other = Post("/social/games/sign_in", Json::object()).Json()["session"];
    EXPECT_EQ(Post("/social/games/server_code", {{"force_refresh", true}}, other).Json()["code"], "");
    SetDialog("games", "cancelled");
    EXPECT_EQ(Post("/social/games/sign_in", Json::object()).Json(), Json({{"cancelled", true}}));
}

TEST_F(SocialServicesTest, TheDialogCallRefusesWhatItDoesNotKnow) {
    EXPECT_EQ(server.TestCall("/test/social/dialog", {{"network", "other"}, {"outcome", "granted"}}).status, 400);
    EXPECT_EQ(server.TestCall("/test/social/dialog", {{"network", "games"}, {"outcome", "maybe"}}).status, 400);
    EXPECT_EQ(server.TestCall("/test/social/dialog", {{"network", "games"}, {"outcome", "granted"}, {"user", {{"name", "x"}}}})
                  .status,
              400)
        << "a user needs an id";
}

}  // namespace
