// The shipped levels at the autoplay bot's speed: at 50 times the game's
// time a frame of 1/60 s carries 0.83 s of game time, and the walks,
// timers, tweens and scripts of a level must end there as they do in small
// frames. The harness plays each level at both speeds and wins it before
// the level's own time runs out at each, with not much more time used at
// 50x (its taps come once a frame, far fewer a game second).
// (The story's bubbles and dialogue lines stay up a little real time each:
// at 50x that is a long stretch of game time, but the game stands paused
// under them and the level's own time does not run.)
#include "level/tasks/timer/TimeManager.h"
#include "platform/engine/host/Time.h"
#include "save/ISaveStorage.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ShippedLevels.h"

#include <gtest/gtest.h>

#include <string>

namespace autoplay_speed_test {
namespace {

using save::GameState;

struct AutoplaySpeedPlay {
    std::string failure;
    bool won = false;
    float usedTime = 0.0f;  // of the level's own time, at the win
    float fullTime = 0.0f;
};

AutoplaySpeedPlay AutoplaySpeedHarness(int level, float timeScale) {
    AutoplaySpeedPlay play;
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        play.failure = "no menu: " + road.BootError();
        return play;
    }
    road.Step(120);
    road.Profile().SetCurrentLevel(level);
    if (!road.LoadLevel() || road.LevelContainer() == nullptr || !road.StartLevel()) {
        play.failure = "no Gameplay: " + road.LevelState();
        return play;
    }
    auto& timer = road.LevelContainer()->Resolve<level::TimeManager>();
    play.fullTime = timer.GetFullTime();
    platform::engine::Time::SetTimeScale(timeScale);
    road.Simulate();
    // Twice the level's time in frames at this speed: the story's stretches
    // under a paused game come on top of the played time.
    road.SimulateUntilFinished(static_cast<int>(2.0f * 60.0f * (play.fullTime + 60.0f) / timeScale));
    play.won = road.Game().GetCurrentState() == GameState::Victory;
    play.usedTime = play.fullTime - static_cast<float>(timer.GetRestTime());
    platform::engine::Time::SetTimeScale(1.0f);
    return play;
}

TEST(AutoplaySpeedInGameTest, TheHarnessWinsEveryShippedLevelInItsTimeAtTheGameSpeedAndAtFiftyTimesIt) {
    for (int level : game_test::ShippedLevels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        const AutoplaySpeedPlay at1 = AutoplaySpeedHarness(level, 1.0f);
        const AutoplaySpeedPlay at50 = AutoplaySpeedHarness(level, 50.0f);
        ASSERT_EQ(at1.failure, "");
        ASSERT_EQ(at50.failure, "");
        EXPECT_TRUE(at1.won) << "at 1x, " << at1.usedTime << " s of " << at1.fullTime << " used";
        EXPECT_TRUE(at50.won) << "at 50x, " << at50.usedTime << " s of " << at50.fullTime << " used";
        EXPECT_LT(at1.usedTime, at1.fullTime);
        EXPECT_LT(at50.usedTime, at50.fullTime);
        // Taps come once a frame: at 50x far fewer a game second, so a little more time goes.
        EXPECT_NEAR(at50.usedTime, at1.usedTime, 0.4f * at1.usedTime + 5.0f);
    }
}

}  // namespace
}  // namespace autoplay_speed_test
