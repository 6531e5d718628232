// The chat view's spawn passes with the device in a clan on the local
// server: the history brought by joining, one entry per id of the clan's
// channel one tenth of a second apart, messages of 7 whole days left out,
// the player's own leave note, an update that meets a running pass, a type
// no pool knows, deletions, the game state's LevelLoading and a pass
// without a clan.
#include "tests/ui/menu/clans/chat/ChatFixture.h"
#include "tests/support/LogRecorder.h"
#include "ui/menu/tabs/UITabButtons.h"

#include <gtest/gtest.h>

namespace chat_test {
namespace {

using namespace std::chrono_literals;
using online::EChatMessageType;

class ChatViewPassTest : public ChatFixture {};

TEST_F(ChatViewPassTest, TheHistoryShowsOnJoiningAndAnUpdateAddsOneEntryPerIdOfTheChannel) {
    BackendPlayer owner(*server), mate(*server);
    std::vector<std::string> said;
    const std::string group = JoinNewClan(owner, "Owner", {&mate}, [&](const std::string& clan) {
        said.push_back(Say(owner, clan, "first"));
        said.push_back(Say(mate, clan, "second"));
    });
    // The history: both posts, the join notes the server keeps, in order.
    std::vector<std::string> texts;
    for (auto* entry : EntriesOf<ui::TextMessageItem>()) texts.push_back(TextAt(*entry, "Other/Text"));
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(EntryOf(said[0]), nullptr);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), static_cast<int>(Entries().size())) << "the pass announced its entries";

    // Ten announced at once, two of another channel: 8 new entries, one
    // every tenth of a second.
    std::vector<std::shared_ptr<const online::IChatMessageDescription>> batch;
    for (int i = 0; i < 8; ++i) batch.push_back(Text("local-" + std::to_string(i), "hello " + std::to_string(i)));
    batch.insert(batch.begin() + 3, Text("elsewhere-1", "not ours", {"mate", "Mate", ""}, {}, "gr:other"));
    batch.insert(batch.begin() + 6, Text("elsewhere-2", "not ours", {"mate", "Mate", ""}, {}, "gr:other"));
    const std::size_t before = Entries().size();
    const std::size_t announced = updates.size();
    Announce(batch);
    EXPECT_EQ(Entries().size(), before + 1) << "the first at once";
    int frames = 0;
    while (updates.size() == announced && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Entries().size(), before + 8);
    // Eight pauses of 0.1 s (6 frames each); the other channel's take none.
    EXPECT_EQ(frames, 8 * 6);
    EXPECT_EQ(updates.back(), static_cast<int>(before + 8));
    std::vector<std::string> ids = ShownIds();
    EXPECT_EQ(std::vector<std::string>(ids.end() - 8, ids.end()),
              (std::vector<std::string>{"local-0", "local-1", "local-2", "local-3", "local-4", "local-5", "local-6",
                                        "local-7"}));

    // The same messages again keep their one entry each.
    Announce({Text("local-2", "hello 2"), Text("local-2", "hello 2"), batch.front()});
    ASSERT_TRUE(PassEnds());
    EXPECT_EQ(Entries().size(), before + 8);
}

// The server keeps each post's time: one posted 7 days before the device
// joins is left out of the history, one of 6 days and 23 hours is shown.
TEST_F(ChatViewPassTest, AMessageOfSevenWholeDaysShowsNothingButStillTakesItsPause) {
    BackendPlayer owner(*server);
    std::string old, recent;
    JoinNewClan(owner, "Owner", {}, [&](const std::string& clan) {
        // Within the hour that keeps the owner's session.
        old = Say(owner, clan, "a week ago");
        server->AdvanceClock(59LL * 60 * 1000);
        recent = Say(owner, clan, "almost a week ago");
        server->AdvanceClock(7LL * 24 * 3600 * 1000 - 59LL * 60 * 1000);
    });
    EXPECT_EQ(EntryOf(old), nullptr);
    ASSERT_NE(EntryOf(recent), nullptr);
    EXPECT_EQ(TextAt(*EntryOf(recent), "Other/Time"), "6d 23h ago");

    const std::size_t before = Entries().size();
    const std::size_t announced = updates.size();
    // A minute past the seven days: a fresh server-clock sample may set the
    // view's clock back by the round trip's share.
    Announce({Text("old", "old", {"mate", "Mate", ""}, 7 * 24h + 1min), Text("new", "new")});
    int frames = 0;
    while (updates.size() == announced && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2 * 6) << "the hidden message pauses too";
    EXPECT_EQ(Entries().size(), before + 1);
    EXPECT_EQ(EntryOf("old"), nullptr);
}

TEST_F(ChatViewPassTest, ThePlayersOwnLeaveNoteNeverShowsAnotherMembersDoes) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = JoinNewClan(owner, "Owner", {&mate});
    auto own = clans->ChatSendServiceMessage(online::EServiceChatMessageType::UserLeave);
    ASSERT_TRUE(Await(own));
    ASSERT_TRUE(own.IsResolved());
    const std::string theirs = Post(mate, group, {{"messageType", 0}, {"serviceType", 2}});
    ASSERT_TRUE(FramesUntil([&] { return EntryOf(theirs) != nullptr; }));
    ASSERT_TRUE(PassEnds());
    EXPECT_EQ(EntryOf(own.Value()->Message().id), nullptr);
    EXPECT_EQ(TextAt(*EntryOf(theirs), "Message"), "Mate0 left the clan");
}

// A chat update that comes while a pass runs is shown after it: nothing of
// the running pass is lost, and the entries are announced once, all of them.
TEST_F(ChatViewPassTest, AnUpdateDuringAPassFollowsItAndOneAnnouncementCarriesBoth) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    const std::size_t before = Entries().size();
    const std::size_t announced = updates.size();
    std::vector<std::shared_ptr<const online::IChatMessageDescription>> first, second;
    for (int i = 0; i < 5; ++i) first.push_back(Text("a" + std::to_string(i), "first pass"));
    for (int i = 0; i < 3; ++i) second.push_back(Text("b" + std::to_string(i), "second update"));
    Announce(first);
    FramesFor(0.15f);
    EXPECT_EQ(Entries().size(), before + 2);
    Announce(second);
    EXPECT_EQ(Entries().size(), before + 2) << "the new batch waits for the running one";
    int frames = 9;
    while (updates.size() == announced && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 8 * 6);
    const std::vector<std::string> ids = ShownIds();
    EXPECT_EQ(std::vector<std::string>(ids.end() - 8, ids.end()),
              (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "b0", "b1", "b2"}));
    ASSERT_TRUE(PassEnds());
    EXPECT_EQ(updates.size(), announced + 1);
    EXPECT_EQ(updates.back(), static_cast<int>(before + 8));
}

struct OddMessage final : online::IChatMessageDescription {
    online::ChatMessageUtilM message;
    online::ChatMessageUtilM Message() const override { return message; }
    online::ChatMessageUtilU User() const override { return {"mate", "Mate", ""}; }
};

TEST_F(ChatViewPassTest, AMessageOfATypeNoPoolKnowsIsSkippedAndLoggedAndThePassGoesOn) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    auto odd = std::make_shared<OddMessage>();
    odd->message = Info("odd", static_cast<EChatMessageType>(7));
    const std::size_t before = Entries().size();
    const std::size_t announced = updates.size();
    Announce({Text("before-odd", "one"), odd, Text("after-odd", "two")});
    int frames = 0;
    while (updates.size() == announced && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2 * 6) << "the odd one takes no pause";
    EXPECT_EQ(Entries().size(), before + 2);
    EXPECT_NE(EntryOf("after-odd"), nullptr);
    bool logged = false;
    for (const auto& entry : logs()) {
        logged |= entry.message.find("[MessagesPool] Spawn message type 7 non implemented") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(ChatViewPassTest, DeletionsReturnOneOrEveryEntryAndARunningPassGoesOn) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    auto& texts = PoolOf<ui::TextMessageItem::Pool>();
    Announce({Text("d0", "zero"), Text("d1", "one"), Text("d2", "two")});
    ASSERT_TRUE(PassEnds());
    ui::MessageItem* middle = EntryOf("d1");
    ASSERT_NE(middle, nullptr);
    const int out = texts.NumActive();

    project->Bus().Fire(online::ChatMessageDeleteSignal{"d1"});
    EXPECT_EQ(EntryOf("d1"), nullptr);
    EXPECT_EQ(texts.NumActive(), out - 1);
    EXPECT_FALSE(middle->gameObject().activeSelf());
    EXPECT_EQ(middle->GetMessage(), nullptr) << "returned entries hold no message";
    EXPECT_EQ(updates.back(), -1) << "a deletion announces no list";
    project->Bus().Fire(online::ChatMessageDeleteSignal{"no-such-id"});
    EXPECT_EQ(texts.NumActive(), out - 1);

    // Everything goes, also while a pass runs; the pass goes on with what is left to show.
    Announce({Text("e0", "zero"), Text("e1", "one"), Text("e2", "two")});
    EXPECT_NE(EntryOf("e0"), nullptr);
    project->Bus().Fire(online::ChatMessageDeleteSignal{""});
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(texts.NumActive(), 0);
    ASSERT_TRUE(PassEnds());
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"e1", "e2"}));
}

TEST_F(ChatViewPassTest, LevelLoadingEmptiesTheViewAndStopsItsPass) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    Announce({Text("f0", "zero"), Text("f1", "one"), Text("f2", "two")});
    auto change = [&](save::GameState state) {
        project->Bus().Fire(std::make_shared<app::GameStateStartChangeSignal>(
            app::GameStateStartChangeSignal{state, save::GameState::Menu}));
    };
    change(save::GameState::Gameplay);
    EXPECT_FALSE(Entries().empty()) << "only LevelLoading clears";
    const std::size_t announced = updates.size();
    change(save::GameState::LevelLoading);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(View().IsSpawning());
    FramesFor(0.5f);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(updates.size(), announced) << "a stopped pass announces nothing";
    EXPECT_EQ(PoolOf<ui::TextMessageItem::Pool>().NumActive(), 0);
}

TEST_F(ChatViewPassTest, WithoutAClanAPassShowsNothingAndAnnouncesNothing) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    Announce({Text("g0", "zero", {"mate", "Mate", ""}, {}, "gr:somewhere")});
    ASSERT_TRUE(PassEnds());
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(updates.empty());
}

}  // namespace
}  // namespace chat_test
