// The pause and exit windows in the played game: the back key and the time
// panel's pause button open the pause window, which pauses the level and
// takes taps only once its parts are in; continuing, the back key and the
// exit window's no close only what they should; yes leaves for the menu.
#include "devtools/DevModeChangedSignal.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioSettings.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using save::GameState;

class PauseExitFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        // This version starts in developer mode; the player's view has it off.
        road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        ASSERT_TRUE(road.StartLevel());
        ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    }
    ui::GameWindowManager& LevelWindows() { return road.LevelContainer()->Resolve<ui::GameWindowManager>(); }
    ui::PauseWindow& Pause() { return LevelWindows().GetWindow<ui::PauseWindow>(); }
    ui::ExitWindow& Exit() { return LevelWindows().GetWindow<ui::ExitWindow>(); }
    bool Paused() { return road.Project().Resolve<app::GamePauseManager>().IsPaused(); }
    void PressBack() {
        road.host().Input().QueueKey(platform::engine::KeyCode::Escape, true);
        road.Step();
        road.host().Input().QueueKey(platform::engine::KeyCode::Escape, false);
        road.Step();
    }
    // A tap on the window's button at that path: true when the button took it.
    static bool Tap(ui::BaseWindow& window, const std::string& path) {
        platform::engine::SceneObject* object = window.gameObject().Find(path);
        if (object == nullptr) ADD_FAILURE() << "no button " << path;
        auto* button = object != nullptr ? object->GetComponent<ui::UIButton2022>() : nullptr;
        return button != nullptr && button->ToolkitButton() != nullptr && button->ToolkitButton()->Press();
    }

    game_test::LevelRoad road;
};

TEST_F(PauseExitFlowTest, TheBackKeyOpensThePauseTableWhichTakesTapsOnlyOnceItsPartsAreIn) {
    ASSERT_FALSE(Pause().IsShowing());
    PressBack();
    ASSERT_TRUE(Pause().IsShowing());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Tap(Pause(), "Window/Mid/Play")) << "the parts are still sliding in";
    road.Step(90);
    EXPECT_FALSE(road.LevelContainer()->Resolve<ui::BonusPanel>().IsVisible()) << "the bonus panel slid away";
    EXPECT_FLOAT_EQ(road.LevelContainer()->Resolve<ui::UIGameCanvas>().BlurCanvasGroup()->alpha(), 1.0f);
    EXPECT_FALSE(Pause().gameObject().Find("Window/Cheats")->activeSelf()) << "outside developer mode";
    EXPECT_FALSE(Pause().gameObject().Find("Window/Stats")->activeSelf()) << "outside developer mode";

    // The back key closes it again and the level goes on.
    PressBack();
    road.Step(60);
    EXPECT_FALSE(Pause().IsShowing());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(road.LevelContainer()->Resolve<ui::BonusPanel>().IsVisible());

    // Continue does the same; the switches follow the stored settings.
    PressBack();
    road.Step(90);
    auto& audio = road.Project().Resolve<fx::AudioSettings>();
    ASSERT_TRUE(audio.GetMusicEnabled());
    ASSERT_TRUE(Tap(Pause(), "Window/Bottom/Music"));
    EXPECT_FALSE(audio.GetMusicEnabled());
    EXPECT_FALSE(Pause().gameObject().Find("Window/Bottom/Music/On")->activeSelf());
    EXPECT_TRUE(Pause().gameObject().Find("Window/Bottom/Music/Off")->activeSelf());
    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Play"));
    road.Step(60);
    EXPECT_FALSE(Pause().IsShowing());
    EXPECT_FALSE(Paused());

    // Reopened, the face follows the stored switch.
    PressBack();
    road.Step(90);
    EXPECT_TRUE(Pause().gameObject().Find("Window/Bottom/Music/Off")->activeSelf());
    EXPECT_FALSE(Pause().gameObject().Find("Window/Bottom/Music/On")->activeSelf());
}

TEST_F(PauseExitFlowTest, NoClosesOnlyTheExitWindowAndYesLeavesForTheMenu) {
    PressBack();
    road.Step(90);
    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Exit"));
    road.Step(30);
    ASSERT_TRUE(Exit().IsShowing());
    EXPECT_TRUE(Exit().IsGoalSlotSettingsValid()) << "the shipped template fills every slot";
    EXPECT_TRUE(Pause().IsShowing()) << "the pause window stays beneath";
    EXPECT_TRUE(Exit().gameObject().Find("Window/Goals/Slot0")->activeSelf()) << "the level's first goal";
    EXPECT_TRUE(Exit().gameObject().Find("Window/SimpleDescription")->activeSelf());

    ASSERT_TRUE(Tap(Exit(), "Window/No"));
    road.Step(60);
    EXPECT_FALSE(Exit().IsShowing());
    EXPECT_TRUE(Pause().IsShowing());
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);

    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Exit"));
    road.Step(30);
    ASSERT_TRUE(Tap(Exit(), "Window/Yes"));
    ASSERT_TRUE(road.StepUntil(GameState::Menu, 600));
}

// A level of five goals for four slots: the hidden second goal takes no
// slot, and the walk stops at the fifth goal's index although a slot is free.
class ExitGoalSlotsTest : public PauseExitFlowTest {
protected:
    void SetUp() override {
        road.Write("packs/levels/Level0Settings.json",
                   R"({"Level": 0, "FullTime": [60, 60], "Hard": 0, "StarCapacity": [1, 2, 3], "GoalDefinitions": [)"
                   R"("type=count\nresource=wood\ncount=4", "type=count\nresource=wood\ncount=1\nhidden=true",)"
                   R"("type=count\nresource=wood\ncount=2", "type=count\nresource=wood\ncount=3",)"
                   R"("type=count\nresource=wood\ncount=5"]})");
        PauseExitFlowTest::SetUp();
    }
    std::string Slot(int index, const char* part) {
        platform::engine::SceneObject* slot = Exit().gameObject().Find("Window/Goals/Slot" + std::to_string(index));
        if (slot == nullptr) return "none";
        if (!slot->activeSelf()) return "off";
        platform::engine::SceneObject* child = slot->Find(part);
        auto* text = child != nullptr ? child->GetComponent<platform::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : "?";
    }
};

TEST_F(ExitGoalSlotsTest, AHiddenGoalLeavesNoGapAndTheWalkStopsAtTheSlotCount) {
    PressBack();
    road.Step(90);
    ASSERT_TRUE(Tap(Pause(), "Window/Mid/Exit"));
    road.Step(30);
    ASSERT_TRUE(Exit().IsShowing());
    EXPECT_EQ(Slot(0, "Count"), "0/4");
    EXPECT_EQ(Slot(1, "Count"), "0/2") << "the hidden goal took no slot";
    EXPECT_EQ(Slot(2, "Count"), "0/3");
    EXPECT_EQ(Slot(3, "Count"), "off") << "the fifth goal's index reaches the slot count";
}

}  // namespace
