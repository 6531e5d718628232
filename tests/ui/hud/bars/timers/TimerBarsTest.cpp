// The round, restore and cooldown bars through frames.

#include "app/pause/GamePauseManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/hud/bars/BarsFixture.h"
#include "ui/hud/bars/timers/CooldownBarManager.h"
#include "ui/hud/bars/timers/RestoreableBarManager.h"
#include "ui/hud/bars/timers/RoundBarManager.h"

#include <gtest/gtest.h>

namespace bars_test {
namespace {

using interactables_test::ProbeState;
using save::GameState;

class TimerBarsTest : public BarsFixture {
protected:
    void SetUp() override { BuildBars(); }
    ui::RoundBarManager& Round() { return Resolve<ui::RoundBarManager>(); }
    ui::RestoreableBarManager& Restore() { return Resolve<ui::RestoreableBarManager>(); }
    ui::CooldownBarManager& Cooldown() { return Resolve<ui::CooldownBarManager>(); }
    // Dereferences the lookup, so it relies on the child "CooldownBar" that the fixture's
    // constructor makes.
    SceneObject& Container() { return *canvas->GetChildTransform("CooldownBar"); }
};

TEST_F(TimerBarsTest, ARoundBarResumesPartWayIgnoresASecondStartAndStandsWhileItsObjectIsOff) {
    auto& state = At({1, 2, 0}, std::function<void(ProbeState&)>([](ProbeState& s) {
        s.ProgressBarSettings.PositionRoundBar = {0, 2, 0};
    }));
    // The three numbers are time left, full time and speed: 3 of 10 left, so 7 have already
    // passed.
    LevelBus().Fire(ui::RoundBarStartSignal{&state, {}, 3, 10, 1});
    ui::RoundBar* bar = Round().BarOf(&state);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().position(), Vector3(1, 4, 0));
    // The head start is not shown yet; a new bar reads 0 until its first frame. That frame then
    // gives (10 - 3 + 0.1) / 10 = 0.71.
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_FALSE(bar->Image->enabled());  // no resource icon
    Step(1, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.71f, 1e-4f);  // 70 % at once, then at its speed

    LevelBus().Fire(ui::RoundBarStartSignal{&state, {}, 10, 10, 1});  // ignored: keeps its timing
    LevelBus().Fire(ui::RoundBarSpeedChangedSignal{&state, 2});
    // At speed 2 a frame of 0.1 seconds adds 0.2 of 10, hence 0.73. Had the second start been
    // accepted, the bar would have dropped to 0.02.
    Step(1, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.73f, 1e-4f);

    // While the state's object is off, frames pass without counting. Once it is on again the bar
    // continues at speed 2, from 0.73 to 0.75, with no catching up.
    state.transform().root().gameObject().SetActive(false);
    Step(5, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.73f, 1e-4f);
    state.transform().root().gameObject().SetActive(true);
    Step(1, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4f);
    LevelBus().Fire(ui::RoundBarStopSignal{&state});
    EXPECT_EQ(Round().BarCount(), 0u);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(TimerBarsTest, RoundBarsOfOtherSubLevelsAreSwitchedOffAndRestoreBarsTransparent) {
    auto& below = At({0, -20, 0});
    auto& restoreable = RestoreableAt({0, -20, 0});
    LevelBus().Fire(ui::RoundBarStartSignal{&below, {}, 10, 10, 1});
    LevelBus().Fire(ui::RestoreableStartRestoreSignal{&restoreable, {}, 10, 10, 1});
    // The two kinds hide in different ways: a round bar's object is switched off, while a restore
    // bar's object stays active and is merely not visible. A check on one property would therefore
    // miss the other kind.
    EXPECT_FALSE(Round().BarOf(&below)->gameObject().activeSelf());
    EXPECT_TRUE(Restore().BarOf(&restoreable)->gameObject().activeSelf());
    EXPECT_FALSE(Restore().BarOf(&restoreable)->IsVisible());
    Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::SubDown0);
    EXPECT_TRUE(Round().BarOf(&below)->gameObject().activeSelf());
    EXPECT_TRUE(Restore().BarOf(&restoreable)->IsVisible());
}

TEST_F(TimerBarsTest, ARestoreBarFillsWithItsMultiplierInAnyStateButStopsInAPause) {
    auto& restoreable = RestoreableAt({0, 0, 0});
    gameState.state = GameState::Comics;
    // Time left 8, full time 8, multiplier 2: one second restores 2 of 8, which is 0.25. The game
    // state is `Comics`, so this kind needs no running play.
    LevelBus().Fire(ui::RestoreableStartRestoreSignal{&restoreable, {}, 8, 8, 2});
    ui::RestoreableBar* bar = Restore().BarOf(&restoreable);
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.25f, 1e-4f);
    Pause().SetGamePaused(true);
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.25f, 1e-4f);
    Pause().SetGamePaused(false);
    // The pause is lifted first, so that speed 0 is the only thing holding the bar during the next
    // second.
    LevelBus().Fire(ui::RestoreableSpeedChangedSignal{&restoreable, 0});
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.25f, 1e-4f);
    // A second start restarts the bar with the new timing.
    LevelBus().Fire(ui::RestoreableStartRestoreSignal{&restoreable, {}, 4, 8, 1});
    Step(1, 0.5f);
    // The new timing has 4 of 8 left, so 4 have passed; half a second more gives 4.5 / 8 = 0.5625.
    EXPECT_NEAR(Restore().BarOf(&restoreable)->FillAmount(), 0.5625f, 1e-4f);
    EXPECT_EQ(Resolve<ui::RestoreableBar::Pool>().NumActive(), 1);
}

TEST_F(TimerBarsTest, ACooldownBarEmptiesOnlyWhileItsSubLevelIsShown) {
    auto& here = At({0, 0, 0});
    auto& below = At({0, -20, 0});
    LevelBus().Fire(ui::CooldownStartSignal{&here, 4, 4});
    LevelBus().Fire(ui::CooldownStartSignal{&below, 4, 4});
    // Were this start accepted, the bar would be used up after the next second instead of standing
    // at 3 / 4.
    LevelBus().Fire(ui::CooldownStartSignal{&here, 1, 1});  // ignored
    ui::CooldownBar* hereBar = Cooldown().BarOf(&here);
    ui::CooldownBar* belowBar = Cooldown().BarOf(&below);
    EXPECT_EQ(hereBar->FillAmount(), 0.0f);  // empty until the first tick
    EXPECT_TRUE(hereBar->IsVisible());
    EXPECT_FALSE(belowBar->IsVisible());
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(hereBar->FillAmount(), 0.75f, 1e-4f);
    // A single tick would have lifted the fill to nearly 1, because it shows the time left. A 0
    // here means not yet ticked, while the 0 at the end of the test means used up.
    EXPECT_EQ(belowBar->FillAmount(), 0.0f);  // never ticked: it stands

    Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::SubDown0);
    EXPECT_TRUE(belowBar->IsVisible());
    EXPECT_FALSE(hereBar->IsVisible());
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(belowBar->FillAmount(), 0.75f, 1e-4f);
    // The bar that is now hidden keeps its 3 of 4 seconds, so leaving a sub-level holds its
    // cooldowns.
    EXPECT_NEAR(hereBar->FillAmount(), 0.75f, 1e-4f);
    // Five seconds exceed the three that are left; the fill stops at 0 and does not go negative.
    StepSeconds(5.0f, 0.1f);
    EXPECT_EQ(belowBar->FillAmount(), 0.0f);
}

TEST_F(TimerBarsTest, CooldownBarsHideBeforePlayFollowScriptsAndRePlaceOnAnUpdate) {
    auto& state = At({0, 0, 0});
    gameState.state = GameState::PreGameplay;
    LevelBus().Fire(ui::CooldownStartSignal{&state, 4, 4});
    ui::CooldownBar* bar = Cooldown().BarOf(&state);
    // The state was set above without a signal. This call announces it, from `PreGameplay` to
    // itself, and the manager hides the bar in response.
    ChangeGameState(GameState::PreGameplay);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    ChangeGameState(GameState::Gameplay);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Cooldown().ToggleVisibility(false);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    ChangeGameState(GameState::Gameplay);  // brings script-hidden bars back
    EXPECT_TRUE(bar->gameObject().activeSelf());

    StepSeconds(1.0f, 0.1f);
    // Changing the setting alone does not move the bar; the update signal makes the manager read
    // it again.
    state.ProgressBarSettings.PositionRoundBar = {0, 3, 0};
    LevelBus().Fire(ui::CooldownUpdatedSignal{&state});
    EXPECT_EQ(bar->transform().position(), Vector3(0, 3, 0));
    EXPECT_EQ(bar->FillAmount(), 0.0f);  // one empty frame, then the time left again
    Step(1, 0.1f);
    // The update kept the clock: 3 seconds were left, one frame takes 0.1, and 2.9 / 4 = 0.725. A
    // restarted cooldown would read 0.975.
    EXPECT_NEAR(bar->FillAmount(), 0.725f, 1e-4f);
    LevelBus().Fire(ui::CooldownStopSignal{&state});
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(Cooldown().BarCount(), 0u);
}

TEST_F(TimerBarsTest, TheCooldownContainerFollowsTheSubLevelsCamera) {
    auto& subLevels = Resolve<level::SubLevelManager>();
    subLevels.SetSubLevel(level::ESubLevelType::SubDown1);
    const auto camera = subLevels.GetCameraPosition(level::ESubLevelType::SubDown1);
    // The container moves opposite to the camera in x and y and keeps z at 0, so a camera at y -20
    // would put it at y 20. On the main sub-level it returns to its parent's origin.
    EXPECT_EQ(Container().transform().position(), Vector3(-camera.x, -camera.y, 0));
    subLevels.SetSubLevel(level::ESubLevelType::Main);
    EXPECT_EQ(Container().transform().localPosition(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace bars_test
