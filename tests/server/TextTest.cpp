// Texts from outside: whatever the server takes must be UTF-8 (400
// otherwise), and a log line shows a text escaped.
#include "server/util/Utf8.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

namespace {

using test_support::BackendHttpClient;
using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// Each row gives raw bytes, the verdict on them and their exact log form. The texts come from C
// string literals, so a row cannot hold a zero byte: the text would end there.
TEST(Utf8Test, OnlyWellFormedSequencesAreTextAndTheLogEscapesTheRest) {
    const struct {
        std::string text;
        bool utf8;
        // The log form shows a byte as \x and two lower-case hex digits, and doubles a backslash
        // of the text itself. A typed `\x0a` therefore cannot be mistaken in the log for an
        // escaped line feed.
        std::string logged;
    } cases[] = {
        {"plain", true, "plain"},
        {"Zoë 日本 🎲", true, "Zoë 日本 🎲"},
        {"a\\b", true, "a\\\\b"},
        {"two\nlines\t", true, "two\\x0alines\\x09"},
        {"\x7f", true, "\\x7f"},
        {"\xff", false, "\\xff"},
        {"\xc3", false, "\\xc3"},                    // cut short
        {"\xc0\xaf", false, "\\xc0\\xaf"},           // overlong "/"
        {"\xe0\x80\xaf", false, "\\xe0\\x80\\xaf"},  // overlong, three bytes
        {"\xed\xa0\x80", false, "\\xed\\xa0\\x80"},  // a surrogate half
        {"\xf4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"ok\xffok", false, "ok\\xffok"},
    };
    for (const auto& c : cases) {
        // The label is the escaped form, so a failing row prints readable text instead of its
        // malformed bytes.
        EXPECT_EQ(server::IsUtf8(c.text), c.utf8) << c.logged;
        EXPECT_EQ(server::LogSafe(c.text), c.logged);
    }
    // The limit counts bytes, and 日 takes three. At 4 only two of them would fit, so the whole
    // character is dropped and "ab" remains; at 5 (2 + 3) it fits exactly. A limit past the end
    // returns the text as it is.
    EXPECT_EQ(server::Utf8Prefix("ab日本", 4), "ab");
    EXPECT_EQ(server::Utf8Prefix("ab日本", 5), "ab日");
    EXPECT_EQ(server::Utf8Prefix("abc", 16), "abc");
}

class TextInputTest : public ::testing::Test {
protected:
    // The server lives for the whole suite, so whatever one test stores is still there for the
    // next one.
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static BackendServerFixture* server;
};

BackendServerFixture* TextInputTest::server = nullptr;

TEST_F(TextInputTest, ABackendPathQueryOrBodyThatIsNotUtf8IsRefusedWith400) {
    BackendPlayer player(*server);
    player.SignInAnonymous();
    const BackendHttpClient::Headers session = {{"Authorization", "Bearer " + player.sessionToken}};
    // These targets are plain ASCII on the wire; the bad bytes appear only once the percent
    // escapes are decoded. %C0%AF and %ED%A0%80 are the overlong slash and the surrogate half of
    // the table above.
    for (const char* target : {"/api/playerstate/update_%FFname", "/api/%C0%AF", "/api/file/list?cloudPath=%FF",
                               "/cdn/%ED%A0%80"}) {
        EXPECT_EQ(player.Http().Send("POST", target, "{}", session).status, 400) << target;
    }
    // The byte stands raw inside otherwise complete JSON, and the session is a real one, which
    // leaves the byte as the reason for the 400.
    auto body = player.Http().Send("POST", "/api/playerstate/update_name", "{\"playerName\":\"\xff\"}", session);
    EXPECT_EQ(body.status, 400);
    EXPECT_EQ(body.Json()["reason_code"], 40001);
    // After five refusals the server still answers normally.
    EXPECT_EQ(player.Http().Send("GET", "/health").body, "ok");
}

TEST_F(TextInputTest, AWebAccountNamedWithBytesThatAreNotUtf8IsNeverStored) {
    BackendHttpClient http(server->Port());
    // Each set has just one bad field, first the login and then the name, so both are checked
    // separately.
    const std::map<std::string, std::string> bad[] = {
        {{"login", "ann\xff"}, {"password", "secret-1"}, {"name", "Ann"}},
        {{"login", "ann"}, {"password", "secret-1"}, {"name", "\xc3"}},
    };
    // Taken by value because the array is const and the two shared fields are added to each copy.
    for (auto fields : bad) {
        fields.emplace("api_version", "3");
        fields.emplace("language", "en");
        auto reply = http.PostForm("/web/user/register", fields);
        EXPECT_EQ(reply.status, 400) << reply.body;
        EXPECT_EQ(reply.Json()["error"], true);
    }
    auto signIn = http.PostForm("/web/user/authenticate", {{"api_version", "3"}, {"login", "ann\xff"}, {"password", "secret-1"}});
    EXPECT_EQ(signIn.status, 400);
    // Nothing was stored under the name: it is free for a well-formed account.
    auto made = http.PostForm("/web/user/register", {{"api_version", "3"}, {"login", "ann"}, {"password", "secret-1"},
                                                     {"name", "Zoë"}, {"language", "日本語日本語日本語"}});
    // The language is nine characters of three bytes each, 27 bytes in all, and is accepted.
    ASSERT_EQ(made.status, 200);
    EXPECT_EQ(made.Json()["error"], false);
    auto good = http.PostForm("/web/user/authenticate", {{"api_version", "3"}, {"login", "ann"}, {"password", "secret-1"}});
    EXPECT_EQ(good.Json()["data"]["name"], "Zoë");

    auto report = http.PostForm("/report/session/log_record", {{"session_guid", "g-\xff"}});
    EXPECT_EQ(report.status, 400);
}

}  // namespace
