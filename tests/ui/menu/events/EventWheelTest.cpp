// The win window's step wheel and the briefing's chest: steps, the order of
// an animated move, the timer, and the chest's bar and fade.
#include "meta/events/EventKinds.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/menu/events/BriefingWindowChest.h"
#include "ui/menu/events/EventWheel.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::engine::SceneObject;

// Time stands still unless a test moves the field, so the timer's checks do not depend on the
// machine's clock.
class WheelClock final : public online::INetworkTimeManager {
public:
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return now; }
    // Midnight UTC on 2 June 2025. The timer test places its event relative to this moment.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2025} / 6 / 2};
};

class EventWheelTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        // The platform's types are added only if the host's registry does not have them yet, with
        // RectTransform standing for the whole set.
        if (!host().Components().Contains("RectTransform")) platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
    }

    // Builds the wheel and sets root, which the reading helpers below go through, so a test calls
    // this first. The four state angles in the prefab are what give the wheel four steps.
    ui::EventWheel& Wheel() {
        const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Wheel",
          "components": [{"type": "RectTransform"}, {"type": "EventWheel",
            "_foregroundItemImage": "Wheel/Item", "_foregroundItemSubContainer": "Wheel/Holder",
            "_subContainerTextCurrent": "Wheel/Holder/Current", "_subContainerTextNext": "Wheel/Holder/Next",
            "_foregroundItemProgressBar": "Wheel/Ring", "_foregroundItemBorder": "Wheel/Border",
            "_timerText": "Wheel/Timer/Text", "_foregroundItemStateAngles": [0, 90, 180, 270]}],
          "children": [
            {"name": "Item", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Holder", "components": [{"type": "RectTransform"}], "children": [
              {"name": "Current", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
            {"name": "Ring", "components": [{"type": "RectTransform"}, {"type": "UIProgressBar", "_foregroundImage": "Wheel/Ring/Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]}]},
            {"name": "Border", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "Timer", "components": [{"type": "RectTransform"}], "children": [
              {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})",
                                                              "wheel");
        root = &platform::engine::Object::Instantiate(prefab);
        auto& wheel = *root->GetComponent<ui::EventWheel>();
        // No container takes part here, so the dependencies are handed over by hand. The wheel
        // gets the address of the fixture's clock, and a later change of its time is seen by the
        // wheel.
        wheel.Construct(&clock, nullptr);
        return wheel;
    }
    float Ring() { return root->Find("Ring")->GetComponent<ui::UIProgressBar>()->Progress(); }
    float Border() { return root->Find("Border")->GetComponent<platform::ui::CanvasGroup>()->alpha(); }
    float Angle() { return root->Find("Item")->transform().localEulerAngles().z; }
    // Rises above 0 while the number rolls and is 0 when the holder is at rest.
    float HolderY() { return root->Find("Holder")->transform().localPosition().y; }
    // Reads the Current text, not Next. Steps count from 0 but the number shown counts from 1, so
    // step 0 reads "1".
    std::string Number() { return root->Find("Holder/Current")->GetComponent<platform::ui::Text>()->text(); }

    WheelClock clock;
    SceneObject* root = nullptr;
};

TEST_F(EventWheelTest, StepsAtOnceFillTheRingOnlyAtTheLastAndIgnoreBadCalls) {
    auto& wheel = Wheel();
    ASSERT_EQ(wheel.StatesCount(), 4);
    // The second argument asks for no animation, so everything below is checked without a frame.
    wheel.SetState(3, false);
    EXPECT_EQ(wheel.CurrentState(), 3);
    // The last step is marked by a full ring and a hidden border. The other steps have it the
    // other way round, as step 1 shows at the end.
    EXPECT_FLOAT_EQ(Ring(), 1.0f);
    EXPECT_FLOAT_EQ(Border(), 0.0f);
    EXPECT_FLOAT_EQ(Angle(), 270.0f);
    EXPECT_EQ(Number(), "4");
    // 3 is the step already set, -1 lies below the first and 4 is just past the last of four
    // steps. None of them may change the state.
    for (int bad : {3, -1, 4}) {
        wheel.SetState(bad, false);
        EXPECT_EQ(wheel.CurrentState(), 3) << bad;
    }
    wheel.SetState(1, false);
    EXPECT_FLOAT_EQ(Ring(), 0.0f);
    EXPECT_FLOAT_EQ(Border(), 1.0f);
}

TEST_F(EventWheelTest, LeavingTheLastStepShowsTheBorderAndEmptiesTheRingBeforeTurning) {
    auto& wheel = Wheel();
    wheel.SetState(3, false);
    // The step after the last is the first, so this move goes from 3 to 0.
    wheel.NextState(true);
    EXPECT_TRUE(wheel.IsAnimating());
    // Asks for another step in the middle of the move. The final state of 0 shows that it was
    // neither carried out nor queued.
    wheel.SetState(2, true);
    // The stages run one after another, so each wait ends inside the next stage. The checks come
    // at 0.25, 0.75, 1.25, 1.75 and 2.15 s from the start, and changing one stage's length shifts
    // the checks after it.
    StepSeconds(0.25f);  // the border comes back first
    EXPECT_GT(Border(), 0.0f);
    EXPECT_LT(Border(), 1.0f);
    EXPECT_FLOAT_EQ(Ring(), 1.0f);
    EXPECT_FLOAT_EQ(Angle(), 270.0f);
    StepSeconds(0.5f);  // then the ring empties
    EXPECT_FLOAT_EQ(Border(), 1.0f);
    EXPECT_LT(Ring(), 1.0f);
    // The angle is unchanged while the ring empties, which shows that the turn waits for it.
    EXPECT_FLOAT_EQ(Angle(), 270.0f);
    StepSeconds(0.5f);  // then the turn
    EXPECT_FLOAT_EQ(Ring(), 0.0f);
    EXPECT_NE(Angle(), 270.0f);
    StepSeconds(0.5f);  // then the roll of the number
    EXPECT_GT(HolderY(), 0.0f);
    StepSeconds(0.4f);
    EXPECT_FALSE(wheel.IsAnimating());
    EXPECT_EQ(wheel.CurrentState(), 0) << "the call during the move was ignored";
    EXPECT_FLOAT_EQ(HolderY(), 0.0f) << "the holder is back in place";
    // The new number ends up in Current, with the holder back at its resting place, so the next
    // roll can start from the same layout.
    EXPECT_EQ(Number(), "1");
}

TEST_F(EventWheelTest, TheTimerOfAnEndedEventStopsAtZero) {
    auto& wheel = Wheel();
    // Without an event the timer is hidden. SetCurrentEvent shows it at once, before a frame.
    EXPECT_FALSE(root->Find("Timer")->activeSelf());
    auto event = std::make_shared<meta::EventCollectItemOnLevel>();
    event->EventState = meta::EEventState::Active;
    // The event starts at midnight on 1 June and lasts 36 h, so it ends at noon on 2 June. The
    // clock stands at midnight on that day, which leaves 12 h.
    event->ActivateDate = event->StartDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
    event->TimeDuration = 36h;
    wheel.SetCurrentEvent(event);
    EXPECT_TRUE(root->Find("Timer")->activeSelf());
    Step();
    EXPECT_TRUE(wheel.IsTimerTicking());
    // 13 h is one hour past the end, so the time left would be negative, and the next frame must
    // stop the timer.
    clock.now += 13h;
    Step();
    EXPECT_FALSE(wheel.IsTimerTicking());
}

// Derives from the wheel's fixture for its component registration and its root pointer. The
// wheel's own helpers look for parts that the chest's prefab does not have.
class BriefingChestTest : public EventWheelTest {
protected:
    // The chest needs no Construct call. Its canvas group is on the same root object, so fading it
    // fades the bar and the text too.
    ui::BriefingWindowChest& Chest() {
        const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Chest",
          "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "BriefingWindowChest",
            "_progressBar": "Chest/Bar", "_progressText": "Chest/Text", "_canvasGroup": "Chest"}],
          "children": [
            {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "UIProgressBar", "_foregroundImage": "Chest/Bar/Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]}]},
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})",
                                                              "chest");
        root = &platform::engine::Object::Instantiate(prefab);
        return *root->GetComponent<ui::BriefingWindowChest>();
    }
    float Bar() { return root->Find("Bar")->GetComponent<ui::UIProgressBar>()->Progress(); }
};

TEST_F(BriefingChestTest, TheBarStaysBetweenEmptyAndFull) {
    auto& chest = Chest();
    struct Case {
        int current, maximum;
        float bar;
        const char* text;
    };
    // 3 / 12 gives 0.25. A maximum of 0 gives an empty bar and no division by zero, and 15 / 12 =
    // 1.25 is held at 1. The text is not limited and keeps the numbers as given.
    for (const Case& c : {Case{3, 12, 0.25f, "3/12"}, Case{5, 0, 0.0f, "5/0"}, Case{15, 12, 1.0f, "15/12"}}) {
        chest.SetProgress(c.current, c.maximum);
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.text;
        EXPECT_EQ(root->Find("Text")->GetComponent<platform::ui::Text>()->text(), c.text);
    }
}

TEST_F(BriefingChestTest, VisibilityFadesOnlyOnAChange) {
    auto& chest = Chest();
    auto* group = root->GetComponent<platform::ui::CanvasGroup>();
    // The chest starts out visible, so asking for the same again must not start a fade from 0.
    chest.SetVisibility(true, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "already visible: nothing";
    chest.SetVisibility(false, true);
    // The fade is under way at 0.25 s and has to be finished by 0.55 s.
    StepSeconds(0.25f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // Without animation the alpha is back at 1 in the same call, with no frame between.
    chest.SetVisibility(true, false);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
