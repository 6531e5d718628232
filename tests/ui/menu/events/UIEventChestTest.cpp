// The menu's event chest: which event it shows, the count without the last
// level's items, the glow, the countdown, when a tap opens the window and
// the tutorial's lift.
#include "core/text/ILocalizationSystem.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "meta/rewards/IEventManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/EventWindowsByHand.h"
#include "tests/support/FakeEventManager.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/events/EventCollectWindow.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using platform::engine::SceneObject;

// The tests build one chest widget from JSON, bound to a position in the list of current events,
// and check what it shows and when its button opens the collect window. Events are set before
// Chest() is called, because initialisation already reads them; later changes to the list are
// announced on the bus. The clock stands still unless a test moves it, and the countdown and the
// opening animation advance when frames are stepped.
class ChestClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return now; }
    // One day after the events below start, which is the 24 hours Keys() adds to the time left.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2025} / 6 / 2};
};

// Returns keys in place of texts, so that an expectation can spell out which key was used.
class DayTexts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        // With the argument "2" the day key becomes "ui.universal.day(2)", which shows that the
        // number of days was passed on.
        return std::string(key) + (args.empty() ? "" : "(" + args.front() + ")");
    }
};

class UIEventChestTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        if (!host().Components().Contains("RectTransform")) platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterMenuComponents(host().Components());
        // The skeleton component is registered separately from the UI set, so it has its own check
        // against a second registration.
        if (!host().Components().Contains("SkeletonGraphic")) {
            platform::anim::RegisterAnimInterfaceComponents(host().Components());
        }
        // Declared before a chest is constructed on this bus and before any test fires it.
        bus.DeclareSignal<meta::EventUpdatedSignal>();
        eventWindows.emplace(host(), bus, windows, &clock);
        collectWindow = eventWindows->collect;
        skin.Animation.IconAnimationName = "open";
    }
    // The number is the position in the event list that the widget stands for, counted from 0.
    // Without the animation the skeleton has no data, and a tap then has nothing to wait for.
    ui::UIEventChest& Chest(int number, bool animated = true) {
        const std::string skeleton = animated ? R"({"type": "SkeletonGraphic", "skeletonData": {"animations": {"open": {"duration": 1}}}})"
                                              : R"({"type": "SkeletonGraphic"})";
        // The position 30, 40 is not the default, so the tutorial test can tell whether it was
        // kept. Light and Raycast start inactive, so finding them active later is the widget's
        // doing.
        const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Chest",
          "components": [{"type": "RectTransform", "anchoredPosition": [30, 40]}, {"type": "UIEventChest",
            "NumberEvent": )" + std::to_string(number) + R"(, "SkeletonGraphic": "Chest/Icon",
            "RemainingTime": "Chest/Time", "Bar": "Chest/Bar", "Light": "Chest/Light", "Raycast": "Chest/Raycast",
            "OpenButton": "Chest/Open"}],
          "children": [
            {"name": "Icon", "components": [{"type": "RectTransform"}, )" + skeleton + R"(]},
            {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Bar", "components": [{"type": "RectTransform"}]},
            {"name": "Light", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "Raycast", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})",
                                                              "event chest");
        // Points to the latest chest: in a test that builds two, the checks through root concern
        // the second from here on.
        root = &platform::engine::Object::Instantiate(prefab);
        auto& chest = *root->GetComponent<ui::UIEventChest>();
        chest.Construct(bus, &windows.common, &windows.menu, events, &texts, &saves, nullptr, nullptr, nullptr, &clock);
        chest.Initialize();
        return chest;
    }
    // The time left counts from the clock's start, so Keys(0, 1h) lasts 25 hours from 1 June and
    // ends at 01:00 on 2 June. The target stays 12, so a count of 12 is a complete event.
    std::shared_ptr<meta::EventCollectItemOnLevel> Keys(int count, std::chrono::hours left = 48h) {
        auto keys = std::make_shared<meta::EventCollectItemOnLevel>();
        keys->Id = "keys" + std::to_string(++made);
        keys->EventState = meta::EEventState::Active;
        keys->StartDate = keys->ActivateDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        keys->TimeDuration = 24h + left;
        keys->CurrentCount = count;
        keys->TargetCount = 12;
        keys->SetSkin(&skin);
        return keys;
    }
    // Runs a frame before reading, as the widget writes the remaining time in its update.
    std::string Time() {
        Step();
        return root->Find("Time")->GetComponent<platform::ui::Text>()->text();
    }
    bool Interactable() { return root->Find("Open")->GetComponent<platform::ui::Button>()->interactable(); }

    platform::signals::SignalBus bus;
    test_support::StandaloneWindows windows;
    std::optional<test_support::EventWindowsByHand> eventWindows;
    test_support::FakeEventManager events;
    test_support::ProfileSaveManager saves;
    ChestClock clock;
    DayTexts texts;
    meta::EventSkin skin;
    ui::EventCollectWindow* collectWindow = nullptr;
    SceneObject* root = nullptr;
    int made = 0;
};

TEST_F(UIEventChestTest, EachWidgetShowsItsPositionOfTheCurrentEvents) {
    events.SetCurrentEvents({Keys(1), Keys(2)});
    // Position 1 is the second event, hence the count of 2.
    auto& second = Chest(1);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(second.ShownCount(), 2);
    // With a single event left, position 1 is past the end and the widget hides instead of showing
    // the first event.
    events.SetCurrentEvents({Keys(1)});
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_FALSE(root->activeSelf());

    auto planned = Keys(0);
    planned->EventState = meta::EEventState::Planned;
    // The active event sits at position 1. The widget at position 0 does not move on to it, but
    // stays hidden and holds no event.
    events.SetCurrentEvents({planned, Keys(3)});
    auto& first = Chest(0);
    EXPECT_FALSE(root->activeSelf()) << "a planned event hides its widget";
    EXPECT_EQ(first.CurrentEvent(), nullptr);
}

TEST_F(UIEventChestTest, TheLastLevelsItemsAreShownAfterOneUpdate) {
    events.SetCurrentEvents({Keys(10)});
    // The event's 10 already include the 3 items of the last level, so the widget first shows 10 -
    // 3 = 7.
    saves.profile.SetCollectEventItem(3);
    auto& chest = Chest(0);
    EXPECT_EQ(chest.ShownCount(), 7);
    EXPECT_EQ(chest.ShownMaximum(), 12);
    // Taken out of the profile while the widget initialises, so the same items are not held back a
    // second time.
    EXPECT_EQ(saves.profile.GetCollectEventItem(), 0);
    EXPECT_FALSE(Interactable()) << "while the items arrive";
    // Nothing is pending any more, so this update shows the full 10 and frees the button.
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_EQ(chest.ShownCount(), 10);
    EXPECT_TRUE(Interactable()) << "free again once no count is pending";
    EXPECT_FALSE(root->Find("Light")->activeSelf());

    // 12 of 12 completes the event, which turns on the glow and the raycast object.
    events.SetCurrentEvents({Keys(12)});
    bus.Fire(meta::EventUpdatedSignal{});
    EXPECT_TRUE(root->Find("Light")->activeSelf());
    EXPECT_TRUE(root->Find("Raycast")->activeSelf());
}

TEST_F(UIEventChestTest, TheCountdown) {
    events.SetCurrentEvents({Keys(0, 1h)});
    Chest(0);
    clock.now += 1s;
    EXPECT_EQ(Time(), "00:59:59");
    // Together with the second above, exactly one hour has passed, so the clock stands on the end
    // itself.
    clock.now += 1h - 1s;
    EXPECT_EQ(Time(), "00:00:00") << "at the end itself, not yet finished";
    clock.now += 1s;
    EXPECT_EQ(Time(), "ui.window.event.open");
    // 53 hours are two days and five hours. From a day upwards the whole days are shown and the
    // rest is dropped.
    EXPECT_EQ(ui::UIEventChest::FormatRemaining(&texts, (2 * 24 + 5) * 3600), "2 ui.universal.day(2)");
    // Below a day the format is hours, minutes and seconds, each padded to two digits.
    EXPECT_EQ(ui::UIEventChest::FormatRemaining(&texts, 7 * 3600 + 5 * 60 + 9), "07:05:09");
}

TEST_F(UIEventChestTest, ATapPlaysTheChestThenOpensTheWindow) {
    events.SetCurrentEvents({Keys(3)});
    Chest(0);
    root->Find("Open")->GetComponent<platform::ui::Button>()->Press();
    // Half of the one-second "open" animation, so the window has to wait.
    StepSeconds(0.5f);
    EXPECT_FALSE(collectWindow->IsShowing()) << "the chest plays first";
    // 1.3 seconds in all, past the end of the animation.
    StepSeconds(0.8f);
    EXPECT_TRUE(collectWindow->IsShowing());
}

TEST_F(UIEventChestTest, AFinishedIncompleteEventDoesNotOpenButACompleteOneDoes) {
    // No time left at the clock's start, so after the hour added below the event is over with 3 of
    // 12 items.
    auto late = Keys(3, 0h);
    events.SetCurrentEvents({late});
    auto& chest = Chest(0, false);
    clock.now += 1h;
    chest.OnOpenClick();
    // Gives a window that opens a frame later the chance to appear before its absence is checked.
    Step();
    EXPECT_FALSE(collectWindow->IsShowing());
    // The widget holds this same event object, so the new count applies at the next tap without an
    // update signal.
    late->CurrentCount = 12;
    chest.OnOpenClick();
    Step();
    EXPECT_TRUE(collectWindow->IsShowing()) << "without an animation it opens at once";
}

TEST_F(UIEventChestTest, ATutorialLiftsTheWidgetAndPutsItBack) {
    events.SetCurrentEvents({Keys(3)});
    auto& parent = SceneObject::Create("Home");
    auto& chest = Chest(0);
    root->SetParent(&parent);
    // A scale other than 1 shows whether the change of parent keeps the widget's size.
    root->transform().SetLocalScale({0.8f, 0.8f, 1});
    auto& overlay = SceneObject::Create("Overlay");
    // Called on the widget and not on its scene object, so that it can remember the parent and
    // placement to return to.
    chest.SetParent(&overlay);
    EXPECT_EQ(root->parent(), &overlay);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(chest.GetRectTransform()->anchoredPosition().x, 30.0f);
    // Needs no argument: the widget goes back to the parent it had before the lift, at its old
    // position.
    chest.ResetObject();
    EXPECT_EQ(root->parent(), &parent);
    EXPECT_FLOAT_EQ(chest.GetRectTransform()->anchoredPosition().y, 40.0f);
}

}  // namespace
