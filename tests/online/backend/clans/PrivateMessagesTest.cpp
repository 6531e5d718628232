// Join requests and answers through the messaging service: the checks of
// the facade, marking read, live events reaching the device, and the
// readers of pages and events.

#include "online/backend/BcResponseParser.h"
#include "online/backend/clans/BrainCloudMessagingExtensions.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Drives join requests and their answers between players of a local server and the signed-in
// device, then feeds hand-made replies to the parser. The fixture subscribes to the message signal
// and stores what it hears in one list, so live delivery can be checked beside what the facade's
// page reads return. Other players act through direct server calls, while the device mostly goes
// through the manager. The live test must bring the real-time connection up before a message is
// sent. The last test needs no server and works on JSON text alone.
class PrivateMessagesTest : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the bus and the device used below come from it.
        BackendFacadeFixture::SetUp();
        bus.DeclareSignal<PrivateMessageUpdatedSignal>();
        // The handler copies the signal into `heard`, so its messages can be looked at after the
        // frames that delivered them.
        token = bus.Subscribe<PrivateMessageUpdatedSignal>(
            [this](const PrivateMessageUpdatedSignal& signal) { heard.push_back(signal); });
    }
    static json Content(int type, const std::string& subject, const std::string& text) {
        return {{"type", type}, {"subject", subject}, {"text", text}};
    }
    // Sends as `from`, so the recipient sees that player as the sender. The braces around `to`
    // make a list of one recipient, and the content travels as the JSON object that Content
    // builds.
    static void Send(BackendPlayer& from, const std::string& to, const json& content) {
        from.Call("messaging/send", {{"toProfileIds", {to}}, {"contentJson", content}});
    }
    // Runs frames until the client reports its real-time connection as up. False means the wait
    // ended without it, so callers assert the result before they count on live events.
    bool RealTimeUp() {
        return FramesUntil([this] {
            return Client().GetRTTConnectionStatus() == BackendClient::RTTConnectionStatus::Connected;
        });
    }
    // Keeps the order of the page, so the first id belongs to the first message listed.
    static std::vector<std::string> Ids(const BackendManager::PrivateMessages& messages) {
        std::vector<std::string> ids;
        for (const auto& message : messages) ids.push_back(message->GetMessageId());
        return ids;
    }

    platform::signals::SubscriptionToken token;
    // One entry per signal, in order of arrival. A test that waits for a further message clears it
    // first, since the wait ends as soon as the list is not empty.
    std::vector<PrivateMessageUpdatedSignal> heard;
};

// Twelve requests are sent but the check returns ten, so the two oldest are left off the first
// page and come into view only when newer ones are marked read.
TEST_F(PrivateMessagesTest, TheRequestCheckGivesTheTenNewestUnreadAndMarkedOnesNeverAgain) {
    SignInAndTakeOver();
    std::vector<BackendPlayer> askers;
    // Room for three up front, so adding a player does not relocate those already signed in.
    askers.reserve(3);
    std::vector<std::string> sent;  // oldest first
    for (int i = 0; i < 3; ++i) askers.emplace_back(*server).SignInAnonymous();
    for (int i = 0; i < 12; ++i) {
        // The clock moves between sends so that the creation times differ; the strict newest-first
        // comparison below would fail on equal times.
        server->AdvanceClock(1000);
        Send(askers[i % 3], Me().id, Content(1, "joinRequest", ""));
    }
    // An answer and a simple message are not requests.
    Send(askers[0], Me().id, Content(0, "hello", "hi"));

    const auto first = Value(manager->JoinTeamRequestCheck());
    ASSERT_EQ(first.size(), 10u);
    // The newest request is the one with i = 11, and 11 % 3 = 2, so it came from the third asker.
    EXPECT_EQ(first[0]->GetFromUserId(), askers[11 % 3].profileId);
    EXPECT_EQ(first[0]->GetMessageType(), EPrivateMessageType::TeamJoinRequest);
    EXPECT_EQ(first[0]->GetSubject(), "joinRequest");
    EXPECT_EQ(first[0]->GetMessageBox(), "inbox");
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_GT(first[i - 1]->GetCreatedAt(), first[i]->GetCreatedAt());
    }

    // Marks the three newest requests, those sent with i = 11, 10 and 9.
    for (int i = 0; i < 3; ++i) Resolves(manager->MessagingMarkAsRead(first[i]->GetMessageId()));
    const auto second = Value(manager->JoinTeamRequestCheck());
    // Of twelve requests three are read, which leaves nine: fewer than a full page, so the two
    // oldest now show as well.
    ASSERT_EQ(second.size(), 9u);
    const auto secondIds = Ids(second);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::count(secondIds.begin(), secondIds.end(), first[i]->GetMessageId()), 0);
    }
    // The newest one still unread is i = 8, which stood fourth on the first page.
    EXPECT_EQ(secondIds.front(), first[3]->GetMessageId());
    // Requests and the simple message are in the inbox, but nothing of the answer type was sent,
    // so this check finds nothing.
    EXPECT_TRUE(Value(manager->JoinTeamResponseCheck()).empty());
}

TEST_F(PrivateMessagesTest, AClosedClansOwnerAnswersTheRequestAndTheAnswerReachesTheAskerLive) {
    SignInAndTakeOver();
    // Must come before the owner's answer is sent, as the test then waits for that answer as a
    // live event.
    ASSERT_TRUE(RealTimeUp());
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string clan = owner.Script("team/team_create", {{"name", "Closed"},
                                                               {"isOpenGroup", false},
                                                               {"summaryData", {{"language", "en"}, {"country", ""},
                                                                                {"city", ""}, {"minLevel", 0},
                                                                                {"description", ""}}},
                                                               {"ownerAttributes", json::object()}})["data"]["groupId"];
    // Asking to join a closed clan does not make the device a member. The message that tells the
    // owner is a separate step, sent next.
    const json join = DeviceCall("script/run", {{"scriptName", "team/team_join"},
                                                {"scriptData", {{"groupId", clan}, {"profileId", Me().id},
                                                                {"jsonAttributes", json::object()}}}});
    EXPECT_FALSE(join["response"]["joined"].get<bool>());
    Resolves(BrainCloudMessagingExtensions::TeamJoinRequestMessagePromise(Client(), owner.profileId));
    // The owner reads the inbox directly on the server, filtered to unread requests, so the stored
    // content is checked without the device's parser.
    const json page = owner.Call(
        "messaging/get_messages_page",
        {{"context", {{"pagination", {{"rowsPerPage", 10}, {"pageNumber", 1}}},
                      {"searchCriteria", {{"msgbox", "inbox"}, {"message.content.type", 1}, {"read", false}}},
                      {"sortCriteria", {{"mbCr", -1}}}}}});
    ASSERT_EQ(page["results"]["count"], 1);
    EXPECT_EQ(page["results"]["items"][0]["message"]["from"]["id"], Me().id);
    EXPECT_EQ(page["results"]["items"][0]["message"]["content"], Content(1, "joinRequest", ""));

    // The owner rejects: the answer's text is empty, and it arrives live.
    Send(owner, Me().id, Content(2, "joinResponse", ""));
    // The event is handled while frames run, so the list is polled instead of being read right
    // after the send.
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].Messages.size(), 1u);
    EXPECT_EQ(heard[0].Messages[0]->GetMessageType(), EPrivateMessageType::TeamJoinResponse);
    EXPECT_EQ(heard[0].Messages[0]->GetText(), "");
    EXPECT_EQ(heard[0].Messages[0]->GetFromUserId(), owner.profileId);

    const auto answers = Value(manager->JoinTeamResponseCheck());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->GetText(), "");
    // The live event and the page describe the same stored message, so their ids must agree.
    EXPECT_EQ(answers[0]->GetMessageId(), heard[0].Messages[0]->GetMessageId());

    // Only an owner or admin of a clan the recipient asked to join may answer.
    BackendPlayer stranger(*server);
    stranger.SignInAnonymous();
    // The device tries to answer for a clan it does not own, to a player who never asked to join,
    // and the server's refusal reaches the caller as a rejection.
    EXPECT_EQ(RejectCode(BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(Client(), stranger.profileId, clan)),
              40313);

    // A simple message arrives alone in its own signal.
    heard.clear();
    Send(stranger, Me().id, Content(0, "hello", "<b>hi</b>"));
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard[0].Messages.size(), 1u);
    EXPECT_EQ(heard[0].Messages[0]->GetMessageType(), EPrivateMessageType::SimpleMessage);
    // The tags in the text arrive unchanged: nothing on the way strips or escapes them.
    EXPECT_EQ(heard[0].Messages[0]->GetText(), "<b>hi</b>");
}

TEST(PrivateMessageReplies, PagesAndEventsAreReadByTheirRules) {
    test_support::LogRecorder recorder;
    // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing. It
    // is declared before the scoped handler and therefore outlives it.
    platform::log::ScopedLogHandler scoped(std::shared_ptr<platform::log::ILogHandler>(&recorder, [](auto*) {}));
    const json item = {{"msgbox", "inbox"}, {"msgId", "m-1"}, {"msgCr", 1700000000000}, {"mbCr", 1700000000000},
                       {"read", false},
                       {"message", {{"sentAt", 1700000000000}, {"from", {{"id", "p-1"}, {"name", "Ann"}}},
                                    {"to", {"me"}}, {"content", {{"type", 1}, {"subject", "joinRequest"}, {"text", ""}}}}}};
    // The count is passed apart from the items, so a page can be built whose count contradicts its
    // list.
    const auto page = [](int count, const json& items) {
        return json({{"status", 200}, {"data", {{"results", {{"count", count}, {"page", 1}, {"items", items}}}}}}).dump();
    };
    const auto read = BcResponseParser::ParsePrivateMessages(page(1, json::array({item})));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetFromUserName(), "Ann");
    // The number in the reply becomes the tick count of the time point as it is, with no change of
    // unit.
    EXPECT_EQ(read[0]->GetCreatedAt().time_since_epoch().count(), 1700000000000);
    // A count below 1 is an empty page, whatever the items.
    EXPECT_TRUE(BcResponseParser::ParsePrivateMessages(page(0, json::array({item}))).empty());

    // Three copies of the good item with one defect each: a type given as text even though it
    // holds a digit, a missing subject, and a type number with no known kind.
    json textType = item;
    textType["message"]["content"]["type"] = "1";
    json noSubject = item;
    noSubject["message"]["content"].erase("subject");
    json unknownType = item;
    unknownType["message"]["content"]["type"] = 7;
    for (const json& bad : {textType, noSubject, unknownType}) {
        EXPECT_THROW(BcResponseParser::ParsePrivateMessages(page(1, json::array({bad}))), BcResponseParseException) << bad.dump();
    }

    // A live event carries a single message and lacks the creation times and read flag of a page
    // item, yet it must still be read.
    json event = {{"service", "messaging"}, {"operation", "INCOMING"},
                  {"data", {{"msgbox", "inbox"}, {"msgId", "m-2"}, {"message", item["message"]}}}};
    EXPECT_EQ(BcResponseParser::ParseRTTMessagingCallback(event.dump()).size(), 1u);
    event["operation"] = "READ";
    // Another operation of the same service is passed over quietly, and the next check shows that
    // nothing was logged for it.
    EXPECT_TRUE(BcResponseParser::ParseRTTMessagingCallback(event.dump()).empty());
    EXPECT_TRUE(recorder.entries.empty());
    // An event of a foreign service also gives no messages, but unlike the READ event it leaves
    // one log entry.
    event["service"] = "chat";
    EXPECT_TRUE(BcResponseParser::ParseRTTMessagingCallback(event.dump()).empty());
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_NE(recorder.entries[0].message.find("[BcResponseParser] Wrong service chat, expect messaging"),
              std::string::npos);
}

}  // namespace
