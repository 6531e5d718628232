// The level effects on the assembled game: the level scene's effects
// installer binds the effect player with its warmed-up templates, the
// flying goals under the level canvas and the dust clouds; a goal flies into
// the panel, and the win plays its firework through the player. The rising
// amounts, the resource drops and the rockets are the installer's too.

#include "tests/apps/game/LevelRoad.h"

#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/resources/FXDustManager.h"
#include "fx/effects/resources/FXFloatingResource.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "fx/effects/resources/FXNegativeFloatingResource.h"
#include "fx/effects/rockets/FXFireworkRocketManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/LogRecorder.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A spend of wood for the first level's home: its amount rises over the
// home and icons fly off the counter to it;
// the level's rockets wait in their pools. All of it from the level's
// effects installer, the drops' icons one pool with the win's.
TEST(LevelEffectsInGameTest, TheLevelsAmountsDropsAndRocketsComeFromItsEffectsInstaller) {
    game_test::LevelRoad road;
    // The level shows its wood on the map.
    road.Write("packs/levels/Level0Settings.json", R"({"Level": 0, "FullTime": [60, 60], "Hard": 0,
        "GoalDefinitions": ["type=count\nresource=wood\ncount=4"], "StarCapacity": [1, 2, 3],
        "VisibleResourceTypes": [1]})");
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    platform::di::DiContainer& level = *road.LevelContainer();
    ASSERT_NE(level.TryResolve<fx::FXFloatingResourcesManager>(), nullptr);
    auto* drops = level.TryResolve<fx::FXDropResourcesManager>();
    auto* rockets = level.TryResolve<fx::FXFireworkRocketManager>();
    ASSERT_NE(drops, nullptr);
    ASSERT_NE(rockets, nullptr);
    auto& canvas = level.Resolve<ui::UIGameCanvas>();
    platform::engine::SceneObject* amounts = canvas.GetChildTransform("FXFloatingResources");
    platform::engine::SceneObject* icons = canvas.GetChildTransform("FXDroppableResources");
    ASSERT_NE(amounts, nullptr);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(amounts->childCount(), 30) << "15 rising and 15 falling amounts, warmed up";
    EXPECT_GE(icons->childCount(), 10);
    EXPECT_TRUE(rockets->Rockets().empty());

    // What the task manager's first assignment of the home's upgrade asks for.
    platform::engine::SceneObject* home = platform::engine::Scenes::GetSceneByName("level_0").FindObject("Home");
    ASSERT_NE(home, nullptr);
    const platform::engine::Vector3 at = home->transform().position();
    const level::ResourceStacks wood{level::ResourceStack(3, level::EResourceType::Wood)};
    level.Resolve<fx::FXFloatingResourcesManager>().SpendResources(at, wood);
    drops->SpendResources(at, wood, 0.5f);

    auto& spent = level.Resolve<fx::FXNegativeFloatingResource::Pool>();
    auto& flying = level.Resolve<fx::FXDroppableResource::Pool>();
    int mostSpent = 0;
    int mostFlying = 0;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        road.Step();
        mostSpent = std::max(mostSpent, spent.NumActive());
        mostFlying = std::max(mostFlying, flying.NumActive());
    }
    EXPECT_EQ(mostSpent, 1) << "one amount for the one stack";
    EXPECT_GT(mostFlying, 0) << "the wood flies off its counter";
    EXPECT_EQ(spent.NumActive(), 0) << "back in the pool after 2 s";
    EXPECT_EQ(flying.NumActive(), 0);
    for (const test_support::LogEntry& entry : log->entries) {
        EXPECT_NE(entry.type, platform::log::LogType::Exception) << entry.message;
    }
}

}  // namespace
