// The level's windows answer a person's clicks in the game's window: SDL
// mouse events on the offscreen video driver, on the road `make play` takes
// by hand (the game's own input). A click on an interface element acts on
// it and is no tap on the map beneath: the HUD's pause button opens the
// pause window, whose music and sound switches, continue and exit (with the
// exit window's no and yes) act; the fail
// window's extra time buys time and its close gives the level up, after
// which the briefing's start loads the level again. (The level's opening
// transition takes clicks for a moment after the start: the tests wait it out.)

#include "devtools/DevModeChangedSignal.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"

#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioSettings.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/PauseWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::engine::SceneObject;
using save::GameState;

class WindowButtonsTest : public ::testing::Test {
protected:
    // Level 0 waiting for the first tap; the taps on the map are counted from then on.
    void ToTheLevel() {
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        // This version starts in developer mode; the player's view has it off.
        road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});
        road.Step(120);
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        // The opening circle takes clicks until it is fully open (about 1.5 s).
        road.Step(120);
        taps = road.Project().Bus().Subscribe<app::InputDownSignal>(
            [this](const app::InputDownSignal& tap) { mapTaps += tap.GameObject.Get() != nullptr ? 1 : 0; });
    }
    // A click on the map object and the frames after it; the first starts the level.
    void TapOnMap(const char* name) {
        SceneObject* object = road.Level().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        window.mouse.Click(*game_test::WindowMouse::OnMap(*object));
        road.Step(3);
    }
    // A click in the middle of the element at `path` below `root`, then a second of frames.
    void Click(SceneObject& root, const std::string& path) {
        SceneObject* target = root.Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->activeInHierarchy()) << path;
        window.mouse.Click(*game_test::WindowMouse::CentreOf(*target));
        road.Step(60);
    }
    ui::GameWindowManager& LevelWindows() { return road.LevelContainer()->Resolve<ui::GameWindowManager>(); }
    bool Paused() { return road.Project().Resolve<app::GamePauseManager>().IsPaused(); }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
    game_test::OffscreenWindow window{road};
    platform::signals::SubscriptionToken taps;
    int mapTaps = 0;
};

TEST_F(WindowButtonsTest, ThePauseButtonOpensThePauseWindowWhoseSwitchesContinueAndExitAct) {
    ToTheLevel();
    if (HasFatalFailure()) return;
    TapOnMap("Tree");
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    road.Step(120);
    const int tapsBefore = mapTaps;

    auto* hud = platform::engine::Object::FindObjectOfType<ui::UIGameCanvas>();
    ASSERT_NE(hud, nullptr);
    Click(hud->gameObject(), "UI2022/UI/gameplay_panel/pause/button");
    auto& pause = LevelWindows().GetWindow<ui::PauseWindow>();
    ASSERT_TRUE(pause.IsShowing());
    EXPECT_TRUE(Paused());

    auto& audio = road.Project().Resolve<fx::AudioSettings>();
    const bool music = audio.GetMusicEnabled();
    const bool sound = audio.GetSoundEnabled();
    Click(pause.gameObject(), "Window/Bottom/Music");
    EXPECT_EQ(audio.GetMusicEnabled(), !music);
    Click(pause.gameObject(), "Window/Bottom/Sound");
    EXPECT_EQ(audio.GetSoundEnabled(), !sound);

    Click(pause.gameObject(), "Window/Mid/Play");
    EXPECT_FALSE(pause.IsShowing());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_EQ(mapTaps, tapsBefore) << "the clicks on the buttons reached the map too";

    // Its exit asks first: no stays in the level, yes leaves it for the menu.
    Click(hud->gameObject(), "UI2022/UI/gameplay_panel/pause/button");
    Click(pause.gameObject(), "Window/Mid/Exit");
    auto& exit = LevelWindows().GetWindow<ui::ExitWindow>();
    ASSERT_TRUE(exit.IsShowing());
    Click(exit.gameObject(), "Window/No");
    EXPECT_FALSE(exit.IsShowing());
    EXPECT_TRUE(pause.IsShowing());
    Click(pause.gameObject(), "Window/Mid/Exit");
    Click(exit.gameObject(), "Window/Yes");
    EXPECT_TRUE(road.ToMenu()) << "back in the menu";
    EXPECT_EQ(mapTaps, tapsBefore);
}

TEST_F(WindowButtonsTest, TheFailWindowsExtraTimeBuysTimeAndItsCloseGivesUpForTheBriefing) {
    road.Write("packs/levels/Level0Settings.json",
               R"({"Level": 0, "FullTime": [3, 3], "GoalDefinitions": ["type=count\nresource=wood\ncount=100"]})");
    ToTheLevel();
    if (HasFatalFailure()) return;
    TapOnMap("Tree");
    auto& fail = LevelWindows().GetWindow<ui::FailWindow>();
    for (int i = 0; i < 60 * 10 && !fail.IsShowing(); ++i) road.Step();
    ASSERT_TRUE(fail.IsShowing()) << "the time is up";
    road.Step(60);
    const int tapsBefore = mapTaps;

    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    const int price = road.Project().Resolve<meta::ILevelTimeMarket>().GetAdditionalLevelTimePrice(1);
    const int before = coins.GetCount();
    Click(fail.gameObject(), "Window/Buy");
    EXPECT_EQ(coins.GetCount(), before - price);
    road.Step(60);
    EXPECT_FALSE(fail.IsShowing());
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Gameplay);

    for (int i = 0; i < 60 * 90 && !fail.IsShowing(); ++i) road.Step();
    ASSERT_TRUE(fail.IsShowing()) << "the extra time is up too";
    road.Step(60);
    Click(fail.gameObject(), "Window/Close");
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::GameOver);
    EXPECT_EQ(mapTaps, tapsBefore) << "the clicks on the buttons reached the map too";

    auto& briefing = road.Project().Resolve<ui::WindowManager>().GetWindow<ui::BriefingWindow>();
    for (int i = 0; i < 60 * 5 && !briefing.IsShowing(); ++i) road.Step();
    ASSERT_TRUE(briefing.IsShowing()) << "another try is offered";
    road.Step(60);
    Click(briefing.gameObject(), "Window/Start");
    EXPECT_TRUE(road.StepUntil(GameState::PreGameplay, 600)) << "the level is loaded again";
}

}  // namespace
