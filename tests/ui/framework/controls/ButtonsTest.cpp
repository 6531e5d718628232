// The game's buttons: the click with its sound, the interface input block,
// check boxes and the multi-state selector.

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/framework/controls/UICheckbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace ui_test {
namespace {

using platform::engine::SceneObject;

// Presses the toolkit buttons under the game's button, check box and multi-state selector and
// checks what comes out: clicks counted by the fixture, sounds recorded in played, log lines and
// object visibility. A control is created with its fields set, then constructed with a bus, and
// only then does it respond to presses. Input block signals travel over that bus. Several cases
// destroy the bus, the buttons or the control in an unusual order, and there finishing without a
// crash is part of what is checked.
class ButtonsTest : public UiFixture {
protected:
    template <class T>
    T& MakeButton(const char* name) {
        auto& object = SceneObject::Create(name);
        object.AddComponent<platform::ui::Button>();
        return object.AddComponent<T>();
    }
    // Every watched list adds to the same counter, so clicks is a total for the case. The token is
    // kept in the fixture, which holds the subscription for as long as the case runs.
    int Watch(platform::engine::CallbackList<>& list) {
        tokens.push_back(list.Add([this] { ++clicks; }));
        return 0;
    }
    std::vector<platform::engine::CallbackToken> tokens;
    int clicks = 0;
};

TEST_F(ButtonsTest, AButtonOutlivingItsBusIsDestroyedQuietly) {
    // A level's bus goes with its container, before the scene's objects.
    auto levelBus = std::make_unique<platform::signals::SignalBus>();
    levelBus->DeclareSignal<app::InputUIBlockedSignal>();
    levelBus->DeclareSignal<app::InputUIUnblockedSignal>();
    auto& button = MakeButton<ui::UIButton2022>("Slot");
    button.Construct(*levelBus, *logSystem);
    // The button still has its subscriptions when the bus goes. Destroying it on the next line
    // must not reach for that bus, and there is no other expectation here.
    levelBus.reset();
    platform::engine::Object::DestroyImmediate(&button.gameObject());
}

TEST_F(ButtonsTest, AClickSoundsAndRaisesOnClickUnlessInputIsBlocked) {
    auto& button = MakeButton<ui::UIButton2022>("Play");
    button.ToolkitButton();  // none before injection
    // Holds both when there is no toolkit button yet and when there is one without listeners.
    // Either way a press before injection would do nothing.
    EXPECT_FALSE(button.ToolkitButton() != nullptr && button.ToolkitButton()->onClick().size() > 0);
    button.Construct(bus, *logSystem);
    // The listener sits on the game button's own list and not the toolkit's, so it hears only the
    // clicks that the game button passes on.
    Watch(button.onClick());
    platform::ui::Button& toolkit = *button.ToolkitButton();

    toolkit.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played, std::vector<fx::AudioUIHandler::EUIAudioClip>{fx::AudioUIHandler::EUIAudioClip::ButtonClick});

    // Not counted: two blocks and one unblock leave the button free.
    bus.Fire(app::InputUIBlockedSignal{});
    bus.Fire(app::InputUIBlockedSignal{});
    EXPECT_TRUE(button.IsBlocked());
    // The toolkit button is still pressed, and it is the game button that stops the click: no
    // listener, no sound, only the log line.
    toolkit.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_TRUE(Logged("[UIButton2022] OnClick detected, but input is blocked, return"));
    // A button injected during a block starts free.
    auto& late = MakeButton<ui::UIButton2022>("Late");
    // The button knows only the signals it has received itself, and both blocks were fired before
    // it subscribed.
    late.Construct(bus, *logSystem);
    EXPECT_FALSE(late.IsBlocked());

    bus.Fire(app::InputUIUnblockedSignal{});
    EXPECT_FALSE(button.IsBlocked());
    toolkit.Press();
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    // Here the toolkit button itself refuses and Press reports false, unlike during an input
    // block.
    EXPECT_FALSE(toolkit.Press());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, DisposeEndsListenersAndSubscriptionsAndDestructionIsSafe) {
    auto& button = MakeButton<ui::UIButton2022>("Play");
    button.Construct(bus, *logSystem);
    Watch(button.onClick());
    button.Dispose();
    // The second call must find nothing left to release and do no harm.
    button.Dispose();
    button.ToolkitButton()->Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(bus.SubscriberCount<app::InputUIBlockedSignal>(), 0u);

    auto& other = MakeButton<ui::UIButton2022>("Other");
    other.Construct(bus, *logSystem);
    // Never disposed, so destruction alone has to take the subscription off the bus.
    platform::engine::Object::DestroyImmediate(&other.gameObject());
    EXPECT_EQ(bus.SubscriberCount<app::InputUIBlockedSignal>(), 0u);
}

TEST_F(ButtonsTest, ACheckboxFlipsOnClickOnlyAndNeedsItsMark) {
    auto& box = MakeButton<ui::UICheckbox>("Box");
    auto& mark = SceneObject::Create("Mark");
    // The mark is set before Construct, which throws without one.
    box._checkMark = &mark.AddComponent<platform::ui::RectTransform>();
    box.Construct(bus, *logSystem);
    Watch(box.onClick());
    // A box starts unchecked, and Construct brings the mark into line with that.
    EXPECT_FALSE(mark.activeSelf());

    box.ToolkitButton()->Press();
    EXPECT_TRUE(box.IsChecked());
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played.size(), 1u);

    box.SetIsChecked(false);  // from code: no sound, no click
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played.size(), 1u);

    bus.Fire(app::InputUIBlockedSignal{});
    box.ToolkitButton()->Press();
    // The box was cleared from code just before, so a press that got past the block would have
    // turned it to checked.
    EXPECT_FALSE(box.IsChecked());
    EXPECT_TRUE(Logged("[UICheckbox] OnClick detected, but input is blocked, return"));

    auto& broken = MakeButton<ui::UICheckbox>("Broken");
    try {
        broken.Construct(bus, *logSystem);
        FAIL() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[UICheckbox] Empty check mark");
    }
}

class MultiStateTest : public ButtonsTest {
protected:
    // Fields are filled before Construct, because that is where the selector checks its buttons
    // and settles its mode. With sameButton both pointers name one button, a setup that would
    // otherwise move two ways on a single press.
    ui::UIButtonMultiState& Make(bool twoButtons, bool sameButton = false) {
        auto& object = SceneObject::Create("Selector");
        auto& selector = object.AddComponent<ui::UIButtonMultiState>();
        selector._nextState = &SceneObject::Create("Next").AddComponent<platform::ui::Button>();
        selector._prevState =
            sameButton ? selector._nextState : &SceneObject::Create("Prev").AddComponent<platform::ui::Button>();
        selector._twoButtonsMode = twoButtons;
        for (const char* name : {"World", "Country", "Clan"}) selector._states.push_back(&SceneObject::Create(name));
        selector.Construct(bus);
        Watch(selector.onClick());
        return selector;
    }
    // One flag for each state object in order, so a case sees both which one is shown and that the
    // others are hidden.
    static std::vector<bool> Shown(const ui::UIButtonMultiState& selector) {
        std::vector<bool> shown;
        for (SceneObject* state : selector._states) shown.push_back(state->activeSelf());
        return shown;
    }
};

TEST_F(MultiStateTest, NextAndPreviousWrapAtBothEnds) {
    auto& selector = Make(true);
    EXPECT_EQ(selector.CurrentStateIndex(), 0);
    EXPECT_EQ(Shown(selector), (std::vector<bool>{true, false, false}));
    // From index 0 one step back lands on 2, the last of three states, and the following step
    // forward returns to 0.
    selector._prevState->Press();
    EXPECT_EQ(selector.CurrentStateIndex(), 2);
    EXPECT_EQ(Shown(selector), (std::vector<bool>{false, false, true}));
    selector._nextState->Press();
    EXPECT_EQ(selector.CurrentStateIndex(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(played.size(), 2u);
    // The selector does not look at the input block; SetState is silent.
    bus.Fire(app::InputUIBlockedSignal{});
    selector._nextState->Press();
    EXPECT_EQ(selector.CurrentStateIndex(), 1);
    selector.SetState(2);
    // The third click came from the press during the block. SetState changes the shown object
    // without adding a fourth.
    EXPECT_EQ(Shown(selector), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(MultiStateTest, OneButtonModeAndBrokenSelectors) {
    // Two-button mode is asked for, but both pointers name one button, so Construct falls back to
    // one-button mode and clears the previous one.
    auto& same = Make(true, /*sameButton=*/true);
    EXPECT_FALSE(same.TwoButtonsMode());
    EXPECT_EQ(same._prevState, nullptr);
    same._nextState->Press();
    EXPECT_EQ(same.CurrentStateIndex(), 1);  // moved once, not twice
    // A separate previous button was supplied here as well, and it is dropped because the mode
    // does not use it.
    EXPECT_EQ(Make(false)._prevState, nullptr);

    auto& broken = SceneObject::Create("Broken").AddComponent<ui::UIButtonMultiState>();
    broken._twoButtonsMode = true;
    broken._nextState = &SceneObject::Create("OnlyNext").AddComponent<platform::ui::Button>();
    // In two-button mode the selector has neither a previous button nor any states, and Construct
    // refuses it with an exception.
    EXPECT_THROW(broken.Construct(bus), std::logic_error);
}

TEST_F(MultiStateTest, DestroyingTheButtonsFirstIsSafe) {
    auto& selector = Make(true);
    // The selector is still subscribed to both buttons when they go. Dispose and then its own
    // destruction must cope with targets that no longer exist, and the case passes by reaching its
    // end.
    platform::engine::Object::DestroyImmediate(&selector._nextState->gameObject());
    platform::engine::Object::DestroyImmediate(&selector._prevState->gameObject());
    selector.Dispose();
    platform::engine::Object::DestroyImmediate(&selector.gameObject());
}

}  // namespace
}  // namespace ui_test
