// What the window draws of the assembled game: the menu, and the first level
// in play with its workers at work, drawn offscreen and held against golden
// images (tests/fixtures/window/, UPDATE_GOLDEN=1 rewrites them).

#include "tests/apps/game/LevelRoad.h"

#include "platform/window/OffscreenCanvas.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "tests/platform/window/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

using save::GameState;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

struct Drawn {
    platform::window::DrawStats stats;
    std::unique_ptr<platform::window::OffscreenCanvas> canvas;
};

Drawn Draw(game_test::LevelRoad& road) {
    road.host().SetScreenSize(kWidth, kHeight);
    road.Step();
    Drawn drawn{{}, std::make_unique<platform::window::OffscreenCanvas>(kWidth, kHeight)};
    platform::window::TextureCache textures(drawn.canvas->renderer(), road.Content() / "textures");
    platform::window::FontLibrary fonts(road.Content() / "fonts");
    platform::window::TextDrawer texts(drawn.canvas->renderer(), fonts);
    platform::window::SceneDrawer drawer(drawn.canvas->renderer(), textures);
    drawer.SetTextDrawer(&texts);
    drawn.stats = drawer.Draw();
    return drawn;
}

TEST(WindowImageTest, TheMenuAndALevelInPlayAreDrawn) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    {
        const Drawn menu = Draw(road);
        EXPECT_GE(menu.stats.cameras, 1);
        EXPECT_TRUE(window_test::MatchesGolden(*menu.canvas, "game_menu"));
    }
    ASSERT_TRUE(road.LoadLevel());
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    road.Step(60 * 4);
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Gameplay) << road.LevelState();
    const Drawn level = Draw(road);
    EXPECT_GE(level.stats.cameras, 1);
    EXPECT_GT(level.stats.sprites + level.stats.placeholders, 0);
    EXPECT_TRUE(window_test::MatchesGolden(*level.canvas, "game_level_in_play"));
}

}  // namespace
