// The press-and-hold button of the number pickers through frames of the
// headless host: a tap calls each listener once, a hold of two seconds at 60
// frames a second repeats every 8 frames after 0.8 s, leaving the button
// stops it, and a listener that removes another during a call leaves that
// call whole.
#include "platform/ui/events/PointerEventData.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/menu/buttons/UIChangeButton.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

class ChangeButtonTest : public MenuButtonsFixture {
protected:
    ui::UIChangeButton& Change() { return Widget<ui::UIChangeButton>("Change"); }
};

TEST_F(ChangeButtonTest, ATapCallsOnceAndAHoldRepeatsUntilTheFingerLeaves) {
    Build(0, {});
    std::vector<std::string> calls;
    const int down = Change().AddListener([&] { calls.push_back("down"); });
    Change().AddListener({});  // an empty entry is skipped
    Change().AddListener([&] { calls.push_back("up"); });
    Change().OnPointerDown({});
    Change().OnPointerUp({});
    Step(120);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"})) << "on the press, in list order";

    calls.clear();
    Change().RemoveListener(down);
    Change().OnPointerDown({});
    Step(120);  // two seconds: the press, then a step every 8 frames after 0.8 s
    EXPECT_EQ(calls.size(), 1u + (120 - 48) / 8);
    Change().OnPointerExit({});
    const std::size_t held = calls.size();
    Step(120);
    EXPECT_EQ(calls.size(), held) << "leaving the button stops the repetition";
    Change().RemoveAllListener();
    Change().OnPointerDown({});
    EXPECT_EQ(calls.size(), held);
}

TEST_F(ChangeButtonTest, AListenerRemovedDuringACallIsStillCalledInThatCallAndNotAfter) {
    Build(0, {});
    int first = 0, second = 0, third = 0;
    int secondHandle = 0;
    Change().AddListener([&] {
        ++first;
        Change().RemoveListener(secondHandle);
        Change().AddListener([&] { ++third; });
    });
    secondHandle = Change().AddListener([&] { ++second; });
    Change().OnPointerDown({});
    Change().OnPointerUp({});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "the call goes through the list as it was";
    EXPECT_EQ(third, 0) << "added during the call: from the next one";
    Change().OnPointerDown({});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

}  // namespace
}  // namespace ui_test
