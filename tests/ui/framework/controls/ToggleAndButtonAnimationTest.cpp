// The on/off switch with its sliding pin, and the press animation of buttons.

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/controls/UIButtonAnimation.h"
#include "ui/framework/controls/UIToggle.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ui_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::ui::Image;
using platform::ui::RectTransform;

// Drives a two-state switch and an animated button on scene objects and moves time on by hand. The
// tests set the control's fields first, then act on it through calls, bus signals or pointer
// events, and compare positions, scales and visibility after StepSeconds. That order matters: the
// toggle is wired before Construct runs, and the button's animation gets its fields while its
// object is still inactive. Sounds, log lines and the bus come from the base fixture.
class ToggleTest : public UiFixture {
protected:
    // Construct is left to the caller, so a test can still move the pin or set the state before it
    // runs. With withPin false, neither _pin nor pinRect is assigned, so such a test must not
    // touch pinRect.
    ui::UIToggle& MakeToggle(bool withPin = true) {
        auto& object = SceneObject::Create("Sound");
        object.AddComponent<platform::ui::Button>();
        auto& toggle = object.AddComponent<ui::UIToggle>();
        toggle._backgroundOff = &Child(object, "Off").AddComponent<Image>();
        toggle._backgroundOn = &Child(object, "On").AddComponent<Image>();
        if (withPin) {
            SceneObject& pin = Child(object, "Pin");
            pinRect = &pin.AddComponent<RectTransform>();
            toggle._pin = &pin.AddComponent<Image>();
        }
        toggle._pinOffPosition = {-30, 0};
        toggle._pinOnPosition = {30, 0};
        return toggle;
    }
    SceneObject& Child(SceneObject& parent, const char* name) {
        auto& child = SceneObject::Create(name);
        child.SetParent(&parent);
        return child;
    }
    // Compares both backgrounds, so a toggle showing both at once, or neither, fails for either
    // value of on.
    bool Shows(ui::UIToggle& toggle, bool on) const {
        return toggle._backgroundOn->gameObject().activeSelf() == on &&
               toggle._backgroundOff->gameObject().activeSelf() == !on;
    }

    RectTransform* pinRect = nullptr;
    int clicks = 0;
};

TEST_F(ToggleTest, AClickFlipsTheStateAndTheButtonRestsWhileThePinSlides) {
    ui::UIToggle& toggle = MakeToggle();
    // The pin starts at the on end, which gives the first slide to off a real distance to cover:
    // from x = 30 to x = -30.
    pinRect->SetAnchoredPosition({30, 0});
    toggle.SetIsEnabled(true);  // set before injection: Initialize still starts it off
    toggle.Construct(bus, *logSystem);
    auto token = toggle.onClick().Add([this] { ++clicks; });
    platform::ui::Button& button = *toggle.ToolkitButton();
    EXPECT_FALSE(toggle.IsEnabled());
    EXPECT_TRUE(Shows(toggle, false));
    EXPECT_FALSE(button.Press());  // sliding to off

    StepSeconds(0.25f);
    // An exact comparison is possible because the slide has ended by 0.25 s and leaves the pin on
    // its target.
    EXPECT_EQ(pinRect->anchoredPosition(), (Vector2{-30, 0}));
    EXPECT_TRUE(button.interactable());
    // Neither the starting slide nor the refused press above may have played the click sound.
    EXPECT_TRUE(played.empty());

    ASSERT_TRUE(button.Press());
    EXPECT_TRUE(toggle.IsEnabled());
    EXPECT_TRUE(Shows(toggle, true));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played, std::vector<fx::AudioUIHandler::EUIAudioClip>{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    // A second quick click cannot land before the pin has arrived.
    StepSeconds(0.1f);
    EXPECT_FALSE(button.Press());
    // At 0.1 s the pin must lie strictly between its ends, which proves that it slides and does
    // not jump.
    EXPECT_GT(pinRect->anchoredPosition().x, -30.0f);
    EXPECT_LT(pinRect->anchoredPosition().x, 30.0f);
    // Together with the 0.1 s above this makes 0.25 s, the same time the first slide was given.
    StepSeconds(0.15f);
    EXPECT_EQ(pinRect->anchoredPosition(), (Vector2{30, 0}));
    EXPECT_EQ(clicks, 1);

    // From code: no sound, no click; a change mid-slide takes over the slide.
    toggle.SetIsEnabled(false);
    StepSeconds(0.05f);
    // The slide to off is only 0.05 s old here. If it kept running beside the new one, the pin
    // could end at -30 or the button could stay disabled.
    toggle.SetIsEnabled(true);
    StepSeconds(0.25f);
    EXPECT_EQ(pinRect->anchoredPosition(), (Vector2{30, 0}));
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(clicks, 1);
    // The one entry is the sound of the press above; the two changes from code added nothing.
    EXPECT_EQ(played.size(), 1u);

    bus.Fire(app::InputUIBlockedSignal{});
    // The return value is left unchecked: the block shows in the toggle's unchanged state and in
    // the log line, which proves that the click handler was reached.
    button.Press();
    EXPECT_TRUE(toggle.IsEnabled());
    EXPECT_TRUE(Logged("[UIToggle] OnClick detected, but input is blocked, return"));
}

TEST_F(ToggleTest, AToggleWithoutItsPinIsBroken) {
    ui::UIToggle& toggle = MakeToggle(/*withPin=*/false);
    try {
        toggle.Construct(bus, *logSystem);
        // FAIL returns from the test, so a Construct that throws nothing is reported here and does
        // not pass silently.
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "[UIToggle] Broken toggle");
    }
}

class ButtonAnimationTest : public UiFixture {
protected:
    // Inactive until the fields are set, so the rest values are taken from them.
    ui::UIButtonAnimation& Make(ui::UIButtonAnimationType type) {
        // Each call makes a new object and points object and rect at it, so the checks after a
        // second Make no longer see the earlier button.
        object = &SceneObject::Create("Play");
        object->SetActive(false);
        rect = &object->AddComponent<RectTransform>();
        rect->SetAnchoredPosition({10, 20});
        rect->SetSizeDelta({100, 50});
        auto& animation = object->AddComponent<ui::UIButtonAnimation>();
        animation._animationType = type;
        animation._moveOffset = {0, -8, 0};
        animation._squeezeOffsetLeftBottom = {4, 2};
        animation._squeezeOffsetRightTop = {-4, -2};
        object->SetActive(true);
        return animation;
    }
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    platform::ui::PointerEventData press;
};

TEST_F(ButtonAnimationTest, EachTypeGoesToItsPressedValuesAndBack) {
    {
        auto& scale = Make(ui::UIButtonAnimationType::Scale);
        scale.OnPointerDown(press);
        StepSeconds(0.15f);
        EXPECT_NEAR(rect->transform().localScale().x, 0.95f, 1e-5f);
        // The pressed check reads x and z and the released check reads y, so between them all
        // three axes are covered.
        EXPECT_NEAR(rect->transform().localScale().z, 0.95f, 1e-5f);
        scale.OnPointerUp(press);
        StepSeconds(0.15f);
        EXPECT_NEAR(rect->transform().localScale().y, 1.0f, 1e-5f);
    }
    {
        auto& move = Make(ui::UIButtonAnimationType::Move);
        move.OnPointerDown(press);
        StepSeconds(0.15f);
        // The rest position plus _moveOffset: y goes from 20 to 20 - 8 = 12, and x stays at 10.
        EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 12}));
        move.OnPointerUp(press);
        StepSeconds(0.15f);
        EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
    }
    {
        auto& squeeze = Make(ui::UIButtonAnimationType::Squeeze);
        squeeze.OnPointerDown(press);
        StepSeconds(0.15f);
        // Each corner moves alone: the rectangle shrinks around its centre.
        EXPECT_EQ(rect->offsetMin(), (Vector2{-36, -3}));
        // At rest the 100 x 50 rectangle around (10, 20) has its corners at (-40, -5) and (60,
        // 45). Adding (4, 2) and (-4, -2) gives (-36, -3) and (56, 43), which is 92 x 46 around
        // the same centre.
        EXPECT_EQ(rect->offsetMax(), (Vector2{56, 43}));
        EXPECT_EQ(rect->sizeDelta(), (Vector2{92, 46}));
        EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
        // A release before the press has ended finishes the press first.
        squeeze.OnPointerUp(press);
        // No time passes between these calls. The size must still come back to exactly 100 x 50,
        // so offsets may not pile up over quick presses.
        squeeze.OnPointerDown(press);
        squeeze.OnPointerUp(press);
        StepSeconds(0.15f);
        EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 50}));
    }
}

// The press's ease alone shapes the move: linear, it is half-way at half time.
TEST_F(ButtonAnimationTest, TheEaseOfThePressAloneShapesTheMove) {
    auto& move = Make(ui::UIButtonAnimationType::Move);
    move.OnPointerDown(press);
    StepSeconds(0.05f);
    // Half of the 8 units down from 20 gives 16. The tolerance of 0.2 leaves room for how the time
    // is cut into frames.
    EXPECT_NEAR(rect->anchoredPosition().y, 16.0f, 0.2f);
    StepSeconds(0.1f);
    // Changed after the press has ended and before the release starts, so only the way back can be
    // affected.
    move._upEase = platform::tween::Ease::InQuad;
    move.OnPointerUp(press);
    StepSeconds(0.05f);
    // InQuad at half time gives 0.5 * 0.5 = 0.25, so the button has risen 2 of its 8 units, from
    // 12 to 14.
    EXPECT_NEAR(rect->anchoredPosition().y, 14.0f, 0.2f) << "a quarter of the way back";
}

TEST_F(ButtonAnimationTest, DisablingRestoresTheRestValuesAtOnce) {
    auto& scale = Make(ui::UIButtonAnimationType::Scale);
    scale.OnPointerDown(press);
    StepSeconds(0.05f);
    object->SetActive(false);
    // No time is stepped after the deactivation, so the scale must be restored within SetActive
    // itself and not by a tween.
    EXPECT_EQ(rect->transform().localScale(), (Vector3{1, 1, 1}));

    auto& none = Make(ui::UIButtonAnimationType::None);
    none.OnPointerDown(press);
    StepSeconds(0.15f);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 50}));

    object = &SceneObject::Create("Odd");
    object->SetActive(false);
    auto& odd = object->AddComponent<ui::UIButtonAnimation>();
    // A value with no animation of its own. The object stays inactive and the handler is called
    // directly.
    odd._animationType = static_cast<ui::UIButtonAnimationType>(7);
    odd._targetTransform = &object->AddComponent<RectTransform>();
    // Called twice: here for the exception's type, and below for its message, which carries the
    // number of the type.
    EXPECT_THROW(odd.OnPointerDown(press), std::logic_error);
    try {
        odd.OnPointerDown(press);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "[UIButtonAnimation] Empty DoAnimation() for type 7");
    }
}

}  // namespace
}  // namespace ui_test
