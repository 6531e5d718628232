// The menu's counters and bottom tabs in the assembled game, with a person's
// mouse on the window (SDL's offscreen driver): the coins and lives show the
// wallet and the lives, a click on the lives opens the life storage, a
// click on a tab of the bottom panel makes it the active tab, and the
// energy tab shows the energy page with the new profile's stored packs.
#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/OffscreenWindow.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/counters/HSCoinsButton.h"
#include "ui/menu/counters/HSLifesButton.h"
#include "ui/menu/counters/UICoinDisplay.h"
#include "ui/menu/counters/UIEnergyCounter.h"
#include "ui/menu/counters/UILifeCounter.h"
#include "ui/menu/counters/UISimpleCoinDisplay.h"
#include "ui/menu/tabs/UITabButtons.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/windows/rewards/EnergyStorageWindowInstaller.h"
#include "ui/windows/rewards/LifeStorageWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::engine::SceneObject;

// Boots the game with an offscreen window and drives the menu by object paths. ToMenu has to run
// first, since it sets the root that TextAt and Click search from; until then that pointer is
// null. Click sends a real mouse click through the window, and the tests then read the result from
// the menu's objects and the window managers.
class MenuCountersInGameTest : public ::testing::Test {
protected:
    void ToMenu() {
        // These assertions leave only this helper, which is why the callers check HasFatalFailure
        // before they touch the menu.
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        road.Step(120);
        auto* canvas = platform::engine::Object::FindObjectOfType<ui::UISubCanvas>();
        ASSERT_NE(canvas, nullptr);
        menu = &canvas->gameObject();
    }
    std::string TextAt(const std::string& path) {
        SceneObject* object = menu->Find(path);
        // An absent object gives a marker instead of a crash, so a test can tell it from a text
        // that is empty.
        return object != nullptr ? object->GetComponent<platform::ui::Text>()->text() : "<none>";
    }
    void Click(const std::string& path) {
        SceneObject* target = menu->Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->activeInHierarchy()) << path;
        // The centre is worked out at the moment of the click, so it follows the current layout.
        // The activity check above keeps a hidden target from being clicked at a place where
        // something else may lie.
        window.mouse.Click(*game_test::WindowMouse::CentreOf(*target));
        road.Step(60);
    }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
    // Built from the road, so it must be declared after it.
    game_test::OffscreenWindow window{road};
    SceneObject* menu = nullptr;
};

TEST_F(MenuCountersInGameTest, CountersShowTheWalletAndLivesAndTheLivesOpenTheLifeStorage) {
    ToMenu();
    if (HasFatalFailure()) return;
    auto& coins = road.Project().Resolve<meta::ICoinManager>();
    // Adds the difference to reach exactly 1234 whatever the profile starts with: a wallet of 100
    // gets 1134.
    coins.Increase(1234 - coins.GetCount());  // announced, as a reward or a purchase is
    road.Step(2);
    EXPECT_EQ(TextAt("Counters/Coins/Value"), "1 234");
    EXPECT_FALSE(TextAt("Counters/Lifes/Value").empty());
    // Needed beside the check above, because the marker for an absent object is not empty either.
    EXPECT_NE(TextAt("Counters/Lifes/Value"), "<none>");

    ui::MenuWindowManager& menuWindows = *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    EXPECT_FALSE(menuWindows.IsShowingWindow<ui::LifeStorageWindow>());
    Click("Counters/Lifes");
    EXPECT_TRUE(menuWindows.IsShowingWindow<ui::LifeStorageWindow>()) << "a click on the lives counter";
}

// The home screen's buttons are the menu's one coin and one lives counter: a
// second panel of either kind would show the wallet twice.
template <typename... Counters>
int MenuCountersShownOf() {
    int shown = 0;
    (..., [&shown] {
        // The comma fold runs this block once for each type in the pack and adds to one total.
        // Hidden counters are skipped, and an object carrying two of the listed types would count
        // twice.
        for (auto* counter : platform::engine::Object::FindObjectsOfType<Counters>())
            if (counter->gameObject().activeInHierarchy()) ++shown;
    }());
    return shown;
}

TEST_F(MenuCountersInGameTest, TheMenuShowsOneCoinAndOneLivesCounter) {
    ToMenu();
    if (HasFatalFailure()) return;
    // The extra parentheses keep the macro from splitting its arguments at the commas of the
    // template list.
    EXPECT_EQ((MenuCountersShownOf<ui::HSCoinsButton, ui::UICoinDisplay, ui::UISimpleCoinDisplay>()), 1);
    EXPECT_EQ((MenuCountersShownOf<ui::HSLifesButton, ui::UIEnergyCounter, ui::UILifeCounter>()), 1);
    // The old panels must be absent altogether, not merely hidden, so the lookup itself has to
    // return null.
    EXPECT_EQ(menu->Find("Safe/CoinPanel"), nullptr);
    EXPECT_EQ(menu->Find("Safe/LifePanel"), nullptr);
}

TEST_F(MenuCountersInGameTest, ATabOfTheBottomPanelBecomesActiveOnAClick) {
    ToMenu();
    if (HasFatalFailure()) return;
    auto* cup = menu->Find("DownPanel/Cup")->GetComponent<ui::UICupButton>();
    auto* energy = menu->Find("DownPanel/Energy")->GetComponent<ui::UIEnergyStorageButton>();
    // Checked before GetWindow is used on either tab.
    ASSERT_TRUE(cup->HasWindow());
    ASSERT_TRUE(energy->HasWindow());
    Click("DownPanel/Cup");
    EXPECT_TRUE(cup->GetWindow().IsShowing());
    EXPECT_TRUE(menu->Find("DownPanel/Cup/Highlight")->activeSelf());
    EXPECT_TRUE(menu->Find("DownPanel/Cup/Moving/Caption")->activeSelf());
    // The second click proves that the tabs exclude each other: the energy page shows while the
    // cup's page, highlight and caption go away.
    Click("DownPanel/Energy");
    EXPECT_TRUE(energy->GetWindow().IsShowing());
    EXPECT_FALSE(cup->GetWindow().IsShowing());
    EXPECT_FALSE(menu->Find("DownPanel/Cup/Highlight")->activeSelf());
    EXPECT_FALSE(menu->Find("DownPanel/Cup/Moving/Caption")->activeSelf());
    EXPECT_TRUE(menu->Find("DownPanel/Energy/Highlight")->activeSelf());
}

TEST_F(MenuCountersInGameTest, TheEnergyTabShowsTheEnergyPageWithItsRows) {
    ToMenu();
    if (HasFatalFailure()) return;
    auto* energy = menu->Find("DownPanel/Energy")->GetComponent<ui::UIEnergyStorageButton>();
    // The cast gives null if the tab holds another kind of window, which the next line reports.
    auto* page = dynamic_cast<ui::EnergyStorageWindow*>(&energy->GetWindow());
    ASSERT_NE(page, nullptr) << "the tab opens the real page";
    // The page already hangs under Tabs before the click; the click only shows it.
    EXPECT_EQ(page->gameObject().parent(), menu->Find("Tabs"));
    EXPECT_FALSE(page->IsShowing());
    Click("DownPanel/Energy");
    ASSERT_TRUE(page->IsShowing());
    const auto& rows = page->GetItems();
    ASSERT_FALSE(rows.empty()) << "a new profile starts with stored packs";
    for (auto* row : rows) {
        EXPECT_TRUE(row->gameObject().activeInHierarchy());
        EXPECT_EQ(row->gameObject().parent(), page->gameObject().Find(ui::EnergyStorageWindowInstaller::kContentPath));
    }
    const std::string count = page->gameObject().Find("Frame/Count")->GetComponent<platform::ui::Text>()->text();
    // Compares from the slash onwards, so "3/10" gives "/10" whatever the number of packs. Without
    // a slash substr would throw, which also fails the test.
    EXPECT_EQ(count.substr(count.find('/')), "/10") << count;
    EXPECT_NE(count, "0/10");
    Click("DownPanel/Cup");
    EXPECT_FALSE(page->IsShowing()) << "another tab hides the page";
}

}  // namespace
