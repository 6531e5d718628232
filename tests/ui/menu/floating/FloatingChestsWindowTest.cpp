// The floating chests overlay from its shipped template, made by its
// installer (no shipped scene lists it): which events get a widget, the
// counts with pending win-window items, a tap's bubble or event chest, the
// resources chest's bar, the mirrored bubble and its timeout, and the
// window it floats in.
#include "tests/ui/windows/events/EventWindowsFixture.h"

#include "meta/rewards/chests/IChestManager.h"
#include "ui/menu/floating/FloatingChestsWindow.h"
#include "ui/menu/floating/FloatingChestsWindowInstaller.h"
#include "ui/menu/floating/FloatingEventLevelChest.h"
#include "ui/menu/floating/ResourcesFloatingChest.h"
#include "ui/menu/MenuComponents.h"
#include "ui/windows/events/EventChestSet.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;
using ui::FloatingChestsWindow;

class FloatingChestsWindowTest : public EventWindowsFixture {
protected:
    // The resources threshold of 20 set here is what the second test's "30/20" counter and full
    // bar are measured against; that test later swaps it for 0.
    FloatingChestsWindowTest() {
        ui::RegisterMenuComponents(host().Components());
        economy.economy.ChestSetSettings.ResourcesChestThreshold = {20};
    }
    // Events are read when the overlay is shown or initialised, not here, so a test may set them
    // before or after this call. The tap test builds once and then makes a new event for each case
    // before its ShowIn.
    void BuildOverlay() {
        Build([](DiContainer&) {},
              [this](DiContainer& c) {
                  c.Bind<meta::IChestManager>().FromInstance(*chestManager);
                  c.Bind<ui::IUIIconLocator>().FromInstance(icons);
                  c.Install<ui::FloatingChestsWindowInstaller>(
                      ui::FloatingChestsWindowInstallerSettings{"ui/menu/FloatingChestsWindow"});
              });
    }
    FloatingChestsWindow& Overlay() { return project->Resolve<FloatingChestsWindow>(); }
    // The path has to name an existing object. Inactive objects are found as well, which lets the
    // tests read a false activeSelf through it.
    SceneObject& Part(const std::string& path) { return *Overlay().gameObject().Find(path); }
    std::string Counter(const std::string& chest) { return TextOf(Overlay().gameObject(), chest + "/Counter")->text(); }
    float Fill(const std::string& chest) { return Part(chest + "/Bar/Fill").GetComponent<platform::ui::Image>()->fillAmount(); }
    // A null host shows the overlay without putting it into another window. The thirty frames let
    // the show finish before a test presses or reads anything.
    void ShowIn(ui::BaseWindow* host) {
        Overlay().Show({std::any(ui::FloatingChestsWindowParam{false, host})});
        Step(30);
    }
    // Makes an event with a target of 10 and one reward of 500 coins, the amount the tap test
    // expects back in full. The id is changed through the shared pointer after the event exists.
    // The pending-items test calls no SetCurrentEvents, so it relies on CollectEvent to make the
    // event current.
    std::shared_ptr<meta::EventCollectItemOnLevel> Collect(const std::string& id, int current) {
        auto event = CollectEvent(current, 10, {ChestSetItem{ChestSetItemType::Coin, 500}});
        event->Id = id;
        return event;
    }
    // The stub is active, so its state gives no reason to pass it over; its type alone is what
    // keeps a widget from it.
    std::shared_ptr<meta::IEvent> Other(meta::EEventType type, const std::string& id) {
        auto event = std::make_shared<test_support::StubEvent>(type, meta::EEventState::Active);
        event->id = id;
        return event;
    }
};

TEST_F(FloatingChestsWindowTest, OnlyRunningCollectEventsAndTheStoryOnItsOwnLevelsGetWidgetsUpToTheirNumber) {
    auto a = Collect("a", 1);
    auto b = Collect("b", 2);
    auto c = Collect("c", 3);
    // Four events against a walk of three: the streak uses up one place without getting a widget,
    // a and b take Chest0 and Chest1, and c is not reached although Chest2 is free.
    events.SetCurrentEvents({Other(meta::EEventType::StrikeFive, "streak"), a, b, c});
    BuildOverlay();
    ShowIn(nullptr);
    EXPECT_TRUE(Part("Chests/Chest0").activeSelf());
    EXPECT_TRUE(Part("Chests/Chest1").activeSelf());
    EXPECT_FALSE(Part("Chests/Chest2").activeSelf()) << "the walk stops after three events";
    EXPECT_EQ(Counter("Chests/Chest0"), "1/10");
    EXPECT_EQ(Counter("Chests/Chest1"), "2/10");
    EXPECT_EQ(Overlay().GetCurrentEventChest(), Overlay().Chests()[0].Get());
    EXPECT_FALSE(Overlay().CanBeClosed());

    auto story = std::make_shared<meta::EventHalloween>();
    story->Id = "story";
    story->EventType = meta::EEventType::Halloween;
    story->EventState = meta::EEventState::Active;
    // Two of the three flags are set, which is the "2/3" the counter has to show once the widget
    // appears.
    story->EvidanceProgress = {true, false, true};
    events.SetCurrentEvents({story});
    // Runs the widget assignment again on the overlay already showing, so the widgets of the
    // previous event list have to be cleared as well as the new ones set.
    Overlay().InitializeInternal();
    EXPECT_FALSE(Part("Chests/Chest0").activeSelf()) << "not on a story level";
    // The event list stays the same; the level type in the profile is the one thing that changes
    // between the hidden and the shown story widget.
    saves.profile.SetTypeLevel(save::ELevelType::Halloween);
    Overlay().InitializeInternal();
    ASSERT_TRUE(Part("Chests/Chest0").activeSelf());
    EXPECT_EQ(Counter("Chests/Chest0"), "2/3");
    EXPECT_TRUE(Part("Chests/Chest0/Loupe").activeSelf());
    EXPECT_FALSE(Part("Chests/Chest0/Chest").activeSelf());
}

TEST_F(FloatingChestsWindowTest, PendingWinItemsCountDoubledFirstUpToTheTargetAndBarsStayBetweenEmptyAndFull) {
    auto event = Collect("keys", 7);
    BuildOverlay();
    ShowIn(nullptr);
    ui::FloatingEventLevelChest& chest = *Overlay().Chests()[0].Get();
    // The plain item is added first on purpose. From 7, the two doubled items lead to 9, while
    // counting the plain one too would give 10.
    chest.IncreaseCount(false);
    chest.IncreaseCount(true);
    chest.IncreaseCount(true);
    StepSeconds(0.2f);
    EXPECT_EQ(Counter("Chests/Chest0"), "9/10") << "the doubled items, not the plain one";
    EXPECT_FLOAT_EQ(Fill("Chests/Chest0"), 0.9f);
    // With these there are twelve doubled items on top of 7, which would make 19; the counter and
    // the bar must stop at the target of 10.
    for (int i = 0; i < 10; ++i) chest.IncreaseCount(true);
    StepSeconds(0.2f);
    EXPECT_EQ(Counter("Chests/Chest0"), "10/10");
    EXPECT_FLOAT_EQ(Fill("Chests/Chest0"), 1.0f);

    // Unlike the event chest, the resources counter shows the real amount above its threshold, 30
    // of 20, and the bar alone is held at full.
    saves.profile.SetResourceChestItemsCount(30);
    Overlay().InitializeInternal();
    EXPECT_EQ(Counter("Resources"), "30/20");
    EXPECT_FLOAT_EQ(Fill("Resources"), 1.0f);
    economy.economy.ChestSetSettings.ResourcesChestThreshold = {0};
    Overlay().InitializeInternal();
    EXPECT_FLOAT_EQ(Fill("Resources"), 0.0f) << "no threshold: empty, never beyond full";
    // The overlay works with this same event object, so a target of zero is seen at the next
    // initialisation. The bar must then be empty, not the result of dividing by zero.
    event->TargetCount = 0;
    Overlay().InitializeInternal();
    EXPECT_FLOAT_EQ(Fill("Chests/Chest0"), 0.0f);
}

TEST_F(FloatingChestsWindowTest, ATapShowsTheRewardsOrOpensTheEventChestWhichPaysOnce) {
    BuildOverlay();
    // One row per outcome of a tap: current is the event's total out of 10, collectedHere the part
    // of it gained on the present level, and later the time that passes between showing the
    // overlay and tapping. Rows two and three differ in collectedHere alone: 10 with 3 from this
    // level means 7 before it, so the reward is not due yet.
    struct Case {
        int current;
        int collectedHere;
        std::chrono::hours later;
        bool chest;
        int coins;
    };
    const Case cases[] = {
        {7, 0, 0h, false, 0},     // running: the bubble
        {10, 3, 0h, false, 0},    // reached on this level: still the bubble
        {10, 0, 0h, true, 500},   // reached before this level: the reward
        {7, 0, 49h, true, 11},    // over with 7 of 10: the consolation
    };
    const auto start = clock.now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current * 100 + c.collectedHere);
        clock.now = start;
        auto event = Collect("keys", c.current);
        saves.profile.SetCollectEventItem(c.collectedHere);
        // Emptied for each case, because the check after the claim compares the whole list and
        // would otherwise see the ids closed by earlier cases.
        events.closed.clear();
        ShowIn(nullptr);
        // The clock moves after the show. An event that is already over when the overlay
        // initialises opens its chest without a tap, as the end of this test shows, and the tap
        // would then prove nothing.
        clock.now = start + c.later;
        ASSERT_TRUE(Press(Overlay().gameObject(), "Chests/Chest0/Get"));
        Step(30);
        EXPECT_EQ(Chest().IsShowing(), c.chest);
        EXPECT_EQ(Overlay().Bubble()->IsOpening(), !c.chest);
        if (c.chest) {
            ASSERT_EQ(Chest().Rewards().size(), 1u);
            EXPECT_EQ(Chest().Rewards()[0].Count, c.coins);
            ASSERT_TRUE(Press(Chest().gameObject(), "Window/Continue"));
            Step(120);
            ASSERT_TRUE(Press(Chest().gameObject(), "Window/Continue"));
            Step(60);
            // Comparing the whole list also catches a second claim, which would leave "keys" in it
            // twice.
            EXPECT_EQ(events.closed, std::vector<std::string>{"keys"}) << "the claim closes the event";
        }
        // The overlay is reused by the next case, so it gets a second to finish hiding before it
        // is shown again.
        Overlay().Hide();
        StepSeconds(1.0f);
    }
    // Initialising while the event is over opens its chest at once.
    clock.now = start;
    // The event is made at the start time and is still running then; the 49 hours pass before the
    // overlay is shown.
    Collect("late", 7);
    clock.now = start + 49h;
    ShowIn(nullptr);
    EXPECT_TRUE(Chest().IsShowing());
}

TEST_F(FloatingChestsWindowTest, TheBubbleIsMirroredOnTheLeftAndClosesTwoSecondsAfterItsLastOpening) {
    Collect("keys", 3);
    BuildOverlay();
    SceneObject& host = SceneObject::Create("HostWindow");
    auto& hostWindow = host.AddComponent<CommonWindow>();
    ShowIn(&hostWindow);
    EXPECT_EQ(Overlay().gameObject().parent(), &host) << "floats in the given window";
    ASSERT_TRUE(Press(Overlay().gameObject(), "Chests/Chest0/Get"));
    Step(1);
    // The bubble is turned over on both axes, and its line is turned again on x, so the line's
    // contents end up with -1 times -1, that is 1, and read the right way round.
    const auto scale = Overlay().Bubble()->gameObject().transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, -1.0f);
    EXPECT_FLOAT_EQ(scale.y, -1.0f);
    EXPECT_FLOAT_EQ(Part("Bubble/Line1").transform().localScale().x, -1.0f);
    EXPECT_TRUE(Part("Bubble/Line1/Slot0").activeSelf()) << "the reward's icon arrived";
    // This tap comes 1.5 seconds after the first. The check 1.8 seconds later is 3.3 seconds after
    // the first opening, so the bubble is still open there only if the second opening restarted
    // the timeout; 0.5 more makes 2.3 and it must be closed.
    StepSeconds(1.5f);
    ASSERT_TRUE(Press(Overlay().gameObject(), "Resources/Get"));
    Step(1);
    EXPECT_FLOAT_EQ(Overlay().Bubble()->gameObject().transform().localScale().x, 1.0f) << "the resources chest is on the right";
    StepSeconds(1.8f);
    EXPECT_TRUE(Overlay().Bubble()->IsOpening()) << "2 seconds from the last opening";
    StepSeconds(0.5f);
    EXPECT_FALSE(Overlay().Bubble()->IsOpening());
    Overlay().Hide();
    StepSeconds(1.0f);
    EXPECT_NE(Overlay().gameObject().parent(), &host) << "back home";
}

}  // namespace
}  // namespace ui_test
