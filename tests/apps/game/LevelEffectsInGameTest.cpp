// The level effects on the assembled game: the level scene's effects
// installer binds the effect player with its warmed-up templates, the
// flying goals under the level canvas and the dust clouds; a goal flies into
// the panel, and the win plays its firework through the player.

#include "tests/apps/game/LevelRoad.h"

#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/resources/FXDustManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/LogRecorder.h"
#include "ui/framework/UIGameCanvas.h"
#include "ui/hud/GamePlayPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using save::GameState;

TEST(LevelEffectsInGameTest, TheLevelFliesItsGoalsAndPlaysItsWinEffectThroughThePlayer) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    platform::di::DiContainer& level = *road.LevelContainer();

    auto* player = level.TryResolve<fx::FXPlayer>();
    auto* goals = level.TryResolve<fx::FXFlyingGoalManager>();
    auto* dust = level.TryResolve<fx::FXDustManager>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(goals, nullptr);
    ASSERT_NE(dust, nullptr);

    // The goal icons live under the level canvas.
    platform::engine::SceneObject* goalsParent =
        level.Resolve<ui::UIGameCanvas>().gameObject().Find("FXFlyingGoals");
    ASSERT_NE(goalsParent, nullptr);
    EXPECT_GE(goalsParent->childCount(), 2);

    const auto& current = level.Resolve<level::GoalManager>().CurrentGoals();
    ASSERT_FALSE(current.empty());
    const std::string goalId = current.front()->GetId();
    bool arrived = false;
    goals->DropGoalInUi({0, 0, 0}, goalId, [&arrived] { arrived = true; });
    EXPECT_TRUE(goals->IsInProgress());
    for (int frame = 0; frame < 60 * 10 && !arrived; ++frame) road.Step();
    EXPECT_TRUE(arrived) << "the goal reaches the panel";
    EXPECT_FALSE(goals->IsInProgress());

    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    bool fireworks = false;
    for (int frame = 0; frame < 60 * 12 && !fireworks; ++frame) {
        for (const auto& effect : player->Playables()) {
            if (effect.Get() != nullptr && effect->gameObject().name().find("WinFirework") != std::string::npos) fireworks = true;
        }
        road.Step();
    }
    EXPECT_TRUE(fireworks) << "the win plays its firework; state " << road.Game().GetCurrentState();

    for (const test_support::LogEntry& entry : log->entries) {
        EXPECT_EQ(entry.message.find("FXPlayer"), std::string::npos) << entry.message;
    }
}

}  // namespace
