// The goal and resource panel on the shipped canvas and item templates: the
// counters it fills and refills, icons that arrive late, the count roll and
// its "99+", goal marks, the missing-resource arrow, and items that come back
// from the pool clean.

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/UiComponents.h"
#include "save/ISaveStorage.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/canvases/UIGameCanvasInstaller.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/hud/HudComponents.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/base/WindowSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using level::EResourceType;
using platform::di::DiContainer;
using save::GameState;

// Fills the resource and goal panel in a container put together by hand, with a real resource
// manager and goals whose counts the tests set themselves. A change goes in two steps: the stock
// or goal is changed first, then a signal tells the panel to look. Icons arrive later than the
// request, so a test steps a frame or two before it asks for items. Leaving the level sends the
// items back to the pool and ends the panel's listening, so a test that goes on afterwards calls
// Initialize() first.
class CountGoal final : public level::IGoal {
public:
    explicit CountGoal(std::string id, bool hidden = false) : _id(std::move(id)), _hidden(hidden) {}
    // Fixed at 10, the same number IsComplete() compares with; change both together.
    int GetTotalCount() override { return 10; }
    int GetCurrentCount() override { return count; }
    bool IsComplete() override { return count >= 10; }
    bool IsCompleteTarget(level::IGoalTarget*) override { return false; }
    bool HasTarget(level::IGoalTarget*) override { return false; }
    bool RemoveTarget(platform::engine::SceneObject*) override { return false; }
    std::vector<level::IGoalTarget*> GetAliveGoalTargets() override { return {}; }
    std::vector<level::IGoalTarget*> GetGoalTargets() override { return {}; }
    std::string GetGoalIcon() override { return "Bridge"; }
    std::string GetId() override { return _id; }
    level::EGoalMultiplier GetGoalMultiplier() override { return level::EGoalMultiplier::Small; }
    bool IsHidden() override { return _hidden; }
    // Visible and IsHidden use one flag in opposite senses: Visible(true) makes IsHidden() return
    // false. The panel learns of it only through a later signal.
    void Visible(bool visible) override { _hidden = !visible; }

    // Public so that a test can set the progress directly; nothing is sent until the test fires a
    // goal signal.
    int count = 0;

private:
    std::string _id;
    bool _hidden;
};

class GamePlayPanelTest : public test_support::HostFixture {
protected:
    void SetUp() override {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        // The manager is a component of a scene object, so the scene owns it. The fixture keeps a
        // plain pointer and the container gets a reference.
        async = &platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        container = std::make_unique<DiContainer>();
        DiContainer& c = *container;
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<app::GamePauseChangedSignal>();
        // Declared as the pointer type, which is why State() wraps its signal in a shared_ptr.
        c.DeclareSignal<app::GameStateStartChangeSignalPtr>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.DeclareSignal<level::GoalCreatedSignal>();
        c.DeclareSignal<level::TimeManagerInitializedSignal>();
        c.DeclareSignal<level::AdditionalTimeAddedSignal>();
        c.DeclareSignal<level::ThirtySecondTimeoutSignal>();
        c.DeclareSignal<level::ThirtySecondTimeRestoreSignal>();
        c.DeclareSignal<level::GoalProgressUpdatedPtr>();
        c.DeclareSignal<level::GoalCompleteSignal>();
        c.DeclareSignal<level::ResourceChangedSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        // Must exist before the two bindings below, which refer to its members.
        windows.emplace();
        c.Bind<ui::WindowManager>().FromInstance(windows->common);
        c.Bind<ui::GameWindowManager>().FromInstance(windows->level);
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Install<level::ResourceManagerInstaller>();
        c.Install<ui::UIGameCanvasInstaller>();
        c.Build();
        // Two visible types, so each fill is expected to make exactly two resource items besides
        // the goals.
        settings.VisibleResourceTypes = {EResourceType::Wood, EResourceType::Bone};
    }
    void TearDown() override {
        // The container goes first, as it refers to the windows and to the async manager. The
        // windows follow, and the scenes, which own the async manager, go last.
        container.reset();
        windows.reset();
        DestroyScenes();
    }

    ui::GamePlayPanel& Panel() { return container->Resolve<ui::GamePlayPanel>(); }
    level::ResourceManager& Stock() { return container->Resolve<level::ResourceManager>(); }
    void Fire(auto signal) { container->Bus().Fire(std::move(signal)); }
    void State(GameState state) {
        // The new state comes first; Empty stands in the place of the old one.
        Fire(std::make_shared<app::GameStateStartChangeSignal>(app::GameStateStartChangeSignal{state, GameState::Empty}));
    }
    void Give(EResourceType type, int count) {
        // The stock changes before the signal goes out, so the panel reads the new count when it
        // answers.
        Stock().Push({level::ResourceStack(count, type)});
        Fire(level::ResourceChangedSignal{});
    }
    void Take(EResourceType type, int count) {
        Stock().Pop({level::ResourceStack(count, type)});
        Fire(level::ResourceChangedSignal{});
    }
    // The texts a counter shows, frame by frame, until it stops rolling.
    std::vector<std::string> Roll(ui::GamePlayPanelItem& item, int maxFrames = 200) {
        std::vector<std::string> shown;
        // The frame cap ends the loop if a roll never finishes; the caller's checks on the last
        // text or on IsCounting() then fail and the test does not hang.
        for (int frame = 0; frame < maxFrames && item.IsCounting(); ++frame) {
            Step(1);
            // A text is added only when it changes, so many frames at "99+" leave a single entry
            // and neighbouring entries always differ.
            if (shown.empty() || shown.back() != item.ShownCount()) shown.push_back(item.ShownCount());
        }
        return shown;
    }

    app::AsyncManager* async = nullptr;
    test_support::ProfileSaveManager saves;
    std::optional<test_support::StandaloneWindows> windows;
    std::unique_ptr<DiContainer> container;
    level::LevelSettings settings;
};

TEST_F(GamePlayPanelTest, CountsShowUpTo99AndThen99PlusAndRollThroughTheNumbers) {
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{
             {0, "0"}, {9, "9"}, {99, "99"}, {100, "99+"}, {150, "99+"}}) {
        EXPECT_EQ(ui::GamePlayPanelItem::CountText(count), text) << count;
    }
    // The stock is there before the fill, so the counter opens at 150 and shows "99+" at once,
    // without rolling up from 0.
    Give(EResourceType::Wood, 150);
    Panel().SetResources(settings);
    Step(1);
    ui::GamePlayPanelItem& wood = *Panel().GetItem(EResourceType::Wood);
    EXPECT_EQ(wood.ShownCount(), "99+");

    // 150 -> 50: "99+" while the rolling value is 100 or more, then down to 50.
    Take(EResourceType::Wood, 100);
    const std::vector<std::string> shown = Roll(wood);
    // A jump straight to the end would give only "99+" and "50"; a third text proves that numbers
    // in between were shown.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "99+");
    EXPECT_EQ(shown.back(), "50");
    // Starting at 100 allows 99 as the first plain number. The comparison can be strict because
    // Roll() drops repeated texts.
    int previous = 100;
    for (const std::string& text : shown) {
        if (text == "99+") continue;
        EXPECT_LT(std::stoi(text), previous) << "rolls down";
        previous = std::stoi(text);
    }
    EXPECT_FALSE(wood.IsCounting());

    // A change that leaves the count as it is starts no roll.
    Fire(level::ResourceChangedSignal{});
    EXPECT_FALSE(wood.IsCounting());
}

TEST_F(GamePlayPanelTest, ASecondFillWhileIconsAreOnTheirWayMakesOneItemPerTypeAndGoal) {
    CountGoal goal("goal-1");
    Fire(level::LevelSettingsInitializedSignal{settings});
    Fire(level::GoalCreatedSignal{&goal});
    // Entering this state is one more request for a fill, on top of the two signals above and the
    // two direct calls below. No frame has run yet, so the requests overlap.
    State(GameState::BoosterApplying);  // both asked again before the icons came
    Panel().SetResources(settings);
    Panel().AddGoal(&goal);
    Step(2);
    // Wood, Bone and one goal make three, however many times each was asked for.
    ASSERT_EQ(Panel().Items().size(), 3u);
    EXPECT_EQ(Panel().GetItem(EResourceType::Wood)->gameObject().parent()->name(), "resources");
    EXPECT_EQ(Panel().GetItem("goal-1")->gameObject().parent()->name(), "goals");

    // With the items there, a refill refreshes them.
    Give(EResourceType::Bone, 7);
    // Gives the roll from 0 to 7 time to end, so the text read below is a settled number.
    Step(60);
    Panel().SetResources(settings);
    Step(2);
    EXPECT_EQ(Panel().Items().size(), 3u);
    EXPECT_EQ(Panel().GetItem(EResourceType::Bone)->ShownCount(), "7");
}

TEST_F(GamePlayPanelTest, IconsThatArriveAfterTheLevelWasLeftSpawnNothing) {
    CountGoal goal("goal-1");
    Panel().SetResources(settings);
    Panel().AddGoal(&goal);
    // No frame runs between the requests and this change, so the icons are still on their way when
    // the level is left. The steps below let them arrive.
    State(GameState::Menu);
    Step(2);
    EXPECT_TRUE(Panel().Items().empty());
    // The panel is not filled again after the level was left.
    Fire(level::LevelSettingsInitializedSignal{settings});
    Step(2);
    EXPECT_TRUE(Panel().Items().empty());
    // Queries without items answer the panel itself.
    EXPECT_EQ(Panel().GetItem(EResourceType::Wood), nullptr);
    EXPECT_EQ(Panel().GetItemPosition(EResourceType::Wood), Panel().transform().position());
    EXPECT_EQ(Panel().GetItemIcon("goal-1"), "");
}

TEST_F(GamePlayPanelTest, GoalCountersFollowProgressShowTheirMarkAndStartHiddenWhenTheGoalIs) {
    CountGoal shown("shown");
    CountGoal hidden("hidden", true);
    Panel().SetGoals({&shown, &hidden});
    Step(1);
    // A hidden goal still gets its item, so it can be shown later without another fill.
    ui::GamePlayPanelItem& hiddenItem = *Panel().GetItem("hidden");
    EXPECT_FALSE(hiddenItem.IsVisible());
    // The goal is changed first and the signal follows, as the panel reads the hidden flag when
    // the progress signal reaches it.
    hidden.Visible(true);
    Fire(std::make_shared<level::GoalProgressUpdated>(level::GoalProgressUpdated{&hidden}));
    EXPECT_TRUE(hiddenItem.IsVisible());

    ui::GamePlayPanelItem& item = *Panel().GetItem("shown");
    shown.count = 4;
    Fire(std::make_shared<level::GoalProgressUpdated>(level::GoalProgressUpdated{&shown}));
    Roll(item);
    EXPECT_EQ(item.ShownCount(), "4");
    // The count moves from 4 to 10, so the progress signal fired after completion carries a new
    // number that could push the mark aside.
    shown.count = 10;
    Fire(level::GoalCompleteSignal{&shown});
    EXPECT_TRUE(item.IsCompleteMarkShowing());
    Fire(std::make_shared<level::GoalProgressUpdated>(level::GoalProgressUpdated{&shown}));
    EXPECT_TRUE(item.IsCompleteMarkShowing()) << "the number does not come back";
}

TEST_F(GamePlayPanelTest, TheMissingResourceArrowBlinksInTheFirstTenLevelsOnly) {
    // The profile counts levels from 0, so index 9 is the tenth level and the last that blinks,
    // and index 10 is the eleventh.
    for (const auto& [level, blinks] : std::vector<std::pair<int, bool>>{{9, true}, {10, false}}) {
        SCOPED_TRACE(level);
        saves.profile.SetCurrentLevel(level);
        Panel().SetResources(settings);
        Step(1);
        ui::GamePlayPanelItem& wood = *Panel().GetItem(EResourceType::Wood);
        ui::GamePlayPanelItem& bone = *Panel().GetItem(EResourceType::Bone);
        // Both missing types are listed, and an arrow is expected on the item of each.
        Fire(level::TaskCreationFailedNotEnoughResourcesSignal{
            nullptr, {level::ResourceStack(3, EResourceType::Wood), level::ResourceStack(2, EResourceType::Bone)}});
        EXPECT_EQ(wood.IsArrowShowing(), blinks);
        EXPECT_EQ(bone.IsArrowShowing(), blinks);
        // Just over a second, enough for the arrow to finish. On level 10 it was never shown, so
        // the check holds there as well.
        StepSeconds(1.1f);
        EXPECT_FALSE(wood.IsArrowShowing()) << "hidden when its moves end";
        State(GameState::LevelLoading);  // empties the panel for good
        Panel().Initialize();            // ... so listen again for the next row
    }
}

TEST_F(GamePlayPanelTest, AnItemBackFromThePoolShowsNoOldCountOrArrow) {
    // Index 0 is among the levels in which the arrow shows; the test needs one to leave behind.
    saves.profile.SetCurrentLevel(0);
    Give(EResourceType::Wood, 10);
    Panel().SetResources(settings);
    Step(1);
    ui::GamePlayPanelItem* wood = Panel().GetItem(EResourceType::Wood);
    // Going from 10 to 90 starts a roll, and no frame runs before the level is left, so the item
    // goes back in the middle of it. The two ASSERTs make sure that roll and arrow are really
    // under way.
    Give(EResourceType::Wood, 80);
    Fire(level::TaskCreationFailedNotEnoughResourcesSignal{nullptr, {level::ResourceStack(3, EResourceType::Wood)}});
    ASSERT_TRUE(wood->IsCounting());
    ASSERT_TRUE(wood->IsArrowShowing());

    // The level is left mid-roll; the item goes back to the pool.
    State(GameState::Menu);
    EXPECT_FALSE(wood->IsCounting());
    EXPECT_FALSE(wood->IsArrowShowing());
    // The pooled item still exists, so its text can be read and compared after 30 more frames.
    const std::string left = wood->ShownCount();
    Step(30);
    EXPECT_EQ(wood->ShownCount(), left) << "no routine writes into the pooled item";

    Panel().Initialize();
    Panel().SetResources(settings);
    Step(1);
    ui::GamePlayPanelItem* again = Panel().GetItem(EResourceType::Wood);
    ASSERT_NE(again, nullptr);
    // 10 + 80 = 90, shown after a single frame: the reused item starts at the current stock and
    // does not go on with the old roll.
    EXPECT_EQ(again->ShownCount(), "90");
    EXPECT_FALSE(again->IsArrowShowing());
}

}  // namespace
}  // namespace ui_test
