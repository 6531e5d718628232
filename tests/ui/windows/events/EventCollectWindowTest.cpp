// The event window base through the collect-item window from its shipped
// template: the buttons and timer by the event's state (and the switch at
// the end date while open), the reward rows by kind, continue on a won and
// a lost event with the claim in the chest window that closes the event,
// the item icon, and the reward pop-up's texts, order and late icons.
#include "tests/ui/windows/events/EventWindowsFixture.h"

#include "core/text/FormatHelper.h"
#include "platform/di/IDisposable.h"
#include "ui/windows/events/EventChestSet.h"
#include "ui/windows/events/EventCollectWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using ui::EventCollectWindow;

// Opens the window through the Menu() manager with an event as its parameter and reads the result
// from the scene objects. The helpers prefix their paths with "Window/", so tests name parts
// relative to the panel.
class EventCollectWindowTest : public EventWindowsFixture {
protected:
    // The parameters travel as a shared_ptr inside std::any. The frames afterwards let the show
    // play out before a test presses anything.
    void Open(std::shared_ptr<meta::IEvent> event) {
        auto params = std::make_shared<EventCollectWindow::WindowParams>();
        params->CurrentEvent = std::move(event);
        Menu().Show<EventCollectWindow>({std::any(params)});
        Step(30);
    }
    void BuildWindow() {
        Build([](DiContainer& c) { BindMenuWindow<EventCollectWindow>(c, "ui/windows/events/EventCollectWindow"); });
    }
    EventCollectWindow& Window() { return menu->Resolve<EventCollectWindow>(); }
    SceneObject& Root() { return Window().gameObject(); }
    // Reports the object's own switch, not whether it is visible: a row inside a closed pop-up can
    // still be on.
    bool On(const std::string& path) { return Root().Find("Window/" + path)->activeSelf(); }
    std::string Text(const std::string& path) { return TextOf(Root(), "Window/" + path)->text(); }
    // The empty braces are a zero duration. Going through the same formatter keeps the tests free
    // of the exact wording of a finished timer.
    std::string Zero() { return core::FormatHelper::FormatGenericCountDown(localization, {}); }
    // The chest takes two presses of Continue, with frames in between for its own sequence. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void ClaimChest() {
        ASSERT_TRUE(Press(Chest().gameObject(), "Window/Continue"));
        Step(120);
        ASSERT_TRUE(Press(Chest().gameObject(), "Window/Continue"));
        Step(60);
    }
};

TEST_F(EventCollectWindowTest, TheButtonsAndTimerFollowTheEventsStateAndSwitchAtTheEndWhileOpen) {
    BuildWindow();
    auto event = CollectEvent(3, 10, {ChestSetItem{ChestSetItemType::Coin, 500}});
    struct Case {
        int count;
        std::chrono::hours later;
        bool finished;
    };
    // Running; won before the end; over by date with 7 of 10; the end date itself still runs.
    const Case cases[] = {{3, 0h, false}, {10, 0h, true}, {7, 49h, true}, {7, 48h, false}};
    // Each case sets the clock from this start, so the offsets do not add up and the 48 h case may
    // follow the 49 h one.
    const auto start = clock.now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        event->CurrentCount = c.count;
        clock.now = start + c.later;
        Open(event);
        EXPECT_EQ(On("Continue"), c.finished);
        EXPECT_EQ(On("Close"), !c.finished);
        // Computed from the event's own end date and cut to whole seconds. At exactly 48 h nothing
        // is left, so the text equals that of a finished event, and only the buttons show that it
        // still runs.
        const std::string left = core::FormatHelper::FormatGenericCountDown(
            localization, std::chrono::floor<std::chrono::seconds>(event->GetEndDate() - clock.now));
        EXPECT_EQ(Text("Timer/Value"), c.finished ? Zero() : left);
        EXPECT_EQ(Text("Header"), "ui.events.collect.keys.name");
        EXPECT_EQ(Text("Description"), "ui.events.collect.keys.description");
        EXPECT_TRUE(event->FirstOpenWindow());
        // Closes the window and lets the hide finish, since the next case opens the same window
        // object.
        Window().OnCloseClick();
        StepSeconds(1.0f);
    }

    // Opened with an hour to go and then moved one second past the end, so the switch can come
    // only from the window's per-frame check and not from Show.
    clock.now = start + 47h;
    event->CurrentCount = 3;
    Open(event);
    ASSERT_TRUE(On("Close"));
    clock.now = start + 48h + 1s;
    Step(1);
    EXPECT_TRUE(On("Continue")) << "switched without reopening";
    EXPECT_FALSE(On("Close"));
    EXPECT_EQ(Text("Timer/Value"), Zero());
}

TEST_F(EventCollectWindowTest, ContinuePaysTheRewardOrTheConsolationAndOnlyTheClaimClosesTheEvent) {
    BuildWindow();
    struct Case {
        int count;
        std::chrono::hours later;
        int coins;
    };
    // 10 of 10 pays the event's own 500 coins; 7 of 10 after the end date pays the consolation of
    // 11.
    const Case cases[] = {{10, 0h, 500}, {7, 49h, 11}};
    const auto start = clock.now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        auto event = CollectEvent(c.count, 10, {ChestSetItem{ChestSetItemType::Coin, 500}});
        event->EventState = meta::EEventState::Ended;
        clock.now = start + c.later;
        events.closed.clear();
        // The coin balance carries over from the first case to the second, so the payment is
        // checked as a difference.
        const int before = coins.coins;
        int closedSignals = 0;
        // The handler writes to closedSignals by reference; the token is declared after it and so
        // is destroyed first.
        auto token = project->Bus().Subscribe<ui::EventWindowClosedSignal>([&] { ++closedSignals; });
        Open(event);
        ASSERT_TRUE(Press(Root(), "Window/Continue"));
        Step(60);
        EXPECT_FALSE(Window().IsShowing());
        // The signal tells that the window has closed, not the event: it has fired here while
        // events.closed is still empty. Only the claim below fills that list.
        EXPECT_EQ(closedSignals, 1);
        ASSERT_TRUE(Chest().IsShowing());
        EXPECT_EQ(Chest().Params().WindowType, ui::ChestWindow::ChestWindowType::Event);
        ASSERT_EQ(Chest().Rewards().size(), 1u);
        EXPECT_EQ(Chest().Rewards()[0].Count, c.coins);
        EXPECT_TRUE(events.closed.empty()) << "the event stays until its chest is claimed";
        ClaimChest();
        EXPECT_EQ(coins.coins - before, c.coins);
        // Compared as a whole list, so closing the event twice would fail as well.
        EXPECT_EQ(events.closed, std::vector<std::string>{"collect_keys"});
        EXPECT_TRUE(Window().ContinueButton()->Interactable()) << "clickable again once hidden";
    }
}

TEST_F(EventCollectWindowTest, TheRewardRowsShowEachKindsTextAndIconAndLeaveOutWhatHasNoRow) {
    BuildWindow();
    Open(CollectEvent(1, 10, {ChestSetItem{ChestSetItemType::Coin, 500}}));
    // Five rewards for four rows, set directly on the open window. The fifth is dropped with a
    // single log line, and the first three show the three text forms: "+" for coins, "x" for
    // boosters, and a duration for timed rewards, whose count is in minutes.
    Window().SetRewards({ChestSetItem{ChestSetItemType::Coin, 500}, ChestSetItem{ChestSetItemType::AccelerationBooster, 2},
                         ChestSetItem{ChestSetItemType::LifeInfinity, 90}, ChestSetItem{ChestSetItemType::Medal, 1},
                         ChestSetItem{ChestSetItemType::LifeRestore, 1}});
    const std::string texts[] = {"+500", "x2",
                                 core::FormatHelper::FormatGenericCountDown(localization, std::chrono::minutes(90))};
    const std::string iconNames[] = {"coin_stack", stock.GetBriefingIcon(core::BoosterType::Acceleration), "energy"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "Rewards/Row" + std::to_string(i);
        EXPECT_TRUE(On(row));
        EXPECT_EQ(Text(row + "/Text"), texts[i]);
        EXPECT_EQ(Root().Find("Window/" + row + "/Icon")->GetComponent<platform::ui::Image>()->sprite(), iconNames[i]);
    }
    EXPECT_EQ(CountLogged("[EventWindow] No free item slots. Max items = 4, current rewards = 5"), 1);
    EXPECT_FALSE(On("Rewards")) << "the pop-up starts hidden";
    // The same button opens and closes the pop-up; its own Close button is a second way to shut
    // it.
    ASSERT_TRUE(Press(Root(), "Window/RewardsButton"));
    EXPECT_TRUE(On("Rewards"));
    ASSERT_TRUE(Press(Root(), "Window/RewardsButton"));
    EXPECT_FALSE(On("Rewards"));
    Window().OnRewardsOpenClick();
    ASSERT_TRUE(Press(Root(), "Window/Rewards/Close"));
    EXPECT_FALSE(On("Rewards"));

    // Fewer rewards than rows: the rest hide.
    Window().SetRewards({ChestSetItem{ChestSetItemType::Medal, 3}});
    // The row is on although the pop-up around it was closed just above, because rows are switched
    // by the reward list alone.
    EXPECT_TRUE(On("Rewards/Row0"));
    EXPECT_FALSE(On("Rewards/Row1"));
    // A kind without an icon still gets its row and its text; the missing icon is only logged,
    // with the name of the kind.
    EXPECT_EQ(Text("Rewards/Row0/Text"), "+3");
    EXPECT_EQ(Window().GetRewardIcon(ChestSetItemType::Medal), "");
    EXPECT_TRUE(Logged("[EventWindow] Reward icon for type Medal not found"));
}

TEST_F(EventCollectWindowTest, TheItemIconAndCountAreThoseOfTheEventShownLast) {
    BuildWindow();
    // While holding is set, icon requests pile up in icons.held and are answered only by Release,
    // so the test decides when and in which order they arrive.
    icons.holding = true;
    auto first = CollectEvent(3, 10, {ChestSetItem{ChestSetItemType::Coin, 5}});
    Open(first);
    // The count is already there although the icon has not arrived, so the text does not wait for
    // the load.
    EXPECT_EQ(Text("Item/Count"), "3/10");
    ASSERT_FALSE(icons.held.empty());
    EXPECT_EQ(icons.held.back().first, "ItemKey");
    Window().OnCloseClick();
    StepSeconds(1.0f);
    auto second = CollectEvent(4, 20, {ChestSetItem{ChestSetItemType::Coin, 5}});
    Open(second);
    EXPECT_EQ(Text("Item/Count"), "4/20");
    auto* item = Root().Find("Window/Item/Icon")->GetComponent<platform::ui::Image>();
    // The second show's icon first, then the stale one of the first show.
    icons.Release(/*newestFirst=*/true);
    EXPECT_EQ(item->sprite(), "icon_ItemKey");
    item->SetSprite("kept");
    icons.holding = false;
    EXPECT_EQ(item->sprite(), "kept") << "no late write";
}

// Tests the reward pop-up on its own, built from a generated template instead of inside an event
// window, so the number of slots can be chosen.
class EventChestSetTest : public EventWindowsFixture {
protected:
    // A pop-up of `count` slots, each in a row of its own.
    ui::EventChestSet& PopUp(int count) {
        nlohmann::json children = nlohmann::json::array();
        nlohmann::json refs = nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            const std::string line = "Line" + std::to_string(i);
            // A reference is the full path from the root, since the slots lie one level down,
            // inside their rows. The same path is the base for the slot's own _icon and _count.
            const std::string slot = "PopUp/" + line + "/Slot";
            refs.push_back(slot);
            // In nlohmann::json a braced list of pairs that start with a string becomes an object;
            // the additional braces around it make an array with that object as its one element,
            // which "components" and "children" need.
            children.push_back({{"name", line},
                                {"children",
                                 {{{"name", "Slot"},
                                   {"components", {{{"type", "EventChestSetSlot"}, {"_icon", slot + "/Icon"}, {"_count", slot + "/Count"}}}},
                                   {"children",
                                    {{{"name", "Icon"}, {"components", {{{"type", "Image"}}}}},
                                     {{"name", "Count"}, {"components", {{{"type", "Text"}}}}}}}}}}});
        }
        const nlohmann::json doc = {
            {"objects",
             {{{"name", "PopUp"}, {"components", {{{"type", "EventChestSet"}, {"_chestSetSlots", refs}}}}, {"children", children}}}}};
        SceneObject& root = platform::engine::Object::Instantiate(platform::engine::Template::Parse(doc.dump(), "popup"));
        auto& set = *root.GetComponent<ui::EventChestSet>();
        // The object is instantiated outside the container, so its dependencies are handed over
        // here, before any rewards are set.
        set.Construct(&icons, &localization);
        for (int i = 0; i < count; ++i) {
            // Kept in template order, so slots_[i] is the i-th place on screen. The pointers are
            // not owned, and a second PopUp in the same test would append to them.
            slots_.push_back(root.Find("Line" + std::to_string(i) + "/Slot")->GetComponent<ui::EventChestSetSlot>());
        }
        return set;
    }
    std::vector<ui::EventChestSetSlot*> slots_;
};

TEST_F(EventChestSetTest, RewardsAreOrderedByKindWithTimedTextsAndLateOrExtraIconsFillNoSlot) {
    ui::EventChestSet& set = PopUp(3);
    EXPECT_FALSE(set.IsOpening());
    icons.holding = true;
    // Four rewards for three slots, given out of order, so both the sorting and the cut are
    // exercised.
    set.SetRewards({ChestSetItem{ChestSetItemType::Coin, 7}, ChestSetItem{ChestSetItemType::SuperWorkerBoosterInfinity, 45},
                    ChestSetItem{ChestSetItemType::AccelerationBoosterInfinity, 120},
                    ChestSetItem{ChestSetItemType::LifeInfinity, 90}});
    EXPECT_EQ(icons.held.size(), 3u) << "no request for the item beyond the slots";
    EXPECT_FALSE(slots_[0]->gameObject().activeSelf()) << "a slot waits for its icon";
    // A newer reward list replaces this one before its icons arrive.
    auto stale = std::move(icons.held);
    // A moved-from vector may hold anything, so it is cleared before the next requests are
    // collected in it.
    icons.held.clear();
    set.SetRewards({ChestSetItem{ChestSetItemType::Coin, 7}, ChestSetItem{ChestSetItemType::SuperWorkerBoosterInfinity, 45},
                    ChestSetItem{ChestSetItemType::LifeInfinity, 120}});
    icons.Release();
    // The old callbacks run last, when each slot already has its new icon. They have to recognise
    // that their list was replaced, otherwise "icon_stale" would overwrite it.
    for (auto& [name, callback] : stale) callback("icon_stale");
    // Timed rewards come before coins although the coins were given first. Counts of timed kinds
    // are minutes: 45 gives "45m" and 120 gives "2h".
    const std::string texts[] = {"45m", "2h", "x7"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(slots_[i]->gameObject().activeSelf());
        // The row around the slot is checked as well, since an inactive parent would hide a slot
        // whose own switch is on.
        EXPECT_TRUE(slots_[i]->gameObject().parent()->activeSelf());
        EXPECT_EQ(slots_[i]->Count(), texts[i]);
        EXPECT_NE(slots_[i]->Icon(), "icon_stale");
    }
    // 90 minutes are 1.5 hours, so a part of an hour is written as a decimal and not as hours and
    // minutes.
    EXPECT_EQ(set.CountText(ChestSetItem{ChestSetItemType::LifeInfinity, 90}), "1.5h");

    set.Open();
    StepSeconds(0.3f);
    // Still true 0.3 s after Open, so the flag covers the open pop-up and not just its opening
    // movement; it is false again after Close.
    EXPECT_TRUE(set.IsOpening());
    set.Close();
    StepSeconds(0.3f);
    EXPECT_FALSE(set.IsOpening());
}

}  // namespace
}  // namespace ui_test
