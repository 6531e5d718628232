// Help requests in the chat view with clan mates on the local server: the
// ask button's lock while a request is in flight and its countdown, the full
// life storage, the player's own request collected in place, giving for
// coins only what the server recorded (a refused give frees the button), the
// entry's count, bar and button rules, and the thinning of completed
// requests.
#include "tests/ui/menu/clans/chat/ChatFixture.h"
#include "core/keyboard/TouchScreenKeyboard.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/menu/tabs/UITabButtons.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace chat_test {
namespace {

using namespace std::chrono_literals;

class ChatHelpTest : public ChatFixture {
protected:
    ui::NeedHelpMessageItem& HelpEntry(const std::string& id) {
        auto* entry = dynamic_cast<ui::NeedHelpMessageItem*>(EntryOf(id));
        if (entry == nullptr) throw std::runtime_error("no help entry " + id);
        return *entry;
    }
    static ui::UIButton2022* GiveButton(ui::NeedHelpMessageItem& entry) {
        platform::engine::SceneObject* button = entry.gameObject().Find("Other/HelpButton");
        return button != nullptr ? button->GetComponent<ui::UIButton2022>() : nullptr;
    }
    static float Bar(ui::NeedHelpMessageItem& entry, const std::string& layout) {
        return entry.gameObject().Find(layout + "/Bar")->GetComponent<ui::UIProgressBar>()->Progress();
    }
};

// The ask button: off from the press until the server answered (a second
// press posts nothing), then off by the countdown from the request's time.
TEST_F(ChatHelpTest, TheAskButtonStaysOffWhileItsRequestIsInFlightThenCountsDown) {
    BackendPlayer owner(*server);
    const std::string group = JoinNewClan(owner, "Owner");
    Frame();
    ASSERT_TRUE(AskButton().Interactable()) << "a new player may ask at once";
    EXPECT_TRUE(Shows(View(), "Buttons/RequestHelp/Default"));
    EXPECT_FALSE(Shows(View(), "Buttons/RequestHelp/Timer"));

    ASSERT_TRUE(Press(AskButton()));
    EXPECT_TRUE(View().IsHelpRequestInFlight());
    Frame();
    EXPECT_FALSE(AskButton().Interactable()) << "the frame's timer does not free it";
    View().OnRequestHelpClick();  // a press that slips through
    ASSERT_TRUE(FramesUntil([&] { return !View().IsHelpRequestInFlight(); }));
    Settle();
    EXPECT_EQ(ServerCount(owner, group, 2), 1) << "one request reached the clan";
    EXPECT_FALSE(AskButton().Interactable());
    EXPECT_TRUE(Shows(View(), "Buttons/RequestHelp/Timer"));
    EXPECT_EQ(TextAt(View(), "Buttons/RequestHelp/Timer"), "6m 00s");
    const auto& lines = analytics.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ask_life"), 1) << "reported once";

    // 360 s to wait, the request made 100 s ago: 260 s are left.
    server->AdvanceClock(100LL * 1000);
    time->UpdateTimeData();
    ASSERT_TRUE(FramesUntil([&] { return time->IsTrustedTime() && help->GetLastHelpTime() >= 100.0; }));
    Frame();
    EXPECT_FALSE(AskButton().Interactable());
    EXPECT_EQ(TextAt(View(), "Buttons/RequestHelp/Timer"), "4m 20s");

    server->AdvanceClock(261LL * 1000);
    time->UpdateTimeData();
    ASSERT_TRUE(FramesUntil([&] { return time->IsTrustedTime() && help->GetLastHelpTime() >= 360.0; }));
    Frame();
    EXPECT_TRUE(AskButton().Interactable());
    EXPECT_TRUE(Shows(View(), "Buttons/RequestHelp/Default"));
}

TEST_F(ChatHelpTest, AFullLifeStorageShowsTheErrorDialogAndSendsNothing) {
    BackendPlayer owner(*server);
    const std::string group = JoinNewClan(owner, "Owner");
    storage.stored = 10;
    ASSERT_TRUE(Press(AskButton()));
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().HeaderText, "ui.common.error");
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.life_storage.full");
    EXPECT_FALSE(Dialog().CurrentParams().AllowCloseButton);
    ASSERT_EQ(Dialog().CurrentParams().Buttons.size(), 1u);
    EXPECT_EQ(Dialog().CurrentParams().Buttons[0].Text, "ui.common.ok");
    EXPECT_FALSE(View().IsHelpRequestInFlight());
    Settle();
    EXPECT_EQ(ServerCount(owner, group, 2), 0);
    EXPECT_EQ(sounds.back(), fx::AudioUIHandler::EUIAudioClip::BonusCancel);
    EXPECT_TRUE(AskButton().Interactable()) << "the player may ask once there is room";
}

// A ban not shown yet leaves the clan variant up: its buttons do nothing.
TEST_F(ChatHelpTest, WithoutAClanTheAskAndWriteButtonsDoNothing) {
    Start();
    ASSERT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
    const auto keyboard = core::TouchScreenKeyboard::Current();
    Press(AskButton());
    Press(WriteButton());
    EXPECT_FALSE(View().IsHelpRequestInFlight());
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_EQ(core::TouchScreenKeyboard::Current(), keyboard) << "no keyboard opens";
}

// The player's own request: "You", no button; a mate's gift updates it in
// place and is collected into the life storage, named after the giver.
TEST_F(ChatHelpTest, ThePlayersOwnRequestIsUpdatedInPlaceAndItsGiftsCollected) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = JoinNewClan(owner, "Owner", {&mate});
    ASSERT_TRUE(Press(AskButton()));
    std::string id;
    ASSERT_TRUE(FramesUntil([&] {
        for (auto* entry : EntriesOf<ui::NeedHelpMessageItem>()) id = entry->GetMessage()->Message().id;
        return !id.empty();
    }));
    ui::NeedHelpMessageItem& entry = HelpEntry(id);
    EXPECT_EQ(entry.CurrentType(), ui::MessageItem::MessageItemType::MyMessage);
    EXPECT_TRUE(Shows(entry, "My"));
    EXPECT_FALSE(Shows(entry, "Other"));
    EXPECT_EQ(TextAt(entry, "My/Name"), "You");
    EXPECT_EQ(TextAt(entry, "My/Bar/HelpCount"), "0/5");
    EXPECT_EQ(entry.gameObject().Find("My/HelpButton"), nullptr) << "no button of one's own";

    Give(mate, group, id);
    ASSERT_TRUE(FramesUntil([&] { return grants.size() == 1; }));
    EXPECT_EQ(&HelpEntry(id), &entry) << "refreshed in place";
    EXPECT_EQ(EntriesOf<ui::NeedHelpMessageItem>().size(), 1u);
    EXPECT_EQ(TextAt(entry, "My/Bar/HelpCount"), "1/5");
    EXPECT_FLOAT_EQ(Bar(entry, "My"), 0.2f);
    EXPECT_EQ(grants[0].SourceName, "Mate0");
    EXPECT_EQ(grants[0].Count, 2) << "one game's lives";
}

// The coins of a gift come when the server recorded it and are in the
// profile at once; the flying coin only shows them. The next announcement
// lists the player: the button stays off.
TEST_F(ChatHelpTest, AGiftPaysItsCoinsOnceTheServerRecordedItAndTheCoinOnlyShowsThem) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = JoinNewClan(owner, "Owner", {&mate});
    const std::string id = AskHelp(mate, group);
    ASSERT_TRUE(FramesUntil([&] { return EntryOf(id) != nullptr; }));
    ASSERT_TRUE(PassEnds());
    ui::NeedHelpMessageItem& entry = HelpEntry(id);
    EXPECT_EQ(TextAt(entry, "Other/Name"), "Mate0");
    ui::UIButton2022* give = GiveButton(entry);
    ASSERT_NE(give, nullptr);
    ASSERT_TRUE(give->gameObject().activeSelf());
    ASSERT_TRUE(give->Interactable());
    auto& flights = project->Resolve<fx::FXDroppableItem::Pool>();
    const int coinsBefore = coins->GetCount();

    ASSERT_TRUE(Press(*give));
    EXPECT_FALSE(give->Interactable());
    ASSERT_TRUE(FramesUntil([&] { return coins->GetCount() == coinsBefore + 3; }));
    EXPECT_EQ(saves.profile.GetCoinCount(-1), coinsBefore + 3) << "in the profile at once";
    EXPECT_EQ(flights.NumActive(), 1) << "one coin flies to the counter";
    const auto& lines = analytics.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("send_life currency_added=3"); }),
              1);
    ASSERT_TRUE(FramesUntil([&] { return HelpEntry(id).HelpMessage()->HelpCount() == 1; }));
    EXPECT_FALSE(give->Interactable()) << "the player gave to it";
    EXPECT_EQ(TextAt(entry, "Other/Bar/HelpCount"), "1/5");
    StepSeconds(2.0f);
    EXPECT_EQ(flights.NumActive(), 0);
    EXPECT_EQ(coins->GetCount(), coinsBefore + 3) << "the coin's arrival adds nothing";
}

// A screen behind the server (an announcement older than the gift): the
// server refuses the second gift, nothing is paid and the button frees.
TEST_F(ChatHelpTest, AGiftTheServerRefusesPaysNothingAndFreesTheButton) {
    BackendPlayer owner(*server), mate(*server);
    const std::string group = JoinNewClan(owner, "Owner", {&mate});
    const std::string id = AskHelp(mate, group);
    ASSERT_TRUE(FramesUntil([&] { return EntryOf(id) != nullptr; }));
    ASSERT_TRUE(PassEnds());
    const auto stale = std::dynamic_pointer_cast<const online::ChatMessageHelp>(EntryOf(id)->GetMessage());
    auto given = clans->ChatRequestHelpGiveMessage(id, Me());
    ASSERT_TRUE(Await(given));
    ASSERT_TRUE(given.IsResolved());
    ASSERT_TRUE(PassEnds());
    Announce({stale});
    ASSERT_TRUE(PassEnds());
    ui::UIButton2022* give = GiveButton(HelpEntry(id));
    ASSERT_TRUE(give->Interactable()) << "the stale record lets the player give";
    const int coinsBefore = coins->GetCount();
    ASSERT_TRUE(Press(*give));
    EXPECT_FALSE(give->Interactable());
    ASSERT_TRUE(FramesUntil([&] { return give->Interactable(); })) << "free again after the refusal";
    EXPECT_EQ(coins->GetCount(), coinsBefore);
    EXPECT_EQ(project->Resolve<fx::FXDroppableItem::Pool>().NumActive(), 0);
    EXPECT_EQ(sounds.back(), fx::AudioUIHandler::EUIAudioClip::BonusCancel);
}

TEST_F(ChatHelpTest, TheCountStopsAtTheLimitAndTheButtonFollowsRoomGiversAndAge) {
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    struct Case {
        const char* id;
        int count;
        std::vector<std::string> givers;
        std::chrono::milliseconds age;
        const char* shown;
        bool button;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"room", 2, {"a", "b"}, 1h, "2/5", true, true},
        {"given", 2, {"a", "me"}, 1h, "2/5", true, false},
        // Last: a later new request would thin it away.
        {"full", 7, {}, 1h, "5/5", true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> givers = c.givers;
        for (std::string& giver : givers) {
            if (giver == "me") giver = Me();
        }
        Announce({Help(c.id, c.count, {"mate", "Mate", ""}, givers, c.age)});
    }
    ASSERT_TRUE(PassEnds());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ui::NeedHelpMessageItem& entry = HelpEntry(c.id);
        EXPECT_EQ(TextAt(entry, "Other/Bar/HelpCount"), c.shown);
        ui::UIButton2022* give = GiveButton(entry);
        EXPECT_EQ(give->gameObject().activeSelf(), c.button);
        if (c.button) {
            EXPECT_EQ(give->Interactable(), c.interactable);
        }
    }
    EXPECT_FLOAT_EQ(Bar(HelpEntry("full"), "Other"), 1.0f);
    // Older than the view shows (the clans tab's list shows them): the
    // button goes after UnrefreshHelpMessageOlderThanDay days.
    auto& pool = scene->Resolve<ui::MessagesPool>();
    for (const auto& [age, shown] : {std::pair{30 * 24h - 1s, true}, std::pair{30 * 24h + 1s, false}}) {
        auto* entry = dynamic_cast<ui::NeedHelpMessageItem*>(
            pool.Spawn(chatParent, Help("aged", 0, {"mate", "Mate", ""}, {}, age)));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(GiveButton(*entry)->gameObject().activeSelf(), shown) << (shown ? "just within" : "a second more");
        pool.Despawn(entry);
    }
    // The clans tab button counts the requests the player can still answer.
    const ui::UIClansButton::HelpRules rules{5, 30};
    online::ChatUpdatedSignal shown;
    shown.Messages.emplace();
    for (ui::MessageItem* entry : Entries()) shown.Messages->emplace_back(entry);
    EXPECT_EQ(ui::UIClansButton::CountOpenHelpRequests(shown, std::chrono::system_clock::now(), rules, Me()), 1);
}

class ThinningTest : public ChatHelpTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// A new request first thins the completed ones: 1 to 3 all go, of more the
// newest 3 stay; an uncompleted one stays.
TEST_P(ThinningTest, ANewRequestThinsTheCompletedOnes) {
    const auto [completed, kept] = GetParam();
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Owner");
    // Requests completed after they were shown (a new one would thin those before it).
    std::vector<std::shared_ptr<const online::IChatMessageDescription>> requests, completions;
    for (int i = 0; i < completed; ++i) {
        requests.push_back(Help("done-" + std::to_string(i), 1, {"mate", "Mate", ""}, {}, 1h));
        completions.push_back(Help("done-" + std::to_string(i), 5, {"mate", "Mate", ""}, {}, 1h));
    }
    requests.push_back(Help("open", 1));
    Announce(requests);
    Announce(completions);
    ASSERT_TRUE(PassEnds());
    ASSERT_EQ(EntriesOf<ui::NeedHelpMessageItem>().size(), static_cast<std::size_t>(completed + 1));
    Announce({Help("new", 0)});
    ASSERT_TRUE(PassEnds());
    std::vector<std::string> left;
    for (auto* entry : EntriesOf<ui::NeedHelpMessageItem>()) left.push_back(entry->GetMessage()->Message().id);
    std::vector<std::string> expected;
    for (int i = completed - kept; i < completed; ++i) expected.push_back("done-" + std::to_string(i));
    expected.push_back("open");
    expected.push_back("new");
    EXPECT_EQ(left, expected);
    EXPECT_EQ(PoolOf<ui::NeedHelpMessageItem::Pool>().NumActive(), kept + 2);
}

INSTANTIATE_TEST_SUITE_P(Completed, ThinningTest, ::testing::Values(std::pair{2, 0}, std::pair{5, 3}),
                         [](const auto& info) { return "Of" + std::to_string(info.param.first); });

}  // namespace
}  // namespace chat_test
