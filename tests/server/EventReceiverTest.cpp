// The local event receiver: the app id and key checks, one result per event,
// the user id given on a session's first batch, and the faults a test sets.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::BackendHttpClient;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// Batch sends this unless told otherwise, and the first test searches the stored events for it.
constexpr const char* kKey = "6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f";
// Events that name no other session share this one, which is what lets a second batch show that
// the user id is not given again.
constexpr const char* kSession = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// A complete event in which only the id, the name and the session vary. UserId is null, so the
// session brings no user id of its own, and an empty name makes the event invalid.
Json Event(const std::string& id, const std::string& name, const std::string& session = kSession) {
    return Json{{"Id", id},       {"EventName", name},        {"Version", 1},
                {"SessionId", session}, {"UserId", nullptr}, {"IsUserIdDirty", false},
                {"UserIdRevision", 0}, {"ClientEventTime", "2026-05-01T00:00:00+00:00"},
                {"ClientUploadTime", "2026-05-01T00:00:00+00:00"}, {"EventProperties", Json::object()},
                {"UserProperties", Json::object()}};
}

class EventReceiverTest : public ::testing::Test {
protected:
    // Each call uses a new client, so nothing carries over between calls except what the server
    // stores.
    test_support::BackendReply Batch(const Json& events, const std::string& appId = "Lorvane_QA",
                                     const std::string& key = kKey) {
        return BackendHttpClient(server.Port())
            .Send("POST", "/analytics/EventReceiver/batch",
                  Json{{"AppId", appId}, {"ApiKey", key}, {"Events", events}}.dump());
    }
    // A new call replaces the faults set before: in the fault test, the batch after "delayMs" is
    // answered again although "drop" was set just ahead of it.
    test_support::BackendReply Faults(const Json& faults) {
        return BackendHttpClient(server.Port()).Send("POST", "/test/analytics/receiver", faults.dump());
    }

    // Not static, so each test gets a server of its own and no session, event or fault reaches the
    // next test.
    BackendServerFixture server;
};

TEST_F(EventReceiverTest, AnswersEachEventAndGivesASessionItsUserIdOnce) {
    const std::string a = "11111111-1111-4111-8111-111111111111", b = "22222222-2222-4222-8222-222222222222";
    // One good and one bad event in the same batch: the reply as a whole is 200, and the outcome
    // stands under each event's id in Results.
    const auto first = Batch(Json::array({Event(a, "level_won"), Event(b, "")}));
    ASSERT_EQ(first.status, 200) << first.body;
    const Json answer = first.Json();
    EXPECT_TRUE(answer["Results"][a]["Success"].get<bool>());
    EXPECT_FALSE(answer["Results"][b]["Success"].get<bool>());
    EXPECT_EQ(answer["Results"][b]["ValidationErrors"][0]["PropertyName"], "EventName");
    ASSERT_TRUE(answer["UserIds"].contains(kSession));
    // The length of a UUID as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(answer["UserIds"][kSession].get<std::string>().size(), 36u);

    const Json second = Batch(Json::array({Event("33333333-3333-4333-8333-333333333333", "level_quit")})).Json();
    EXPECT_TRUE(second["UserIds"].empty()) << "the session has its id";

    const Json received = BackendHttpClient(server.Port()).Send("GET", "/test/analytics/received").Json();
    // Three events were sent over the two batches, but the one with the empty name is not stored.
    ASSERT_EQ(received["receiver"].size(), 2u);
    EXPECT_EQ(received["receiver"][0]["EventName"], "level_won");
    // Searching the whole reply as text finds the key under any field name and at any depth.
    EXPECT_FALSE(received.dump().find(kKey) != std::string::npos) << "the key is not kept";
}

TEST_F(EventReceiverTest, RefusesABadAppIdOrKeyWithoutResults) {
    const Json events = Json::array({Event("11111111-1111-4111-8111-111111111111", "level_won")});
    // Each case departs from a valid call in one value, so the 401 can be pinned to it. The first
    // pair spells out its type because the list's element type is deduced from it.
    for (const auto& [appId, key] : {std::pair<std::string, std::string>{"", kKey}, {"Lorvane_QA", ""},
                                     {"Lorvane_QA", "not-a-key"}}) {
        const auto reply = Batch(events, appId, key);
        EXPECT_EQ(reply.status, 401);
        EXPECT_TRUE(reply.Json()["Results"].is_null());
    }
    // Valid JSON, but an array has no members to check, and the answer is 400 instead of 401.
    EXPECT_EQ(BackendHttpClient(server.Port()).Send("POST", "/analytics/EventReceiver/batch", "[1]").status, 400);
}

TEST_F(EventReceiverTest, TheFaultsATestSets) {
    const std::string a = "11111111-1111-4111-8111-111111111111", b = "22222222-2222-4222-8222-222222222222";
    const Json events = Json::array({Event(a, "level_won"), Event(b, "level_quit")});

    // The faults go by event name while Results goes by event id: "level_won" is a and
    // "level_quit" is b. An omitted event has no entry at all, not a failed one.
    ASSERT_EQ(Faults({{"invalid", {"level_won"}}, {"omit", {"level_quit"}}}).status, 200);
    const Json answer = Batch(events).Json();
    EXPECT_EQ(answer["Results"][a]["ValidationErrors"].size(), 1u);
    EXPECT_FALSE(answer["Results"].contains(b));

    Faults({{"status500", true}});
    const auto failed = Batch(events);
    EXPECT_EQ(failed.status, 500);
    EXPECT_TRUE(failed.body.empty());

    Faults({{"drop", true}});
    EXPECT_ANY_THROW(Batch(events)) << "no reply at all";

    Faults({{"delayMs", 300}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Batch(events).status, 200);
    // The floor is 10 ms under the delay to allow for timer differences. There is no upper bound,
    // so a slow machine cannot fail it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));

    // A delay that is too long and a bare string where a list belongs are both refused.
    EXPECT_EQ(Faults({{"delayMs", 999999}}).status, 400);
    EXPECT_EQ(Faults({{"invalid", "level_won"}}).status, 400);
    BackendHttpClient(server.Port()).Send("POST", "/test/analytics/reset", "{}");
    // Event a succeeds after the reset, although its name was set as invalid at the start of this
    // test.
    EXPECT_TRUE(Batch(events).Json()["Results"][a]["Success"].get<bool>());
}

TEST_F(EventReceiverTest, TheAddressEchoAnswersTheCaller) {
    const auto reply = BackendHttpClient(server.Port()).Send("GET", "/analytics/ip");
    EXPECT_EQ(reply.status, 200);
    // The client connects over loopback, so this is the address the server sees. The body is bare
    // text; a JSON string would carry quotes.
    EXPECT_EQ(reply.body, "127.0.0.1");
}

}  // namespace
