// The own clan's sub-tab: its member entries in order, their tints, and the
// member bubble with its two states, its confirmations, the ban and the
// hand-over against the local server.
#include "tests/ui/menu/clanstab/ClansTabFixture.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clanstab/UserItemInfoBubbleDeactivator.h"

namespace clanstab_test {

using ui::UserItem;

class MemberListTest : public ClansTabFixture {
protected:
    ui::MyTeamList& Members() { return List<ui::MyTeamList>(); }
    ui::UserItemInfoBubble& Bubble() { return *Page().GetInfoBubble(); }
    void OnMyTeam() {
        BuildPage();
        project->Bus().Fire(online::ClanUpdatedSignal{online::EClansState::InClan});
        ShowPage();
        Controller().SetCurrentTab(ui::EClanTab::MyTeam);
        Frame();
    }
    // The entries from the top down (the first sibling first).
    std::vector<UserItem*> FromTop() {
        std::vector<UserItem*> items = Members().Items();
        std::sort(items.begin(), items.end(), [](UserItem* a, UserItem* b) {
            return a->gameObject().GetSiblingIndex() < b->gameObject().GetSiblingIndex();
        });
        return items;
    }
    UserItem& EntryOf(const std::string& name) {
        for (UserItem* item : Members().Items()) {
            if (item->Description().name == name) return *item;
        }
        throw std::runtime_error("no entry of " + name);
    }
    bool PressInfo(UserItem& item) { return PartOf<platform::ui::Button>(item, "Info").Press(); }
    bool PressBubble(const char* button) { return PartOf<platform::ui::Button>(Bubble(), button).Press(); }
    std::string Message() { return TextAt(Bubble(), "Message"); }
    bool ShowsButtons() { return Shows(Bubble(), "Buttons"); }
    static platform::engine::Vector2 PivotOnScreen(const platform::ui::RectTransform& rect) {
        return rect.LocalToScreenPoint({0.0f, 0.0f}).value_or(platform::engine::Vector2{-1.0f, -1.0f});
    }
    // The device founds "Mine" and `mate` joins it.
    std::string FoundWithMate(BackendPlayer& mate, const json& attributes) {
        Start();
        EXPECT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
        auto made = clans->CreateTeam("Mine", "en", true, 0, "");
        EXPECT_TRUE(Await(made));
        EXPECT_TRUE(made.IsResolved());
        const std::string group = clans->GetTeam()->id;
        mate.SignInAnonymous();
        JoinOpen(mate, group, attributes);
        EXPECT_TRUE(ReloadTeam());
        return group;
    }
};

// From the top: most medals first, then the higher level; numbered 1, 2, 3 ...
// The player's own entry alone is tinted.
TEST_F(MemberListTest, MembersGoByMedalsThenLevelAndThePlayerIsTinted) {
    BackendPlayer owner(*server), mateA(*server), mateB(*server);
    const std::int64_t now = DeviceMs();
    JoinNewClan(owner, "Olga", {&mateA, &mateB}, [&](const std::string& group) {
        owner.Script("team/team_update_member", {{"groupId", group},
                                                 {"profileId", owner.profileId},
                                                 {"role", "OWNER"},
                                                 {"jsonAttributes", Member("Olga", now, 40, 5)}});
        SetMember(mateA, group, Member("Ann", now, 20, 9));
        SetMember(mateB, group, Member("Bob", now, 30, 9));
    });
    OnMyTeam();
    EXPECT_EQ(TextAt(Members(), "Name"), "Olgas");
    EXPECT_EQ(TextAt(Members(), "MembersCount"), "4/50");
    std::vector<std::string> rows;
    for (UserItem* item : FromTop()) {
        rows.push_back(TextAt(*item, "Number") + " " + TextAt(*item, "Name") + " " + TextAt(*item, "Medal/Count") + " " +
                       TextAt(*item, "Level"));
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"1 Bob 9 30", "2 Ann 9 20", "3 Olga 5 40"}));
    EXPECT_EQ(rows[3].substr(0, 2), "4 ");
    const platform::engine::Color own{0.25f, 1.0f, 0.39f, 1.0f};
    for (int round = 0; round < 2; ++round) {
        for (UserItem* item : Members().Items()) {
            const bool mine = item->Description().id == Me();
            EXPECT_EQ(item->gameObject().GetComponent<platform::ui::Image>()->color(), mine ? own : platform::engine::Color::white())
                << item->Description().name;
        }
        // Rebuilt from the pool: the tints follow the members, not the entries.
        project->Bus().Fire(online::TeamUpdatedSignal{});
    }
}

// Ages read the server clock: with the device three days behind it, a
// member seen two hours ago by the server is two hours ago, not "just now".
TEST_F(MemberListTest, TheBubbleTellsAgesByTheServerClock) {
    const std::int64_t day = 24 * 3600 * 1000;
    server->SetClock(DeviceMs() + 3 * day);
    BackendPlayer owner(*server);
    JoinNewClan(owner, "Olga");
    owner.Script("team/team_update_member", {{"groupId", clans->GetTeam()->id},
                                             {"profileId", owner.profileId},
                                             {"role", "OWNER"},
                                             {"jsonAttributes", Member("Olga", ServerMs() - 2 * 3600 * 1000)}});
    ASSERT_TRUE(ReloadTeam());
    OnMyTeam();
    ASSERT_TRUE(PressInfo(EntryOf("Olga")));
    EXPECT_TRUE(Bubble().gameObject().activeSelf());
    EXPECT_EQ(Message(), "Online: 2h ago");
    EXPECT_FALSE(ShowsButtons());
}

TEST_F(MemberListTest, TheBubbleSaysHowLongAgo) {
    Start();
    BuildPage();
    using namespace std::chrono_literals;
    const struct {
        core::TimeSpan span;
        const char* text;
    } cases[] = {
        {std::chrono::duration_cast<core::TimeSpan>(59s), "just now"},
        {std::chrono::duration_cast<core::TimeSpan>(-5min), "just now"},
        {std::chrono::duration_cast<core::TimeSpan>(61s), "1m ago"},
        {std::chrono::duration_cast<core::TimeSpan>(61min), "1h ago"},
        {std::chrono::duration_cast<core::TimeSpan>(25h), "1d ago"},
    };
    for (const auto& c : cases) EXPECT_EQ(Bubble().GetOnlineAgo(c.span), c.text);
}

// The owner: their own entry gives the plain bubble, a member's the one with
// the actions; a second press on the same entry closes it, another entry's
// moves it there; it sits at the entry's marker.
TEST_F(MemberListTest, TheOwnersBubbleOffersActionsOnOtherMembers) {
    BackendPlayer mate(*server);
    FoundWithMate(mate, Member("Mate", DeviceMs()));
    OnMyTeam();
    ASSERT_EQ(Members().Items().size(), 2u);
    UserItem* mine = nullptr;
    for (UserItem* item : Members().Items()) {
        if (item->Description().id == Me()) mine = item;
    }
    ASSERT_NE(mine, nullptr);
    UserItem& other = EntryOf("Mate");

    ASSERT_TRUE(PressInfo(*mine));
    EXPECT_TRUE(Bubble().gameObject().activeSelf());
    EXPECT_EQ(Message(), "Online: just now");
    EXPECT_FALSE(ShowsButtons());
    Frame();
    EXPECT_EQ(PivotOnScreen(*Bubble().gameObject().GetComponent<platform::ui::RectTransform>()),
              PivotOnScreen(PartOf<platform::ui::RectTransform>(*mine, "BubbleAt")));

    ASSERT_TRUE(PressInfo(other));
    EXPECT_TRUE(Bubble().gameObject().activeSelf());
    EXPECT_TRUE(ShowsButtons());
    EXPECT_EQ(TextAt(Bubble(), "Buttons/Green/Label"), localization->_("ui.tabs.clans.assign_owner"));
    EXPECT_EQ(TextAt(Bubble(), "Buttons/Red/Label"), localization->_("ui.tabs.clans.ban_user"));
    Frame();
    EXPECT_EQ(PivotOnScreen(*Bubble().gameObject().GetComponent<platform::ui::RectTransform>()),
              PivotOnScreen(PartOf<platform::ui::RectTransform>(other, "BubbleAt")));
    EXPECT_NE(PivotOnScreen(PartOf<platform::ui::RectTransform>(other, "BubbleAt")),
              PivotOnScreen(PartOf<platform::ui::RectTransform>(*mine, "BubbleAt")));

    ASSERT_TRUE(PressInfo(other));
    EXPECT_FALSE(Bubble().gameObject().activeSelf());
    ASSERT_TRUE(PressInfo(other));
    EXPECT_TRUE(Bubble().gameObject().activeSelf());
    // A press on the backdrop closes it; so does hiding the page.
    PartOf<ui::UserItemInfoBubbleDeactivator>(Page(), "Backdrop").OnPointerDown({});
    EXPECT_FALSE(Bubble().gameObject().activeSelf());
    ASSERT_TRUE(PressInfo(other));
    Page().Hide();
    EXPECT_FALSE(Bubble().gameObject().activeSelf());
}

// Ban: the red button asks first; "no" closes, "yes" sends and closes, and
// the member leaves the list once the clan is loaded again.
TEST_F(MemberListTest, ABanIsConfirmedFirst) {
    BackendPlayer mate(*server);
    const std::string group = FoundWithMate(mate, Member("Mate", DeviceMs()));
    OnMyTeam();
    ASSERT_TRUE(PressInfo(EntryOf("Mate")));
    ASSERT_TRUE(PressBubble("Buttons/Red"));
    EXPECT_TRUE(Bubble().gameObject().activeSelf());
    EXPECT_EQ(Message(), localization->_("ui.tabs.clans.ban_approve"));
    EXPECT_EQ(TextAt(Bubble(), "Buttons/Green/Label"), localization->_("ui.window.exit.yes"));
    EXPECT_EQ(TextAt(Bubble(), "Buttons/Red/Label"), localization->_("ui.window.exit.no"));
    ASSERT_TRUE(PressBubble("Buttons/Red"));
    EXPECT_FALSE(Bubble().gameObject().activeSelf());
    Settle();
    EXPECT_EQ(clans->GetTeam()->member_count, 2);

    ASSERT_TRUE(PressInfo(EntryOf("Mate")));
    ASSERT_TRUE(PressBubble("Buttons/Red"));
    ASSERT_TRUE(PressBubble("Buttons/Green"));
    EXPECT_FALSE(Bubble().gameObject().activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return Members().Items().size() == 1u; }));
    EXPECT_EQ(Members().Items()[0]->Description().id, Me());
    EXPECT_FALSE(Dialog().IsShowing());
}

// Hand-over: the green button asks first, then the mate owns the clan.
TEST_F(MemberListTest, AHandOverIsConfirmedFirst) {
    BackendPlayer mate(*server);
    FoundWithMate(mate, Member("Mate", DeviceMs()));
    OnMyTeam();
    ASSERT_TRUE(PressInfo(EntryOf("Mate")));
    ASSERT_TRUE(PressBubble("Buttons/Green"));
    EXPECT_EQ(Message(), localization->_("ui.tabs.clans.owner_approve"));
    ASSERT_TRUE(PressBubble("Buttons/Green"));
    EXPECT_FALSE(Bubble().gameObject().activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return clans->GetTeam() && clans->GetTeam()->owner == mate.profileId; }));
    EXPECT_EQ(clans->GetTeam()->team_role, online::EClanRole::MEMBER);
    EXPECT_FALSE(Dialog().IsShowing());
    // Now a member: every bubble is the plain one.
    ASSERT_TRUE(FramesUntil([&] { return Members().Items().size() == 2u; }));
    ASSERT_TRUE(PressInfo(EntryOf("Mate")));
    EXPECT_FALSE(ShowsButtons());
}

}  // namespace clanstab_test
