// The level chest and daily-reward buttons by their rules, on a level group
// of 30 main-line levels: when the level chest shows, rings and counts, what
// its tap opens (the chest or the toast with the next chest level), its
// refresh after a level chest; and the daily tutorial held back while a
// dialogue window shows at start-up.
#include "core/enums/EChestType.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "devtools/ICheatSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "story/StoryComponents.h"
#include "story/dialogues/DialogueWindow.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/windows/rewards/DailyClockRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/rewards/HSChestLevelButton.h"
#include "ui/menu/rewards/HSDailyRewardButton.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ui_test {
namespace {

using Clip = fx::AudioUIHandler::EUIAudioClip;

// Checks the level chest and daily buttons against a real chest manager and a main line of 30
// levels. Build sets the profile and wires the world, and MakeButtons adds the buttons as a
// separate step, so a test can arrange what they find when they start. The level chest is then
// driven by profile changes followed by a signal, and its taps are read from recording doubles of
// the chest window and the toast. For the daily button a held dialogue is shown first, and time is
// stepped to see when its tutorial appears.
constexpr int kRulesMaxLevel = 30;

// Both buttons sit under one Home object, and their paths start from it. Daily has no badge object
// here, because these tests look only at its tutorial.
constexpr const char* kRuleButtons = R"({"objects": [{"name": "Home", "components": [{"type": "RectTransform"}],
  "children": [
    {"name": "Daily", "components": [{"type": "RectTransform", "sizeDelta": [180, 180]}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIButton2022"}, {"type": "HSDailyRewardButton", "_button": "Home/Daily"}]},
    {"name": "LevelChest", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIButton2022"}, {"type": "HSChestLevelButton", "_button": "Home/LevelChest"}]}]}]})";

class RulesEconomy final : public meta::IEconomicSystem {
public:
    // Hands out a default economy; the chest manager needs one to be built, and the tests here do
    // not look at amounts.
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// A dialogue the test opens and closes; it reads no dialogue asset.
class HeldDialogue : public story::DialogueWindow {
public:
    using InjectBase = ui::BaseWindow;
    // Both animations are off, so showing and hiding the dialogue does not depend on stepping
    // through a fade or scale. Registering is what lets the window manager find it for Show and
    // Hide.
    void Construct(ui::WindowManager& windowManager) {
        _scaleAnimation = false;
        _fadeAnimation = false;
        windowManager.RegisterWindow(*this);
    }
    // Drops the arguments and goes straight to the base window, passing over DialogueWindow's own
    // Show, so no dialogue content is needed.
    void Show(std::vector<std::any>) override { ui::BaseWindow::Show({}); }
};

// Call Build first and MakeButtons second: the buttons are injected from the menu container that
// Build creates, and home stays null until they exist.
class RewardButtonRulesTest : public RewardWindowFixture {
protected:
    RewardButtonRulesTest() {
        ui::RegisterMenuComponents(host().Components());
        story::RegisterStoryComponents(host().Components());
    }
    // The menu container is disposed before the rig stops and before the members below are
    // destroyed, since the objects in it refer to the chest manager, the level groups and the rig.
    // The null check covers a test that ends before Build.
    ~RewardButtonRulesTest() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
        rig.Stop();
    }

    // The world with the profile at `level`; the buttons come when MakeButtons says.
    void Build(int level, std::vector<int> openedChests = {}) {
        // The level and the chests already taken are in the profile before the world exists, so
        // the buttons meet them on their first look.
        saves.profile.SetCurrentLevel(level);
        for (int opened : openedChests) saves.profile.SetLevelOpenChest(opened);
        // Can be made before the container because it needs nothing from it: it has its own bus,
        // and no ad system is passed. What it sends on that bus does not reach the buttons.
        chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, nullptr, economy, nullptr, chestBus,
                             nullptr, nullptr);
        BuildWorld(
            [this](DiContainer& c) {
                rig.Install(c, saves);
                c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
                c.DeclareSignal<story::TutorialCompleteSignal>();
                c.Bind<meta::ChestManager>().FromInstance(*chestManager);
                // Waits for the callback because the rig needs the container's bus. The game
                // manager it creates gives the buttons their main-line level.
                groups.emplace(c.Bus(), saves, kRulesMaxLevel);
                c.Bind<app::GameManager>().FromInstance(*groups->game);
                // Bound in the first callback, so that the test can resolve the tutorial from the
                // project container; the daily rewards window belongs to the second callback, the
                // menu's.
                c.Bind<story::MenuTutorialWindow, platform::di::IInitializable, platform::di::IDisposable>()
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/MenuTutorialWindow"))
                    .AsSingle()
                    .NonLazy();
                // The common window manager has to know the dialogue before the buttons are made,
                // as the tutorial test shows it first.
                BindWindow<HeldDialogue>(c, "Dialogue", true);
            },
            [](DiContainer& c) {
                c.Bind<ui::DailyRewardsWindow, platform::di::IInitializable, platform::di::IDisposable>()
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/rewards/DailyRewardsWindow"))
                    .AsSingle()
                    .NonLazy();
            });
        // The chest window and the toast are doubles that record what the buttons open.
        test_support::RegisterRecordingWindows(Common(), project->Bus(),
                                               {ui::ChestWindow::ClassName, ui::FastMessageWindow::ClassName});
    }
    // Kept out of Build so that a window can already be showing when the buttons start. The two
    // frames let them start before anything is read.
    void MakeButtons() {
        home = &platform::engine::Object::Instantiate(platform::engine::Template::Parse(kRuleButtons, "buttons"));
        menu->InjectGameObject(*home);
        Step(2);
    }
    ui::HSChestLevelButton& LevelChest() { return *home->Find("LevelChest")->GetComponent<ui::HSChestLevelButton>(); }
    int Rings() { return static_cast<int>(std::count(sounds.begin(), sounds.end(), Clip::ChestAviable)); }
    // The arguments the common manager's double of `window` was shown with.
    const std::vector<std::any>* ShownWith(std::string_view window) {
        // A hidden window gives null even if it was shown earlier, so a test hides a double before
        // it checks the next tap.
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(Common(), window);
        return recorded != nullptr && recorded->IsShowing() ? &recorded->Args() : nullptr;
    }

    // The chest manager is declared after the economy and the bus it is given, and so is destroyed
    // before them.
    DailyClockRig rig;
    RulesEconomy economy;
    platform::signals::SignalBus chestBus;
    std::optional<meta::ChestManager> chestManager;
    std::optional<LevelGroupsRig> groups;
    SceneObject* home = nullptr;
};

// Chests every 10 levels, the first at level 5 (the schedule's defaults).
TEST_F(RewardButtonRulesTest, TheLevelChestShowsOnMainLineLevelsAndRingsAndCountsWhenItCanOpen) {
    Build(0);
    MakeButtons();
    struct Case {
        const char* what;
        int level;
        int opened;  // a chest level taken before, 0: none more
        bool shown;
        bool available;
    };
    // A chest can open one level before its own: level 4 opens the chest of 5, and 29 the one of
    // 30. At level 7 with 5 taken the next is 10, so the button shows but neither rings nor
    // counts. Chests taken stay taken between the cases, so the opened levels must not fall from
    // one row to the next.
    const Case cases[] = {
        {"no level played", 0, 0, false, false},
        {"the main line done", kRulesMaxLevel, 0, false, false},
        {"too early for the first", 2, 0, true, false},
        {"the level before the first chest", 4, 0, true, true},
        {"the first taken, the next at 10", 7, 5, true, false},
        {"the last main-line level before 30", kRulesMaxLevel - 1, 20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        saves.profile.SetCurrentLevel(c.level);
        // Zero marks a row that takes no further chest; it must not be booked as a chest level.
        if (c.opened != 0) saves.profile.SetLevelOpenChest(c.opened);
        // The profile change alone does not tell the button; this signal makes it refresh. The
        // sounds were cleared before it, so the count below belongs to this row.
        project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
        EXPECT_EQ(home->Find("LevelChest")->activeSelf(), c.shown);
        EXPECT_EQ(LevelChest().CountNotifications(), c.available ? 1 : 0);
        EXPECT_EQ(Rings(), c.available ? 1 : 0);
    }
}

TEST_F(RewardButtonRulesTest, ATapOpensTheLevelChestOrTellsTheLevelOfTheNextOne) {
    // Level 7 with the chest of 5 taken: the next chest is at 10, which level 7 cannot open yet.
    Build(7, {5});
    MakeButtons();
    LevelChest().Click();
    const auto* toast = ShownWith(ui::FastMessageWindow::ClassName);
    ASSERT_NE(toast, nullptr);
    // The toast gets a text key and the level as a string, so the number is passed on as an
    // argument and not built into the message.
    ASSERT_EQ(toast->size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>((*toast)[0]), "ui.levelchest.needlevel");
    EXPECT_EQ(std::any_cast<std::string>((*toast)[1]), "10");
    EXPECT_EQ(ShownWith(ui::ChestWindow::ClassName), nullptr);
    // Hidden by hand, because the later check that the second tap opened no toast reads whether
    // this double is still showing.
    Common().Hide(*test_support::FindRecordingWindowIn(Common(), ui::FastMessageWindow::ClassName));

    // Level 9 won: the chest of level 10 waits once the settings change.
    saves.profile.SetCurrentLevel(9);
    project->Bus().Fire(level::LevelSettingsUpdatedSignal{});
    // Nothing has cleared the sounds since the start, so a count of 1 also proves that the button
    // was silent at level 7.
    EXPECT_EQ(Rings(), 1);
    LevelChest().Click();
    const auto* chest = ShownWith(ui::ChestWindow::ClassName);
    ASSERT_NE(chest, nullptr);
    ASSERT_FALSE(chest->empty());
    EXPECT_EQ(std::any_cast<ui::ChestWindow::WindowParams>((*chest)[0]).WindowType, ui::ChestWindow::ChestWindowType::Level);
    EXPECT_EQ(ShownWith(ui::FastMessageWindow::ClassName), nullptr);
    Common().Hide(*test_support::FindRecordingWindowIn(Common(), ui::ChestWindow::ClassName));

    // Its claim books level 10 and announces it: the button refreshes and
    // the next tap tells of level 20.
    saves.profile.SetLevelOpenChest(10);
    // Fired by the test because the chest window is a double and claims nothing. The profile is
    // booked first: the button reads it during this refresh and would otherwise still offer the
    // chest of 10.
    project->Bus().Fire(meta::ChestOpenSignal{core::EChestType::LevelChest});
    LevelChest().Click();
    toast = ShownWith(ui::FastMessageWindow::ClassName);
    ASSERT_NE(toast, nullptr);
    // The level is still 9, but with 10 taken the schedule moves on to 20, so the same button
    // tells instead of opening.
    EXPECT_EQ(std::any_cast<std::string>((*toast)[1]), "20");
    EXPECT_EQ(ShownWith(ui::ChestWindow::ClassName), nullptr);
}

TEST_F(RewardButtonRulesTest, TheDailyTutorialWaitsForTheDialogueShowingAtStartUp) {
    // An unclosed day is what makes the button want its tutorial; without it the wait below would
    // prove nothing.
    saves.profile.SetDailyRewardsSettings(DailyClockRig::Record(core::EDay::Day3, /*closed=*/false));
    Build(20);
    // Shown before the buttons exist, so they meet the dialogue at their very start.
    Common().Show<HeldDialogue>();
    Step();
    // Asked for by its base type: the test's dialogue has to count as a DialogueWindow, or it
    // would hold nothing back.
    ASSERT_TRUE(Common().IsShowingWindow<story::DialogueWindow>());
    MakeButtons();
    StepSeconds(2.0f);
    auto& tutorial = project->Resolve<story::MenuTutorialWindow>();
    EXPECT_FALSE(tutorial.IsShowing()) << "the dialogue shows";
    // The tutorial must not be marked as seen while it waits. The mark is what stops a second
    // showing, so setting it early would lose the tutorial for good.
    EXPECT_FALSE(saves.profile.GetIsTutorialAlreadyVisible(ui::HSDailyRewardButton::kTutorialId));
    Common().Hide<HeldDialogue>();
    // No signal is fired after the dialogue closes; time alone has to bring the tutorial, so the
    // button keeps checking by itself.
    StepSeconds(1.0f);
    ASSERT_TRUE(tutorial.IsShowing()) << "offered once the dialogue has gone";
    EXPECT_EQ(tutorial.GetTutorialWindowParams()->IdTutorial, ui::HSDailyRewardButton::kTutorialId);
    EXPECT_TRUE(tutorial.GetTutorialWindowParams()->WithoutOk);
}

}  // namespace
}  // namespace ui_test
