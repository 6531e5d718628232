// The menu's bottom pager in the assembled game: the menu opens on the home
// page with the home tab active; entered for the life storage it opens the
// energy page; entered for a tab without a page of its own it opens the home
// page instead of failing.
#include "app/flow/GameManager.h"
#include "app/states/MenuState.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/host/Screen.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/tabs/TabsController.h"
#include "platform/engine/transform/Transform.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"

#include <gtest/gtest.h>


namespace {

using app::ETab;

class PagerInGameTest : public ::testing::Test {
protected:
    void ToMenu() {
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        road.Step(60);
    }
    // Back to the menu from a level, for `tab`.
    void ReenterMenu(ETab tab) {
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        road.Game().ChangeState(save::GameState::Menu, {app::MenuState::MenuStateArguments{tab}});
        road.Step(2);
        ASSERT_TRUE(road.ToMenu());
        road.Step(60);
    }
    // The page of the menu loaded last is showing.
    template <class T>
    static bool Shown() {
        auto* page = platform::engine::Object::FindObjectOfType<T>();
        return page != nullptr && page->IsShowing();
    }
    ui::TabsManager& Tabs() {
        return road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager()->GetTabsManager();
    }
    game_test::LevelRoad road{apps::play::RoadMode::Game};
};

TEST_F(PagerInGameTest, TheMenuOpensOnTheHomePageInTheStrip) {
    ToMenu();
    if (HasFatalFailure()) return;
    auto* home = platform::engine::Object::FindObjectOfType<ui::HomeTabWindow>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsShowing());
    EXPECT_EQ(Tabs().GetCurrentTab(), home);
    auto* canvas = platform::engine::Object::FindObjectOfType<ui::UISubCanvas>();
    EXPECT_EQ(home->gameObject().parent(), canvas->gameObject().Find("Tabs"));
    EXPECT_TRUE(canvas->gameObject().Find("DownPanel/Home/Highlight")->activeSelf()) << "the home tab is the active one";
}

TEST_F(PagerInGameTest, EnteredForATabTheMenuOpensItsPageOrTheHomePage) {
    ToMenu();
    if (HasFatalFailure()) return;
    ReenterMenu(ETab::EnergyStorage);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Shown<ui::EnergyStorageWindow>());
    EXPECT_FALSE(Shown<ui::HomeTabWindow>());

    // Entering with them threw before.
    for (ETab tab : {ETab::PremiumMarket, ETab::Teams, ETab::Leaders}) {
        ReenterMenu(tab);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Shown<ui::HomeTabWindow>()) << static_cast<int>(tab);
        EXPECT_EQ(road.Game().GetCurrentState(), save::GameState::Menu);
    }
}

}  // namespace
