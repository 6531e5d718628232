// The progress-bar family through frames: the producing and worker-producing
// bars in full, and the rules every kind shares (when it advances, the end
// of the level, states that go away while their bar is shown).

#include "app/pause/GamePauseManager.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/ui/hud/bars/BarsFixture.h"
#include "ui/hud/bars/producing/ProducingBarManager.h"
#include "ui/hud/bars/producing/WorkerProducingBarManager.h"
#include "ui/hud/bars/timers/CooldownBarManager.h"
#include "ui/hud/bars/timers/RestoreableBarManager.h"
#include "ui/hud/bars/timers/RoundBarManager.h"
#include "ui/hud/bars/workers/DroppableBarManager.h"
#include "ui/hud/bars/workers/InteractionBarManager.h"
#include "ui/hud/bars/workers/MultiplyBarManager.h"
#include "ui/hud/bars/workers/TapableBarManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bars_test {
namespace {

using interactables_test::ProbeState;
using save::GameState;

class ProducingBarsTest : public BarsFixture {
protected:
    void SetUp() override { BuildBars(); }
    ui::ProducingBarManager& Producing() { return Resolve<ui::ProducingBarManager>(); }
    ui::WorkerProducingBarManager& WorkerProducing() { return Resolve<ui::WorkerProducingBarManager>(); }
    // The arguments are full time, then speed, while the signal takes speed first. `Start(state,
    // 4, 2)` thus means a time of 4 at speed 2, which fills in two seconds.
    void Start(level::BaseState& state, float value, float speed) {
        LevelBus().Fire(ui::ProducingStartSignal{&state, speed, value});
    }
};

TEST_F(ProducingBarsTest, ABarFillsAtItsSpeedFromItsAnchorUntilItsStop) {
    // The offset is added to the state's place: (2, 3, 0) plus (0, 1.5, 0) gives the (2, 4.5, 0)
    // checked below.
    auto& state = At({2, 3, 0}, std::function<void(ProbeState&)>([](ProbeState& s) {
        s.ProgressBarSettings.Position = {0, 1.5f, 0};
    }));
    Start(state, 4, 2);
    ui::ProducingBar* bar = Producing().BarOf(&state);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().position(), Vector3(2, 4.5f, 0));
    EXPECT_EQ(bar->gameObject().name(), "ProducingBar");
    EXPECT_EQ(bar->transform().parent()->gameObject().name(), "ProducingBar");
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->FillAmount(), 0.0f);

    // One second at speed 2 covers 2 of 4, so the bar is half full. The arguments are the total
    // seconds and the length of each frame.
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
    // Speed 0 holds the progress without resetting it, so the next speed change carries on from
    // one half.
    LevelBus().Fire(ui::ProducingSpeedChangedSignal{&state, 0});  // frozen
    StepSeconds(1.0f, 0.1f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
    LevelBus().Fire(ui::ProducingSpeedChangedSignal{&state, 1});
    // Two of the four units are left at speed 1, so three seconds overrun the end by one. The fill
    // stops at 1 and the bar remains, because only a stop signal takes it away.
    StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(bar->FillAmount(), 1.0f);  // stays full past its time
    EXPECT_EQ(Producing().BarCount(), 1u);

    // A cycle's restart (stop and start in one frame) shows an empty bar at once.
    LevelBus().Fire(ui::ProducingStopSignal{&state});
    // The old pointer can still be read after the stop, since a stopped bar is switched off and
    // returned to its pool rather than destroyed.
    EXPECT_FALSE(bar->gameObject().activeSelf());
    Start(state, 4, 1);
    // The bar is asked for again instead of reusing `bar`: after a stop, nothing here promises
    // that the pool hands out the same object.
    ASSERT_NE(Producing().BarOf(&state), nullptr);
    EXPECT_EQ(Producing().BarOf(&state)->FillAmount(), 0.0f);
    // A second start without a stop restarts the one bar in place.
    StepSeconds(1.0f, 0.1f);
    Start(state, 4, 1);
    EXPECT_EQ(Producing().BarCount(), 1u);
    // The pool's count matters as well as the manager's: a restart that took a second bar and
    // forgot the first would still leave one entry in the manager.
    EXPECT_EQ(Resolve<ui::ProducingBar::Pool>().NumActive(), 1);
    EXPECT_EQ(Producing().BarOf(&state)->FillAmount(), 0.0f);
    // Stops and speed changes for states without a bar change nothing.
    auto& other = At({0, 0, 0});
    LevelBus().Fire(ui::ProducingStopSignal{&other});
    LevelBus().Fire(ui::ProducingSpeedChangedSignal{&other, 3});
    EXPECT_EQ(Producing().BarCount(), 1u);
}

TEST_F(ProducingBarsTest, AFullTimeOfZeroOrLessShowsAFullBarAndNeverNaN) {
    auto& zero = At({0, 0, 0});
    auto& negative = At({1, 0, 0});
    // Progress divided by a full time of 0 could be 0/0, which is NaN and would fail these
    // equality checks. A time that is zero or negative counts as already finished, so the bar is
    // full.
    Start(zero, 0, 1);
    Start(negative, -2, 1);
    LevelBus().Fire(ui::CooldownStartSignal{&zero, 0, 0});
    Step(2);
    EXPECT_EQ(Producing().BarOf(&zero)->FillAmount(), 1.0f);
    EXPECT_EQ(Producing().BarOf(&negative)->FillAmount(), 1.0f);
    // The cooldown bar shows the time left, not the time passed, so a finished one reads 0 where a
    // producing bar reads 1.
    EXPECT_EQ(Resolve<ui::CooldownBarManager>().BarOf(&zero)->FillAmount(), 0.0f);
}

TEST_F(ProducingBarsTest, BarsOnASubLevelNotShownAreTransparentAndKeepAdvancing) {
    // The level opens on another sub-level, so both bars start out of sight.
    auto& below = At({0, -20, 0});  // SubDown0
    Start(below, 2, 1);
    LevelBus().Fire(ui::WorkerProducingStartSignal{&below, 2, 1});
    ui::ProducingBar* bar = Producing().BarOf(&below);
    ui::ProducingBar* workerBar = WorkerProducing().BarOf(&below);
    ASSERT_NE(workerBar, nullptr);
    EXPECT_EQ(workerBar->gameObject().name(), "WorkerProducingBar");
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(workerBar->IsVisible());
    StepSeconds(1.0f, 0.1f);

    Resolve<level::SubLevelManager>().SetSubLevel(level::ESubLevelType::SubDown0);
    EXPECT_TRUE(bar->IsVisible());
    // The second spent hidden was counted: 1 of 2 is one half. Visibility affects only how the bar
    // is drawn, not its clock.
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 1e-4f);
    // The worker variant takes its visibility only when its cycle starts.
    EXPECT_FALSE(workerBar->IsVisible());
    // A stop and a new start make the worker bar look at the shown sub-level again, which is why
    // it becomes visible only now.
    LevelBus().Fire(ui::WorkerProducingStopSignal{&below});
    LevelBus().Fire(ui::WorkerProducingStartSignal{&below, 2, 1});
    EXPECT_TRUE(WorkerProducing().BarOf(&below)->IsVisible());
}

// One bar of every timed kind, then each row: does a frame move it?
TEST_F(ProducingBarsTest, EachKindAdvancesOnlyInItsGameStatesAndPauses) {
    auto& state = At({0, 0, 0});
    auto& restoreable = RestoreableAt({1, 0, 0});
    // The long times keep the bars far from their ends: half a second out of 100 moves a producing
    // bar to 0.005, enough to be above 0 and nowhere near full.
    auto startAll = [&] {
        LevelBus().Fire(ui::ProducingStartSignal{&state, 1, 100});
        LevelBus().Fire(ui::RoundBarStartSignal{&state, {}, 100, 100, 1});
        LevelBus().Fire(ui::RestoreableStartRestoreSignal{&restoreable, {}, 100, 100, 1});
        LevelBus().Fire(ui::CooldownStartSignal{&state, 100, 100});
        LevelBus().Fire(ui::DroppableProducingStartSignal{&state, 1, 100, 1});
        LevelBus().Fire(ui::MultiplyStartSignal{&state, 1, 1});
    };
    struct Row {
        GameState gameState;
        bool paused;
        bool producing, round, restore, cooldown, droppable, multiply;
    };
    // Read across, a pause stops every kind, and outside `Gameplay` only the restore bar goes on.
    // Each row lists state, pause, then the kinds in the order of the fields above.
    const Row rows[] = {
        {GameState::Gameplay, false, true, true, true, true, true, true},
        {GameState::Gameplay, true, false, false, false, false, false, false},
        {GameState::PreGameplay, false, false, false, true, false, false, false},
        {GameState::BoosterApplying, false, false, false, true, false, false, false},
        {GameState::BoosterApplying, true, false, false, false, false, false, false},
        {GameState::Comics, false, false, false, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(row.gameState) << " paused " << row.paused);
        // The state is written without a signal, so the rows show that the managers consult it
        // when a frame runs, not only when a change is announced.
        gameState.state = row.gameState;
        Pause().SetGamePaused(row.paused);
        startAll();
        // A single frame of half a second; the first argument is the number of frames, the second
        // their length.
        Step(1, 0.5f);
        EXPECT_EQ(Producing().BarOf(&state)->FillAmount() > 0, row.producing);
        EXPECT_EQ(Resolve<ui::RoundBarManager>().BarOf(&state)->FillAmount() > 0, row.round);
        EXPECT_EQ(Resolve<ui::RestoreableBarManager>().BarOf(&restoreable)->FillAmount() > 0, row.restore);
        EXPECT_EQ(Resolve<ui::CooldownBarManager>().BarOf(&state)->FillAmount() > 0, row.cooldown);
        EXPECT_EQ(Resolve<ui::DroppableBarManager>().BarOf(&state)->FillAmount() > 0, row.droppable);
        ui::MultiplyBar* multiplyBar = Resolve<ui::MultiplyBarManager>().BarOf(&state);
        // This bar is judged by its marker, not by a fill. The marker starts at the right edge,
        // where x equals the width, and moves left, so a smaller x means it has advanced. The
        // small margin absorbs rounding.
        EXPECT_EQ(multiplyBar->Tap->anchoredPosition().x < multiplyBar->Width() - 1e-4f, row.multiply);
        // Fresh bars for the next row (cooldown and round ignore a second start).
        LevelBus().Fire(ui::RoundBarStopSignal{&state});
        // Without these two stops, the fill gained in the first row would still be above 0 in the
        // paused second row and fail its check.
        LevelBus().Fire(ui::CooldownStopSignal{&state});
    }
}

TEST_F(ProducingBarsTest, TheLevelsEndReturnsTheBarsOfTheKindsThatClearThem) {
    auto& state = At({0, 0, 0});
    auto& restoreable = RestoreableAt({1, 0, 0});
    // Both endings run on the same states, so the second pass also shows that the first left
    // nothing behind that blocks a new start.
    for (GameState end : {GameState::GameOver, GameState::Victory}) {
        SCOPED_TRACE(static_cast<int>(end));
        gameState.state = GameState::Gameplay;
        LevelBus().Fire(ui::ProducingStartSignal{&state, 1, 10});
        LevelBus().Fire(ui::WorkerProducingStartSignal{&state, 10, 1});
        LevelBus().Fire(ui::RoundBarStartSignal{&state, {}, 10, 10, 1});
        LevelBus().Fire(ui::RestoreableStartRestoreSignal{&restoreable, {}, 10, 10, 1});
        LevelBus().Fire(ui::CooldownStartSignal{&state, 10, 10});
        LevelBus().Fire(ui::DroppableProducingStartSignal{&state, 1, 10, 1});
        LevelBus().Fire(ui::SeveralWorkerInteractStartSignal{&state, 1, 10, 1, 1.5f});
        LevelBus().Fire(ui::TapableBarStartedSignal{&state, 0, 3});
        LevelBus().Fire(ui::MultiplyStartSignal{&state, 1, 1});
        // No frame is stepped before the checks: the bars are returned while the signal is being
        // handled.
        ChangeGameState(end);
        EXPECT_EQ(Producing().BarCount(), 0u);
        EXPECT_EQ(WorkerProducing().BarCount(), 0u);
        EXPECT_EQ(Resolve<ui::RoundBarManager>().BarCount(), 0u);
        EXPECT_EQ(Resolve<ui::RestoreableBarManager>().BarCount(), 0u);
        EXPECT_EQ(Resolve<ui::CooldownBarManager>().BarCount(), 0u);
        EXPECT_EQ(Resolve<ui::MultiplyBarManager>().BarCount(), 0u);
        // An empty manager alone would not show that the bars went back; the pool's count does.
        EXPECT_EQ(Resolve<ui::ProducingBar::Pool>().NumActive(), 0);
        // The droppable bar goes; several-worker and tap bars wait for their stops, frozen.
        auto& dropBars = Resolve<ui::DroppableBarManager>();
        // This manager keeps two bars for the same state, one for dropping and one for several
        // workers, and the end of the level treats them differently.
        EXPECT_EQ(dropBars.BarOf(&state), nullptr);
        ASSERT_NE(dropBars.SeveralWorkerBarOf(&state), nullptr);
        ASSERT_NE(Resolve<ui::TapableBarManager>().BarOf(&state), nullptr);
        // Two and a half seconds would show on a bar with a time of 10. The fill staying at 0
        // proves that it stands still once play has ended.
        Step(5, 0.5f);
        EXPECT_EQ(dropBars.SeveralWorkerBarOf(&state)->FillAmount(), 0.0f);
        LevelBus().Fire(ui::ProducingStopSignal{&state});  // a later stop does nothing
        // These stops also clear the way for the second pass, which expects to start all bars
        // anew.
        LevelBus().Fire(ui::SeveralWorkerInteractStopSignal{&state});
        LevelBus().Fire(ui::TapableBarStopedSignal{&state});
        EXPECT_EQ(dropBars.BarCount(), 0u);
        EXPECT_EQ(Resolve<ui::TapableBarManager>().BarCount(), 0u);
    }
}

// A bar whose state is destroyed is returned, never read; the state's
// later signals (by a new object at any address) find nothing.
TEST_F(ProducingBarsTest, ABarWhoseStateIsDestroyedIsDroppedForEveryKind) {
    auto& state = At({0, 0, 0});
    auto& restoreable = RestoreableAt({1, 0, 0});
    // One bar of each kind, all but the restore bar on the same state, so that destroying two
    // objects takes the state away from every manager.
    LevelBus().Fire(ui::ProducingStartSignal{&state, 1, 10});
    LevelBus().Fire(ui::WorkerProducingStartSignal{&state, 10, 1});
    LevelBus().Fire(ui::RoundBarStartSignal{&state, {}, 10, 10, 1});
    LevelBus().Fire(ui::RestoreableStartRestoreSignal{&restoreable, {}, 10, 10, 1});
    LevelBus().Fire(ui::CooldownStartSignal{&state, 10, 10});
    LevelBus().Fire(ui::DroppableProducingStartSignal{&state, 1, 10, 1});
    LevelBus().Fire(ui::SeveralWorkerInteractStartSignal{&state, 1, 10, 1, 1.5f});
    LevelBus().Fire(ui::TapableBarStartedSignal{&state, 0, 3});
    LevelBus().Fire(ui::MultiplyStartSignal{&state, 1, 1});
    // The root object goes, and the state with it. From here on `state` and `restoreable` must not
    // be used, which is why the last signal carries a null state.
    platform::engine::Object::Destroy(&state.transform().root().gameObject());
    platform::engine::Object::Destroy(&restoreable.transform().root().gameObject());
    // These frames give the managers that tick the chance to notice the loss and return their
    // bars.
    Step(2);
    // The signal names no state, so it updates no bar; it only gives the tap manager, which is not
    // moved by frames, an occasion to look through its bars.
    LevelBus().Fire(ui::TapableBarUpdatedSignal{nullptr, 1, 3});  // the tap kind drops on its next signal
    EXPECT_EQ(Producing().BarCount(), 0u);
    EXPECT_EQ(WorkerProducing().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::RoundBarManager>().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::RestoreableBarManager>().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::CooldownBarManager>().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::DroppableBarManager>().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::TapableBarManager>().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::MultiplyBarManager>().BarCount(), 0u);
    EXPECT_EQ(Resolve<ui::ProducingBar::Pool>().NumActive(), 0);
    EXPECT_EQ(Resolve<ui::DroppableBar::Pool>().NumActive(), 0);
}

}  // namespace
}  // namespace bars_test
