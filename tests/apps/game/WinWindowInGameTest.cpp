// A won level through the assembled game's win window: the harness plays to
// the win, then taps continue whenever the window takes a tap, as a player
// would, until the window has gone and the game is back in the menu: the
// first level fills its three stars, which fill the chest, which is claimed.

#include "tests/apps/game/LevelRoad.h"

#include "meta/economy/ICoinManager.h"
#include "tests/support/LogRecorder.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using save::GameState;

TEST(WinWindowInGameTest, TheFirstLevelIsWonThroughTheWinWindowToTheMenu) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    const int before = coins.GetCount();
    devtools::GameSimulationController& simulation = road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory);

    auto& windows = road.LevelContainer()->Resolve<ui::GameWindowManager>();
    bool shown = false;
    for (int frame = 0; frame < 60 * 60 && road.Game().GetCurrentState() != GameState::Menu; ++frame) {
        shown = simulation.ContinueWinWindow() || shown;
        road.Step();
    }
    EXPECT_TRUE(shown) << "the win opened the win window";
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Menu) << "continue closed the window";
    EXPECT_FALSE(windows.IsShowingWindow<ui::WinWindow>());
    EXPECT_GT(coins.GetCount(), before) << "the level's coins were paid";
    // The three stars filled the chest of three, which was opened and claimed.
    EXPECT_EQ(road.Profile().GetWinStarChestSerialNumber(), 1);
    EXPECT_EQ(road.Profile().GetWinStarChestItemsCount(), 0);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 1);

    road.BackToMenu();
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Menu);
    for (const test_support::LogEntry& entry : log->entries) {
        EXPECT_EQ(entry.message.find("[WinWindow]"), std::string::npos) << entry.message;
    }
}

}  // namespace
