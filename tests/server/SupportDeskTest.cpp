// The support service's ticket endpoint: tickets of players signed in to the
// backend are kept with their fields as sent; anything else is refused and
// keeps nothing; an Authorization header is noted by scheme, never kept.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using test_support::BackendHttpClient;
using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;
using SupportForm = std::vector<std::pair<std::string, std::string>>;

std::string SupportEncode(const SupportForm& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        for (const std::string* part : {&name, &value}) {
            for (const unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
                    body += static_cast<char>(c);
                } else {
                    body += '%';
                    body += kHex[c >> 4];
                    body += kHex[c & 15];
                }
            }
            if (part == &name) body += '=';
        }
    }
    return body;
}

SupportForm SupportTicket(const std::string& title) {
    return {{"title", title},
            {"message-body", "Qa  "},
            {"platform-id", "marrowfen_platform_desktop"},
            {"identifier", "user-7"},
            {"custom_fields", R"({"paid":{"type":"boolean","value":"false"}})"}};
}

class SupportDeskTest : public ::testing::Test {
protected:
    test_support::BackendReply File(const SupportForm& form, BackendHttpClient::Headers headers) {
        return BackendHttpClient(server.Port())
            .Send("POST", "/support/issues", SupportEncode(form), headers, "application/x-www-form-urlencoded");
    }
    BackendHttpClient::Headers SessionOf(const BackendPlayer& player) {
        return {{"X-Backend-Session", player.sessionToken}};
    }
    Json Issues() { return BackendHttpClient(server.Port()).Send("GET", "/test/support/issues").Json(); }

    BackendServerFixture server;
    BackendPlayer player{server};
};

TEST_F(SupportDeskTest, ASignedInPlayersTicketIsKeptWithItsFieldsAsSent) {
    player.SignInAnonymous();
    const auto reply = File(SupportTicket("Qa Delete Account"), SessionOf(player));
    ASSERT_EQ(reply.status, 201) << reply.body;
    const Json issues = Issues();
    ASSERT_EQ(issues.size(), 1u) << issues;
    const Json& issue = issues[0];
    EXPECT_EQ(issue["id"], reply.Json()["id"]);
    EXPECT_EQ(issue["profile_id"], player.profileId);
    EXPECT_EQ(issue["title"], "Qa Delete Account");
    EXPECT_EQ(issue["message_body"], "Qa  ");
    EXPECT_EQ(issue["platform_id"], "marrowfen_platform_desktop");
    EXPECT_EQ(issue["identifier"], "user-7");
    EXPECT_EQ(issue["custom_fields"], Json::parse(R"({"paid":{"type":"boolean","value":"false"}})"));
    Json order = Json::array();
    for (const auto& field : issue["fields"]) order.push_back(field[0]);
    EXPECT_EQ(order, Json::parse(R"(["title","message-body","platform-id","identifier","custom_fields"])"));
    EXPECT_EQ(issue["authorization"], "none");
}

TEST_F(SupportDeskTest, ATicketWithoutALiveBackendSessionIsRefused) {
    player.SignInAnonymous();
    const std::vector<std::pair<const char*, BackendHttpClient::Headers>> cases = {
        {"no session", {}},
        {"an unknown session", {{"X-Backend-Session", "not-a-session"}}},
        {"the bearer header of the backend instead", {{"Authorization", "Bearer " + player.sessionToken}}},
    };
    for (const auto& [what, headers] : cases) {
        const auto reply = File(SupportTicket("Delete Account"), headers);
        EXPECT_EQ(reply.status, 401) << what << ": " << reply.body;
    }
    server.AdvanceClock(61LL * 60 * 1000);
    EXPECT_EQ(File(SupportTicket("Delete Account"), SessionOf(player)).status, 401) << "a session idle for an hour";
    EXPECT_EQ(Issues().size(), 0u);
}

TEST_F(SupportDeskTest, AFormThatIsNoTicketIsRefusedAndKeepsNothing) {
    player.SignInAnonymous();
    SupportForm missing = SupportTicket("T");
    missing.erase(missing.begin() + 3);
    SupportForm twice = SupportTicket("T");
    twice.emplace_back("title", "again");
    SupportForm notJson = SupportTicket("T");
    notJson.back().second = "[1, 2";
    SupportForm notObject = SupportTicket("T");
    notObject.back().second = "[1, 2]";
    const std::vector<std::tuple<const char*, SupportForm, int>> cases = {
        {"a field missing", missing, 400},
        {"a field twice", twice, 400},
        {"custom fields that are no JSON", notJson, 400},
        {"custom fields that are no object", notObject, 400},
        {"an empty title", SupportTicket(""), 400},
        {"a title over its bound", SupportTicket(std::string(256, 't')), 413},
    };
    for (const auto& [what, form, status] : cases) {
        EXPECT_EQ(File(form, SessionOf(player)).status, status) << what;
    }
    EXPECT_EQ(Issues().size(), 0u);
}

TEST_F(SupportDeskTest, AnAuthorizationHeaderIsNotedByItsSchemeAndNeverKept) {
    player.SignInAnonymous();
    BackendHttpClient::Headers headers = SessionOf(player);
    headers.emplace_back("Authorization", "Basic d3JpdGUtdG9rZW4tc2VjcmV0");
    ASSERT_EQ(File(SupportTicket("With a token"), headers).status, 201);
    const Json issues = Issues();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0]["authorization"], "basic");
    EXPECT_EQ(issues.dump().find("d3JpdGUtdG9rZW4tc2VjcmV0"), std::string::npos);
    // Nor in the database's files.
    for (const auto& file : std::filesystem::directory_iterator(server.Folder())) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("d3JpdGUtdG9rZW4tc2VjcmV0"), std::string::npos) << file.path();
    }
}

}  // namespace
