// What the window draws of the assembled game: the menu, and the first level
// in play with its workers at work, drawn offscreen and held against golden
// images (tests/fixtures/window/, UPDATE_GOLDEN=1 rewrites them), and the
// level with a failed tap's hint bubble open.

#include "tests/apps/game/LevelRoad.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "tests/platform/window/GoldenImage.h"
#include "ui/hud/IHintProvider.h"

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

// The first building of the level that shows hints.
level::ITaskTarget* HintTarget(game_test::LevelRoad& road) {
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        for (ui::IHintProvider* provider : root->GetComponentsInChildren<ui::IHintProvider>()) {
            auto* target = dynamic_cast<level::ITaskTarget*>(provider);
            if (target != nullptr && target->IsInputAvailable() && provider->IsShowingHint()) return target;
        }
    }
    return nullptr;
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

    // A tap refused for resources: the error bubble with its have/need row.
    road.host().SetScreenSize(kWidth, kHeight);
    road.Step();
    level::ITaskTarget* target = HintTarget(road);
    ASSERT_NE(target, nullptr);
    road.LevelContainer()->Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{
        target, {level::ResourceStack(9, level::EResourceType::Wood), level::ResourceStack(4, level::EResourceType::Food)}});
    road.Step(30);
    const Drawn hint = Draw(road);
    EXPECT_TRUE(window_test::MatchesGolden(*hint.canvas, "game_level_hint"));
}

}  // namespace
