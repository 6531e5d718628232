// The level HUD on the assembled game: every shipped level installs its
// canvas from the shipped template, the panels follow the level's windows,
// and the canvas answers its size in reference units.

#include "tests/apps/game/LevelRoad.h"

#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevModeUIHandler.h"

#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "platform/engine/host/Screen.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "level/interactables/providers/IGoalAttentionSettingsProvider.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/markers/GoalAttentionIcon.h"
#include "ui/framework/markers/GoalAttentionManager.h"
#include "platform/ui/links/IUrlOpener.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "ui/framework/text/TextLinkInstaller.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/BonusPanelSignals.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/ui/graphics/Text.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/PauseWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each test starts on the first level, already loaded and started. A failed ASSERT in SetUp makes
// GoogleTest skip the test body, so the bodies and the helpers below can dereference the level
// container without checking it again.
class HudCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before Boot so that a derived fixture's content is in place when the game starts.
        // It is called from SetUp and not from a constructor, where a derived override would not
        // be reached.
        Prepare();
        ASSERT_TRUE(road.Boot());
        ASSERT_TRUE(road.ToMenu());
        ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
        ASSERT_NE(road.LevelContainer(), nullptr) << road.LevelState();
        ASSERT_TRUE(road.StartLevel());
    }
    // Content changes made before the game boots.
    virtual void Prepare() {}
    ui::UIGameCanvas& Canvas() { return road.LevelContainer()->Resolve<ui::UIGameCanvas>(); }
    // There are two window managers: this one comes from the level's container, while
    // CommonWindows() takes its own from the project's. The toast goes through the common one and
    // the hiding window through this one.
    ui::GameWindowManager& LevelWindows() {
        return road.LevelContainer()->Resolve<ui::GameWindowManager>();
    }
    ui::WindowManager& CommonWindows() { return road.Project().Resolve<ui::WindowManager>(); }
    // The order is gameplay, bonus, service. Returning all three together lets one comparison show
    // which panel differs.
    std::vector<bool> Panels() {
        auto& c = *road.LevelContainer();
        return {c.Resolve<ui::GamePlayPanel>().IsVisible(), c.Resolve<ui::BonusPanel>().IsVisible(),
                c.Resolve<ui::ServicePanel>().IsVisible()};
    }

    game_test::LevelRoad road;
};

TEST_F(HudCanvasTest, ThePanelsHideUnderAHidingWindowAndComeBackAfterIt) {
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Canvas().BlurCanvasGroup()->alpha(), 0.0f);

    // The toast leaves the HUD as it is.
    CommonWindows().Show<ui::FastMessageWindow>({std::string("toast")});
    // The frames give the toast time to affect the HUD; read straight after Show, unchanged panels
    // would prove little.
    road.Step(40);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true}));

    // The window listens on the level's own bus and belongs to the level's manager, the one whose
    // windows the panels follow. Both flags are set before Show, so they hold from the moment the
    // window appears.
    test_support::RecordingWindow& hiding = test_support::RecordingWindowIn(LevelWindows(), road.LevelContainer()->Bus(), "HidingWindow");
    hiding.SetBlur(true);
    hiding.SetHideGamePlayUIOnShow(true);
    LevelWindows().Show(hiding);
    // Sixty frames let the blur run its course, since its alpha is expected at full strength and
    // not part of the way there.
    road.Step(60);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(Canvas().BlurCanvasGroup()->alpha(), 1.0f);

    LevelWindows().Hide(hiding);
    // The way back gets the same time, and the blur must then be exactly 0 again, as it was at the
    // start.
    road.Step(60);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Canvas().BlurCanvasGroup()->alpha(), 0.0f);
}

TEST_F(HudCanvasTest, TheDevelopersHideUICommandHidesTheHudUntilThePauseButtonIsPressed) {
    // Without this starting value, an alpha of 0 after the command would not show that the command
    // caused it.
    ASSERT_FLOAT_EQ(Canvas().DevCanvasGroup()->alpha(), 1.0f);
    // The command travels on the project's bus and its handler lives in the project's container,
    // while the canvas it hides belongs to the level. The test therefore covers the link between
    // the two containers.
    road.Project().Bus().Fire(
        devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::HideUI, {}});
    road.Step(1);
    EXPECT_FLOAT_EQ(Canvas().DevCanvasGroup()->alpha(), 0.0f);
    EXPECT_TRUE(road.Project().Resolve<devtools::DevModeUIHandler>().IsUIHidden());

    // The button's handler is called directly, so no mouse or layout is involved and a hidden HUD
    // does not block the press.
    road.LevelContainer()->Resolve<ui::GamePlayPausePanel>().OnPauseButtonClick();
    road.Step(1);
    EXPECT_TRUE(LevelWindows().IsShowingWindow<ui::PauseWindow>());
    EXPECT_FLOAT_EQ(Canvas().DevCanvasGroup()->alpha(), 1.0f) << "the pause window never opens over a hidden HUD";
    // The canvas alpha and the handler's flag are separate pieces of state, and the pause button
    // has to bring back both.
    EXPECT_FALSE(road.Project().Resolve<devtools::DevModeUIHandler>().IsUIHidden());
}

TEST_F(HudCanvasTest, TheGoalAndResourcePanelCountsTheLevelsResourcesAndGoals) {
    auto& c = *road.LevelContainer();
    const auto& settings = c.Resolve<level::LevelSettingsManager>().GetLevelSettings();
    const auto goals = c.Resolve<level::GoalManager>().GetCurrentGoals();
    // Two frames pass before the panel is read, so that its items and texts can catch up with the
    // level's managers.
    road.Step(2);
    ui::GamePlayPanel& panel = c.Resolve<ui::GamePlayPanel>();
    // One item per visible resource type plus one per goal: two resources and one goal make three
    // items. Comparing the total also catches surplus or repeated items, which the lookups below
    // would not notice.
    ASSERT_EQ(panel.Items().size(), settings.VisibleResourceTypes.size() + goals.size());
    for (const level::EResourceType type : settings.VisibleResourceTypes) {
        ui::GamePlayPanelItem* item = panel.GetItem(type);
        ASSERT_NE(item, nullptr);
        // The expected text is made with the panel item's own CountText, so this checks which
        // number is shown and leaves its formatting out.
        EXPECT_EQ(item->ShownCount(),
                  ui::GamePlayPanelItem::CountText(c.Resolve<level::ResourceManager>().GetResourceCount(type)));
    }
    // Resources are looked up by type and goals by id, through two forms of GetItem.
    for (level::IGoal* goal : goals) EXPECT_NE(panel.GetItem(goal->GetId()), nullptr) << goal->GetId();
}

// The rows of the HUD are laid out by their layout groups: goal items side by
// side from the left of their row, bonus slots in a column down the middle of
// theirs, 20 layout units apart and centred across the row.
class HudRowsTest : public HudCanvasTest {
protected:
    // The bonus opens on this level; the test reveals its slot as the
    // level's script would (only the acceleration bonus is active).
    void Prepare() override {
        // Written from Prepare because the settings must be in the content before the game boots.
        // UnlockLevel 0 and a stock of 3 make the bonus available on the first level.
        road.Write("settings/BoosterManagerInstaller.json",
                   R"({"BonusesBoostersSettings": [{"Group": 0, "BonusSettings": [{"PlayerSettings": )"
                   R"({"CountBonus": 3, "Type": 0, "State": 0}, "BalanceSettings": {"UnlockLevel": 0, "Time": 30, )"
                   R"("Multiplier": 2, "Type": 0, "MarketIcons": ["b"], "BriefingIcons": ["b"]}}]}]})");
    }
};

TEST_F(HudRowsTest, TheGoalItemsAndBonusSlotsAreLaidOutInTheirRows) {
    // The loop below counts active children only, so the slot has to be revealed for the bonus row
    // to reach its minimum of one.
    road.LevelContainer()->Bus().Fire(ui::ToggleBonusSlotSignal{core::BonusType::Acceleration, true});
    road.Step(2);
    // Turns layout units into screen units: at a scale of 0.5, an item of 150 units is 75 wide on
    // the screen and a gap of 20 units is 10.
    const float scale = Canvas().GetCanvasScale().x;
    struct Row {
        const char* path;
        int axis;  // 0: a row left to right, 1: a column top to bottom
        std::size_t atLeast;
    };
    for (const Row& row : {Row{"UI2022/UI/gameplay_panel/goals", 0, 1}, Row{"UI2022/UI/bonus_panel", 1, 1}}) {
        SCOPED_TRACE(row.path);
        platform::engine::SceneObject* list = Canvas().GetChildTransform(row.path);
        ASSERT_NE(list, nullptr);
        const auto frame = platform::ui::RectTransform::ScreenRectOf(*list);
        // The frame is dereferenced in every check below, so a list without a screen rectangle has
        // to end the test here.
        ASSERT_TRUE(frame.has_value());
        std::vector<platform::engine::Rect> items;
        for (int i = 0; i < list->childCount(); ++i) {
            const platform::engine::SceneObject& child = list->GetChild(i);
            // Inactive children take no place in the row. Children without a RectTransform are
            // skipped too, as the next line dereferences their rectangle.
            if (!child.activeSelf() || child.GetComponent<platform::ui::RectTransform>() == nullptr) continue;
            items.push_back(*platform::ui::RectTransform::ScreenRectOf(child));
        }
        // Guards against a pass with nothing measured, and makes front() and back() valid further
        // down.
        ASSERT_GE(items.size(), row.atLeast);
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const platform::engine::Rect& item = items[i];
            EXPECT_NEAR(item.width, 150.0f * scale, 1e-2f);
            if (row.axis == 0) {
                EXPECT_NEAR(item.center().y, frame->center().y, 1e-2f);
                // The first item begins at the row's left edge and each later one 20 units after
                // the right edge of its neighbour. At a scale of 0.5, an item at x 10 with width
                // 75 puts the next at 10 + 75 + 10 = 95.
                EXPECT_NEAR(item.x, i == 0 ? frame->x : items[i - 1].x + items[i - 1].width + 20.0f * scale, 1e-2f);
            } else {
                EXPECT_NEAR(item.center().x, frame->center().x, 1e-2f);
                // Screen y grows upwards: each slot sits below the last.
                if (i > 0) {
                    // A rectangle's y is its lower edge, so this item's top plus the gap must meet
                    // the previous item's y. At a scale of 0.5, a slot at 215 with height 75 gives
                    // 215 + 75 + 10 = 300, where the slot above it starts.
                    EXPECT_NEAR(item.y + item.height + 20.0f * scale, items[i - 1].y, 1e-2f);
                }
            }
        }
        if (row.axis == 1) {
            // The first slot is the highest, so its upper edge is the top of the column and the
            // last slot's y is the bottom. Centred means equal distances from the frame's middle:
            // a single slot 75 high reaches 37.5 up and 37.5 down.
            const float top = items.front().y + items.front().height;
            EXPECT_NEAR(top - frame->center().y, frame->center().y - items.back().y, 1e-2f) << "the column is centred";
        }
    }
}

TEST_F(HudCanvasTest, TheTimePanelShowsTheTimerAndTheServicePanelTheLevelNumber) {
    auto& c = *road.LevelContainer();
    road.Step(30);
    ui::GamePlayPausePanel& pause = c.Resolve<ui::GamePlayPausePanel>();
    // Read after the frames have run, with no step before the comparisons, so the timer cannot
    // move on between the panel's text and the expected one.
    const int rest = c.Resolve<level::TimeManager>().GetRestTime();
    EXPECT_EQ(pause.ShownTime(), ui::GamePlayPausePanel::TimeText(rest));
    // The bar shows what is left while the manager's progress tells what has passed: at a progress
    // of 0.25 the bar stands at 0.75.
    EXPECT_NEAR(pause.TimeProgressBar()->Progress(), 1.0f - c.Resolve<level::TimeManager>().GetProgress(), 1e-4f);
    // Compares addresses: the gameplay panel must refer to the same pause panel that the container
    // hands out, not to a second one.
    EXPECT_EQ(c.Resolve<ui::GamePlayPanel>().PausePanel(), &pause);
    EXPECT_EQ(c.Resolve<ui::ServicePanel>().LevelText()->text(), "1");
}

TEST_F(HudCanvasTest, TheCanvasHeightIsTheReferenceHeight) {
    const auto size = Canvas().GetCanvasSize();
    // The height stays fixed and the width follows the screen's shape. A screen of 360 by 640 has
    // an aspect of 0.5625, which gives a canvas of 1080 by 1920.
    EXPECT_FLOAT_EQ(size.y, 1920.0f);
    // Both sides are cast before dividing; integer division would make the aspect of any portrait
    // screen 0.
    const float aspect =
        static_cast<float>(platform::engine::Screen::width()) / static_cast<float>(platform::engine::Screen::height());
    EXPECT_NEAR(size.x, 1920.0f * aspect, 0.01f);
}

}  // namespace

// This test stands after the unnamed namespace has closed and can still use HudCanvasTest, because
// names from an unnamed namespace stay visible for the rest of the source file.
TEST_F(HudCanvasTest, TheGoalAttentionIconsWaitUnderTheCanvasAndMarkTheGoalsTargets) {
    auto& c = *road.LevelContainer();
    auto& pool = c.Resolve<ui::GoalAttentionIcon::Pool>();
    platform::engine::SceneObject* parent = Canvas().GetChildTransform("GoalAttentionIcon");
    ASSERT_NE(parent, nullptr);
    // The pool's idle count and the parent's child count must agree at five, which shows that the
    // icons are built ahead and parked under this parent, inactive.
    EXPECT_EQ(pool.NumInactive(), 5);
    ASSERT_EQ(parent->childCount(), 5);
    for (int i = 0; i < parent->childCount(); ++i) {
        EXPECT_EQ(parent->GetChild(i).name(), "GoalAttentionIcon");
        EXPECT_FALSE(parent->GetChild(i).activeSelf());
    }

    // Nothing calls the manager by itself; handed the level's goals it marks
    // each attention target once, and disposal takes every icon back.
    auto& manager = c.Resolve<ui::GoalAttentionManager>();
    EXPECT_EQ(manager.IconCount(), 0u);
    // A set, because two goals may share a target: it then gets one icon, and adding up the goals'
    // target lists would expect too many.
    std::set<level::IGoalTarget*> marked;
    for (level::IGoal* goal : c.Resolve<level::GoalManager>().GetAllGoals()) {
        manager.OnGoalCreated(*goal);
        for (level::IGoalTarget* target : goal->GetGoalTargets()) {
            // A target counts only if it also supplies attention settings; for the others the cast
            // gives null and no icon is expected.
            if (dynamic_cast<level::IGoalAttentionSettingsProvider*>(target) != nullptr) marked.insert(target);
        }
    }
    EXPECT_EQ(manager.IconCount(), marked.size());
    // The manager's own count and the pool's active count are compared separately, so an icon
    // taken from the pool but not tracked would show up.
    EXPECT_EQ(pool.NumActive(), static_cast<int>(marked.size()));
    manager.Dispose();
    EXPECT_EQ(pool.NumActive(), 0);
}

TEST_F(HudCanvasTest, TheGameOpensLinksThroughTheRecordingOpenerUnderItsAllowList) {
    auto& project = road.Project();
    // The cast is made on a pointer, so another kind of opener gives null and a plain test
    // failure, where a cast on the reference would throw.
    EXPECT_NE(dynamic_cast<platform::ui::RecordingUrlOpener*>(&project.Resolve<platform::ui::IUrlOpener>()), nullptr);
    // The shipped list is empty: no link opens until hosts are named.
    EXPECT_FALSE(project.Resolve<ui::TextLinkSettings>().MayOpen("https://example.com/"));
}
