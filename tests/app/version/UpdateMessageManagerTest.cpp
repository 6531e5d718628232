// One-time update messages: the first applicable mask, the level range, and
// the shown flag that is set whether or not the dialog opened.

#include "tests/app/GameFlowFixture.h"

#include "app/version/UpdateMessageManager.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "tests/support/TestWindows.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <any>

namespace app_test {
namespace {

using Message = app::UpdateMessageManager::VersionMessage;

// Saves and windows outlive each Run, while the manager doesn't. Calling Run twice in a test
// therefore acts like two starts of the game with the same profile.
class UpdateMessageTest : public ::testing::Test {
protected:
    // The dialog's recording window: no templates here.
    UpdateMessageTest() { test_support::RecordingWindowIn(windows.common, windows.Bus(), ui::GenericDialogWindow::ClassName); }
    // The manager is a local and is gone on return, so the tests judge it by what it left in the
    // profile and the windows.
    void Run(std::vector<Message> messages, const std::string& version = "2.15.1.0") {
        core::GameVersion gameVersion;
        gameVersion.Version = version;
        app::UpdateMessageManager manager({std::move(messages)}, gameVersion, saves, windows.common);
        manager.Initialize();
    }
    // Returns null when the dialog isn't showing, and also when its first argument has another
    // type, since any_cast on a pointer doesn't throw. The result points into the window's own
    // arguments.
    const ui::GenericDialogWindow::WindowParams* Dialog() {
        test_support::RecordingWindow& window = test_support::RecordingWindowIn(windows.common, windows.Bus(), ui::GenericDialogWindow::ClassName);
        if (!window.IsShowing()) return nullptr;
        return std::any_cast<ui::GenericDialogWindow::WindowParams>(&window.Args().at(0));
    }

    FakeSaveManager saves;
    test_support::StandaloneWindows windows;
};

TEST_F(UpdateMessageTest, ShowsFirstApplicableMessageOnce) {
    saves.profile.SetCurrentLevel(12);
    const std::vector<Message> messages = {{"3.", "msg.three", 0, 100}, {"2.", "msg.two", 10, 20},
                                           {"2.15", "msg.fifteen", 0, 100}};
    Run(messages);
    const auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->HeaderText, "ui.common.error");
    EXPECT_EQ(dialog->DescriptionText, "msg.two");
    EXPECT_TRUE(dialog->LocalizeText);
    EXPECT_FALSE(dialog->AllowCloseButton);
    ASSERT_EQ(dialog->Buttons.size(), 1u);
    EXPECT_EQ(dialog->Buttons[0].Text, "ui.common.ok");
    EXPECT_EQ(dialog->Buttons[0].State, ui::GenericDialogWindow::ButtonState::Green);
    EXPECT_FALSE(dialog->Buttons[0].ClickAction);
    EXPECT_TRUE(saves.profile.GetIsUpdateMessageShowing("msg.two"));
    EXPECT_FALSE(saves.profile.GetIsUpdateMessageShowing("msg.fifteen"));
    // Exactly one save is made, with the argument false.
    EXPECT_EQ(saves.saves, std::vector<bool>{false});

    // Hidden first, so that the next dialog found must come from the second run.
    windows.common.Hide(test_support::RecordingWindowIn(windows.common, windows.Bus(), ui::GenericDialogWindow::ClassName));
    Run(messages);  // the next start moves on to the next mask
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->DescriptionText, "msg.fifteen");
}

// Level 30 is above the range of 10 to 20, yet the message is used up.
TEST_F(UpdateMessageTest, LevelOutsideRangeMarksWithoutShowing) {
    saves.profile.SetCurrentLevel(30);
    Run({{"2.", "msg.two", 10, 20}});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(saves.profile.GetIsUpdateMessageShowing("msg.two"));
    // Level 15 would fit the range, but the flag from the first run keeps the message from ever
    // appearing.
    saves.profile.SetCurrentLevel(15);
    Run({{"2.", "msg.two", 10, 20}});
    EXPECT_EQ(Dialog(), nullptr);
}

// Without a matching mask no flag is set, so nothing is saved either.
TEST_F(UpdateMessageTest, NoMatchingMaskDoesNothing) {
    Run({{"3.", "msg.three", 0, 100}});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(saves.saves.empty());
}

}  // namespace
}  // namespace app_test
