// A button puzzle written in a level document alone: a gate that opens when
// both of its levers are pressed, the levers named in its "Buttons" by scene
// path. The first level is played with the gate added and a goal that needs
// it open, so the simulation's win proves the document wired the puzzle.

#include "tests/apps/game/LevelRoad.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/SteeringStateController.h"
#include "platform/engine/scene/Scene.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

// An absent or empty file makes the parser throw, so a level that isn't in the content folder
// fails the test here instead of yielding an empty document.
json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return json::parse(in);
}

// A lever a worker pulls once: up (work of a second), then down for good.
json Lever(const std::string& name, float x, float y) {
    // In these nested lists nlohmann::json reads a list of pairs that each begin with a string as
    // an object and any other list as an array. That is why "components" and "children" carry one
    // more pair of braces even around a single entry.
    return {{"name", name},
            {"transform", {{"position", {x, y, 0}}}},
            {"components",
             {{{"type", "ObjectContext"}},
              {{"type", "InteractableInstaller"}},
              {{"type", "ButtonController"}, {"GoalTag", "lever"}},
              {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}},
            {"children",
             {{{"name", "Up"},
               {"components", {{{"type", "BaseState"},
                                {"BalanceSettings", {{"InteractionTime", 1}, {"WorkerCount", 1}, {"WorkerType", "Worker"}}}}}}},
              {{"name", "Down"},
               {"components", {{{"type", "BaseState"}, {"Interactable", false}, {"PathSettings", {{"Attached", false}}}}}}}}}};
}

TEST(ButtonPuzzleDocumentTest, AGateWhoseLeversTheDocumentNamesOpensWhenBothArePulledAndTheLevelIsWon) {
    game_test::LevelRoad road;
    json level = ReadJson(test_support::ContentDir() / "packs" / "levels" / "level_0.json");
    json& objects = level["objects"];
    for (json& object : objects) {
        // Only the waypoint holder is touched; the level's other objects stay as they were read.
        if (object["name"] != "WayPoints") continue;
        // A waypoint below the home for the second lever.
        object["children"].push_back({{"name", "wp5"},
                                      {"transform", {{"position", {0, -4, 0}}}},
                                      {"components", {{{"type", "WayPoint"}, {"ConnectedWayPoints", {"wp0"}}}}}});
        // The road is written at both ends: wp5 already names wp0, and here wp0 gets wp5 in
        // return. This relies on the waypoint component being the first one of wp0.
        for (json& point : object["children"]) {
            if (point["name"] == "wp0") point["components"][0]["ConnectedWayPoints"].push_back("wp5");
        }
    }
    // LeverB stands exactly on the new waypoint wp5 at (0, -4). The names given here are the ones
    // the gate's "Buttons" list must repeat.
    objects.push_back(Lever("LeverA", -4, 0));
    objects.push_back(Lever("LeverB", 0, -4));
    // The gate has no collider and neither of its states is interactable, so it is moved by its
    // buttons and not by a worker. Its tag "gate" is the event name that the goal added below
    // waits for.
    objects.push_back(
        {{"name", "Gate"},
         {"transform", {{"position", {-8, 0, 0}}}},
         {"components",
          {{{"type", "ObjectContext"}},
           {{"type", "InteractableInstaller"}},
           {{"type", "SteeringStateController"}, {"GoalTag", "gate"}, {"Buttons", {"LeverA", "LeverB"}}}}},
         {"children",
          {{{"name", "Closed"},
            {"components", {{{"type", "BaseState"}, {"Interactable", false}, {"PathSettings", {{"Attached", false}}}}}}},
           {{"name", "Open"},
            {"components", {{{"type", "GoalProviderState"}, {"IsGoalEvent", true}, {"Interactable", false},
                             {"PathSettings", {{"Attached", false}}}}}}}}}});
    road.Write("packs/levels/level_0.json", level.dump(1));
    json settings = ReadJson(test_support::ContentDir() / "packs" / "levels" / "Level0Settings.json");
    // The goal is added to the shipped ones rather than replacing them, so a win needs those and
    // one "gate" event as well.
    settings["GoalDefinitions"].push_back("type=event\nevent=gate\ncount=1");
    // The time limit matches the frame budget below: 60 * 120 = 7200 frames, 120 seconds at 60
    // frames a second.
    settings["FullTime"] = {120, 120};
    road.Write("packs/levels/Level0Settings.json", settings.dump(1));

    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    road.Step(120);
    // The road loads the scene of the profile's current level, so this selects the rewritten
    // level_0.
    road.Profile().SetCurrentLevel(0);
    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_NE(road.LevelContainer(), nullptr) << road.LevelState();
    platform::engine::Scene scene = platform::engine::Scenes::GetSceneByName("level_0");
    // The reference is kept beside the raw pointer so that the gate can be looked up again after
    // the simulation, instead of trusting a pointer taken thousands of frames earlier.
    platform::engine::ObjectRef<level::SteeringStateController> gateRef =
        scene.FindObject("Gate")->GetComponent<level::SteeringStateController>();
    level::SteeringStateController* gate = gateRef.Get();
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(gate->Buttons.size(), 2u);
    // The list keeps the document's order, and each name has become the button component of that
    // very lever.
    EXPECT_EQ(gate->Buttons[0], scene.FindObject("LeverA")->GetComponent<level::ButtonController>());
    EXPECT_EQ(gate->Buttons[1], scene.FindObject("LeverB")->GetComponent<level::ButtonController>());
    ASSERT_TRUE(road.StartLevel());

    // The test itself taps neither lever; from here the road's simulation plays the level.
    road.Simulate();
    const int frames = road.SimulateUntilFinished(60 * 120);
    ASSERT_EQ(road.Game().GetCurrentState(), save::GameState::Victory) << "after " << frames << " frames";
    gate = gateRef.Get();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetCountPressedButton(), 2);
    // The gate has two states, Closed and then Open, so being in the last one means it stands
    // open.
    EXPECT_TRUE(gate->IsLastState());
    EXPECT_TRUE(gate->Buttons[0]->IsCompleted());
    EXPECT_TRUE(gate->Buttons[1]->IsCompleted());
}

}  // namespace
