// The player's picture and the feedback mail through the facade against the
// local server.

#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Signs a player in through the facade, then checks what the facade did from outside it: a second
// player's leaderboard, plain HTTP downloads and the server's test outbox. The picture files are
// written to the test's data folder first, because the upload takes a path and not bytes.
class AvatarAndFeedbackTest : public test_support::BackendFacadeFixture {
protected:
    std::string Picture(const std::string& name, const std::string& bytes) {
        const auto path = dataPath() / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned. Binary mode keeps the \r\n inside the picture header
        // unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

TEST_F(AvatarAndFeedbackTest, AnUploadedPictureIsServedAtItsAddressWhichOthersSee) {
    SignInAndTakeOver();
    const std::string first = std::string("\x89PNG\r\n\x1a\n", 8) + "first picture";
    Resolves(manager->AvatarUpload(Picture("a.png", first)));
    const std::string url = Me().avatar_url;
    EXPECT_EQ(url, server->BaseUrl() + "/files/" + Me().id + "/avatar/avatar.png");

    BackendPlayer other(*server);
    other.SignInAnonymous();
    const json rows = other.Call("leaderboard/get_global", {{"leaderboardId", "2_player_world"}, {"sort", "HIGH_TO_LOW"},
                                                            {"startIndex", 0}, {"endIndex", 49}})["leaderboard"];
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]["pictureUrl"], url);
    // Dropping the base address leaves the path that Send expects,
    // "/files/<id>/avatar/avatar.png".
    const std::string path = url.substr(server->BaseUrl().size());
    EXPECT_EQ(other.Http().Send("GET", path).body, first);

    // A second upload replaces the file and sends the same address again.
    const std::string second = std::string("\x89PNG\r\n\x1a\n", 8) + "second";
    Resolves(manager->AvatarUpload(Picture("b.png", second)));
    EXPECT_EQ(Me().avatar_url, url);
    EXPECT_EQ(other.Http().Send("GET", path).body, second);
}

TEST_F(AvatarAndFeedbackTest, APictureThatCannotBeSentRejectsBeforeTheCall) {
    SignInAndTakeOver();
    // The first file is 1048577 bytes, one more than 1 MiB; the second exists with no content; the
    // third was never written.
    for (const std::string& path : {Picture("big.png", std::string(1024 * 1024 + 1, 'x')), Picture("empty.png", ""),
                                    (dataPath() / "missing.png").string()}) {
        const auto upload = manager->AvatarUpload(path);
        ASSERT_TRUE(Await(upload));
        EXPECT_TRUE(upload.IsRejected()) << path;
    }
    // Still empty after three rejections, so no failed upload left an address on the player.
    EXPECT_EQ(Me().avatar_url, "");
}

TEST_F(AvatarAndFeedbackTest, TheFeedbackMailReachesTheOutboxAndARefusalReachesTheCaller) {
    SignInAndTakeOver();
    Resolves(manager->SendFeedbackMail("Stuck on level 12", "The mill never finishes."));
    test_support::BackendHttpClient http(server->Port());
    const json outbox = http.Send("GET", "/test/outbox").Json();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0]["subject"], "Stuck on level 12");
    EXPECT_EQ(outbox[0]["body"], "The mill never finishes.");
    // A subject of 300 characters is refused, and the promise carries the code 40003 to the
    // caller.
    EXPECT_EQ(RejectCode(manager->SendFeedbackMail(std::string(300, 's'), "b")), 40003);
}

}  // namespace
