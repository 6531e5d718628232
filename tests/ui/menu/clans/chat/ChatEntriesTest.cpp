// The chat entries in the view against the local server: text entries by
// author kind with names and texts as plain text, their ages, the service
// lines, the join requests an owner answers (accepted, refused, rejected,
// failed), and the pool of pools.
#include "tests/ui/menu/clans/chat/ChatFixture.h"
#include "core/runtime/Exceptions.h"
#include "online/backend/records/ChatMessageRequestJoin.h"

#include <gtest/gtest.h>

namespace chat_test {
namespace {

using namespace std::chrono_literals;

// Feeds the chat view messages and checks what the entries it makes show and do. Some messages are
// posted by other players and travel through the server, others are built in the test and fired on
// the bus with Announce. A posted message has to be awaited with FramesUntil before PassEnds can
// tell that the view has finished with it, while an announced one needs PassEnds alone. The join
// request tests then press an entry's buttons and watch the entry, the clan service, the toast or
// the recorded sounds for the server's answer. The pool test leaves the view aside and spawns
// entries straight from the scene's pools.
class ChatEntriesTest : public ChatFixture {
protected:
    // Takes the last join request in the view's order and looks it up anew on each call. Null
    // means none is shown, so the call also serves as the condition of a FramesUntil wait.
    ui::RequestEnterMessageItem* JoinEntry() {
        auto entries = EntriesOf<ui::RequestEnterMessageItem>();
        return entries.empty() ? nullptr : entries.back();
    }
    // Both lookups are dereferenced unchecked, so the path must exist below the entry and carry
    // the button component.
    static ui::UIButton2022& ButtonAt(ui::MessageItem& entry, const std::string& path) {
        return *entry.gameObject().Find(path)->GetComponent<ui::UIButton2022>();
    }
    // The device founds a closed clan; `asker` (named `name`) asks to join it,
    // with a pending request on the server when `pending`.
    void Ask(BackendPlayer& asker, const std::string& group, const std::string& name, bool pending) {
        // Signing in comes first because the calls below are made as this player and JoinOpen
        // sends the player's profileId.
        asker.SignInAnonymous();
        Named(asker, name);
        // The request message is addressed to the device's own id. Me() reads the backend manager,
        // so Start must have run before Ask.
        asker.Call("messaging/send", {{"toProfileIds", {Me()}},
                                      {"contentJson", {{"type", 1}, {"subject", "joinRequest"}, {"text", ""}}}});
        // In a closed clan this join leaves a pending request instead of a new member. Skipping it
        // gives the owner a request message with nothing behind it to approve.
        if (pending) JoinOpen(asker, group);
    }
};

TEST_F(ChatEntriesTest, ATextEntryShowsItsAuthorsLayoutWithNamesAndTextsAsPlainText) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    // The first message is sent with the name "Me" but must read "You", so the name in a message
    // is not what an own entry shows. The other three cover markup in name and text, a missing
    // name and an empty text.
    Announce({Text("own", "mine", {Me(), "Me", ""}), Text("eve", "<color=red>hi</color>", {"eve", "<b>Eve</b>", ""}),
              Text("nameless", "who?", {"someone", "", ""}), Text("empty", "", {"eve", "Eve", ""})});
    ASSERT_TRUE(PassEnds());
    struct Case {
        const char* id;
        const char* layout;
        const char* name;
        const char* text;
    };
    for (const Case& c :
         {Case{"own", "My", "You", "mine"},
          Case{"eve", "Other", "&lt;b&gt;Eve&lt;/b&gt;", "&lt;color=red&gt;hi&lt;/color&gt;"},
          Case{"nameless", "Other", "Teammate", "who?"}, Case{"empty", "Other", "Eve", "Message is missing"}}) {
        SCOPED_TRACE(c.id);
        ui::MessageItem* entry = EntryOf(c.id);
        ASSERT_NE(entry, nullptr);
        // An entry holds both layouts as children, so showing the right one is half the check: for
        // "own", "My" must be visible and "Other" hidden.
        const std::string other = std::string(c.layout) == "My" ? "Other" : "My";
        EXPECT_TRUE(Shows(*entry, c.layout));
        EXPECT_FALSE(Shows(*entry, other));
        EXPECT_EQ(TextAt(*entry, std::string(c.layout) + "/Name"), c.name);
        EXPECT_EQ(TextAt(*entry, std::string(c.layout) + "/Text"), c.text);
    }
}

TEST_F(ChatEntriesTest, AgesReadInSecondsCountdownUnitsOrJustNowAndFollowTheClock) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    Announce({Text("young", "hi", {"eve", "Eve", ""}, 58s)});
    ASSERT_TRUE(PassEnds());
    ui::MessageItem& entry = *EntryOf("young");
    EXPECT_EQ(TextAt(entry, "Other/Time"), "58s ago");
    // 58 s of age plus 2.1 s of frames is 60.1 s, just past the step from plain seconds to minutes
    // with two-digit seconds.
    FramesFor(2.1f);
    EXPECT_EQ(TextAt(entry, "Other/Time"), "1m 00s ago") << "the view's frames keep the age current";
    // Without the view's frames, a synchronised server clock updates it too.
    View().gameObject().SetActive(false);
    // The argument is in milliseconds, so this adds 120 s. The device learns of it through the
    // time request on the next line, whose answer needs frames to arrive.
    server->AdvanceClock(120LL * 1000);
    time->UpdateTimeData();
    ASSERT_TRUE(FramesUntil([&] { return time->IsTrustedTime(); }));
    // About three minutes by the server's own clock (the frames ran ahead of it).
    const std::string aged = TextAt(entry, "Other/Time");
    // By the server's clock the age is 58 s + 120 s = 178 s, or 2m 58s, plus the real time the
    // test has taken. Two seconds more turn it into 3m, so either minute is accepted.
    EXPECT_TRUE(aged.starts_with("2m ") || aged.starts_with("3m ")) << aged;
    View().gameObject().SetActive(true);

    struct Case {
        core::TimeSpan span;
        const char* text;
    };
    // The two largest units are shown and the second is padded to two digits: 65 s gives "1m 05s"
    // and 26 h gives "1d 02h". Less than a full second, zero and a time in the future read "just
    // now".
    for (const Case& c :
         {Case{59s, "59s ago"}, Case{65s, "1m 05s ago"}, Case{2h + 3min, "2h 03m ago"}, Case{26h, "1d 02h ago"},
          Case{500ms, "just now"}, Case{0s, "just now"}, Case{-10s, "just now"}}) {
        EXPECT_EQ(entry.GetTimeString(c.span), c.text) << c.span.count();
    }
}

// The notes come from a clan mate through the server; a new owner and a ban
// name the player the note carries, not its author.
TEST_F(ChatEntriesTest, AServiceLineShowsItsKindsTextWithTheNameAsPlainText) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = JoinNewClan(owner, "Owner", {&mate});
    // The mate joined as "Mate0". The new name has to be set before the first post, as it is the
    // one the lines are checked for.
    Named(mate, "<b>Bo</b>");
    struct Case {
        int kind;
        json data;
        const char* line;
    };
    // Kinds 0 to 2 carry no data and take the name from the author, while 3 and 4 bring their own
    // name in customData.
    const std::vector<Case> cases = {
        {0, json::object(), "&lt;b&gt;Bo&lt;/b&gt; founded the clan"},
        {1, json::object(), "&lt;b&gt;Bo&lt;/b&gt; joined the clan"},
        {2, json::object(), "&lt;b&gt;Bo&lt;/b&gt; left the clan"},
        {3, {{"newOwnerName", "Cid"}}, "Cid leads the clan now"},
        {4,
         {{"bannedUserId", "someone"}, {"bannedUserName", "<i>Dan</i>"}},
         "&lt;i&gt;Dan&lt;/i&gt; was removed from the clan"},
    };
    std::vector<std::string> ids;
    for (const Case& c : cases) {
        ids.push_back(Post(mate, group, {{"messageType", 0}, {"serviceType", c.kind}, {"customData", c.data}}));
    }
    // Waiting for the last post covers the earlier ones, which were sent before it. PassEnds alone
    // could return while the notes are still on their way, since an idle view counts as finished.
    ASSERT_TRUE(FramesUntil([&] { return EntryOf(ids.back()) != nullptr; }));
    ASSERT_TRUE(PassEnds());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ui::MessageItem* entry = EntryOf(ids[i]);
        ASSERT_NE(entry, nullptr) << cases[i].kind;
        EXPECT_EQ(TextAt(*entry, "Message"), cases[i].line);
    }
}

TEST_F(ChatEntriesTest, TheOwnerAcceptsOrRejectsARequestAndAnAcceptTheServerRefusesKeepsTheEntry) {
    Start();
    // The clan is founded once the clan service has settled on having none, the same wait
    // JoinNewClan makes before it joins one.
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    auto made = clans->CreateTeam("Owls", "en", false, 0, "");
    ASSERT_TRUE(Await(made));
    ASSERT_TRUE(made.IsResolved());
    const std::string group = made.Value().id;
    ASSERT_TRUE(PassEnds());

    // Accepted: the asker is in, the entry goes.
    BackendPlayer ann(*server);
    Ask(ann, group, "<i>Ann</i>", true);
    ASSERT_TRUE(FramesUntil([&] { return JoinEntry() != nullptr; }));
    ASSERT_TRUE(PassEnds());
    ui::RequestEnterMessageItem* entry = JoinEntry();
    EXPECT_EQ(TextAt(*entry, "Header"), "&lt;i&gt;Ann&lt;/i&gt; wants to join the clan");
    // The id is copied while the entry still holds its message. After the accept the entry leaves
    // the view, and the id is what can still be searched for.
    const std::string annsId = entry->GetMessage()->Message().id;
    ASSERT_TRUE(Press(ButtonAt(*entry, "Accept")));
    // No frame has run since the press, so the buttons must lock in the click itself. Otherwise a
    // second answer could be sent before the server replies to the first.
    EXPECT_FALSE(ButtonAt(*entry, "Accept").Interactable());
    EXPECT_FALSE(ButtonAt(*entry, "Reject").Interactable());
    ASSERT_TRUE(FramesUntil([&] { return EntryOf(annsId) == nullptr; }));
    // The removal is announced by a ChatUpdatedSignal without a message list, which the fixture
    // records as -1.
    EXPECT_EQ(updates.back(), -1);
    ASSERT_TRUE(FramesUntil([&] { return clans->GetUserOnId(ann.profileId) != nullptr; })) << "a member now";

    // Refused: no request is pending on the server; the toast, the entry stays, its buttons off.
    BackendPlayer bob(*server);
    Ask(bob, group, "Bob", false);
    ASSERT_TRUE(FramesUntil([&] { return JoinEntry() != nullptr; }));
    ASSERT_TRUE(PassEnds());
    entry = JoinEntry();
    ASSERT_TRUE(Press(ButtonAt(*entry, "Accept")));
    ASSERT_TRUE(FramesUntil([&] { return !ToastText().empty(); }));
    EXPECT_EQ(ToastText(), "Something went wrong. Please try again later.");
    // The extra frames give a late removal time to happen, so the next check proves that the entry
    // stays and not merely that it has not gone yet.
    Settle();
    EXPECT_EQ(JoinEntry(), entry);
    EXPECT_FALSE(ButtonAt(*entry, "Accept").Interactable());
    EXPECT_FALSE(ButtonAt(*entry, "Reject").Interactable());
    // Bob's entry is taken away through the bus because the server's refusal left it in place.
    // With it still there, the wait for Cid's request would end at once on the wrong entry, and
    // the last wait for an empty result could not succeed.
    project->Bus().Fire(online::ChatMessageDeleteSignal{entry->GetMessage()->Message().id});

    // Rejected: the entry goes, the asker is banned.
    BackendPlayer cid(*server);
    Ask(cid, group, "Cid", true);
    ASSERT_TRUE(FramesUntil([&] { return JoinEntry() != nullptr; }));
    ASSERT_TRUE(PassEnds());
    entry = JoinEntry();
    ASSERT_TRUE(Press(ButtonAt(*entry, "Reject")));
    ASSERT_TRUE(FramesUntil([&] { return JoinEntry() == nullptr; }));
    EXPECT_EQ(clans->GetUserOnId(cid.profileId), nullptr);
}

// A member who is no owner (a request shown from an older role): the
// server refuses both answers and the buttons are free again.
TEST_F(ChatEntriesTest, AnAnswerThatFailsFreesBothButtons) {
    BackendPlayer owner(*server), asker(*server);
    JoinNewClan(owner, "Owner");
    asker.SignInAnonymous();
    // The request is announced locally and has no counterpart on the server. The asker has signed
    // in, so the id in it belongs to an existing player.
    Announce({std::make_shared<const online::ChatMessageRequestJoin>(
        Info("private_1", online::EChatMessageType::RequestJoin),
        online::ChatMessageUtilU{asker.profileId, "Asker", ""})});
    ASSERT_TRUE(PassEnds());
    ui::RequestEnterMessageItem* entry = JoinEntry();
    ASSERT_NE(entry, nullptr);
    // Both rounds use the same entry, so the press on Reject also depends on the failed Accept
    // having freed it.
    for (const char* button : {"Accept", "Reject"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Press(ButtonAt(*entry, button)));
        EXPECT_FALSE(ButtonAt(*entry, "Accept").Interactable());
        ASSERT_TRUE(FramesUntil([&] { return ButtonAt(*entry, "Accept").Interactable(); }));
        EXPECT_TRUE(ButtonAt(*entry, "Reject").Interactable());
        EXPECT_EQ(JoinEntry(), entry);
        EXPECT_EQ(sounds.back(), fx::AudioUIHandler::EUIAudioClip::BonusCancel);
    }
}

TEST_F(ChatEntriesTest, ThePoolsStartWithOneEntryEachAndMessagesPoolSpawnsTheClassOfTheType) {
    Start();
    SceneObject* home = subCanvas->gameObject().Find("UI2022/Windows/Pools/Chat");
    ASSERT_NE(home, nullptr);
    // The device is in no clan here, so no message has drawn on the pools. Each holds its one
    // initial entry, which makes the four children of their common parent.
    EXPECT_EQ(PoolOf<ui::ServiceMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(PoolOf<ui::TextMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(PoolOf<ui::NeedHelpMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(PoolOf<ui::RequestEnterMessageItem::Pool>().NumTotal(), 1);
    EXPECT_EQ(home->childCount(), 4);

    auto& pool = scene->Resolve<ui::MessagesPool>();
    struct Case {
        std::shared_ptr<const online::IChatMessageDescription> message;
        bool (*isClass)(ui::MessageItem*);
    };
    const std::vector<Case> cases = {
        {std::make_shared<const online::ChatMessageService>(Info("s", online::EChatMessageType::Service),
                                                            online::ChatMessageUtilU{},
                                                            online::EServiceChatMessageType::TeamCreate, nullptr),
         [](ui::MessageItem* e) { return dynamic_cast<ui::ServiceMessageItem*>(e) != nullptr; }},
        {Text("t", "text"), [](ui::MessageItem* e) { return dynamic_cast<ui::TextMessageItem*>(e) != nullptr; }},
        {Help("h", 0), [](ui::MessageItem* e) { return dynamic_cast<ui::NeedHelpMessageItem*>(e) != nullptr; }},
        {std::make_shared<const online::ChatMessageRequestJoin>(Info("j", online::EChatMessageType::RequestJoin),
                                                                online::ChatMessageUtilU{}),
         [](ui::MessageItem* e) { return dynamic_cast<ui::RequestEnterMessageItem*>(e) != nullptr; }},
    };
    for (const Case& c : cases) {
        // Spawn moves the entry under the given parent and hands it the message. Despawn must undo
        // both the parent and the active state, or a parked entry would stay visible in the chat.
        ui::MessageItem* entry = pool.Spawn(chatParent, c.message);
        EXPECT_TRUE(c.isClass(entry)) << c.message->Message().id;
        EXPECT_EQ(entry->gameObject().parent(), chatParent);
        EXPECT_EQ(entry->GetMessageType(), c.message->Message().type);
        pool.Despawn(entry);
        EXPECT_EQ(entry->gameObject().parent(), home) << "back under the pools' object";
        EXPECT_FALSE(entry->gameObject().activeSelf());
    }
    EXPECT_EQ(home->childCount(), 4) << "every entry came from its pool";

    // The object is a text message but its type field holds 9. The expected exception shows that
    // the pool chooses by the field, not by the message's C++ class.
    auto odd = std::make_shared<const online::ChatMessageText>(Info("odd", static_cast<online::EChatMessageType>(9)),
                                                               online::ChatMessageUtilU{}, "odd");
    // The exception is caught by hand because its text is checked too, including the number of the
    // type.
    try {
        pool.Spawn(chatParent, odd);
        FAIL() << "an entry was made";
    } catch (const core::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "[MessagesPool] Spawn message type 9 non implemented");
    }
}

}  // namespace
}  // namespace chat_test
