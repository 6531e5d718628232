// Tickets of the support service as the local server receives them: the
// form in order, the build's prefix, the player's backend session as their
// authorisation, the write token only when there is one, and a false answer
// for every ticket that was not filed (refused, unreachable, stopped by a
// newer one) instead of a promise that never settles.
#include "core/text/Base64Helper.h"
#include "tests/online/community/support/HelpshiftFixture.h"

namespace {

using nlohmann::json;
using support_test::HelpshiftFixture;

// Has no SetUp of its own, because each test picks its settings, build type and sign-in before it
// calls Install.
class HelpshiftTicketsTest : public HelpshiftFixture {};

// The server keeps the fields as an array of entries with the name first. The order has to be read
// from there, since a JSON object of this library sorts its keys.
json TicketFieldNames(const json& issue) {
    json names = json::array();
    for (const json& field : issue["fields"]) names.push_back(field[0]);
    return names;
}

TEST_F(HelpshiftTicketsTest, AProdTicketIsFiledWithItsTextsAsGivenAndTheFieldsInOrder) {
    // Comes before Install so that the backend manager is bound and the session goes along.
    SignInAndTakeOver();
    saves.profile.SetTotalRevenue(12.5f);
    Install(Settings(), core::GameVersionType::Prod);
    auto ticket = system->CreateIssue("Delete Account", " ");
    ASSERT_TRUE(Resolved(ticket, true));
    const json issues = Issues();
    ASSERT_EQ(issues.size(), 1u) << issues;
    const json& issue = issues[0];
    EXPECT_EQ(issue["profile_id"], Me().id) << "authorised by the player's backend session";
    EXPECT_EQ(issue["title"], "Delete Account");
    EXPECT_EQ(issue["message_body"], " ");
    EXPECT_EQ(issue["platform_id"], "marrowfen_platform_desktop");
    EXPECT_EQ(issue["identifier"], "user-42");
    EXPECT_EQ(TicketFieldNames(issue), json::parse(R"(["title","message-body","platform-id","identifier","custom_fields"])"));
    const json& fields = issue["custom_fields"];
    EXPECT_EQ(fields, system->GetFieldsTypeValue(system->GetCustomIssueFieldsNativeX()));
    // Stays false although revenue was set to 12.5: only the profile's pay mark makes a player
    // count as paid.
    EXPECT_EQ(fields["paid"], (json{{"type", "boolean"}, {"value", "false"}}));
    EXPECT_EQ(fields["total_spent"], (json{{"type", "number"}, {"value", "12.5"}}));
    EXPECT_EQ(fields["id"], (json{{"type", "singleline"}, {"value", "user-42"}}));
    EXPECT_EQ(issue["authorization"], "none") << "no write token ships, so none is sent";
    // The $ is part of the logged text, not a pattern; the search is a plain one.
    ASSERT_EQ(Lines("[Helpshift] Received: $").size(), 1u);
    EXPECT_NE(Lines("[Helpshift] Received: $")[0].find(issue["id"].get<std::string>()), std::string::npos);
    EXPECT_TRUE(Lines("[Helpshift] Post WebRequest error").empty());
}

TEST_F(HelpshiftTicketsTest, EveryOtherBuildPrefixesTitleAndMessage) {
    SignInAndTakeOver();
    for (const auto type : {core::GameVersionType::QA, core::GameVersionType::Stage}) {
        Install(Settings(), type);
        // Each ticket is awaited before the next round, because Install takes the old system down
        // and would end a ticket still posting.
        ASSERT_TRUE(Resolved(system->CreateIssue("Delete Account", " "), true));
    }
    const json issues = Issues();
    ASSERT_EQ(issues.size(), 2u);
    for (const json& issue : issues) {
        EXPECT_EQ(issue["title"], "Qa Delete Account");
        // The prefix "Qa " and the message " " each bring a space, so two follow the letters.
        EXPECT_EQ(issue["message_body"], "Qa  ");
    }
}

TEST_F(HelpshiftTicketsTest, WithoutALiveBackendSessionTheTicketIsRefusedAndResolvesFalse) {
    // Not signed in: no session goes along.
    Install(Settings());
    ASSERT_TRUE(Resolved(system->CreateIssue("Delete Account", " "), false));
    EXPECT_EQ(Lines("[Helpshift] Post WebRequest error: [401]").size(), 1u);
    EXPECT_EQ(Lines("[Helpshift] Received: $").size(), 1u);
    // Signed in, but the session lapsed on the server.
    SignInAndTakeOver();
    // The first container was built without a backend manager, so a new one is needed for the
    // session to be sent at all.
    Install(Settings());
    // 61 minutes in milliseconds, 3,660,000, moves only the server's clock: the device still holds
    // its session and sends it, and the server refuses it.
    server->AdvanceClock(61LL * 60 * 1000);
    ASSERT_TRUE(Resolved(system->CreateIssue("Delete Account", " "), false));
    // The log runs on across installs, so this is the 401 from before plus the new one.
    EXPECT_EQ(Lines("[Helpshift] Post WebRequest error: [401]").size(), 2u);
    EXPECT_EQ(Issues().size(), 0u);
}

TEST_F(HelpshiftTicketsTest, AServiceOutOfReachResolvesFalseAfterTheErrorLine) {
    SignInAndTakeOver();
    online::HelpshiftSettings settings = Settings();
    // Nothing listens on port 1 of this machine.
    settings.ApiUrl = "http://127.0.0.1:1/support";
    Install(settings);
    ASSERT_TRUE(Resolved(system->CreateIssue("Delete Account", " "), false));
    // With no answer there is no body, logged as $null, and no HTTP status, logged as 0; a refusal
    // by the server shows 401 instead.
    EXPECT_EQ(Lines("[Helpshift] Received: $null").size(), 1u);
    EXPECT_EQ(Lines("[Helpshift] Post WebRequest error: [0] ").size(), 1u);
}

TEST_F(HelpshiftTicketsTest, ANewerTicketStopsTheRunningOneWhichResolvesFalse) {
    SignInAndTakeOver();
    Install(Settings());
    // Not awaited, so it is still posting when the second ticket is made.
    auto first = system->CreateIssue("First", "1");
    EXPECT_TRUE(system->IsPosting());
    auto second = system->CreateIssue("Second", "2");
    EXPECT_FALSE(first.IsPending()) << "settled at once, not left waiting";
    EXPECT_TRUE(Resolved(first, false));
    ASSERT_TRUE(Resolved(second, true));
    EXPECT_FALSE(system->IsPosting());
    const json issues = Issues();
    // The number of tickets is left open, since the first may have reached the server before it
    // was stopped. Only the last one is certain.
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues.back()["title"], "Second");
    // Gives a late answer to the stopped post time to arrive, so that the count of one below means
    // something.
    Settle();
    EXPECT_EQ(Lines("[Helpshift] Received: $").size(), 1u) << "the stopped post logs nothing more";
}

TEST_F(HelpshiftTicketsTest, ATicketStillPostingWhenTheSystemGoesResolvesFalse) {
    SignInAndTakeOver();
    Install(Settings());
    auto ticket = system->CreateIssue("Delete Account", " ");
    // Destroys the component while its request is under way; the promise outlives it and has to be
    // settled by then, as nobody would be left to do it.
    Uninstall();
    ASSERT_FALSE(ticket.IsPending());
    EXPECT_FALSE(ticket.Value());
    // Lets an answer that comes after the component is gone run its course within the test.
    Settle();
}

TEST_F(HelpshiftTicketsTest, AWriteTokenGoesOnlyAsBasicAuthorizationAndNoLineHoldsACredential) {
    SignInAndTakeOver();
    online::HelpshiftSettings settings = Settings();
    settings.TokenWrite = "write-token-secret";
    Install(settings);
    ASSERT_TRUE(Resolved(system->CreateIssue("Delete Account", " "), true));
    const json issues = Issues();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0]["authorization"], "basic");
    // The token is 18 bytes, a multiple of three, so it encodes to 24 characters without padding.
    // That text is therefore found even where more characters were encoded after the token.
    const std::string encoded = core::Base64Helper::Base64Encode("write-token-secret");
    const std::string session = Client().SessionId();
    // An empty text is found in every string, so with an empty session each check below would fail
    // for the wrong reason.
    ASSERT_FALSE(session.empty());
    for (const auto& entry : recorder.entries) {
        EXPECT_EQ(entry.message.find("write-token-secret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(encoded), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(session), std::string::npos) << entry.message;
    }
}

TEST_F(HelpshiftTicketsTest, AnAddressNeitherSecureNorLocalGetsNoRequest) {
    SignInAndTakeOver();
    for (const std::string address : {"", "http://support.example.invalid"}) {
        online::HelpshiftSettings settings = Settings();
        settings.ApiUrl = address;
        settings.TokenWrite = "write-token-secret";
        Install(settings);
        auto ticket = system->CreateIssue("Delete Account", " ");
        // Checked without waiting: the address is judged before anything is sent, so the answer
        // must be there when CreateIssue returns.
        ASSERT_FALSE(ticket.IsPending()) << address;
        EXPECT_FALSE(ticket.Value()) << address;
        EXPECT_FALSE(system->IsPosting());
    }
    EXPECT_EQ(Lines("[Helpshift] Post WebRequest error: [0] the address is neither https nor this machine").size(), 2u);
    // Sets this case apart from an unreachable service, where a request is tried and "Received:
    // $null" is logged.
    EXPECT_TRUE(Lines("[Helpshift] Received").empty());
}

}  // namespace
