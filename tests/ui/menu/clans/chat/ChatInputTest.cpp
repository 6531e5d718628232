// Writing to the clan chat on the local server: through the on-screen
// keyboard of the chat view's new-message button (the entry comes with the
// server's announcement; a character outside the chat's mask gets the
// toast), and through the chat input window (blanks send nothing, a text is
// sent unchanged, each show starts empty).
#include "tests/ui/menu/clans/chat/ChatFixture.h"
#include "core/keyboard/TouchScreenKeyboard.h"
#include "platform/ui/controls/InputField.h"
#include "ui/menu/clans/chat/ChatInputWindow.h"

#include <gtest/gtest.h>

namespace chat_test {
namespace {

// The helpers find the window's controls by their scene paths and dereference the result
// unchecked, so the paths must match the window's hierarchy.
class ChatInputTest : public ChatFixture {
protected:
    ui::ChatInputWindow& Input() { return scene->Resolve<ui::ChatInputWindow>(); }
    platform::ui::InputField& Field() {
        return *Input().gameObject().Find("Window/Input")->GetComponent<platform::ui::InputField>();
    }
    ui::UIButton2022& WindowButton(const std::string& name) {
        return *Input().gameObject().Find("Window/" + name)->GetComponent<ui::UIButton2022>();
    }
    // Reads the chat through another member's session, so a text counts only once it is on the
    // server. Only records of messageType 1 are kept; one without the field reads as -1 and is
    // skipped, as are service notes (0) and help requests (2).
    std::vector<std::string> ServerTexts(BackendPlayer& member, const std::string& group) {
        std::vector<std::string> texts;
        for (const json& m : ServerChat(member, group)) {
            if (m["content"]["rich"].value("messageType", -1) == 1) texts.push_back(m["content"]["text"]);
        }
        return texts;
    }
    // Steps 0.6 s past the show before a test types or presses. The tests allow the same time
    // after a button press before they check whether the window closed.
    void ShowInput() {
        Common().Show<ui::ChatInputWindow>();
        StepSeconds(0.6f);
    }
};

TEST_F(ChatInputTest, TheNewMessageButtonWritesThroughTheKeyboardAndTheEntryComesWithTheServersAnnouncement) {
    BackendPlayer owner(*server);
    const std::string group = JoinNewClan(owner, "Owner");
    ASSERT_TRUE(Press(WriteButton()));
    auto keyboard = core::TouchScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText("hi clan, all ok?");
    // The text is set before Done with no frame in between, so the view never meets a finished
    // keyboard with an empty text.
    keyboard->SetStatus(core::TouchScreenKeyboard::Status::Done);
    ASSERT_TRUE(FramesUntil([&] { return !EntriesOf<ui::TextMessageItem>().empty(); }));
    ASSERT_TRUE(PassEnds());
    ui::TextMessageItem* entry = EntriesOf<ui::TextMessageItem>().back();
    EXPECT_EQ(TextAt(*entry, "My/Name"), "You");
    EXPECT_EQ(TextAt(*entry, "My/Text"), "hi clan, all ok?");
    EXPECT_EQ(ServerTexts(owner, group), (std::vector<std::string>{"hi clan, all ok?"}));

    // A character the chat's mask refuses is cut off, with the toast.
    ASSERT_TRUE(Press(WriteButton()));
    keyboard = core::TouchScreenKeyboard::Current();
    // The cut drops everything from the refused character on: "fine <3" loses the "3" as well and
    // keeps its trailing space. Done is never set here, so this text is not submitted.
    keyboard->SetText("fine <3");
    Frame();
    EXPECT_EQ(keyboard->text(), "fine ");
    EXPECT_EQ(ToastText(), "This character can't be used");
}

TEST_F(ChatInputTest, TheChatInputWindowSendsNothingForBlanksAndATextUnchangedAndStartsEmpty) {
    BackendPlayer owner(*server);
    const std::string group = JoinNewClan(owner, "Owner");
    ShowInput();
    ASSERT_TRUE(Common().IsShowingWindow<ui::ChatInputWindow>());
    Field().Type(" \t ");
    ASSERT_TRUE(Press(WindowButton("Send")));
    StepSeconds(0.6f);
    EXPECT_FALSE(Common().IsShowingWindow<ui::ChatInputWindow>()) << "it still closes";

    ShowInput();
    EXPECT_EQ(Field().text(), "") << "a new show starts empty";
    // Unlike the keyboard, the field drops only the refused characters and keeps what follows
    // them: "<b>see</b>" becomes "bsee/b".
    Field().Type("  ok, <b>see</b> you  ");
    EXPECT_EQ(Field().text(), "  ok, bsee/b you  ") << "the mask refuses the brackets";
    EXPECT_EQ(ToastText(), "This character can't be used");
    ASSERT_TRUE(Press(WindowButton("Send")));
    StepSeconds(0.6f);
    EXPECT_FALSE(Common().IsShowingWindow<ui::ChatInputWindow>());
    // The window closes without telling whether the post arrived, so the server is polled. The
    // exact one-element list below also proves that the blanks sent earlier left no message.
    ASSERT_TRUE(FramesUntil([&] { return !ServerTexts(owner, group).empty(); }));
    EXPECT_EQ(ServerTexts(owner, group), (std::vector<std::string>{"  ok, bsee/b you  "})) << "not trimmed";

    ShowInput();
    Field().Type("never sent");
    ASSERT_TRUE(Press(WindowButton("Cancel")));
    StepSeconds(0.6f);
    EXPECT_FALSE(Common().IsShowingWindow<ui::ChatInputWindow>());
    // Gives a message wrongly sent by Cancel time to arrive; without it the count of 1, the text
    // sent before, could pass too early.
    Settle();
    EXPECT_EQ(ServerTexts(owner, group).size(), 1u);
}

}  // namespace
}  // namespace chat_test
