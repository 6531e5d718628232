// Achievements in the assembled game: the first menu runs the retro checks,
// a won level is counted in the saved record, and the developer cheat opens
// the list window through the menu's manager.

#include "tests/apps/game/LevelRoad.h"

#include "devtools/devmode/CheatSystem.h"
#include "meta/rewards/achievements/AchievementSaveData.h"
#include "meta/rewards/achievements/AchievementSystem.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/AchievementWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using save::GameState;

// Follows one achievement from play to storage: the live system, the list window and the saved
// profile must agree on a single won level.
TEST(AchievementsInGameTest, AWonLevelIsCountedAndTheCheatListsIt) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(10);
    EXPECT_EQ(road.Profile().Get<save::List<std::string>>("achievementSilentList", {}).size(), 9u)
        << "the retro checks ran on the first menu";

    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    // Capped at 60 * 60 = 3600 frames, so a level that never ends fails the state check instead of
    // hanging the test.
    const int frames = road.SimulateUntilFinished(60 * 60);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    road.Step(60 * 3);
    road.BackToMenu();
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Menu);
    road.Step(60);

    auto& achievements = road.Project().Resolve<meta::AchievementSystem>();
    // The pair is progress and goal, so one win reads as 1 of 10.
    EXPECT_EQ(achievements.GetAchievementProgress("level_count_10"), (std::pair<int, int>{1, 10}));
    EXPECT_EQ(achievements.GetAchievementProgress("level_5").first, 0) << "another level's achievement";
    EXPECT_GT(achievements.GetAchievementProgress("task_created_1000").first, 0) << "reported when play left Gameplay";

    // The list is kept in a local so that the iterator found in it stays valid until the action is
    // called.
    const auto cheats = road.Project().Resolve<devtools::CheatSystem>().GetCheats();
    auto cheat = std::find_if(cheats.begin(), cheats.end(), [](const devtools::Cheat& c) { return c.Id == "achievement_window"; });
    ASSERT_NE(cheat, cheats.end());
    cheat->Actions.at(0)(std::any{});
    road.Step(60);
    ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsShowingWindow<ui::AchievementWindow>());
    auto* window = platform::engine::Object::FindObjectOfType<ui::AchievementWindow>();
    ASSERT_NE(window, nullptr);
    // The window has an item for every configured achievement, whatever its progress.
    EXPECT_EQ(window->ItemCount(), achievements.GetSettings().Achievements.size());

    // The game is ended before the profile is read, so the checks below see what was stored and
    // not live state.
    road.Kill();
    const nlohmann::json stored = road.StoredProfile();
    // The achievement data is JSON text inside the profile's JSON and needs a second parse. A
    // missing entry becomes an empty object, which then fails the lookup below with the profile
    // printed.
    const auto data = nlohmann::json::parse(stored.value("ach_data", "{}"));
    const auto ids = data.value("AchievementIds", std::vector<std::string>{});
    const auto counts = data.value("AchievementCounts", std::vector<int>{});
    // Ids and counts are parallel lists: the position found in one selects the count in the other,
    // and at() throws if the counts are shorter.
    auto at = std::find(ids.begin(), ids.end(), "level_count_10");
    ASSERT_NE(at, ids.end()) << stored.dump();
    EXPECT_EQ(counts.at(static_cast<std::size_t>(at - ids.begin())), 1);
}

}  // namespace
