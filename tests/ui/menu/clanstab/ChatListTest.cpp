// The chat sub-tab: the online line, the help countdown and its button, and
// the help entries others placed in its list.
#include "tests/ui/menu/clanstab/ClansTabFixture.h"

#include "platform/ui/controls/Button.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

namespace clanstab_test {

using namespace std::chrono_literals;

class ChatListTest : public ClansTabFixture {
protected:
    // The device in Olga's clan with two mates; the page built and shown on its chat.
    std::string InClanOnChat(online::ClansManager::Settings settings = {}) {
        const std::string group = JoinNewClan(owner, "Olga", {&mateA, &mateB}, {}, settings);
        BuildPage();
        project->Bus().Fire(online::ClanUpdatedSignal{online::EClansState::InClan});
        ShowPage();
        return group;
    }
    ui::ChatList& Chat() { return List<ui::ChatList>(); }
    platform::ui::Button& Ask() { return PartOf<platform::ui::Button>(Chat(), "NeedHelp"); }
    // A help entry of the shared pool placed in the list.
    ui::MessageItem* Place(std::shared_ptr<const online::ChatMessageHelp> help) {
        ui::MessageItem* entry = PoolOf<ui::MessagesPool>().Spawn(&Chat().gameObject(), help);
        Chat().EntryList().push_back(entry);
        return entry;
    }
    std::vector<std::string> PlacedIds() {
        std::vector<std::string> ids;
        for (ui::MessageItem* entry : Chat().EntryList()) ids.push_back(entry->GetMessage()->Message().id);
        return ids;
    }

    BackendPlayer owner{*server};
    BackendPlayer mateA{*server};
    BackendPlayer mateB{*server};
};

// Online means active less than 10 minutes before the server clock's now.
TEST_F(ChatListTest, OnlineCountsMembersActiveLessThanTenMinutesAgo) {
    const std::string group = InClanOnChat();
    const std::int64_t now = ServerMs();
    SetMember(mateA, group, Member("Mate0", now - (9 * 60 + 59) * 1000));
    SetMember(mateB, group, Member("Mate1", now - 10 * 60 * 1000));
    owner.Script("team/team_update_member", {{"groupId", group},
                                             {"profileId", owner.profileId},
                                             {"role", "OWNER"},
                                             {"jsonAttributes", Member("Olga", now - 2 * 3600 * 1000)}});
    ASSERT_TRUE(ReloadTeam());
    // The device itself (active now) and the mate of 9:59.
    EXPECT_EQ(TextAt(Chat(), "Online"), "Online: 2/4");
}

struct ChatTimerCase {
    float hoursBetween;  // the clan service's RequestHelpTime
    float waited;        // game seconds since the last request
    const char* text;
    bool usable;
};

class ChatListTimerTest : public ChatListTest, public ::testing::WithParamInterface<ChatTimerCase> {};

// The countdown after a request; the label and a usable button once it has run out.
TEST_P(ChatListTimerTest, TheCountdownRunsUntilTheNextRequest) {
    const ChatTimerCase& c = GetParam();
    online::ClansManager::Settings settings;
    settings.RequestHelpTime = c.hoursBetween;
    InClanOnChat(settings);
    help->HelpRequestSent();
    if (c.waited > 0.0f) Frame(c.waited);
    // The countdown is read when the page has opened, not every frame.
    page->Bus().Fire(ui::TabWindowOpenedSignal{ui::ETabType::Clans});
    EXPECT_EQ(TextAt(Chat(), "NeedHelp/Label"), c.text);
    EXPECT_EQ(Ask().interactable(), c.usable);
}

INSTANTIATE_TEST_SUITE_P(Waits, ChatListTimerTest,
                         ::testing::Values(ChatTimerCase{0.0f, 0.0f, "Ask for lives", true},
                                           ChatTimerCase{1.0f, 3600.0f, "Ask for lives", true},
                                           ChatTimerCase{1.0f, 1200.0f, "40m 0s ", false},
                                           ChatTimerCase{1.0f, 3599.6f, "0s ", false},
                                           ChatTimerCase{2.0f, 3600.0f - 3725.0f + 3600.0f, "1h 2m ", false},
                                           ChatTimerCase{49.0f, 0.0f, "2d 1h ", false}));

TEST_F(ChatListTest, TimeStringsShowTwoPartsOrTheSecondsAlone) {
    InClanOnChat();
    const struct {
        core::TimeSpan span;
        const char* text;
    } cases[] = {
        {std::chrono::duration_cast<core::TimeSpan>(3725s), "1h 2m "},
        {std::chrono::duration_cast<core::TimeSpan>(400ms), "0s "},
        {std::chrono::duration_cast<core::TimeSpan>(59s), "59s "},
        {std::chrono::duration_cast<core::TimeSpan>(61s), "1m 1s "},
        {std::chrono::duration_cast<core::TimeSpan>(24h + 3h + 5min), "1d 3h "},
    };
    for (const auto& c : cases) EXPECT_EQ(Chat().GetTimeString(c.span), c.text);
}

TEST_F(ChatListTest, AFullLifeStorageAsksForNothing) {
    online::ClansManager::Settings settings;
    settings.RequestHelpTime = 0.0f;
    const std::string group = InClanOnChat(settings);
    storage.stored = 10;
    sounds.clear();
    ASSERT_TRUE(Ask().Press());
    Frame();
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.life_storage.full");
    EXPECT_FALSE(Dialog().CurrentParams().AllowCloseButton);
    EXPECT_EQ(sounds, (std::vector{fx::AudioUIHandler::EUIAudioClip::BonusCancel}));
    EXPECT_FALSE(Chat().IsRequestOnItsWay());
    EXPECT_TRUE(Ask().interactable());
    Settle();
    EXPECT_EQ(ServerCount(owner, group, 2), 0);
}

// The server refuses the request (the device was banned a moment before):
// nothing is posted, no request time is recorded and the button is usable again.
TEST_F(ChatListTest, ARefusedRequestLeavesTheButtonUsable) {
    online::ClansManager::Settings settings;
    settings.RequestHelpTime = 0.0f;
    const std::string group = InClanOnChat(settings);
    const double before = help->GetLastHelpTime();
    owner.Script("team/team_ban_user", {{"groupId", group}, {"profileId", Me()}});
    ASSERT_TRUE(Ask().Press());
    EXPECT_FALSE(Ask().interactable());
    ASSERT_TRUE(FramesUntil([&] { return !Chat().IsRequestOnItsWay(); }));
    EXPECT_TRUE(Ask().interactable());
    EXPECT_EQ(TextAt(Chat(), "NeedHelp/Label"), "Ask for lives");
    EXPECT_GE(help->GetLastHelpTime(), before);
    EXPECT_EQ(ServerCount(owner, group, 2), 0);
}

// An update of a placed request refreshes it; a new request prunes the fully
// served ones, sparing the newest three of more than three.
TEST_F(ChatListTest, HelpEntriesAreUpdatedAndFullyServedOnesPruned) {
    InClanOnChat();
    const int full = clans->GetSettings().MaxHelpCount;
    for (int i = 0; i < 5; ++i) Place(Help("served" + std::to_string(i), full, {"mate", "Mate", ""}, {}, 1h));
    Place(Help("open", 1));
    Place(Help("old", full, {"mate", "Mate", ""}, {}, 24h * 31));
    updates.clear();
    Announce({Help("open", 2)});
    EXPECT_EQ(PlacedIds().size(), 7u);
    EXPECT_EQ(updates, (std::vector<int>{7}));

    Announce({Help("new", 0)});
    EXPECT_EQ(PlacedIds(), (std::vector<std::string>{"served2", "served3", "served4", "open", "old"}));
    Announce({Help("newer", 0)});
    EXPECT_EQ(PlacedIds(), (std::vector<std::string>{"open", "old"}));

    // Other channels, other kinds and requests of 7 days change nothing; the signal still goes.
    // (An hour into the seventh day: the test's frames run the game's clock
    // ahead of the server's, and a fresh sample sets it back by seconds.)
    Place(Help("served5", full));
    updates.clear();
    Announce({Text("t", "hi"), Help("week", 0, {"mate", "Mate", ""}, {}, 24h * 7 + 1h),
              Text("elsewhere", "x", {"mate", "Mate", ""}, {}, "gr:other")});
    EXPECT_EQ(PlacedIds(), (std::vector<std::string>{"open", "old", "served5"}));
    EXPECT_EQ(updates, (std::vector<int>{3}));
    // Six days and 23 hours is still this week.
    Announce({Help("days", 0, {"mate", "Mate", ""}, {}, 24h * 6 + 23h)});
    EXPECT_EQ(PlacedIds(), (std::vector<std::string>{"open", "old"}));
}

TEST_F(ChatListTest, DeletionsRemoveOneEntryOrAll) {
    InClanOnChat();
    for (const char* id : {"a", "b", "c"}) Place(Help(id, 1));
    updates.clear();
    project->Bus().Fire(online::ChatMessageDeleteSignal{"b"});
    EXPECT_EQ(PlacedIds(), (std::vector<std::string>{"a", "c"}));
    project->Bus().Fire(online::ChatMessageDeleteSignal{"missing"});
    EXPECT_EQ(PlacedIds().size(), 2u);
    project->Bus().Fire(online::ChatMessageDeleteSignal{""});
    EXPECT_TRUE(PlacedIds().empty());
    // Announced without a list (the clan window's chat view announces its own too).
    EXPECT_FALSE(updates.empty());
    EXPECT_TRUE(std::all_of(updates.begin(), updates.end(), [](int count) { return count == -1; }));
}

}  // namespace clanstab_test
