// The level time-out: ten minutes of wall-clock time from PreGameplay (a
// test clock here), stopped by a win; a notice of an older start is dropped.

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/flow/GameSignals.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/GoToMenuBotBehavior.h"
#include "platform/os/WallClockTimer.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace bot_test {
namespace {

// Drives the behaviour by hand through game states and a manual clock, then reads its timer, its
// elapsed flag and the pause manager. At sets the state and steps only if the behaviour allows
// that state, while assigning game.state directly makes a change no step sees. Clock time moves
// through Advance, but the notice arrives on another thread, so tests wait for it in real time
// with ElapsedWithin. Each timer start has a generation number, by which an old notice is told
// from a current one.
class TimeoutGameState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Menu;
};

class GoToMenuBotBehaviorTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        bus.DeclareSignal<devtools::BotLevelFailedSignal>();
        if (!bus.IsDeclared<app::GamePauseChangedSignal>()) bus.DeclareSignal<app::GamePauseChangedSignal>();
        pause = std::make_unique<app::GamePauseManager>(bus);
        behaviour = std::make_unique<devtools::GoToMenuBotBehavior>(saves, game, windows, *pause, bus, &clock);
    }
    void At(save::GameState state) {
        game.state = state;
        if (behaviour->IsAllowedToRun(state)) behaviour->Step();
    }
    // The notice comes from the timer's thread: wait for it in real time.
    bool ElapsedWithin(std::chrono::milliseconds limit) {
        // A success returns at once, but a negative check spends the whole limit, hence 60 ms
        // where no notice is expected and up to 5 s where one is.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (behaviour->IsElapsed()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more look after the deadline, so a notice that lands during the last sleep still
        // counts.
        return behaviour->IsElapsed();
    }

    // Members are destroyed in reverse order, so behaviour goes first, while the bus, clock and
    // pause manager it was given still exist.
    platform::signals::SignalBus bus;
    platform::os::ManualTimerClock clock;
    test_support::ProfileSaveManager saves;
    TimeoutGameState game;
    ui::GameWindowManagerMirror windows;
    std::unique_ptr<app::GamePauseManager> pause;
    std::unique_ptr<devtools::GoToMenuBotBehavior> behaviour;
};

TEST_F(GoToMenuBotBehaviorTest, TenMinutesOfWallClockFromPreGameplayPauseTheLevel) {
    EXPECT_FALSE(behaviour->IsAllowedToRun(save::GameState::Menu));
    EXPECT_FALSE(behaviour->IsAllowedToRun(save::GameState::GameOver));
    At(save::GameState::PreGameplay);
    EXPECT_TRUE(behaviour->IsTimerRunning());
    At(save::GameState::Gameplay);
    // The limit is 10 * 60 * 1000 = 600000 ms; this stops one short, so the Advance(1) below is
    // what crosses it.
    clock.Advance(599999);
    EXPECT_FALSE(ElapsedWithin(std::chrono::milliseconds(60)));
    At(save::GameState::Gameplay);
    EXPECT_FALSE(pause->IsPaused());
    clock.Advance(1);
    ASSERT_TRUE(ElapsedWithin(std::chrono::seconds(5)));
    EXPECT_FALSE(behaviour->IsTimerRunning());
    At(save::GameState::Gameplay);
    EXPECT_TRUE(pause->IsPaused()) << "the first step after the time-out pauses";
}

TEST_F(GoToMenuBotBehaviorTest, AWinStopsTheTimerAndALossKeepsItRunning) {
    At(save::GameState::PreGameplay);
    At(save::GameState::Gameplay);
    At(save::GameState::Victory);
    EXPECT_FALSE(behaviour->IsTimerRunning());
    // More than the 600000 ms limit, so a timer that outlived the win would have elapsed here.
    clock.Advance(700000);
    EXPECT_FALSE(ElapsedWithin(std::chrono::milliseconds(60)));

    At(save::GameState::PreGameplay);
    At(save::GameState::Gameplay);
    game.state = save::GameState::GameOver;  // the bot does not step here
    EXPECT_TRUE(behaviour->IsTimerRunning());
}

// A level whose script starts it at once leaves PreGameplay between two
// steps: after a win it had no time-out at all.
TEST_F(GoToMenuBotBehaviorTest, ALevelThatLeftPreGameplayUnseenGetsItsTimeFromGameplay) {
    At(save::GameState::PreGameplay);
    At(save::GameState::Gameplay);
    At(save::GameState::Victory);
    // Set without a step, so the behaviour goes from Victory straight to Gameplay and has to start
    // the timer there.
    game.state = save::GameState::Menu;
    At(save::GameState::Gameplay);
    EXPECT_TRUE(behaviour->IsTimerRunning());
    const std::uint64_t started = behaviour->TimerGeneration();
    At(save::GameState::Gameplay);
    EXPECT_EQ(behaviour->TimerGeneration(), started) << "the same level is not started again";
    clock.Advance(600000);
    EXPECT_TRUE(ElapsedWithin(std::chrono::seconds(5)));
}

TEST_F(GoToMenuBotBehaviorTest, ALateNoticeOfTheLastLevelDoesNotGiveTheNextOneUp) {
    At(save::GameState::PreGameplay);
    const std::uint64_t last = behaviour->TimerGeneration();
    At(save::GameState::Gameplay);
    game.state = save::GameState::Menu;
    // The next level starts before the last level's notice has landed.
    At(save::GameState::PreGameplay);
    At(save::GameState::Gameplay);
    // The clock stands still in this test; the notice is delivered by hand with the generation of
    // the first start, which the second start has made stale.
    behaviour->OnLevelTimeElapsed(last);
    EXPECT_FALSE(behaviour->IsElapsed());
    At(save::GameState::Gameplay);
    EXPECT_FALSE(pause->IsPaused());
    behaviour->OnLevelTimeElapsed(behaviour->TimerGeneration());
    EXPECT_TRUE(behaviour->IsElapsed());
}

}  // namespace
}  // namespace bot_test
