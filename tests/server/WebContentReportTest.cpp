// The web service, the content server and the report server through real
// form POSTs and GETs.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>

namespace {

using test_support::BackendHttpClient;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// Unpacks in one call into a buffer of 1 MiB. Bytes that are not gzip, are cut short or unpack to
// more than that give the marker text, which then fails as JSON in the caller.
std::string Gunzip(const std::string& bytes) {
    // The fields must be zero before the init call: null allocator pointers tell zlib to use its
    // own, and null input means there is none yet.
    z_stream stream{};
    // 15 is the largest window, 32 KiB; adding 16 makes zlib accept only a gzip header, so a bare
    // zlib stream would be refused.
    inflateInit2(&stream, 15 + 16);
    std::string out(1 << 20, '\0');
    // zlib declares its input pointer without const but only reads through it, so the cast changes
    // nothing in the string.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // Freed before the result is checked, so both ways out release zlib's state. total_out is a
    // field of the local struct and can still be read afterwards.
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return "<not gzip>";
    out.resize(stream.total_out);
    return out;
}

class WebServiceTest : public ::testing::Test {
protected:
    // One server for all tests of the suite, so accounts stay from test to test and each test has
    // to register logins of its own.
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // Expects status 200 even for a refusal, because this service reports those in the body's
    // `error`. A request that should get another status, lack the version or return something
    // other than JSON has to go through `http` directly.
    Json Post(const std::string& path, std::map<std::string, std::string> fields) {
        fields.emplace("api_version", "3");
        auto reply = http.PostForm("/web" + path, fields);
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return reply.Json();
    }
    // Makes an account with the password secret-1, which the tests rely on when signing in, and
    // returns the access token that the other calls take.
    std::string Register(const std::string& login) {
        const Json reply = Post("/user/register", {{"login", login}, {"password", "secret-1"}, {"name", "Ann"}, {"language", "en"}});
        EXPECT_EQ(reply["error"], false) << reply;
        return reply["data"]["access_token"];
    }

    static BackendServerFixture* server;
    // Initialised from the shared server, so the suite's setup must have run. GoogleTest makes a
    // new object for each test, which gives every test its own client.
    BackendHttpClient http{server->Port()};
};

BackendServerFixture* WebServiceTest::server = nullptr;

TEST_F(WebServiceTest, AnAccountSignsInWithItsPasswordAndOnlyWithIt) {
    Register("ann@example.test");
    const Json good = Post("/user/authenticate", {{"login", "ann@example.test"}, {"password", "secret-1"}});
    EXPECT_EQ(good["error"], false);
    EXPECT_EQ(good["data"]["name"], "Ann");
    EXPECT_EQ(good["data"]["access_token"].get<std::string>().size(), 64u);
    // An unknown login and a wrong password get the same message, so the reply does not tell
    // whether an account exists. Both pairs deduce to the same type of two C strings, which lets
    // them share one list.
    for (const auto& [login, password] : {std::pair{"ann@example.test", "wrong"}, std::pair{"nobody", "secret-1"}}) {
        const Json bad = Post("/user/authenticate", {{"login", login}, {"password", password}});
        EXPECT_EQ(bad["error"], true);
        EXPECT_EQ(bad["error_message"], "wrong login or password");
    }
    EXPECT_EQ(Post("/user/register", {{"login", "ann@example.test"}, {"password", "secret-2"}, {"name", "B"}, {"language", "en"}})["error"], true);
    // Sent without Post, which would add the missing api_version.
    auto noVersion = http.PostForm("/web/user/authenticate", {{"login", "ann@example.test"}, {"password", "secret-1"}});
    EXPECT_EQ(noVersion.Json()["error"], true);
}

TEST_F(WebServiceTest, TheSaveComesGzippedWhenAskedAndMailsAreTakenOnce) {
    const std::string token = Register("saver");
    // The save is a string that happens to contain JSON. The service must hand it back as that
    // same string, not as a nested object.
    server->TestCall("/test/web_save", {{"login", "saver"}, {"save", "{\"current_lvl\":\"7\"}"}});
    // Goes past Post because the body is compressed and could not be parsed as JSON until it is
    // unpacked.
    auto gz = http.PostForm("/web/user/get_save_data", {{"access_token", token}, {"api_version", "3"}, {"format", "gzip"}});
    ASSERT_EQ(gz.status, 200);
    ASSERT_GE(gz.body.size(), 2u);
    // 0x1f is the first byte of the gzip signature; it shows that the body arrived still packed
    // and was not unpacked by the client.
    EXPECT_EQ(static_cast<unsigned char>(gz.body[0]), 0x1f);
    EXPECT_EQ(Json::parse(Gunzip(gz.body))["data"], "{\"current_lvl\":\"7\"}");
    EXPECT_EQ(Post("/user/get_save_data", {{"access_token", token}})["data"], "{\"current_lvl\":\"7\"}");
    EXPECT_EQ(Post("/user/save_data_migrated", {{"access_token", token}, {"is_migrated", "false"}})["error"], false);
    EXPECT_EQ(Post("/user/get_save_data", {{"access_token", "made-up"}})["error_message"], "invalid access token");

    const std::string id = server->TestCall("/test/web_mail", {{"login", "saver"}, {"mail", {{"title", "Gift"}, {"lifetime", -1}}}})
                               .Json()["mail_id"];
    const Json mails = Post("/mail/get", {{"access_token", token}});
    ASSERT_EQ(mails["data"].size(), 1u);
    EXPECT_EQ(mails["data"][0]["title"], "Gift");
    EXPECT_EQ(Post("/mail/take", {{"access_token", token}, {"mail_id", id}})["data"]["mail_id"], id);
    // The first take removed the mail, so the same id is now an error and the list below is empty.
    EXPECT_EQ(Post("/mail/take", {{"access_token", token}, {"mail_id", id}})["error"], true);
    EXPECT_TRUE(Post("/mail/get", {{"access_token", token}})["data"].empty());
}

TEST_F(WebServiceTest, SocialSignInNeedsTheProvidersTokenAndMailIsOnlyStored) {
    // The identity and its token must be known to the server first; without them the good sign-in
    // below would fail just like the bad one.
    server->RegisterIdentity("Steam", "steam-9", "st");
    EXPECT_EQ(Post("/user/steam_authenticate", {{"steam_user_id", "steam-9"}, {"steam_access_token", "bad"}})["error"], true);
    const Json first = Post("/user/steam_authenticate", {{"steam_user_id", "steam-9"}, {"steam_access_token", "st"}});
    EXPECT_EQ(first["error"], false);
    EXPECT_FALSE(first["data"]["access_token"].get<std::string>().empty());
    // Social accounts have logins nobody can register, so nobody holds their password.
    EXPECT_EQ(Post("/user/register", {{"login", "#Steam#x"}, {"password", "secret-1"}, {"name", "M"}, {"language", "en"}})["error"], true);

    Post("/service/send_mail", {{"subject", "Hi"}, {"body", "text"}, {"ty", "1.0.0.1"}});
    // Sending only puts the mail into the outbox. The last entry is the one just stored, and the
    // form's `ty` comes back as its `extra`.
    const Json outbox = server->TestCall("/test/outbox", Json::object()).Json();
    EXPECT_EQ(outbox.back()["source"], "web");
    EXPECT_EQ(outbox.back()["extra"], "1.0.0.1");
    EXPECT_EQ(http.PostForm("/web/user/pass_level", {{"api_version", "3"}}).status, 404) << "an unknown path is 404";
}

class ContentServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server::BackendServerOptions options;
        // /cdn/ maps onto this folder: /cdn/global/check.txt is remote/global/check.txt. Its
        // neighbours in the content folder are what the traversal test below tries to reach.
        options.contentDir = test_support::ContentDir() / "remote";
        server = new BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static BackendServerFixture* server;
    BackendHttpClient http{server->Port()};
};

BackendServerFixture* ContentServerTest::server = nullptr;

TEST_F(ContentServerTest, FilesComeWithAStrongTagAndAMatchingTagAnswers304) {
    auto probe = http.Send("GET", "/cdn/global/check.txt");
    ASSERT_EQ(probe.status, 200);
    // A missing tag becomes an empty text, which the next line catches: two quotes and at least
    // one character make three.
    const std::string tag = probe.Header("etag").value_or("");
    ASSERT_GE(tag.size(), 3u);
    EXPECT_EQ(tag.front(), '"');
    EXPECT_NE(tag.substr(0, 2), "W/");

    // The game sends the tag back without its quotes.
    const std::string bare = tag.substr(1, tag.size() - 2);
    for (const std::string& sent : {bare, tag}) {
        auto head = http.Send("HEAD", "/cdn/global/check.txt", "", {{"If-None-Match", sent}});
        EXPECT_EQ(head.status, 304) << sent;
        EXPECT_TRUE(head.body.empty());
    }
    // A tag that does not match gives 200 with the length of the whole file but no body, as HEAD
    // demands.
    auto changed = http.Send("HEAD", "/cdn/global/check.txt", "", {{"If-None-Match", "other"}});
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.Header("content-length"), std::to_string(probe.body.size()));
    EXPECT_TRUE(changed.body.empty());

    EXPECT_EQ(http.Send("GET", "/cdn/1.0.0.1/common/ab.json").status, 200);
    EXPECT_EQ(http.Send("GET", "/cdn/global/min_version.json").status, 200);
}

TEST_F(ContentServerTest, NothingOutsideTheFolderIsServed) {
    // The paths climb out with plain dots, with encoded dots and from inside a subfolder, then
    // name folders, a dot file and a missing file. All get the same 404, so a path outside the
    // folder looks like one that does not exist.
    for (const char* path : {"/cdn/../levels/level_0.json", "/cdn/%2e%2e/README.md", "/cdn/global/../../settings/ProjectContext.json",
                             "/cdn/global", "/cdn/", "/cdn/.hidden", "/cdn/global/missing.txt"}) {
        EXPECT_EQ(http.Send("GET", path).status, 404) << path;
    }
}

TEST(ReportServerTest, EachRecordIsStoredUnderItsSessionAndAScreenshotGetsAnId) {
    // A server of its own, so the number of records below is exact.
    BackendServerFixture server;
    BackendHttpClient http(server.Port());
    ASSERT_EQ(http.PostForm("/report/session/start", {{"app_version", "1.0"}, {"session_guid", "g-1"}, {"device_model", "pc"}}).status, 200);
    http.PostForm("/report/session/level_complete", {{"session_guid", "g-1"}, {"level", "3"}, {"failed_to_complete", "false"}, {"metadata", "{}"}});
    const Json shot = http.PostForm("/report/session/log_screenshot", {{"session_guid", "g-1"}, {"screenshot", "data:"}, {"metadata", ""}}).Json();
    EXPECT_EQ(shot["error"], false);
    EXPECT_FALSE(shot["data"]["id"].get<std::string>().empty());
    EXPECT_EQ(http.PostForm("/report/session/finish", {}).status, 400) << "no session_guid";
    EXPECT_EQ(http.PostForm("/report/session/unknown", {{"session_guid", "g-1"}}).status, 404);

    auto records = http.Send("GET", "/test/reports?session_guid=g-1").Json();
    // Only the three accepted posts count. The one without a session_guid and the unknown kind
    // left no record, although the latter named g-1.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "start");
    // Form values stay texts: "false" is a string here, not a boolean.
    EXPECT_EQ(records[1]["fields"]["failed_to_complete"], "false");
    EXPECT_EQ(records[2]["kind"], "log_screenshot");
}

TEST(RequestJournalTest, WebAndReportPostsAreJournalledWithTheirFieldsInOrder) {
    BackendServerFixture server;
    BackendHttpClient http(server.Port());
    const std::string form = "application/x-www-form-urlencoded";
    // Raw bodies instead of a map of fields: a map would sort the names and lose the order under
    // test, and could not carry the broken escape of the third post.
    http.Send("POST", "/web/user/authenticate", "login=a%26b&password=x&api_version=3", {}, form);
    http.Send("POST", "/report/session/finish", "session_guid=g-2", {}, form);
    http.Send("POST", "/web/user/register", "login=%zz", {}, form);
    const Json journal = http.Send("GET", "/test/requests").Json();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0]["path"], "/web/user/authenticate");
    // The fields keep the order in which they were sent, %26 is decoded to &, and the password is
    // replaced. The raw string needs its `j` delimiter because the text contains `)"`, which would
    // end it early.
    EXPECT_EQ(journal[0]["fields"], Json::parse(R"j([["login","a&b"],["password","(secret)"],["api_version","3"]])j"));
    EXPECT_EQ(journal[1]["path"], "/report/session/finish");
    EXPECT_EQ(journal[1]["fields"], Json::parse(R"([["session_guid","g-2"]])"));
    // %zz is no valid escape, yet the request is still journalled, with null in place of its
    // fields.
    EXPECT_TRUE(journal[2]["fields"].is_null()) << "a form that cannot be read";
}

}  // namespace
