// Statistics, name and the picture: the server keeps the numbers the other
// players see, so a change outside its rules is refused whole.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

class PlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { player.SignInAnonymous(); }
    Json Update(const Json& changes) { return player.Call("playerstatistics/update", {{"statistics", changes}})["statistics"]; }
    int Refused(const Json& changes) { return player.FailureCode("playerstatistics/update", {{"statistics", changes}}); }

    static BackendServerFixture* server;
    BackendPlayer player{*server};
};

BackendServerFixture* PlayerTest::server = nullptr;

TEST_F(PlayerTest, SetAndIncrementChangeTheStoredStatistics) {
    EXPECT_EQ(Update({{"level", "SET#5"}, {"lastActive", "SET#1798000000000"}})["level"], 5);
    EXPECT_EQ(Update({{"medalCount", "INC#3"}})["medalCount"], 3);
    EXPECT_EQ(Update({{"medalCount", "INC#100"}, {"helpCount", "INC#1"}}),
              (Json{{"helpCount", 1}, {"lastActive", 1798000000000}, {"level", 5}, {"medalCount", 103}}));
    EXPECT_EQ(Update({{"level", "SET#5"}})["level"], 5);
}

TEST_F(PlayerTest, ChangesOutsideTheRulesAreRefusedAndChangeNothing) {
    Update({{"level", "SET#10"}, {"medalCount", "SET#4"}});
    const struct {
        Json changes;
        const char* why;
    } cases[] = {
        {{{"medalCount", "INC#101"}}, "an increment over 100"},
        {{{"medalCount", "INC#-1"}}, "a negative increment"},
        {{{"level", "SET#9"}}, "a falling level"},
        {{{"medalCount", "SET#-1"}}, "a value below 0"},
        {{{"score", "SET#1000"}}, "a statistic the server owns elsewhere"},
        {{{"level", "ADD#1"}}, "an unknown operation"},
        {{{"level", "SET#x"}}, "no number"},
        {{{"level", 11}}, "no text"},
        {{{"medalCount", "INC#2"}, {"level", "SET#1"}}, "one bad change among good ones"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refused(c.changes), 40310) << c.why;
    EXPECT_EQ(player.Call("playerstatistics/read")["statistics"]["medalCount"], 4);
    EXPECT_EQ(player.Call("playerstatistics/read")["statistics"]["level"], 10);
}

TEST_F(PlayerTest, AValueThatWouldPassTheLargestExactWholeNumberIsRefused) {
    const std::string largest = "9007199254740991";  // 2^53 - 1
    for (const char* value : {"9007199254740992", "9223372036854775807", "99999999999999999999"}) {
        EXPECT_EQ(Refused({{"level", std::string("SET#") + value}}), 40310) << value;
    }
    EXPECT_EQ(Update({{"medalCount", "SET#" + largest}})["medalCount"], 9007199254740991);
    EXPECT_EQ(Refused({{"medalCount", "INC#1"}}), 40310);
    EXPECT_EQ(Update({{"medalCount", "INC#0"}})["medalCount"], 9007199254740991);
}

TEST_F(PlayerTest, NameAndPictureAreBoundedAndShowInTheSignInReply) {
    player.Call("playerstate/update_name", {{"playerName", "Ann"}});
    player.Call("playerstate/update_picture_url", {{"pictureUrl", "http://127.0.0.1/files/x/avatar/avatar.png"}});
    EXPECT_EQ(player.FailureCode("playerstate/update_name", {{"playerName", std::string(65, 'a')}}), 40003);
    BackendPlayer again(*server);
    auto reply = again.Http().Send("POST", "/api/authentication/anonymous",
                                   Json{{"anonymousId", player.anonymousId}}.dump());
    EXPECT_EQ(reply.Json()["data"]["playerName"], "Ann");
    EXPECT_EQ(reply.Json()["data"]["pictureUrl"], "http://127.0.0.1/files/x/avatar/avatar.png");
}

TEST_F(PlayerTest, AnAvatarUploadIsServedAtItsListedAddressAndReplaced) {
    auto upload = [&](const std::string& bytes) {
        return player.Http().Send("POST", "/api/file/upload?cloudPath=avatar&cloudFilename=avatar.png&shareable=true&replaceIfExists=true",
                                  bytes, {{"Authorization", "Bearer " + player.sessionToken}}, "application/octet-stream");
    };
    ASSERT_EQ(upload("first picture").status, 200);
    ASSERT_EQ(upload("second picture").status, 200);
    const Json files = player.Call("file/list", {{"cloudPath", "avatar"}, {"recurse", false}})["fileList"];
    ASSERT_EQ(files.size(), 1u);
    const std::string url = files[0]["downloadUrl"];
    ASSERT_TRUE(url.starts_with(server->BaseUrl() + "/files/"));
    auto picture = player.Http().Send("GET", url.substr(server->BaseUrl().size()));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, "second picture");
    EXPECT_EQ(picture.Header("content-type"), "image/png");

    auto traversal = player.Http().Send(
        "POST", "/api/file/upload?cloudPath=..&cloudFilename=avatar.png&shareable=true",
        "x", {{"Authorization", "Bearer " + player.sessionToken}}, "application/octet-stream");
    EXPECT_EQ(traversal.Json()["reason_code"], 40001);
    auto tooLarge = upload(std::string(1024 * 1024 + 2, 'x'));
    EXPECT_EQ(tooLarge.status, 413);
}

}  // namespace
