/*
 * Drives the keyboard input frame by frame: a test changes the text or status of the on-screen
 * keyboard, then Step lets the routine react. The mask is a pattern for single characters; text is
 * cut at the first one that does not match, and the error callback runs. Confirmed text goes to
 * the other callback, and the routine ends one step later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/Exceptions.h"
#include "core/keyboard/VirtualKeyboardInput.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/support/HostFixture.h"

namespace {

using core::TouchScreenKeyboard;
using core::VirtualKeyboardInput;
using Status = TouchScreenKeyboard::Status;

class VirtualKeyboardInputTest : public test_support::HostFixture {
protected:
    // Both callbacks capture the fixture and write to its members, so the returned input must not
    // outlive it.
    std::unique_ptr<VirtualKeyboardInput> Open(const std::string& mask) {
        return VirtualKeyboardInput::Factory(runner).Create([this](const std::string& text) { sent.push_back(text); },
                                                            [this] { ++errors; }, mask);
    }

    platform::routines::RoutineRunner& runner =
        platform::engine::SceneObject::Create("AsyncManager").AddComponent<platform::routines::RoutineRunner>();
    std::vector<std::string> sent;
    int errors = 0;
};

TEST_F(VirtualKeyboardInputTest, CutsTheTextAtTheFirstRefusedCharacterAndSendsTheConfirmedText) {
    auto input = Open("[0-9]");
    auto keyboard = TouchScreenKeyboard::Current();
    ASSERT_EQ(keyboard, input->Keyboard());
    EXPECT_EQ(keyboard->text(), "");
    EXPECT_EQ(keyboard->type(), core::TouchScreenKeyboardType::Default);
    EXPECT_TRUE(keyboard->autocorrection());
    EXPECT_FALSE(keyboard->multiline());

    keyboard->SetText("12a34");
    Step();
    EXPECT_EQ(keyboard->text(), "12");
    // The digits after the "a" are dropped too, and the whole cut counts as one error.
    EXPECT_EQ(errors, 1);
    keyboard->SetText("123");
    Step();
    EXPECT_EQ(keyboard->text(), "123");
    EXPECT_EQ(errors, 1);

    keyboard->SetStatus(Status::Done);
    Step();
    EXPECT_EQ(sent, std::vector<std::string>{"123"});
    // The step that sends the text does not yet end the routine; the next one does, without
    // sending again.
    EXPECT_TRUE(input->IsRunning());
    Step();
    EXPECT_FALSE(input->IsRunning());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(VirtualKeyboardInputTest, ACharacterTypedInTheConfirmingFrameIsMaskedToo) {
    auto input = Open("[0-9]");
    input->Keyboard()->SetText("7x");
    input->Keyboard()->SetStatus(Status::Done);
    // Text and status are seen in the same step, so the mask must be applied before the text is
    // sent.
    Step();
    EXPECT_EQ(sent, std::vector<std::string>{"7"});
    EXPECT_EQ(errors, 1);
}

TEST_F(VirtualKeyboardInputTest, EndsSilentlyOnCancelLostFocusOrAnEmptyConfirmation) {
    for (Status end : {Status::Canceled, Status::LostFocus, Status::Done}) {
        auto input = Open(".");
        // A confirmation gets no text here, since confirmed text would be sent.
        if (end != Status::Done) input->Keyboard()->SetText("typed");
        input->Keyboard()->SetStatus(end);
        Step();
        EXPECT_TRUE(input->IsRunning());
        Step();
        EXPECT_FALSE(input->IsRunning());
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(errors, 0);
}

TEST_F(VirtualKeyboardInputTest, TestsWholeCharactersNotBytes) {
    auto input = Open("[а-яё]");
    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape before it.
    input->Keyboard()->SetText(
        "да\xD0\xB4"
        "a\xD0\xB0");  // Latin "a" after three Cyrillic letters
    Step();
    EXPECT_EQ(input->Keyboard()->text(), "дад");
    EXPECT_EQ(errors, 1);
}

TEST_F(VirtualKeyboardInputTest, DisposeStopsTheRoutine) {
    auto input = Open("[0-9]");
    input->Dispose();
    EXPECT_FALSE(input->IsRunning());
    input->Keyboard()->SetText("x");
    input->Keyboard()->SetStatus(Status::Done);
    Step(2);
    // Two steps later the forbidden "x" is still there, so the mask is no longer applied.
    EXPECT_EQ(input->Keyboard()->text(), "x");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(errors, 0);
}

TEST_F(VirtualKeyboardInputTest, AnInvalidMaskFailsBeforeTheKeyboardOpens) {
    auto before = Open("[0-9]");
    EXPECT_THROW(Open("[0-9"), core::ArgumentException);
    // The mask has to be checked before a keyboard is opened, or the failed call would have
    // replaced the current one.
    EXPECT_EQ(TouchScreenKeyboard::Current(), before->Keyboard());
}

}  // namespace
