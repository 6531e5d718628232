// The progress bars and task markers on the assembled game: the simulation's
// play of the first level shows bars over the worked objects and markers over
// the waiting targets, all gone once the level is won.

#include "tests/apps/game/LevelRoad.h"

#include "devtools/harness/GameSimulationController.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/markers/TaskMarker.h"
#include "ui/framework/markers/TaskMarkerManager.h"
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

#include <algorithm>
#include <array>

namespace {

using save::GameState;

// The fixture holds just the road and leaves booting to each test, because the second test has to
// choose another level between reaching the menu and loading.
class HudBarsInGameTest : public ::testing::Test {
protected:
    // The && chain stops at the first step that fails, so no later step runs on a game that is
    // only partly up. The container is checked before StartLevel because Shown() and the tests
    // dereference it unchecked.
    bool Start() {
        return road.Boot() && road.ToMenu() && road.LoadLevel() && road.LevelContainer() != nullptr && road.StartLevel();
    }
    // Bars shown now, by kind (the order of the managers below).
    std::array<std::size_t, 9> Shown() {
        // Call this after Start() has returned true; before that there may be no level container
        // to dereference.
        auto& c = *road.LevelContainer();
        // The positions are part of the contract: the first test reads index 5 as interaction bars
        // and skips 6 and 7, the droppable and tapable ones. Inserting a manager anywhere but at
        // the end shifts those numbers, and a tenth one needs larger arrays.
        return {c.Resolve<ui::ProducingBarManager>().BarCount(), c.Resolve<ui::WorkerProducingBarManager>().BarCount(),
                c.Resolve<ui::RoundBarManager>().BarCount(),     c.Resolve<ui::RestoreableBarManager>().BarCount(),
                c.Resolve<ui::CooldownBarManager>().BarCount(),  c.Resolve<ui::InteractionBarManager>().BarCount(),
                c.Resolve<ui::DroppableBarManager>().BarCount(), c.Resolve<ui::TapableBarManager>().BarCount(),
                c.Resolve<ui::MultiplyBarManager>().BarCount()};
    }

    game_test::LevelRoad road;
};

TEST_F(HudBarsInGameTest, TheFirstLevelShowsBarsAndMarkersWhileItIsPlayedAndNoneAfterTheWin) {
    ASSERT_TRUE(Start()) << road.LevelState();
    auto& canvas = road.LevelContainer()->Resolve<ui::UIGameCanvas>();
    // Checked before the simulation starts, so the children found here were built in advance and
    // not by play. The ASSERT on each parent guards the dereference that follows it.
    for (const char* parent : {"ProducingBar", "RoundBar", "CooldownBar", "InteractionBar", "MultiplyBar"}) {
        ASSERT_NE(canvas.GetChildTransform(parent), nullptr) << parent;
        EXPECT_GT(canvas.GetChildTransform(parent)->childCount(), 0) << parent << " holds the pool's bars";
    }
    devtools::GameSimulationController& simulation = road.Simulate();
    // Bars and markers come and go during play, so the test keeps the highest count seen for each
    // kind; a single look at the end would miss them.
    std::array<std::size_t, 9> most{};
    std::size_t mostMarkers = 0;
    int frames = 0;
    // The cap of 3600 frames turns a level that never ends into a failed Victory check below
    // instead of a hang.
    while (frames < 60 * 60 && !simulation.IsSimulationFinished()) {
        // Advancing by one lets the counts be sampled after each step.
        road.SimulateUntilFinished(1);
        ++frames;
        const auto now = Shown();
        for (std::size_t i = 0; i < most.size(); ++i) most[i] = std::max(most[i], now[i]);
        mostMarkers = std::max(mostMarkers, road.LevelContainer()->Resolve<ui::TaskMarkerManager>().MarkerCount());
    }
    // Leaving the loop means either that the simulation finished or that the frames ran out; only
    // the game state tells a win from the rest.
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    // The first level's buildings are worked by all their workers at once.
    EXPECT_GT(most[5], 0u) << "no interaction bar was shown while the level was played";
    EXPECT_GT(mostMarkers, 0u) << "no task marker was shown";
    EXPECT_EQ(road.LevelContainer()->Resolve<ui::TaskMarkerManager>().MarkerCount(), 0u);
    // No frame is stepped between the end of the loop and this reading, so the bars must already
    // be gone when the simulation finishes.
    const auto left = Shown();
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (i == 6 || i == 7) continue;  // several-worker and tap count bars wait for their states' stops
        EXPECT_EQ(left[i], 0u) << "kind " << i;
    }
}

TEST_F(HudBarsInGameTest, TheLoadedBusyLevelHoldsAMarkerPerInteractableAndAnInteractionBarPerWorkerSoPlayBuildsNone) {
    ASSERT_TRUE(road.Boot() && road.ToMenu()) << road.LevelState();
    road.Step(120);  // the menu scene's load may still be queued
    // Set after the menu is reached and before LoadLevel, so that the load takes this level and
    // not the one a new profile starts on.
    road.Profile().SetCurrentLevel(2);
    ASSERT_TRUE(road.LoadLevel() && road.StartLevel()) << road.LevelState();
    auto& pool = road.LevelContainer()->Resolve<ui::TaskMarker::TaskMarkerPool>();
    // The total before play is the baseline. The same call at the end must give the same number,
    // which holds only if play was served from what the load had built.
    const int made = pool.NumTotal();
    // At least, not exactly: the pool may hold spares beyond one marker per interactable.
    EXPECT_GE(made, static_cast<int>(
                        road.LevelContainer()->Resolve<level::InteractableManager>().GetInteractableTargets().size()));
    auto& bars = road.LevelContainer()->Resolve<ui::InteractionBar::Pool>();
    const int barsMade = bars.NumTotal();
    EXPECT_GE(barsMade, static_cast<int>(
                            road.LevelContainer()->Resolve<level::WorkerManager>().GetAllWorkersOnAllSubLevel().size()));
    road.Simulate();
    std::size_t mostMarkers = 0;
    // A fixed 480 frames of play is enough here, since this test asks about pool growth and not
    // about winning.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        road.SimulateUntilFinished(1);
        mostMarkers = std::max(mostMarkers, road.LevelContainer()->Resolve<ui::TaskMarkerManager>().MarkerCount());
    }
    // Keeps the two checks below from passing idly: with six or more markers out at once, a pool
    // of five would have had to grow.
    EXPECT_GT(mostMarkers, 5u) << "the taps should queue more tasks than the pool's first five markers";
    EXPECT_EQ(pool.NumTotal(), made) << "markers were built in play";
    EXPECT_EQ(bars.NumTotal(), barsMade) << "interaction bars were built in play";
}

}  // namespace
