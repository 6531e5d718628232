// The content check of a level scene, loaded the way the game loads one: a
// scene document whose scene context names the level's installers, under a
// project context holding the game flow. A sound level starts without a
// word; a broken copy of it (one fault each, made by editing the document or
// the level record) goes from LevelLoading back to the menu with one reason
// naming the file and the object at fault; several faults are one reason each.

#include "app/flow/GameManager.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/flow/LevelFlowSignalsInstaller.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/CountingAdSystem.h"
#include "tests/support/ReadyBundleProvider.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/WalletInstall.h"
#include "tests/support/DeviceNetworkTime.h"
#include "app/async/AsyncProcessorInstaller.h"
#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/input/InputSignals.h"
#include "app/states/LevelLoadFailedSignal.h"
#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "level/interactables/InteractableComponents.h"
#include "level/tasks/check/LevelContentCheckInstaller.h"
#include "level/tasks/completed/LevelCompletedInstaller.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/goals/GoalManagerInstaller.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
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
#include "meta/economy/IEconomicSystem.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "platform/di/InstallerRegistry.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"
#include "save/NeighbourSignals.h"
#include "save/SaveSignals.h"
#include "tests/level/tasks/support/HandMadeLevelContext.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/installers/WindowManagerInstaller.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace check_test {
namespace {

// The economy the level reads, as the test sets it.
struct FixedEconomy final : meta::IEconomicSystem {
    // Hands out a reference to the member, so a value set through the project before loading is
    // what the level reads.
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

using nlohmann::json;
using platform::engine::SceneObject;
using save::GameState;

// Goes into the record, the profile and the scene's file name. The expected reasons spell it out
// as level_3.json, so they must change along with it.
constexpr int kLevel = 3;

// Answers each of the three queries with the same record, whatever level or group is asked for,
// and does so before the call returns. A test edits record, or sets missing, before the level is
// loaded.
class LevelRecords final : public level::ILevelSettingsProvider {
public:
    void GetLevelSettings(int, core::GameLevelGroup, Callback callback) override { Answer(callback); }
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback callback) override { Answer(callback); }
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback callback) override { Answer(callback); }
    const LoadReport& LastLoad() const override { return report; }
    void Answer(const Callback& callback) {
        // The report is filled in before the callback runs, so a callback that asks LastLoad hears
        // about this load and not the one before. The path is the one that reasons about the
        // record begin with.
        report = {"packs/levels/Level3SettingsD.json", missing ? "the level's record is missing" : ""};
        // A missing record is handed over as null, with the explanation left in the report.
        // Otherwise the callback gets a pointer to the member, which stays owned here.
        callback(missing ? nullptr : &record);
    }
    level::LevelSettings record;
    bool missing = false;
    LoadReport report;
};

// An idle pointer: not pressed, not over the UI and with no object filtered out, so input has no
// part in how a load ends.
class Pointer final : public app::IInputManager {
public:
    platform::engine::Vector3 GetPointerPosition() const override { return {}; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
};

// Declares a signal unless the bus already has it. Being a plain function per signal type, it can
// be listed by address and called in a loop.
template <class TSignal>
void Declare(platform::di::DiContainer& c) {
    if (!c.Bus().IsDeclared<TSignal>()) c.DeclareSignal<TSignal>();
}

// What the project context holds: the game flow with its stand-ins and the
// level's record.
struct Project {
    // These objects are handed to the contexts by reference, so they have to outlive both the
    // level scene and the project context; the fixture's destructor sees to that.
    test_support::ProfileSaveManager saves;
    LevelRecords records;
    FixedEconomy economy;
    Pointer pointer;
    test_support::HandMadeLevelWindows levelWindows;
};

class ProjectInstaller final : public platform::di::Installer {
public:
    explicit ProjectInstaller(Project& project) : _project(project) {}
    void InstallBindings() override {
        auto& c = Container();
        c.Bind<save::ISaveManager>().FromInstance(_project.saves);
        c.Install<app::AsyncProcessorInstaller>();
        c.Install<ui::WindowManagerInstaller>();
        c.Install<app::LevelFlowSignalsInstaller>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        test_support::InstallAnalyticsWire(c);
        c.Bind<meta::IAdSystem, test_support::CountingAdSystem>().To<test_support::CountingAdSystem>().AsSingle();
        test_support::InstallFakeBoosters(c);
        test_support::InstallWallet(c, false);
        c.Bind<online::INetworkTimeManager>().To<test_support::DeviceNetworkTime>().AsSingle();
        c.Bind<online::IBundleProvider>().To<test_support::ReadyBundleProvider>().AsSingle();
        c.DeclareSignal<online::ABTestSettingsChangedSignal>();
        c.DeclareSignal<online::LevelGroupChangedSignal>();
        c.Install<app::GameManagerInstaller>();
        c.Bind<app::IInputManager>().FromInstance(_project.pointer);
        // Goes through Declare, so a signal that one of the installers above has already declared
        // is skipped instead of declared twice.
        for (auto declare : {&Declare<level::GoalCreatedSignal>, &Declare<level::GoalProgressUpdatedPtr>,
                             &Declare<level::GoalCompleteSignal>, &Declare<level::AllGoalsCompletedSignal>,
                             &Declare<level::LevelSettingsInitializedSignal>,
                             &Declare<level::LevelSettingsUpdatedSignal>, &Declare<level::LevelProgressSignalPtr>,
                             &Declare<save::AnalyticsLevelProgressSignal>, &Declare<save::SaveReloadSignal>,
                             &Declare<save::ResetProgressSignal>, &Declare<devtools::DevModeChangedSignal>,
                             &Declare<devtools::DevModeCommandSignal>, &Declare<online::LoadedLevelPackSignal>}) {
            declare(c);
        }
        // Level settings come from the test's record here and not from a level pack, which is how
        // an edit of the record reaches the content check.
        c.Bind<level::ILevelSettingsProvider>().FromInstance(_project.records);
        c.Bind<meta::IEconomicSystem>().FromInstance(_project.economy);
        c.Install<level::LevelSettingsManagerInstaller>();
        c.Install<level::LevelCompletedInstaller>();
        c.Install<level::DifficultyManagerInstaller>();
    }

private:
    Project& _project;
};

// The level's managers, as a level scene's context installs them.
class LevelInstaller final : public platform::di::Installer {
public:
    explicit LevelInstaller(Project& project) : _project(project) {}
    void InstallBindings() override {
        auto& c = Container();
        // Looks for the waypoints in the scene that owns this context, not in another loaded
        // scene. The result is dereferenced unchecked, so a scene document must keep its WayPoints
        // root; the copy without waypoints empties its children and leaves the object.
        tasks_test::BindHandMadeLevel(c, *_project.levelWindows, *c.ContextObject()->scene().FindObject("WayPoints"));
    }

private:
    Project& _project;
};

// Returns a reference into the document, so assigning through it edits the level in place. Only
// direct children are searched. A wrong name throws, since an edit that silently did nothing would
// leave a sound level posing as a broken one. Adding to the same array afterwards can invalidate
// the reference.
json& Child(json& parent, const std::string& name) {
    for (json& child : parent["children"]) {
        if (child["name"] == name) return child;
    }
    throw std::out_of_range("no child " + name);
}
// The same for the top-level objects of the scene document.
json& Root(json& document, const std::string& name) {
    for (json& object : document["objects"]) {
        if (object["name"] == name) return object;
    }
    throw std::out_of_range("no object " + name);
}

// The constructor prepares a sound level in memory, a test edits the document or the record, and
// LoadLevel then builds the project and loads the result. Edits to the document after LoadLevel
// have no effect, because the scene is read from a file written there.
class LevelContentCheckTest : public test_support::HostFixture {
protected:
    using ProjectContext = platform::di::ProjectContext;

    LevelContentCheckTest() {
        auto& components = host().Components();
        level::RegisterInteractableComponents(components);
        // The name may already be registered with this host, so it is checked first.
        if (!components.Contains("WayPoint")) components.Register<level::WayPoint>("WayPoint");
        project.economy.economy.CoinSettings.CoinsPerLevel = 40;
        project.records.record.Level = kLevel;
        project.records.record.FullTime = {30, 30};
        // The sound level asks for two wood. Tests about goals replace the whole list.
        project.records.record.GoalDefinitions = {"type=count\nresource=wood\ncount=2"};
        project.saves.profile.SetLevelGroup(core::GameLevelGroup::D);
        project.saves.profile.SetCurrentLevel(kLevel);
        // If the fixture cannot be read, the JSON parser gets empty input and throws here, before
        // any test edits the document.
        std::ifstream(test_support::FixtureDir("level") / "scenes" / "level_small.json") >> document;
        // The level scene's context, as every level scene lists it.
        document["objects"].push_back(
            {{"name", "SceneContext"},
             {"components",
              json::array({{{"type", "SceneContext"},
                            {"installers", json::array({"LevelInstaller", "LevelContentCheckInstaller"})}}})}});
    }
    // The level scene goes first, as in the game: its objects use the
    // services of its container until they are gone, and the project context
    // frees that container with its own. The project context goes while the
    // profile it saves to still lives.
    ~LevelContentCheckTest() override {
        // A test that did not get as far as loading the scene has nothing to unload.
        if (levelScene.isLoaded()) {
            platform::engine::Scenes::UnloadSceneAsync(levelScene);
            // The unload is asynchronous; these steps give it frames to finish before the project
            // context is taken down.
            Step(2);
        }
        if (ProjectContext* context = ProjectContext::Find()) {
            // Destroyed at once and not at the end of a frame, so it is gone before this
            // destructor's body ends and the members, project among them, are destroyed.
            platform::engine::Object::DestroyImmediate(&context->gameObject());
        }
    }

    // Builds the project, enters LevelLoading, loads the level scene from
    // the (edited) document and steps until the loading state decided.
    void LoadLevel() {
        // The names registered here must match those in the scene document's context and in the
        // list given to ProjectContext::Create.
        platform::di::InstallerRegistry installers;
        // A factory is needed where the installer takes the Project; the check's own installer
        // needs no argument and is registered by type.
        installers.Register("ProjectInstaller", [this] {
            return std::unique_ptr<platform::di::Installer>(std::make_unique<ProjectInstaller>(project));
        });
        installers.Register("LevelInstaller", [this] {
            return std::unique_ptr<platform::di::Installer>(std::make_unique<LevelInstaller>(project));
        });
        installers.Register<level::LevelContentCheckInstaller>("LevelContentCheckInstaller");
        // The registry is moved into the context, so the level's installers have to be registered
        // before this, even though they run later.
        ProjectContext& context = ProjectContext::Create(host(), std::move(installers), {"ProjectInstaller"});
        auto& c = context.Container();
        // Has to come before the scene is loaded, because LevelInstaller dereferences levelWindows
        // while the scene's context is being installed.
        project.levelWindows.Attach(c);
        for (const char* window : {"LoadingLevelWindow", "InfinityLoadingWindow", "GenericDialogWindow"}) {
            test_support::RecordingWindowIn(c.Resolve<ui::WindowManager>(), c.Bus(), window);
        }
        // Subscribed before the state changes to LevelLoading, so no failed load can go unheard.
        // The reasons are kept in the order they arrive.
        tokens.push_back(c.Bus().Subscribe<app::LevelLoadFailedSignal>(
            [this](const app::LevelLoadFailedSignal& s) { failures.push_back(s.Reason); }));
        Step();
        // The game goes through the menu first, with a step after it, so that a refused level has
        // the menu state to fall back to.
        Game().ChangeState(GameState::Menu);
        Step();
        Game().ChangeState(GameState::LevelLoading);

        const auto file = dataPath() / ("level_" + std::to_string(kLevel) + ".json");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the scene loader opens it.
        std::ofstream(file) << document.dump();
        // Recording lasts from here to the end of LoadLevel, so the log holds lines from loading
        // the scene and none from setting up the project.
        platform::log::ScopedLogHandler scope(log);
        levelScene = platform::engine::Scenes::LoadSceneFromFile(file, platform::engine::LoadSceneMode::Additive);
        Step(3);
    }
    // Looks the context up again on each call and dereferences it unchecked, so it can be used
    // only once LoadLevel has created the project.
    app::GameManager& Game() { return ProjectContext::Find()->Container().Resolve<app::GameManager>(); }
    // The check's own error lines, without the log level.
    std::vector<std::string> CheckErrors() const {
        const std::string start = "[Error] [LevelContentCheck]";
        std::vector<std::string> found;
        for (const auto& entry : log->entries) {
            if (entry.type == platform::log::LogType::Error && entry.message.starts_with(start)) {
                // Cuts off the level but keeps the check's tag: start has 27 characters and the
                // tag 19, so the text is taken from character 8, just after "[Error] ".
                found.push_back(entry.message.substr(start.size() - std::string("[LevelContentCheck]").size()));
            }
        }
        return found;
    }
    // Needs the loaded scene and an existing name, as neither lookup is checked. It returns the
    // live component, which shows what loading made of the document.
    level::WayPoint& WayPointNamed(const std::string& name) {
        return *levelScene.FindObject("WayPoints/" + name)->GetComponent<level::WayPoint>();
    }

    // Declared first among the members and so destroyed last, after the subscriptions and the
    // scene handle.
    Project project;
    json document;
    platform::engine::Scene levelScene;
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    std::vector<std::string> failures;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

// This is the baseline for the broken copies: the unedited level passes and reaches PreGameplay,
// so when a copy is refused, its edit is the cause.
TEST_F(LevelContentCheckTest, ASoundLevelStartsWithoutAWord) {
    LoadLevel();
    EXPECT_TRUE(CheckErrors().empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Game().GetCurrentState(), GameState::PreGameplay);
}

// What a state gives or the start stock holds can be gathered: such goals
// are no fault.
TEST_F(LevelContentCheckTest, AGoalForWhatTheMapOrTheStartStockGivesIsNoFault) {
    // The two bones in the start stock cover the second goal. The same bone goal without this
    // stock is a fault in the table of broken copies.
    project.records.record.ResourcesOnStart = {level::ResourceStack(2, level::EResourceType::Bone)};
    project.records.record.GoalDefinitions = {"type=count\nresource=wood\ncount=2",
                                              "type=count\nresource=bone\ncount=2"};
    LoadLevel();
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_EQ(Game().GetCurrentState(), GameState::PreGameplay);
}

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores. The edit changes the sound level, and the remaining fields
// say what must be reported.
struct BrokenCopy {
    const char* name;
    std::function<void(json& document, level::LevelSettings& record)> edit;
    // Parts of the first reason, in order.
    std::vector<std::string> reason;
    // One per object at fault.
    std::size_t reasons = 1;
};

// The fixture is built anew for each row, so an edit starts from the sound level and does not pile
// up on the previous one.
class BrokenLevelTest : public LevelContentCheckTest, public ::testing::WithParamInterface<BrokenCopy> {};

TEST_P(BrokenLevelTest, GoesBackToTheMenuWithAReasonNamingTheLevelAndTheObject) {
    // The edit must come before LoadLevel, which writes the document out and loads it.
    GetParam().edit(document, project.records.record);
    LoadLevel();
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu) << "the level never starts";
    // Stops the test on a wrong count, because the first reason is read below.
    ASSERT_EQ(failures.size(), GetParam().reasons) << ::testing::PrintToString(failures);
    std::size_t at = 0;
    for (const std::string& part : GetParam().reason) {
        // Each search starts where the previous part was found, so the parts must appear in the
        // listed order, with any text between them.
        at = failures[0].find(part, at);
        ASSERT_NE(at, std::string::npos) << "'" << part << "' in: " << failures[0];
    }
}

// Reasons start with the scene file for a fault in the document and with the record's path for one
// in the record. The numbers sit just past a limit: start state 2 when there are two states, 0 and
// 1, or a height of -2e6 against ±1000000. Goals are counted from 1 in the text, but StarCapacity
// from 0, so the -4 in {1, -4, 3} is reported at [1].
const BrokenCopy kBrokenCopies[] = {
    {"LinkToAMissingWayPoint",
     [](json& d, level::LevelSettings&) {
         // Only wp9 is missing. The two real links stay around it, so the reason has to pick the
         // bad name out of the middle of the list.
         Child(Root(d, "WayPoints"), "wp1")["components"][0]["ConnectedWayPoints"] = {"wp0", "wp9", "wp2"};
     },
     {"level_3.json: ", "/WayPoints/wp1: ", "missing waypoint 'wp9'"}},
    {"WayPointBeyondTheRange",
     [](json& d, level::LevelSettings&) { Child(Root(d, "WayPoints"), "wp2")["transform"]["position"] = {8, -2e6, 0}; },
     {"level_3.json: ", "/WayPoints/wp2: ", "position (8, -2e+06, 0) is outside ±1000000"}},
    {"InteractableNoHomeReaches",
     [](json& d, level::LevelSettings&) {
         // The new waypoint at x = 40 has no links and none leads to it, so it is cut off from the
         // rest of the graph.
         Root(d, "WayPoints")["children"].push_back(
             {{"name", "wp3"},
              {"transform", {{"position", {40, 0, 0}}}},
              {"components", json::array({{{"type", "WayPoint"}}})}});
         // The bell moves to the very same spot. It then stands on a waypoint and raises no
         // distance fault, which leaves the missing route from a home as the single reason.
         Root(d, "Bell")["transform"]["position"] = {40, 0, 0};
     },
     {"level_3.json: ", "/Bell: ", "no worker home reaches its waypoint /WayPoints/wp3"}},
    {"InteractablesOnNoWayPoint",
     [](json& d, level::LevelSettings&) { Root(d, "WayPoints")["children"] = json::array(); },
     {"level_3.json: ", "/Home: ", "stands on no waypoint"},
     3},
    {"HomeOffTheGraph",
     [](json& d, level::LevelSettings&) { Root(d, "Home")["transform"]["position"] = {0, 10, 0}; },
     {"level_3.json: ", "/Home: ", "stands 10 from its nearest waypoint /WayPoints/wp0", "average link (4)"}},
    // Its workers would work at wp1, 10 units from it.
    {"InteractableFarFromEveryWayPoint",
     [](json& d, level::LevelSettings&) { Root(d, "Bell")["transform"]["position"] = {4, 10, 0}; },
     {"level_3.json: ", "/Bell: ", "stands 10 from its nearest waypoint /WayPoints/wp1", "average link (4)",
      "an interactable stands by a waypoint"}},
    {"ControllerWithoutStates",
     [](json& d, level::LevelSettings&) { Root(d, "Bell")["children"] = json::array(); },
     {"level_3.json: ", "/Bell: ", "has no states"}},
    {"StartStateOutsideTheStates",
     [](json& d, level::LevelSettings&) { Root(d, "Tree")["components"][2]["StartState"] = 2; },
     {"level_3.json: ", "/Tree: ", "starts in state 2, outside its 2 states"}},
    {"SwitchToAMissingState",
     [](json& d, level::LevelSettings&) {
         // Ring is the bell's one state, with index 0, so a switch to 1 points just past the end.
         Child(Root(d, "Bell"), "Ring")["components"][0] = {{"type", "TapableSwitchState"}, {"NextState", 1}};
     },
     {"level_3.json: ", "/Bell/Ring: ", "NextState switches to state 1, outside the 1 states of /Bell"}},
    {"GoalNamingNoResource",
     [](json&, level::LevelSettings& record) { record.GoalDefinitions = {"type=count\nresource=gold\ncount=2"}; },
     {"packs/levels/Level3SettingsD.json: ", "goal 1 \"resource=gold\": no such resource"}},
    {"GoalNoObjectGives",
     [](json&, level::LevelSettings& record) { record.GoalDefinitions = {"type=count\nresource=bone\ncount=2"}; },
     {"packs/levels/Level3SettingsD.json: ", "goal 1 \"resource=bone\": no object of the level gives Bone"}},
    {"RecordNumberOutOfItsRange",
     [](json&, level::LevelSettings& record) { record.StarCapacity = {1, -4, 3}; },
     {"packs/levels/Level3SettingsD.json: ", "StarCapacity[1] = -4: a star capacity is 0 to 1000000"}},
};

// Each row becomes a test of its own, named after the row, so a failure shows which fault went
// wrong.
INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenLevelTest, ::testing::ValuesIn(kBrokenCopies),
                         [](const ::testing::TestParamInfo<BrokenCopy>& info) { return info.param.name; });

TEST_F(LevelContentCheckTest, EveryFaultIsItsOwnReasonAndLine) {
    // Two unrelated faults, one in the graph and one in an object, show that the check does not
    // stop at the first.
    Child(Root(document, "WayPoints"), "wp1")["components"][0]["ConnectedWayPoints"] = {"wp0", "wp9", "wp2"};
    Root(document, "Bell")["children"] = json::array();
    LoadLevel();
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    ASSERT_EQ(failures.size(), 2u) << ::testing::PrintToString(failures);
    EXPECT_NE(failures[0].find("/WayPoints/wp1: links to the missing waypoint 'wp9'"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("/Bell: has no states"), std::string::npos) << failures[1];
    EXPECT_TRUE(CheckErrors().empty()) << "heard by the level loading, which logs them";
    std::vector<std::string> loading;
    for (const auto& entry : log->entries) {
        // The loading state must log one line per reason, so the count has to match that of the
        // failures.
        if (entry.message.find("[LevelLoading] Level 3 failed to load: ") != std::string::npos) loading.push_back(entry.message);
    }
    EXPECT_EQ(loading.size(), 2u) << ::testing::PrintToString(loading);
    // The waypoint keeps the links that name real waypoints.
    const auto& links = WayPointNamed("wp1").ConnectedWayPoints;
    // The list is indexed next, so its size is asserted first. Of wp0, wp9 and wp2, the missing
    // name is dropped and the other two keep their order.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Get(), &WayPointNamed("wp0"));
    EXPECT_EQ(links[1].Get(), &WayPointNamed("wp2"));
}

// The record's load gave none: its fault refuses the level, named next to the scene.
TEST_F(LevelContentCheckTest, AMissingRecordRefusesTheLevel) {
    project.records.missing = true;
    LoadLevel();
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    EXPECT_EQ(failures, (std::vector<std::string>{"packs/levels/Level3SettingsD.json: the level's record is missing"}));
}

}  // namespace
}  // namespace check_test
