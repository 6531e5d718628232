// A small level played through frames of the headless host with the real
// game flow: the level's goals reached lead through Victory to the reward,
// the completed record, the next current level and the save; the level time
// running out leads through the fail window to GameOver and a recorded
// failure; the developer win forces the goals where developer mode is
// allowed; a level whose goals cannot be read goes back to the menu.

#include "app/flow/GameManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "tests/support/EffectsRig.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/completed/LevelCompletedInstaller.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalManagerInstaller.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/registry/InteractableManagerInstaller.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/PathServiceInstaller.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"
#include "save/NeighbourSignals.h"
#include "save/SaveSignals.h"
#include "tests/app/LevelFlowStatesFixture.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/level/tasks/support/HandMadeLevelContext.h"
#include "tests/support/Paths.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/WinWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flow_test {
namespace {


using platform::engine::SceneObject;
using save::GameState;

// Level records by number, answered at once.
class LevelRecords final : public level::ILevelSettingsProvider {
public:
    // The group is ignored and the first record with the number wins. The callback runs before
    // this call returns and gets a pointer into the vector, so the pointer goes stale once records
    // are added or removed. An unknown level is answered with null.
    void GetLevelSettings(int level, core::GameLevelGroup, Callback callback) override {
        for (const auto& record : records) {
            if (record.Level == level) return callback(&record);
        }
        callback(nullptr);
    }
    // Strike and Halloween requests are answered from the same list, so a record added once is
    // found whichever way the level is asked for.
    void GetStrikeLevelSettings(int level, core::GameLevelGroup group, Callback callback) override {
        GetLevelSettings(level, group, std::move(callback));
    }
    void GetHalloweenLevelSettings(int level, core::GameLevelGroup group, Callback callback) override {
        GetLevelSettings(level, group, std::move(callback));
    }
    // The fixture puts one record here. A test that needs other goals changes records[0] before
    // BuildProject, so the flow never sees the old ones.
    std::vector<level::LevelSettings> records;
};

// Declares a signal type unless the bus already has it, so BuildProject may name signals the base
// fixture has declared itself.
template <class TSignal>
void Declare(platform::di::DiContainer& c) {
    if (!c.Bus().IsDeclared<TSignal>()) c.DeclareSignal<TSignal>();
}

// Two containers are at work: the project's, inherited as container, and the level's own in scene,
// which is its child. A test calls BuildProject, then PlayLevel or LoadLevel, and signals fired on
// the project's bus reach the level's goal manager.
class LevelFlowTest : public app_test::LevelFlowStatesFixture {
protected:
    static constexpr int kLevel = 3;

    // The component types are registered here because LoadLevel later creates scene objects from a
    // file that names their components, and the records and profile must stand before the project
    // is built.
    LevelFlowTest() {
        auto& components = host().Components();
        level::RegisterInteractableComponents(components);
        platform::di::RegisterContextComponents(components);
        // The registration is guarded because one of the two calls above, or an earlier user of
        // the same host, may already have added the type.
        if (!components.Contains("WayPoint")) components.Register<level::WayPoint>("WayPoint");
        // 40 coins per level is the base of the win reward: with Hard at 1 the first test expects
        // 40 x (1 + 1) = 80.
        walletEconomics = test_support::TestEconomics(40);
        level::LevelSettings record;
        record.Level = kLevel;
        // The time limit is 30 seconds, which is why the timeout test sees no fail window after 25
        // seconds and one after 32.
        record.FullTime = {30, 30};
        record.Hard = 1;
        // One finished interaction at the tree brings 2 wood, so this goal is met by a single
        // call.
        record.GoalDefinitions = {"type=count\nresource=wood\ncount=2"};
        records.records.push_back(record);
        saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);  // the give drops at the target
        saveManager.profile.SetCurrentLevel(kLevel);
    }
    // The level is disposed while its objects live; it is freed after they went.
    void TearDown() override {
        // A test that has already left the level has no scene here, and the check for IsDisposed
        // keeps a second disposal out. The container object itself stays until the destructor.
        if (scene && !scene->IsDisposed()) scene->Dispose();
        LevelFlowStatesFixture::TearDown();
    }
    // Runs after TearDown, so as a rule the scene is already disposed and what is left is to
    // destroy the root objects and free the container. It must happen in the destructor's body,
    // while the base fixture and the project's container still exist.
    ~LevelFlowTest() override { LeaveLevel(); }

    // Builds the project's container and brings the game to the menu, the state PlayLevel starts
    // from. Changes to records and to the profile belong before this call.
    void BuildProject() {
        Build([this](platform::di::DiContainer& c) {
            // The fixture's own pointer stands in for the input, so setting pointer.down is what
            // the game reads as a touch.
            c.Bind<app::IInputManager>().FromInstance(pointer);
            Declare<level::GoalCreatedSignal>(c);
            Declare<level::GoalProgressUpdatedPtr>(c);
            Declare<level::GoalCompleteSignal>(c);
            Declare<level::AllGoalsCompletedSignal>(c);
            Declare<level::LevelSettingsInitializedSignal>(c);
            Declare<level::LevelSettingsUpdatedSignal>(c);
            Declare<level::LevelProgressSignalPtr>(c);
            Declare<save::AnalyticsLevelProgressSignal>(c);
            Declare<save::SaveReloadSignal>(c);
            Declare<save::ResetProgressSignal>(c);
            Declare<devtools::DevModeChangedSignal>(c);
            Declare<devtools::DevModeCommandSignal>(c);
            Declare<online::LoadedLevelPackSignal>(c);
            // Level records come from the list above, not from files, so a test decides the goals
            // by editing a string.
            c.Bind<level::ILevelSettingsProvider>().FromInstance(records);
            c.Install<level::LevelSettingsManagerInstaller>();
            c.Install<level::LevelCompletedInstaller>();
            c.Install<level::DifficultyManagerInstaller>();
        });
        AttachWindows();
        // The state change is followed by a frame so that the menu has been entered before a test
        // goes on.
        Game().ChangeState(GameState::Menu);
        Step();
    }

    // What the level scene's context holds, built the way a loaded scene's is.
    void LoadLevel(std::optional<level::GoalManagerInstallerSettings> goals = std::nullopt) {
        // Beside the scene holding the game manager, as the kept objects are in the game.
        levelScene = platform::engine::Scenes::LoadSceneFromFile(
            test_support::FixtureDir("level") / "scenes" / "level_small.json", platform::engine::LoadSceneMode::Additive);
        // The level's container is a child of the project's, so level services can reach the
        // settings, the bus and the game manager, and it must be freed before its parent.
        scene = std::make_unique<platform::di::DiContainer>(container.get());
        auto& c = *scene;
        tasks_test::BindHandMadeLevel(c, *levelWindows, *Find("WayPoints"), goals);
        // The level's end windows, which this scene has no templates for.
        for (std::string_view window : {ui::FailWindow::ClassName, ui::WinWindow::ClassName}) {
            // The flow opens these windows by class name in the level's window manager. The
            // recording ones keep the arguments and the showing state, which the tests read back.
            test_support::RecordingWindowIn(*levelWindows, levelWindows.Bus(), window);
        }
        // The container is built before the objects are injected, so the services they ask for are
        // already there.
        c.Build();
        // Find returns null for a name that is no root of the loaded scene, and the result is
        // dereferenced at once, so these three must remain root objects of level_small.json.
        for (const char* name : {"Home", "Tree", "Bell"}) c.InjectGameObject(*Find(name));
    }
    // The level's objects go before the container they were injected from:
    // they use its services until they are destroyed.
    void LeaveLevel() {
        // Safe to call twice: the first call ends by clearing scene, so the destructor finds
        // nothing to do after a test that left the level itself.
        if (!scene) return;
        // Order matters here: dispose the services, destroy the objects that still point to them,
        // then free the container. Freeing it first would leave the objects with dangling services
        // while they are destroyed.
        if (!scene->IsDisposed()) scene->Dispose();
        if (levelScene.isLoaded()) {
            for (SceneObject* root : levelScene.GetRootGameObjects()) platform::engine::Object::DestroyImmediate(root);
        }
        scene.reset();
    }
    // Looks at root objects and not at their children, returns the first of that name, or null
    // when there is none.
    SceneObject* Find(const char* name) {
        for (SceneObject* root : levelScene.GetRootGameObjects()) {
            if (root->name() == name) return root;
        }
        return nullptr;
    }

    // From the menu's play button to the first tap of the level.
    void PlayLevel(std::optional<level::GoalManagerInstallerSettings> goals = std::nullopt) {
        // Loading is entered before the level is built, as the level's own start is what carries
        // the flow on to PreGameplay.
        Game().ChangeState(GameState::LevelLoading);
        LoadLevel(goals);
        Step(3);
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // PlayLevel still run and may fail as a consequence. Look at the first failure.
        ASSERT_EQ(Game().GetCurrentState(), GameState::PreGameplay);
        // A touch held for one frame starts the level. It is released without a further frame, so
        // the next step a test makes is the first to see the pointer up.
        pointer.down = true;
        Step();
        pointer.down = false;
        ASSERT_EQ(Game().GetCurrentState(), GameState::Gameplay);
    }
    // Looks the object up anew on each call and dereferences it without a check, so it may be used
    // only while the level is loaded.
    level::StateController& Tree() { return *Find("Tree")->GetComponent<level::StateController>(); }
    // A window class that was never recorded in this manager counts as not shown. The manager is a
    // parameter because the level has its own beside the common one.
    static bool Shown(ui::WindowManager& windows, std::string_view windowClass) {
        const test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(windows, windowClass);
        return window != nullptr && window->IsShowing();
    }
    // The fail window, which belongs to the level scene's window manager.
    test_support::RecordingWindow* FailWindow() {
        // Null means not showing, even if the window is recorded, so a test can check for null to
        // learn that the level is not lost yet.
        if (!Shown(*levelWindows, ui::FailWindow::ClassName)) return nullptr;
        return test_support::FindRecordingWindowIn(*levelWindows, ui::FailWindow::ClassName);
    }

    LevelRecords records;
    platform::engine::Scene levelScene;
    std::unique_ptr<platform::di::DiContainer> scene;
};

TEST_F(LevelFlowTest, GoalsReachedWinTheLevelPayRecordItAndMoveTheLineOn) {
    BuildProject();
    PlayLevel();
    // Collects the level numbers announced by progress signals. It subscribes before the work is
    // finished, because the win starts inside that call.
    std::vector<int> progress;
    auto token = container->Bus().Subscribe<level::LevelProgressSignalPtr>(
        [&progress](const level::LevelProgressSignalPtr& s) { progress.push_back(s->LevelNumber); });

    Tree().OnInteractionFinished(1);  // the worker's work at the tree is done: 2 wood in stock
    EXPECT_EQ(Game().GetCurrentState(), GameState::Victory) << "no comics or dialogue to wait for";
    EXPECT_FALSE(Shown(*levelWindows, ui::WinWindow::ClassName)) << "the workers go home first";
    // The win window waits for the workers, so time has to pass; the state stays Victory
    // meanwhile.
    StepSeconds(2.0f);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Victory);

    ASSERT_TRUE(Shown(*levelWindows, ui::WinWindow::ClassName));
    // any_cast throws unless the argument was stored as exactly this type, so a change of what the
    // flow passes to the window fails the test here.
    const auto params = std::any_cast<ui::WinWindow::WindowParams>(test_support::RecordingWindowIn(*levelWindows, levelWindows.Bus(), ui::WinWindow::ClassName).Args().at(0));
    EXPECT_EQ(params.CurrentLevel, kLevel);
    EXPECT_EQ(params.Hard, 1);
    EXPECT_EQ(params.Reward, 80) << "coins per level x (difficulty + 1)";
    auto& completed = container->Resolve<level::LevelCompletedManager>();
    EXPECT_TRUE(completed.IsLevelGetHardGem(kLevel));
    // Level 3 was played, so the count, the profile's current level and the one progress report
    // all stand at 4.
    EXPECT_EQ(completed.GetLevelCompletedCount(), kLevel + 1);
    EXPECT_EQ(saveManager.profile.GetCurrentLevel(), kLevel + 1);
    EXPECT_EQ(progress, std::vector<int>{kLevel + 1});
    ASSERT_FALSE(saveManager.saves.empty());
    EXPECT_FALSE(saveManager.saves.back()) << "saved at the end of the frame";
    StepSeconds(2.0f);
    // The journal lives in the level's container, so it has to be read before LeaveLevel frees it.
    EXPECT_EQ(scene->Resolve<test_support::EffectsJournal>().Played().size(), 5u);

    // Closing the win window returns to the menu; the level scene goes.
    Game().ChangeState(GameState::Menu);
    // The level goes after the state has changed, and the frame that follows shows that the flow
    // no longer needs anything from it.
    LeaveLevel();
    Step();
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
}

TEST_F(LevelFlowTest, TimeRunningOutLosesTheLevelAndCountsTheFailure) {
    BuildProject();
    PlayLevel();
    // 25 seconds are inside the limit of 30; the next 7 bring the total to 32 and past it.
    StepSeconds(25.0f);
    EXPECT_EQ(FailWindow(), nullptr);
    StepSeconds(7.0f);
    test_support::RecordingWindow* fail = FailWindow();
    ASSERT_NE(fail, nullptr) << "time is up";
    EXPECT_FALSE(Showing(ui::FailWindow::ClassName)) << "not in the common window manager";
    // The window already counts this try as the first, while the profile still holds 0: the
    // failure is recorded when GameOver is entered, not when time runs out.
    EXPECT_EQ(std::any_cast<ui::FailWindow::WindowParams>(fail->Args().at(0)).TryCount, 1);
    EXPECT_EQ(saveManager.profile.GetFailLevelCount(kLevel, save::ELevelType::Current), 0);

    // Closing the fail window without extra time gives the level up.
    fail->SetShowing(false);
    // Taken as a copy, so the record passed on to GameOver does not depend on what the manager
    // does with its own during the change of state.
    const level::LevelSettings record = container->Resolve<level::LevelSettingsManager>().GetLevelSettings();
    Game().ChangeState(GameState::GameOver, {record});
    StepSeconds(2.0f);
    EXPECT_EQ(Game().GetCurrentState(), GameState::GameOver);
    // The same counter that was 0 while the fail window was open. A lost level also leaves the
    // current level at 3 and gives no star.
    EXPECT_EQ(saveManager.profile.GetFailLevelCount(kLevel, save::ELevelType::Current), 1);
    EXPECT_EQ(saveManager.profile.GetLevelsFailCount(), 1);
    EXPECT_TRUE(Showing(ui::BriefingWindow::ClassName)) << "the briefing opens again";
    EXPECT_EQ(saveManager.profile.GetCurrentLevel(), kLevel);
    EXPECT_FALSE(container->Resolve<level::LevelCompletedManager>().IsLevelGetStar(kLevel));
}

TEST_F(LevelFlowTest, TheDeveloperWinForcesTaskAndEventGoalsWhereAllowed) {
    // Neither goal can be met by collecting wood, so an empty goal list below can only come from
    // the command.
    records.records[0].GoalDefinitions = {"type=task\nguids=tree", "type=event\nevent=Bell\ncount=2"};
    BuildProject();
    level::GoalManagerInstallerSettings goals;
    // Must be set before PlayLevel, which hands the settings to the level's bindings.
    goals.IsDevModeAllowed = true;
    PlayLevel(goals);
    auto& manager = scene->Resolve<level::GoalManager>();
    ASSERT_EQ(manager.GetCurrentGoals().size(), 2u);

    // The command is handled inside Fire: the goals are gone and the tree has changed state before
    // a frame has passed.
    container->Bus().Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Win, {}});
    EXPECT_TRUE(manager.GetCurrentGoals().empty());
    EXPECT_EQ(Tree().GetCurrentStateIndex(), 1) << "the task target is at its end state";
    StepSeconds(3.0f);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Victory);
    EXPECT_TRUE(Shown(*levelWindows, ui::WinWindow::ClassName));
}

// The same command as above with default settings: the single wood goal stays open and play goes
// on.
TEST_F(LevelFlowTest, WithoutDeveloperModeTheWinCommandDoesNothing) {
    BuildProject();
    PlayLevel();
    container->Bus().Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Win, {}});
    StepSeconds(1.0f);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_EQ(scene->Resolve<level::GoalManager>().GetCurrentGoals().size(), 1u);
}

TEST_F(LevelFlowTest, ALevelWhoseGoalsCannotBeReadGoesBackToTheMenu) {
    // There is no resource named gold, so the only definition is dropped and the level has no goal
    // left.
    records.records[0].GoalDefinitions = {"type=count\nresource=gold\ncount=2"};
    BuildProject();
    // The steps of PlayLevel are written out here because that helper expects PreGameplay, which
    // this level never reaches.
    Game().ChangeState(GameState::LevelLoading);
    LoadLevel();
    Step(3);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    // The current state alone would not show the route. The recorded event proves the game went to
    // the menu straight from loading.
    EXPECT_NE(std::find(events.begin(), events.end(), "changed:LevelLoading>Menu"), events.end());
}

}  // namespace
}  // namespace flow_test
