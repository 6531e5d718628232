// Designer data errors on the assembled game, made the way a level designer
// makes them: the shipped first level with one fault in its scene or its
// record. A level that cannot be played goes back to the menu with a single
// error line naming the file under content/, the object or goal line, and
// what is wrong; one that can be played plays, its fault said once.

#include "tests/apps/game/LevelRoad.h"

#include "level/tasks/goals/GoalManager.h"
#include "platform/log/Debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using save::GameState;

// Both paths are relative to the content root: road.Write takes them as they stand, and
// MissingSettings joins one to road.Content() itself. The expected lines below spell the same
// paths out as literals, so a change here has to be made there too.
constexpr const char* kSettings = "packs/levels/Level0Settings.json";
constexpr const char* kScene = "packs/levels/level_0.json";

// The harness runs without a backend, so the boot sign-in's failure is not
// the level's and is left out.
struct ErrorLines final : platform::log::ILogHandler {
    // Keeps whatever is neither Log nor Warning, so an assertion counts as much as an error. The
    // message is a view and is copied into the list, because the tests read it after the call has
    // returned.
    void LogFormat(platform::log::LogType type, std::string_view, std::string_view message) override {
        if (type == platform::log::LogType::Log || type == platform::log::LogType::Warning) return;
        if (message.find("[BackendManager]") != std::string_view::npos) return;
        lines.emplace_back(message);
    }
    // Exceptions are stored without the backend filter, in the form "context: what". One logged
    // anywhere between the fixture's construction and the check adds to the count of lines and
    // fails a test that expects one.
    void LogException(const std::exception& exception, std::string_view context) override {
        lines.push_back(std::string(context) + ": " + exception.what());
    }
    // In order of arrival, with repeats kept, so a fault reported twice shows up as two entries.
    std::vector<std::string> lines;
};

// Returns a reference into the scene, so an assignment through it edits the document that is
// written out later. It searches the top level and not the children, and the first match wins. A
// push_back on scene["objects"] may move the array's elements, so finish using the reference
// before appending.
json& Object(json& scene, const std::string& name) {
    for (json& object : scene["objects"]) {
        if (object["name"] == name) return object;
    }
    // Throwing makes a renamed object in the shipped scene fail the row at once, instead of
    // leaving the scene without its fault.
    throw std::out_of_range("no object " + name);
}

// The shipped first level's record with other goals.
std::string SettingsWithGoals(const std::string& goals) {
    // The goals come as the text of a whole JSON array, brackets included. In the callers' raw
    // strings \n stays a backslash and an n, which the JSON parser then turns into the line break
    // between a goal's key=value lines. Level is 0 to match the file, so no mismatch line joins
    // the one under test.
    return R"({"Level": 0, "FullTime": [60, 60], "StarCapacity": [1, 2, 3], "GoalDefinitions": )" + goals + "}";
}

// One row of the table. The name becomes the end of the test's name, so gtest requires it to be
// unique and made of letters, digits or underscores.
struct Fault {
    const char* name;
    // Runs before the boot. A row may change files through road at once, or edit scene in memory;
    // the scene file itself is written after this returns, so anything a row wrote to that file
    // would be replaced.
    std::function<void(game_test::LevelRoad& road, json& scene)> make;
    // Parts of the one error line, in order.
    std::vector<std::string> line;
};

// The fixture serves the table's TEST_P and the TEST_F cases at the end. The latter run without a
// parameter, so GetParam() belongs in the TEST_P body and not in the shared helpers.
class DesignerErrorsTest : public ::testing::TestWithParam<Fault> {
protected:
    // Reads the scene from the road's content, so it has to be called before the test writes its
    // altered copy. A file that can't be opened ends in a parse exception, not in an empty scene.
    json Scene() {
        std::ifstream in(road.LevelScenePath(0));
        return json::parse(in);
    }
    // Boots, goes to the menu and tries the first level.
    bool Load() {
        // A failed boot throws instead of returning false: the refusal test expects false, and
        // would otherwise take a game that never reached the menu for a refused level.
        if (!road.Boot() || !road.ToMenu()) throw std::runtime_error("the game does not reach the menu");
        return road.LoadLevel();
    }
    // Looks for the parts from left to right with free text allowed between them. Each search
    // starts where the previous part was found, so "/Home: " followed by "/WayPoints/wp3" fails if
    // the waypoint is named first. The ASSERT leaves this helper at the first missing part, not
    // the calling test.
    static void ExpectParts(const std::string& line, const std::vector<std::string>& parts) {
        std::size_t at = 0;
        for (const std::string& part : parts) {
            at = line.find(part, at);
            ASSERT_NE(at, std::string::npos) << "'" << part << "' in: " << line;
        }
    }

    // The order of these three members matters. The list exists before the handler that fills it,
    // and the handler is in place before the road is built, so errors from the road's construction
    // are caught as well. Destruction runs backwards, so the road's teardown is still logged here.
    std::shared_ptr<ErrorLines> errors = std::make_shared<ErrorLines>();
    platform::log::ScopedLogHandler scope{errors};
    game_test::LevelRoad road;
};

TEST_P(DesignerErrorsTest, TheLevelIsRefusedWithOneLineNamingTheFileAndTheFault) {
    json scene = Scene();
    GetParam().make(road, scene);
    // Written for the settings rows too, where it is the same scene serialized again. It has to
    // come before Load().
    road.Write(kScene, scene.dump());
    EXPECT_FALSE(Load());
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Menu) << "the level never starts";
    // An ASSERT, because the checks after it read lines[0]; on failure it prints all the lines
    // collected.
    ASSERT_EQ(errors->lines.size(), 1u) << ::testing::PrintToString(errors->lines);
    ExpectParts(errors->lines[0], GetParam().line);
    EXPECT_EQ(errors->lines[0].find(road.Content().string()), std::string::npos) << "no temporary path";
}

// Most rows touch either the record or the scene and leave the other argument unnamed. Several
// depend on the shipped map: WorkerHomeFarFromEveryWayPoint expects 36.7696 from (30, 30), which
// is 26 times the square root of 2, as for a waypoint 26 away on both axes. Moving wp3 or the
// links changes that text.
const Fault kFaults[] = {
    {"MissingSettings",
     [](game_test::LevelRoad& road, json&) { std::filesystem::remove(road.Content() / kSettings); },
     {"[LevelLoading] Level 0 failed to load: ", "packs/levels/Level0Settings.json: ",
      "the level's record is missing"}},
    {"SettingsSyntaxError",
     [](game_test::LevelRoad& road, json&) {
         road.Write(kSettings, R"({"Level": 0, "FullTime": [60, 60], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"],})");
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "JSON parse error at line 1"}},
    {"SettingsFieldMisspelt",
     [](game_test::LevelRoad& road, json&) {
         road.Write(kSettings, R"({"Level": 0, "FullTme": [60, 60], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ",
      "field \"FullTme\": unknown field; did you mean \"FullTime\"?"}},
    {"StartStackFieldMisspelt",
     [](game_test::LevelRoad& road, json&) {
         // The misspelt key sits inside a list element, so the expected field is a path, with the
         // index counted from 0.
         road.Write(kSettings, R"({"Level": 0, "FullTime": [60, 60], "ResourcesOnStart": [{"ResourceType": 1, "ResourceCout": 2}],
                                   "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ",
      "field \"ResourcesOnStart[0].ResourceCout\": unknown field; did you mean \"ResourceCount\"?"}},
    {"GoalWithoutType",
     [](game_test::LevelRoad& road, json&) {
         // The first goal is sound, which shows that goals are counted from 1 in the message: the
         // faulty one is goal 2. Its line break appears as "; ", which keeps the report on one
         // line.
         road.Write(kSettings, SettingsWithGoals(R"(["type=count\nresource=wood\ncount=4", "resource=food\ncount=3"])"));
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "goal 2 \"resource=food; count=3\": ",
      "no type"}},
    {"UnknownGoalType",
     [](game_test::LevelRoad& road, json&) {
         // Here the quote holds just the faulty line "type=counts", not the whole goal as in the
         // row above.
         road.Write(kSettings, SettingsWithGoals(R"(["type=counts\nresource=wood\ncount=4"])"));
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "goal 1 \"type=counts\": ",
      "no such goal type"}},
    // Nothing of the first level gives bones: the goal could never be reached.
    {"GoalNoObjectGives",
     [](game_test::LevelRoad& road, json&) {
         // The wood goal stays valid, so the refusal can come from the second goal alone.
         road.Write(kSettings, SettingsWithGoals(R"(["type=count\nresource=wood\ncount=4", "type=count\nresource=bone\ncount=3"])"));
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "goal 2 \"resource=bone\": ",
      "no object of the level gives Bone"}},
    {"GoalCountIsNoNumber",
     [](game_test::LevelRoad& road, json&) {
         road.Write(kSettings, SettingsWithGoals(R"(["type=count\nresource=wood\ncount=six"])"));
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "goal 1 \"count=six\": ",
      "no whole number"}},
    {"ResourceTypeOutsideTheEnumeration",
     [](game_test::LevelRoad& road, json&) {
         road.Write(kSettings, R"({"Level": 0, "FullTime": [60, 60], "ResourcesOnStart": [{"ResourceType": 999, "ResourceCount": 2}],
                                   "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "ResourcesOnStart[0].ResourceType = 999: ",
      "no such resource type"}},
    {"StartCountAtTheLowestInt",
     [](game_test::LevelRoad& road, json&) {
         // The value still fits a 32-bit int, so the row reaches the range check instead of
         // failing as an unreadable number.
         road.Write(kSettings, R"({"Level": 0, "FullTime": [60, 60], "ResourcesOnStart": [{"ResourceType": 1, "ResourceCount": -2147483648}],
                                   "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ",
      "ResourcesOnStart[0].ResourceCount = -2147483648: ", "0 to 1000000"}},
    {"HardAtTheHighestInt",
     [](game_test::LevelRoad& road, json&) {
         road.Write(kSettings, R"({"Level": 0, "FullTime": [60, 60], "Hard": 2147483647,
                                   "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
     },
     {"Level 0 failed to load: ", "packs/levels/Level0Settings.json: ", "Hard = 2147483647: ", "-10 to 10"}},
    {"WayPointFarOut",
     [](game_test::LevelRoad&, json& scene) {
         // Picks the waypoint by index while the expected line names wp4, so a child inserted
         // before it breaks the row. 3.4e38 is just under the largest float, about 3.4028e38: it
         // stays finite and is refused for its range.
         Object(scene, "WayPoints")["children"][4]["transform"]["position"] = {3.4e38, 0, 0};
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "/WayPoints/wp4: ",
      "position (3.4e+38, 0, 0) is outside ±1000000"}},
    {"WorkerHomeFarFromEveryWayPoint",
     [](game_test::LevelRoad&, json& scene) { Object(scene, "Home")["transform"]["position"] = {30, 30, 0}; },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "/Home: ", "stands 36.7696 from its nearest waypoint",
      "/WayPoints/wp3", "average link (4)"}},
    {"SceneContextDoesNotBuild",
     [](game_test::LevelRoad&, json& scene) { Object(scene, "WayPoints")["components"] = json::array(); },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "its scene context does not build: ",
      "No binding for 'level::IPathGraph'"}},
    // Nothing of the refused level runs uninjected, a countdown's clock included.
    {"SceneContextDoesNotBuildUnderACooldownObject",
     [](game_test::LevelRoad&, json& scene) {
         // Emptying the components takes away the path graph's binding. This comes before the
         // append below, which may move the objects.
         Object(scene, "WayPoints")["components"] = json::array();
         scene["objects"].push_back(json::parse(R"({"name": "Mushroom", "transform": {"position": [2, 0, 0]},
             "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                            {"type": "CooldownStateController", "GoalTag": "mushroom"}, {"type": "BoxCollider2D", "size": [1, 1]}],
             "children": [{"name": "Fresh", "components": [{"type": "CooldownState", "BalanceSettings": {"FloatParam0": 30,
                              "Give": [{"ResourceType": 0, "ResourceCount": 3}], "InteractionTime": 1.5, "WorkerCount": 1, "WorkerType": 0}}]},
                          {"name": "Rotten", "components": [{"type": "BaseState", "Interactable": false,
                                                             "PathSettings": {"Attached": false}}]}]})"));
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "its scene context does not build: ",
      "No binding for 'level::IPathGraph'"}},
    // Nothing would build the level: refused instead of waiting in the booster step.
    {"SceneWithoutASceneContext",
     [](game_test::LevelRoad&, json& scene) {
         // Has to be a reference, or the erase would work on a copy. The predicate reads "name"
         // from a const object, so each top-level object must have that key.
         auto& objects = scene["objects"];
         objects.erase(std::remove_if(objects.begin(), objects.end(),
                                      [](const json& object) { return object["name"] == "GameSceneContext"; }),
                       objects.end());
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "the level scene has no SceneContext"}},
    {"SceneContextNamesAnUnknownInstaller",
     [](game_test::LevelRoad&, json& scene) {
         // Relies on the context being the first component of GameSceneContext, with its
         // installers in an array.
         Object(scene, "GameSceneContext")["components"][0]["installers"].push_back("NoSuchInstaller");
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "its scene context does not build: ",
      "NoSuchInstaller"}},
    {"SceneContextListsAnInstallerTwice",
     [](game_test::LevelRoad&, json& scene) {
         // The shipped scene lists this installer already, so one more entry makes the pair. Were
         // it dropped from the scene, the row would no longer hold a duplicate.
         Object(scene, "GameSceneContext")["components"][0]["installers"].push_back("TimeManagerInstaller");
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "its scene context does not build: ",
      "lists the installer 'TimeManagerInstaller' twice"}},
    // One that declares no signal would build, and only the harness's lookup would fail.
    {"SceneContextListsABindingInstallerTwice",
     [](game_test::LevelRoad&, json& scene) {
         Object(scene, "GameSceneContext")["components"][0]["installers"].push_back("ResourceManagerInstaller");
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "its scene context does not build: ",
      "lists the installer 'ResourceManagerInstaller' twice"}},
    // The task rules check a target's way to the first home of its workers,
    // and an object between makes that way blocked; a home never leaves it.
    {"SecondHomeInTheWayOfTheOnlyFood",
     [](game_test::LevelRoad& road, json& scene) {
         // wp6 lies at the Bush's own position and lists wp4 as its one link, which ties the Bush
         // to the rest of the graph.
         Object(scene, "WayPoints")["children"].push_back(json::parse(
             R"({"name": "wp6", "transform": {"position": [-8, 0, 0]},
                 "components": [{"type": "WayPoint", "ConnectedWayPoints": ["wp4"]}]})"));
         // Home2's box is 2 wide around x = -4, so it covers -5 to -3, on the side of the Bush at
         // -8 that faces the shipped objects. It is appended after the shipped Home and has the
         // WorkerType the Bush asks for, so /Home remains the first home and the one the message
         // names.
         scene["objects"].push_back(json::parse(R"({"name": "Home2", "transform": {"position": [-4, 0, 0]},
             "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                            {"type": "WorkerBuilding", "StartState": 1, "MaximumState": 1, "WorkerType": 0, "WorkerPrefab": "Worker"},
                            {"type": "BoxCollider2D", "size": [2, 2]}],
             "children": [{"name": "Level0", "components": [{"type": "BaseState"}]},
                          {"name": "Level1", "components": [{"type": "BaseState"}]}]})"));
         // A thousand repeats of one piece are far more than the 3 the goal asks for, so a
         // shortage can't be the reason for the refusal.
         scene["objects"].push_back(json::parse(R"({"name": "Bush", "transform": {"position": [-8, 0, 0]},
             "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                            {"type": "ForwardStateController", "GoalTag": "bush"}, {"type": "BoxCollider2D", "size": [1, 1]}],
             "children": [{"name": "Berries", "components": [{"type": "RepeatState", "RepeatCount": 1000, "_repeatStateNumber": 0,
                              "BalanceSettings": {"Give": [{"ResourceType": 0, "ResourceCount": 1}], "InteractionTime": 1.5,
                                                  "WorkerCount": 1, "WorkerType": 0}}]},
                          {"name": "Bare", "components": [{"type": "BaseState", "Interactable": false,
                                                           "PathSettings": {"Attached": false}}]}]})"));
         road.Write(kSettings, SettingsWithGoals(R"(["type=count\nresource=wood\ncount=4", "type=count\nresource=food\ncount=3"])"));
     },
     {"Level 0 failed to load: ", "packs/levels/level_0.json: ", "/Bush: ", "every way to /Home, ",
      "passes the worker home /Home2 "}},
};

// The generator replaces gtest's numeric suffix with the row's name, so a single fault can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(OneFaultEach, DesignerErrorsTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

// A record made for another level is used anyway: the level plays to its
// win, the mismatch said once for all the loads of the record.
TEST_F(DesignerErrorsTest, ARecordOfAnotherLevelNumberPlaysAndIsNamedOnce) {
    // The goal is sound and the file is the one level 0 reads; the number inside is the sole
    // difference.
    road.Write(kSettings, R"({"Level": 3, "FullTime": [60, 60], "GoalDefinitions": ["type=count\nresource=wood\ncount=4"]})");
    ASSERT_TRUE(Load());
    ASSERT_TRUE(road.StartLevel());
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    // Counted after the win, so an error during play, or a repeat of the mismatch on a later load,
    // would fail here.
    ASSERT_EQ(errors->lines.size(), 1u) << ::testing::PrintToString(errors->lines);
    ExpectParts(errors->lines[0], {"[LevelSettingsManager] packs/levels/Level0Settings.json: ",
                                   "Current level number 0 not equal to level at LevelSettings 3"});
}

// A count goal without its count asks for everything the map gives of the
// resource at the start: the fault is said once and the level is still won.
TEST_F(DesignerErrorsTest, ACountGoalWithoutItsCountAsksForWhatTheMapGives) {
    // Leaves out the count line altogether, unlike GoalCountIsNoNumber, where a count that can't
    // be read refuses the level.
    road.Write(kSettings, SettingsWithGoals(R"(["type=count\nresource=wood"])"));
    ASSERT_TRUE(Load());
    ASSERT_TRUE(road.StartLevel());
    // Read once the level has started and before it is simulated, from the level's own container.
    // The size is asserted first because goals[0] follows.
    const auto& goals = road.LevelContainer()->Resolve<level::GoalManager>().GetAllGoals();
    ASSERT_EQ(goals.size(), 1u);
    // The total comes from the map, so it changes with the trees of the shipped scene. It equals
    // the count=4 of the other records, which therefore ask for all the wood there is at the
    // start.
    EXPECT_EQ(goals[0]->GetTotalCount(), 4) << "both trees' wood";
    road.Simulate();
    road.SimulateUntilFinished(60 * 60);
    EXPECT_EQ(road.Game().GetCurrentState(), GameState::Victory);
    ASSERT_EQ(errors->lines.size(), 1u) << ::testing::PrintToString(errors->lines);
    EXPECT_NE(errors->lines[0].find("Can't parse count, consider to fill it with right value."), std::string::npos);
}

}  // namespace
