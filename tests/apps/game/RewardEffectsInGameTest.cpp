// The reward effects on the assembled game: the project context binds the
// icon flights with their pool under the overlay canvas, the win stars, the
// likes and the flying icons, and a flight started in the menu lands.

#include "tests/apps/game/LevelRoad.h"

#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/likes/FXFlyingIconManager.h"
#include "fx/effects/likes/FXLikeManager.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <gtest/gtest.h>

namespace {

TEST(RewardEffectsInGameTest, TheProjectFliesRewardIconsFromItsOverlayCanvas) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    auto& project = road.Project();
    auto& flights = project.Resolve<fx::FXDroppableItemManager>();
    EXPECT_NE(project.TryResolve<fx::FXWinStarManager>(), nullptr);
    EXPECT_NE(project.TryResolve<fx::FXLikeManager>(), nullptr);
    EXPECT_NE(project.TryResolve<fx::FXFlyingIconManager>(), nullptr);

    auto& canvas = project.Resolve<ui::UIGlobalCanvas>();
    platform::engine::SceneObject* pool = canvas.gameObject().Find("UI2022/Pools/FX/DroppableItems");
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->childCount(), 3);

    const auto icons = flights.SpawnItem({10, 10, 0}, 2, {}, true);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->gameObject().parent(), pool);
    int landed = 0;
    flights.CompleteItem(icons, platform::engine::Vector3(300, 200, 0), {}, [&](fx::FXDroppableItem* icon) {
        EXPECT_EQ(icon->transform().position(), platform::engine::Vector3(300, 200, 0));
        ++landed;
    });
    road.Step(90);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(flights.AliveCount(), 0);
}

}  // namespace
