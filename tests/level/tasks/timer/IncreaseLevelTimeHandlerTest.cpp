// Granted level time: spread over 100 frames with the effect riding the time
// bar, or added at once; a lost game comes back into play afterwards; a
// grant still running when the level ends stops with it.

#include "app/flow/GameManager.h"
#include "app/input/IInputManager.h"
#include "tests/support/EffectsRig.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "tests/app/LevelFlowStatesFixture.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/windows/level/IncreaseLevelTimeSignal.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using save::GameState;

// Runs the real time manager and grant handler with a gameplay panel made by hand and a rig that
// records the effects. Each test starts from the state Lose leaves, or from plain gameplay, and
// then steps frames to watch the time arrive.
class IncreaseLevelTimeTest : public app_test::LevelFlowStatesFixture {
protected:
    void SetUp() override {
        // The panels are made before Build, because the callback binds the panel by reference.
        platform::engine::SceneObject& panelObject = platform::engine::SceneObject::Create("gameplay_panel");
        panel = &panelObject.AddComponent<ui::GamePlayPanel>();
        platform::engine::SceneObject& pauseObject = platform::engine::SceneObject::Create("pause");
        pauseObject.SetParent(&panelObject);
        pausePanel = &pauseObject.AddComponent<ui::GamePlayPausePanel>();
        panel->SetPausePanel(pausePanel);
        Build([this](platform::di::DiContainer& c) {
            c.Bind<app::IInputManager>().FromInstance(pointer);
            if (!c.Bus().IsDeclared<level::ResourceChangedSignal>()) c.DeclareSignal<level::ResourceChangedSignal>();
            if (!c.Bus().IsDeclared<level::LevelSettingsInitializedSignal>()) {
                c.DeclareSignal<level::LevelSettingsInitializedSignal>();
            }
            c.Bind<level::LevelSettingsManager>().AsSingle();
            c.Install<level::ResourceManagerInstaller>();
            effects.Install(c);
            // NonLazy has the window manager created along with the container, without waiting for
            // a first request.
            c.BindInterfacesAndSelfTo<ui::GameWindowManager>().AsSingle().NonLazy();
            c.Bind<ui::GamePlayPanel>().FromInstance(*panel);
            // The installer is a member, so it outlives this callback. The effect name given here
            // is the one the tests expect to find in the recorded effect.
            installer.emplace(level::TimeManagerInstallerSettings{.TimeIncreaseEffect = "TimeIncrease"});
            c.Install(*installer);
        });
        container->Resolve<level::LevelSettingsManager>().SetLevelSettings(level::LevelSettings{0, {60}});
        pausePanel->transform().SetPosition({1, 2, 0});  // no bar: the panel is where time lands
    }

    // Time ran out and the player is offered more.
    void Lose() {
        // Goes through Gameplay first, so the game is lost from play. With the clock then set to
        // 0, whatever the timer shows afterwards is granted time alone.
        Game().ChangeState(GameState::Gameplay);
        Game().ChangeState(GameState::GameOver, {level::LevelSettings{0, {60}}});
        Timer().SetTime(0.0f);
    }
    level::TimeManager& Timer() { return container->Resolve<level::TimeManager>(); }
    level::IncreaseLevelTimeHandler& Handler() { return container->Resolve<level::IncreaseLevelTimeHandler>(); }
    void Grant(float seconds) { container->Bus().Fire(ui::IncreaseLevelTimeSignal{seconds, true}); }

    test_support::EffectsRig effects;
    ui::GamePlayPanel* panel = nullptr;
    ui::GamePlayPausePanel* pausePanel = nullptr;
    std::optional<level::TimeManagerInstaller> installer;
};

// Each frame brings 15 / 100 = 0.15 seconds. The first share lands with the signal, so 98 steps
// make 99 shares, or 14.85, and one more completes the 15.
TEST_F(IncreaseLevelTimeTest, GrantFlowsInOverAHundredFramesThenPlayResumes) {
    Lose();
    Grant(15.0f);
    EXPECT_NEAR(Timer().GetTime(), 0.15f, 1e-5f);  // the first share comes at once
    ASSERT_EQ(effects.Played().size(), 1u);
    const auto& effect = effects.Played()[0];
    EXPECT_EQ(effect.Template, "TimeIncrease");
    EXPECT_EQ(effect.Position, platform::engine::Vector3(1, 2, 0));
    ASSERT_TRUE(effect.Effect);

    // Moves the panel while the grant is running, to show that the effect's place is updated and
    // not just set at the start.
    pausePanel->transform().SetPosition({4, 2, 0});
    Step(98);
    EXPECT_NEAR(Timer().GetTime(), 14.85f, 1e-4f);
    EXPECT_EQ(effect.Effect->transform().position(), platform::engine::Vector3(4, 2, 0));  // it follows the bar
    Step(1);
    EXPECT_NEAR(Timer().GetTime(), 15.0f, 1e-4f);
    // All the time has arrived, yet the grant ends one frame later: the effect is still there and
    // the game is still lost until the next step.
    EXPECT_EQ(Game().GetCurrentState(), GameState::GameOver);
    EXPECT_TRUE(effect.Effect);
    Step(1);
    EXPECT_FALSE(effect.Effect) << "stopped and pooled";
    EXPECT_EQ(Game().GetCurrentState(), GameState::Gameplay);
}

TEST_F(IncreaseLevelTimeTest, TwoGrantsRunSideBySide) {
    Lose();
    Grant(10.0f);
    Grant(20.0f);
    // The first shares plus 99 steps make 100 shares of 0.1 and 100 of 0.2, so 10 + 20 = 30. A
    // second grant neither replaces the first nor waits for it, and each plays its own effect.
    Step(99);
    EXPECT_NEAR(Timer().GetTime(), 30.0f, 1e-3f);
    EXPECT_EQ(effects.Played().size(), 2u);
}

TEST_F(IncreaseLevelTimeTest, InstantGrantResumesAtOnce) {
    Lose();
    // Calls the handler directly instead of firing the signal; the whole amount is there without a
    // frame step, and no effect is played.
    Handler().InstantIncreaseLevelTime(5.0f);
    EXPECT_FLOAT_EQ(Timer().GetTime(), 5.0f);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_TRUE(effects.Played().empty());
}

TEST_F(IncreaseLevelTimeTest, GrantInPlayDoesNotChangeTheState) {
    Game().ChangeState(GameState::Gameplay);
    Handler().InstantIncreaseLevelTime(5.0f);
    // Here there is no lost game to bring back, so the state stays as it was.
    EXPECT_EQ(Game().GetCurrentState(), GameState::Gameplay);
}

TEST_F(IncreaseLevelTimeTest, LevelEndingStopsARunningGrant) {
    Lose();
    Grant(10.0f);
    // Ten shares of 0.1 have arrived by now, about 1 second of the 10.
    Step(9);
    Handler().Dispose();
    const float time = Timer().GetTime();
    // More frames than the grant had left, so one still running would have added its time and
    // brought the game back into play.
    Step(100);
    EXPECT_FLOAT_EQ(Timer().GetTime(), time);
    EXPECT_EQ(Game().GetCurrentState(), GameState::GameOver);
}

}  // namespace
