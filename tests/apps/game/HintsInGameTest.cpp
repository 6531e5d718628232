// The hint bubbles on the assembled game: on the first level in play, a held
// building shows its hold hint with its rows on the HUD canvas and loses it
// when the pointer leaves; a tap refused for resources shows the error hint
// with its have/need row, gone one second later; both bubbles go back to
// the pool.

#include "tests/apps/game/LevelRoad.h"

#include "app/input/InputSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/hints/IHintProvider.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIHintManager.h"
#include "ui/hud/hints/UIHintRow.h"

#include <gtest/gtest.h>

namespace {

using save::GameState;

// The first building of the level with something to show on hold.
platform::engine::SceneObject* HeldBuilding(game_test::LevelRoad& road) {
    for (platform::engine::SceneObject* root : road.Level().GetRootGameObjects()) {
        for (ui::IHintProvider* provider : root->GetComponentsInChildren<ui::IHintProvider>()) {
            auto* target = dynamic_cast<level::ITaskTarget*>(provider);
            if (target == nullptr || !target->IsInputAvailable() || !provider->IsShowingHint()) continue;
            if (target->GetGameObject() != nullptr) return target->GetGameObject();
        }
    }
    return nullptr;
}

TEST(HintsInGameTest, AHoldHintAndAFailedTapsErrorHintShowTheirRowsAndGo) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot() && road.ToMenu() && road.LoadLevel() && road.StartLevel()) << road.LevelState();
    ASSERT_TRUE(road.StepUntil(GameState::Gameplay, 60 * 10)) << road.LevelState();
    platform::di::DiContainer& level = *road.LevelContainer();
    auto& hints = level.Resolve<ui::UIHintManager>();
    platform::engine::SceneObject* building = HeldBuilding(road);
    ASSERT_NE(building, nullptr) << "no building of the first level shows a hint";
    auto* provider = building->GetComponent<ui::IHintProvider>();
    auto* target = building->GetComponent<level::ITaskTarget>();
    platform::engine::SceneObject* parent = level.Resolve<ui::UIGameCanvas>().GetChildTransform("Hints");
    ASSERT_NE(parent, nullptr);

    level.Bus().Fire(app::InputOverSignal{app::MapObjectRef(building)});
    road.Step(30);
    ui::UIHint* hold = hints.GetActiveHint(*provider);
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(hold->gameObject().activeInHierarchy());
    EXPECT_EQ(hold->gameObject().parent(), parent);
    EXPECT_FALSE(hold->GetRows().empty() && hold->GetRowsWorker().empty()) << "the hold hint has no rows";
    EXPECT_GT(hold->Alpha(), 0.5f);
    level.Bus().Fire(app::InputOutSignal{app::MapObjectRef(building)});
    EXPECT_EQ(hints.GetActiveHint(*provider), nullptr);
    road.Step(30);
    EXPECT_FALSE(hold->IsSpawned());

    level.Bus().Fire(level::TaskCreationFailedNotEnoughResourcesSignal{
        target,
        {level::ResourceStack(90, level::EResourceType::Wood), level::ResourceStack(80, level::EResourceType::Food),
         level::ResourceStack(70, level::EResourceType::Bone)}});
    ui::UIHint* error = hints.GetActiveHint(*provider);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(HasFlag(error->GetHintType(), ui::UIHintType::ErrorNoResources));
    ASSERT_EQ(error->GetRows().size(), 1u);
    EXPECT_EQ(error->GetRows()[0]->GetItemsAdditional().size(), 3u);
    road.Step(40);
    EXPECT_NE(hints.GetActiveHint(*provider), nullptr);
    road.Step(60);
    EXPECT_EQ(hints.GetActiveHint(*provider), nullptr) << "the error hint lives one second";
    road.Step(30);
    EXPECT_FALSE(error->IsSpawned());
}

}  // namespace
