// The medium level played by the simulation, watched frame by frame: its two
// old trees regrow between cuts and are gone after their last one, freeing
// the way to the levers behind them, with their task goal met; the gate holds
// the grove shut and the drawbridge the meadow until a worker opens the one
// and both levers lower the other; and the level is won in its own time.

#include "tests/apps/game/LevelRoad.h"

#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/SteeringStateController.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/Path.h"
#include "platform/engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using platform::engine::ObjectRef;
using platform::engine::Vector3;
using save::GameState;

// Where the way from the workers' home leads: a lever behind the first old
// tree, the grove behind the gate, the meadow behind the drawbridge.
const Vector3 kHome{0, 0, 0};
// These points are written by hand to fit the objects of the level_1 scene, so moving a tree, the
// gate or the bridge there may call for new values here.
const Vector3 kBehindOak{-4, -4, 0};
const Vector3 kPalm{0, 8, 0};
const Vector3 kMeadowBush{12, -4, 0};

// Searches anew on each call, so the answer follows the obstacles as they come and go. No path at
// all and a path with any status other than Ok both count as closed.
bool WayOpen(level::IPathGraph& graph, const Vector3& to) {
    const level::PathPtr path = graph.SearchPath(kHome, to);
    return path != nullptr && path->PathStatus == level::Path::EPathStatus::Ok;
}

TEST(Level1FamiliesTest, TreesThatRegrowAndEndAGateAndALeverPuzzleAllServeTheWinInTime) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    // These frames let the menu settle before the level is chosen; the choice must be in the
    // profile before LoadLevel.
    road.Step(120);
    road.Profile().SetCurrentLevel(1);
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_NE(road.LevelContainer(), nullptr) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    // The variable shares its name with the namespace. Expressions such as level::IPathGraph still
    // compile, because the lookup of a name before :: ignores variables.
    platform::di::DiContainer& level = *road.LevelContainer();
    auto& graph = level.Resolve<level::IPathGraph>();
    const platform::engine::Scene scene = platform::engine::Scenes::GetSceneByName("level_1");

    // The tree is destroyed during play, so it is held through an ObjectRef whose Get() then gives
    // null; a raw pointer would dangle. The gate and the bridge are still there at the end, and
    // plain pointers do for them.
    ObjectRef<level::StorageStateController> oak = scene.FindObject("Oak")->GetComponent<level::StorageStateController>();
    auto* gate = scene.FindObject("Gate")->GetComponent<level::StateController>();
    auto* bridge = scene.FindObject("Drawbridge")->GetComponent<level::SteeringStateController>();
    ASSERT_TRUE(oak.Get() != nullptr && gate != nullptr && bridge != nullptr);
    // Fixes the number of levers before they are indexed; the two checks that follow fix their
    // order as well.
    ASSERT_EQ(bridge->Buttons.size(), 2u);
    EXPECT_EQ(bridge->Buttons[0], scene.FindObject("LeverWest")->GetComponent<level::ButtonController>());
    EXPECT_EQ(bridge->Buttons[1], scene.FindObject("LeverSouth")->GetComponent<level::ButtonController>());
    // The loop keeps the last task goal it meets, and the total of 2 below confirms that it is the
    // one for the trees.
    level::GoalTask* treesGoal = nullptr;
    for (level::IGoal* goal : level.Resolve<level::GoalManager>().GetAllGoals()) {
        if (auto* task = dynamic_cast<level::GoalTask*>(goal)) treesGoal = task;
    }
    ASSERT_NE(treesGoal, nullptr);
    EXPECT_EQ(treesGoal->GetTotalCount(), 2) << "both old trees";
    // The control for the closed ways: it shows that the search does find paths on this level, so
    // a blocked result means an obstacle and not a graph that is not ready.
    ASSERT_TRUE(WayOpen(graph, {0, -4, 0})) << "the way to the first tree is free";
    EXPECT_FALSE(WayOpen(graph, kBehindOak));

    // The level's own time limit turned into frames, at 60 to the second: an entry of 90 gives
    // 5400 frames.
    const int timeFrames =
        60 * road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings().FullTime.at(0);
    auto& simulation = road.Simulate();
    int frame = 0;
    // -1 stands for not yet; each variable then keeps the first frame on which its change was
    // seen, so 0 or more afterwards means that it happened.
    int oakGoneAt = -1, gateOpenAt = -1, bridgeDownAt = -1;
    // Renewed on every frame while the tree stands, so they keep its last state and count after
    // there is no tree left to ask.
    int oakPortionsLeft = -1, oakLastState = -1;
    bool oakRestored = false, oakRegrew = false;
    for (; frame < timeFrames && road.Game().GetCurrentState() != GameState::Victory; ++frame) {
        // The simulation acts first and then the frame runs, so the checks below see the result of
        // this frame's action.
        simulation.Tick();
        road.Step();
        if (level::StorageStateController* tree = oak.Get(); tree != nullptr) {
            auto* state = dynamic_cast<level::RestoreableState*>(tree->GetCurrentState());
            ASSERT_NE(state, nullptr) << "every state of the tree regrows";
            // Regrowth needs both halves in order: the state is first seen restoring, and on a
            // later frame seen not restoring. A tree that was never cut sets neither flag.
            if (state->IsRestore()) oakRestored = true;
            else if (oakRestored) oakRegrew = true;
            oakPortionsLeft = tree->Count;
            oakLastState = tree->GetCurrentStateIndex();
            ASSERT_FALSE(WayOpen(graph, kBehindOak)) << "the standing tree is walked through at frame " << frame;
        } else if (oakGoneAt < 0) {
            oakGoneAt = frame;
        }
        if (gateOpenAt < 0) {
            // The way is tested on each frame until the gate reaches its last state, so a gap of a
            // single frame would fail. Once open it is not searched again until the end; the
            // bridge below is handled alike.
            if (gate->IsLastState()) gateOpenAt = frame;
            else ASSERT_FALSE(WayOpen(graph, kPalm)) << "the closed gate lets a worker through at frame " << frame;
        }
        if (bridgeDownAt < 0) {
            if (bridge->IsLastState()) bridgeDownAt = frame;
            else ASSERT_FALSE(WayOpen(graph, kMeadowBush)) << "the raised bridge is crossed at frame " << frame;
        }
    }
    // The loop also ends when the time is used up, so the win has to be asserted before the
    // results are judged.
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "not won in the level's time";

    EXPECT_TRUE(oakRegrew) << "the tree stood ready again after a cut";
    EXPECT_GE(oakGoneAt, 0) << "the tree ended";
    EXPECT_EQ(oakLastState, 1) << "thinned after half its portions";
    // One and not zero: this was read on the last frame that still had a tree, and its final
    // portion went before the next reading.
    EXPECT_EQ(oakPortionsLeft, 1) << "it ended with its last portion";
    EXPECT_TRUE(WayOpen(graph, kBehindOak)) << "the ended tree no longer stands in the way";
    EXPECT_EQ(scene.FindObject("Oak"), nullptr) << "the ended tree is gone from the scene";
    EXPECT_EQ(scene.FindObject("Birch"), nullptr);
    EXPECT_TRUE(treesGoal->IsComplete());
    // This count runs down: it stands at 0 when both of the 2 trees are done.
    EXPECT_EQ(treesGoal->GetCurrentCount(), 0);

    EXPECT_GE(gateOpenAt, 0);
    EXPECT_TRUE(WayOpen(graph, kPalm)) << "the open gate lets workers into the grove";
    EXPECT_GE(bridgeDownAt, 0);
    // The bridge's own count and each lever's completion are checked apart, so a bridge lowered by
    // one lever alone would be noticed.
    EXPECT_EQ(bridge->GetCountPressedButton(), 2);
    EXPECT_TRUE(bridge->Buttons[0]->IsCompleted());
    EXPECT_TRUE(bridge->Buttons[1]->IsCompleted());
    EXPECT_TRUE(WayOpen(graph, kMeadowBush)) << "the lowered bridge leads to the meadow";
}

}  // namespace
