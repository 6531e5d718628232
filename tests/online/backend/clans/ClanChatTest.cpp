// The clan chat through the facade against the local server: posts of each
// kind reaching a clan mate live, the mate's posts and help reaching the
// device as signals, and the readers of chat messages and events.

#include "online/backend/BcResponseParser.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/backend/records/ChatMessageText.h"
#include "tests/online/backend/BackendFacadeFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace online;
using nlohmann::json;
using test_support::BackendPlayer;

// Lets a test look at a chat post from both ends. What the facade announces on the bus collects in
// `heard`, while a second player, the mate, gets raw JSON events through `mateEvents`.
// FoundWithMate opens the mate's connection, so it comes before any MateHears. HeardLast empties
// `heard`, so the next call waits for something that came later.
class ClanChatTest : public test_support::BackendFacadeFixture {
protected:
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        // Declared before the subscription below and before the facade has anything to announce.
        bus.DeclareSignal<ChatMessageUpdatedSignal>();
        // One signal can carry several messages. They are appended in the order given, so
        // `heard.back()` is the last one delivered.
        token = bus.Subscribe<ChatMessageUpdatedSignal>([this](const ChatMessageUpdatedSignal& signal) {
            for (const auto& message : signal.NewMessages) heard.push_back(message);
        });
    }
    // Runs frames until the client reports Connected, and gives false if the wait ends first. It
    // is for a connection that the facade starts by itself, with no call for the test to await.
    bool RealTimeUp() {
        return FramesUntil([this] {
            return Client().GetRTTConnectionStatus() == BackendClient::RTTConnectionStatus::Connected;
        });
    }
    // The device founds a clan, the mate joins and listens to its channel.
    TeamDescription FoundWithMate(BackendPlayer& mate) {
        // The clan is open, so the mate's join is an admission at once and needs no approval by
        // the founder.
        TeamDescription clan = Value(manager->TeamCreate("Owls", "en", true, 0, ""));
        mate.SignInAnonymous();
        mate.Script("team/team_join", {{"groupId", clan.id}, {"profileId", mate.profileId}, {"jsonAttributes", json::object()}});
        // The event connection is opened before the channel is connected, and both are done before
        // the return, so a post made afterwards reaches the mate live.
        mateEvents = mate.ConnectRtt();
        // With maxReturn 0 no earlier messages are asked for. The mate is to learn of posts by
        // events alone.
        mate.Call("chat/connect", {{"channelId", clan.chat_id}, {"maxReturn", 0}});
        return clan;
    }
    // Waits for a chat event of this operation, and is empty if none comes. Only service and
    // operation are compared, not the content, so a test has to take the events in the order of
    // its posts.
    std::optional<json> MateHears(const std::string& operation) {
        return mateEvents->NextWhere([&](const json& event) {
            return event["service"] == "chat" && event["operation"] == operation;
        });
    }
    // Waits until something was heard and gives the last message as T. Null means that nothing
    // came or that the last message was of another kind. Messages that arrived before the last one
    // are dropped unseen.
    template <class T>
    std::shared_ptr<const T> HeardLast() {
        if (!FramesUntil([this] { return !heard.empty(); })) return nullptr;
        auto message = std::dynamic_pointer_cast<const T>(heard.back());
        // Cleared even if the cast gave null, so that a message of another kind cannot satisfy the
        // next wait.
        heard.clear();
        return message;
    }

    platform::signals::SubscriptionToken token;
    // Filled by the subscription in SetUp and emptied by HeardLast.
    std::vector<std::shared_ptr<const IChatMessageDescription>> heard;
    // Null until FoundWithMate has run, and MateHears uses it without a check.
    std::unique_ptr<test_support::RttClient> mateEvents;
};

// Each kind goes the same way: sent through the facade, awaited as the mate's INCOMING event, then
// compared as raw content. The history read at the end shows what the server kept of the four
// posts.
TEST_F(ClanChatTest, PostsOfEachKindReachTheMateAndTheHistoryKeepsAllButTheFoundingNote) {
    SignInAndTakeOver();
    // The name is set before the first post because a message carries its sender's name; both the
    // returned note and the mate's event are checked for it.
    Resolves(manager->UserSetName("Ann"));
    BackendPlayer mate(*server);
    const TeamDescription clan = FoundWithMate(mate);

    const auto founded = Value(manager->ChatSendServiceMessage(clan.chat_id, EServiceChatMessageType::TeamCreate));
    auto note = std::dynamic_pointer_cast<const ChatMessageService>(founded);
    ASSERT_NE(note, nullptr);
    // No custom data was passed, yet the message holds an empty object and not a null pointer.
    ASSERT_NE(note->CustomData(), nullptr);
    EXPECT_EQ(*note->CustomData(), json::object());
    EXPECT_EQ(note->User().name, "Ann");
    EXPECT_EQ(note->Message().channel_id, clan.chat_id);
    // The event is taken before the next post goes out; left waiting, it would answer the next
    // MateHears in place of the newer one.
    auto event = MateHears("INCOMING");
    ASSERT_TRUE(event);
    // The content as it travels: messageType 0 is a service message, serviceType 0 is TeamCreate,
    // and the text is present though empty.
    EXPECT_EQ((*event)["data"]["content"],
              json({{"rich", {{"messageType", 0}, {"serviceType", 0}, {"customData", json::object()}}}, {"text", ""}}));

    // Custom data from the caller has to reach the mate unchanged, keys and values alike.
    const auto banned = std::make_shared<const json>(json{{"bannedUserId", "p-9"}, {"bannedUserName", "Bo"}});
    Value(manager->ChatSendServiceMessage(clan.chat_id, EServiceChatMessageType::UserBanned, banned));
    event = MateHears("INCOMING");
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["data"]["content"]["rich"]["customData"], *banned);

    const auto text = Value(manager->ChatSendTextMessage(clan.chat_id, "<color=red>hi</color>"));
    event = MateHears("INCOMING");
    ASSERT_TRUE(event);
    // The markup arrives as typed, neither stripped nor escaped, and a text has nothing in `rich`
    // but its kind.
    EXPECT_EQ((*event)["data"]["content"], json({{"rich", {{"messageType", 1}}}, {"text", "<color=red>hi</color>"}}));
    // The id handed to the caller is the one other players see, so it can name the message in
    // later calls, as the help calls in the next test do.
    EXPECT_EQ((*event)["data"]["msgId"], text->Message().id);
    EXPECT_EQ((*event)["data"]["from"]["name"], "Ann");

    const auto help = Value(manager->ChatSendRequestHelpMessage(clan.chat_id));
    event = MateHears("INCOMING");
    ASSERT_TRUE(event);
    // A fresh request states both counts as 0 and an empty list of helpers instead of leaving the
    // keys out.
    EXPECT_EQ((*event)["data"]["content"],
              json({{"rich", {{"messageType", 2}, {"helpCount", 0}, {"helpTaken", 0}, {"fromUsers", json::array()}}},
                    {"text", ""}}));

    // A later connect gets the history without the founding note.
    const auto history = Value(manager->ChatConnect(clan.chat_id, 10));
    // Four were posted and 10 asked for, so the limit cuts nothing: the ban note, the text and the
    // help request remain, oldest first. The indexes below rely on this size.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0]->Message().type, EChatMessageType::Service);
    EXPECT_EQ(std::dynamic_pointer_cast<const ChatMessageService>(history[0])->ServiceType(),
              EServiceChatMessageType::UserBanned);
    EXPECT_EQ(std::dynamic_pointer_cast<const ChatMessageText>(history[1])->Text(), "<color=red>hi</color>");
    EXPECT_EQ(history[2]->Message().id, help->Message().id);
}

// Here the mate acts and the device listens. Giving and taking help do not make new messages: both
// name the id of the first request, and the device hears that message again with changed counts.
TEST_F(ClanChatTest, TheMatesPostAndHelpArriveLiveAndTheAskerTakesTheHelp) {
    SignInAndTakeOver();
    BackendPlayer mate(*server);
    const TeamDescription clan = FoundWithMate(mate);
    // The device enters the channel before the mate posts, so the post comes as a live event and
    // not as part of the history.
    Value(manager->ChatConnect(clan.chat_id, 10));

    // The kind is sent as a word here, where the facade sends the number 1. Both have to read as a
    // text.
    mate.Call("chat/post", {{"channelId", clan.chat_id}, {"content", {{"rich", {{"messageType", "TEXT"}}}, {"text", "yo"}}}});
    auto text = HeardLast<ChatMessageText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "yo");
    EXPECT_EQ(text->User().id, mate.profileId);
    // The mate has set no picture, which reads as an empty string.
    EXPECT_EQ(text->User().avatar, "");
    EXPECT_TRUE(Logged("[ChatCallback] Message: "));

    const auto asked = Value(manager->ChatSendRequestHelpMessage(clan.chat_id));
    // Taken out of `heard` now, or the wait after the mate's help could return this first state
    // with a count of 0.
    HeardLast<ChatMessageHelp>();  // the device's own post comes back too
    // The helper names himself in fromUserId; the last check of this test shows that naming
    // another player is refused.
    mate.Script("chat/chat_help_give",
                {{"channelId", clan.chat_id}, {"messageId", asked->Message().id}, {"fromUserId", mate.profileId}});
    auto given = HeardLast<ChatMessageHelp>();
    ASSERT_NE(given, nullptr);
    // Giving raises the count from 0 to 1 and lists the helper. The taken count stays at 0 until
    // the asker collects.
    EXPECT_EQ(given->HelpCount(), 1);
    EXPECT_EQ(given->HelpTaken(), 0);
    EXPECT_EQ(given->FromUsers(), std::vector<std::string>{mate.profileId});

    Resolves(manager->ChatRequestHelpTakeMessage(clan.chat_id, asked->Message().id));
    auto taken = HeardLast<ChatMessageHelp>();
    ASSERT_NE(taken, nullptr);
    // One help was given and none taken, so this take moves the count from 0 to 1, heard as one
    // more update.
    EXPECT_EQ(taken->HelpTaken(), 1);

    // Refusals reach the caller: helping oneself, or in another's name.
    EXPECT_EQ(RejectCode(manager->ChatRequestHelpGiveMessage(clan.chat_id, asked->Message().id, Me().id)), 40001);
    EXPECT_EQ(RejectCode(manager->ChatRequestHelpGiveMessage(clan.chat_id, asked->Message().id, mate.profileId)), 40301);
}

// Plays an app start with a clan already in the save: sign in, then build and initialise the
// facade. The test makes no ChatConnect, so hearing the owner's post proves that the saved id
// alone led to the channel.
TEST_F(ClanChatTest, AfterTheRealTimeConnectionTheSavedClansChannelIsHeard) {
    BackendPlayer owner(*server);
    owner.SignInAnonymous();
    const std::string clan = owner.Script("team/team_create", {{"name", "Bats"}, {"isOpenGroup", true},
                                                               {"summaryData", {{"language", "en"}, {"country", ""},
                                                                                {"city", ""}, {"minLevel", 0},
                                                                                {"description", ""}}},
                                                               {"ownerAttributes", json::object()}})["data"]["groupId"];
    // The device was in that clan on its last run.
    platform::routines::StartRoutine(*runner, BrainCloudInitializer::Authenticate());
    // The sign-in runs over frames, and the join below needs the profile id that it brings.
    ASSERT_TRUE(FramesUntil([] { return BrainCloudInitializer::IsAuthenticated; }));
    DeviceCall("script/run", {{"scriptName", "team/team_join"},
                              {"scriptData", {{"groupId", clan}, {"profileId", Client().GetProfileId()},
                                              {"jsonAttributes", json::object()}}}});
    // Saved before the facade is built, since the clan must already be in the save when its
    // connection comes up.
    saves.profile.SetMyTeamServerId(clan);
    // The facade takes the boot's sign-in over; its real-time connection listens again.
    online::UrlSettings urls;
    urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
    // The facade is built over this network manager, so this one comes first.
    network = std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, bus, urls, &reachability);
    manager = std::make_unique<online::BackendManager>(bus, async, nullptr, saves, urls, nullptr, nullptr, *network,
                                                       nullptr, prefs.get(), credentials.get());
    manager->Initialize();
    ASSERT_TRUE(RealTimeUp());
    // Being connected is not yet being in the channel. What the connection sets off gets time to
    // finish before the owner posts.
    Settle();
    // A clan's channel id is its group id behind `gr:`.
    owner.Call("chat/post", {{"channelId", "gr:" + clan}, {"content", {{"rich", {{"messageType", 1}}}, {"text", "back?"}}}});
    auto text = HeardLast<ChatMessageText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "back?");
}

// Feeds handmade replies straight to the readers, with no server. The rules differ by the fault:
// an unknown kind is logged and skipped, while a known kind with an unreadable field costs the
// whole list.
TEST(ChatReplies, MessagesAndEventsAreReadByTheirRules) {
    test_support::LogRecorder recorder;
    // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing.
    // Declared after the recorder, the scoped handler is gone before it.
    platform::log::ScopedLogHandler scoped(std::shared_ptr<platform::log::ILogHandler>(&recorder, [](auto*) {}));
    // A complete message in which only `rich` and the id vary. The null date is deliberate and
    // reads as the clock's epoch, checked below as a count of 0.
    const auto message = [](const json& rich, const std::string& id = "m") {
        return json({{"date", nullptr}, {"msgId", id}, {"chId", "gr:g"}, {"from", {{"id", "p"}, {"name", "Ann"}, {"pic", ""}}},
                     {"content", {{"rich", rich}, {"text", "t"}}}, {"ver", 1}});
    };
    // The kind may be a word in either case or a number written as a string.
    for (const char* kind : {"text", "TEXT", "1"}) {
        auto read = BcResponseParser::ParseChatMessageInternal(message({{"messageType", kind}}));
        ASSERT_NE(read, nullptr) << kind;
        EXPECT_EQ(read->Message().type, EChatMessageType::Text) << kind;
        EXPECT_EQ(read->Message().created_at.time_since_epoch().count(), 0);
    }
    const auto help = [&](const json& rich) {
        return std::dynamic_pointer_cast<const ChatMessageHelp>(BcResponseParser::ParseChatMessageInternal(message(rich)));
    };
    // A missing helpTaken reads as 100, while a 0 that is present stays 0, as the next line shows.
    EXPECT_EQ(help({{"messageType", 2}, {"helpCount", 3}, {"fromUsers", json::array()}})->HelpTaken(), 100);
    EXPECT_EQ(help({{"messageType", 2}, {"helpCount", 3}, {"helpTaken", 0}, {"fromUsers", {"a", 5}}})->HelpTaken(), 0);
    // A helper id that is not a string is turned into one: the number 5 becomes "5".
    EXPECT_EQ(help({{"messageType", 2}, {"helpCount", 3}, {"fromUsers", {"a", 5}}})->FromUsers(),
              (std::vector<std::string>{"a", "5"}));
    const auto service = [&](const json& rich) {
        return std::dynamic_pointer_cast<const ChatMessageService>(BcResponseParser::ParseChatMessageInternal(message(rich)));
    };
    // For custom data a null value and a missing key differ: null gives a null pointer, no key
    // gives an empty object as below. The service type is also found when written in small
    // letters.
    EXPECT_EQ(service({{"messageType", "service"}, {"serviceType", "userjoin"}, {"customData", nullptr}})->CustomData(),
              nullptr);
    auto noKey = service({{"messageType", 0}, {"serviceType", 3}});
    EXPECT_EQ(noKey->ServiceType(), EServiceChatMessageType::OwnerChanged);
    EXPECT_EQ(*noKey->CustomData(), json::object());

    // An unknown kind gives null and a log entry, not an exception, which lets a list go on past
    // it.
    EXPECT_EQ(BcResponseParser::ParseChatMessageInternal(message({{"messageType", 7}})), nullptr);
    ASSERT_FALSE(recorder.entries.empty());
    EXPECT_NE(recorder.entries.back().message.find("[BcResponseParser] Unknown chat message type 7"), std::string::npos);

    const auto history = [&](const json& messages) {
        return json({{"status", 200}, {"data", {{"channelId", "gr:g"}, {"messages", messages}}}}).dump();
    };
    // Of the two messages only the unknown kind "a" is left out, and "b" is still read.
    EXPECT_EQ(BcResponseParser::ParseChatMessages(
                  history({message({{"messageType", 7}}, "a"), message({{"messageType", 1}}, "b")}))
                  .size(),
              1u);
    // The helpCount "x" cannot be read as a number, and this empties the list, the sound message
    // "a" included.
    EXPECT_TRUE(BcResponseParser::ParseChatMessages(
                    history({message({{"messageType", 1}}, "a"),
                             message({{"messageType", 2}, {"helpCount", "x"}, {"fromUsers", json::array()}}, "b")}))
                    .empty());

    // Earlier checks have logged too, so the entries are counted from here.
    const std::size_t before = recorder.entries.size();
    json event = {{"service", "chat"}, {"operation", "DELETE"}, {"data", {{"chId", "gr:g"}, {"msgId", "a"}}}};
    EXPECT_TRUE(BcResponseParser::ParseRTTChatCallback(event.dump()).empty());
    // The operation is still DELETE, yet the one entry logged for this event names the service:
    // the service is checked first.
    event["service"] = "messaging";
    EXPECT_TRUE(BcResponseParser::ParseRTTChatCallback(event.dump()).empty());
    ASSERT_EQ(recorder.entries.size(), before + 2);
    EXPECT_NE(recorder.entries[before].message.find("[BcResponseParser] Wrong chat operation DELETE, expect INCOMING/UPDATE"),
              std::string::npos);
    EXPECT_NE(recorder.entries[before + 1].message.find("[BcResponseParser] Wrong service messaging, expect chat"),
              std::string::npos);
}

}  // namespace
