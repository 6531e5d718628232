// The worker kinds and tunnels on the assembled game: the first level with a
// dinosaur home in place of the workers' home, dinosaur-worked trees, and a
// tunnel on the way to the far tree, played by the simulation to its win;
// and the first level with a flooded worker to lead to a boat, whose rescue
// is one of the level's goals.

#include "tests/apps/game/LevelRoad.h"

#include "devtools/harness/GameSimulationController.h"
#include "level/interactables/controller/StateController.h"
#include "level/workers/kinds/dinosaur/DinosaurController.h"
#include "level/workers/kinds/flooded/FloodedController.h"
#include "level/workers/teleports/TeleporterMapEntity.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace {

using platform::engine::SceneObject;
using save::GameState;

// The way from the crossing (4, 0) to the far tree (4, -4) runs through a
// tunnel: entrances at y = -1 and -3, its inside at -2.
nlohmann::json DinosaurFirstLevel() {
    // Only this in-memory copy is changed; the caller writes it out with road.Write. A missing or
    // malformed level file makes parse throw, which fails the test here instead of playing a
    // half-built level.
    std::ifstream in(test_support::ContentDir() / "packs/levels/level_0.json");
    nlohmann::json level = nlohmann::json::parse(in);
    // Taken by reference, as are the nested loops, so the edits land in the document that is
    // returned.
    for (auto& object : level["objects"]) {
        if (object["name"] == "WayPoints") {
            auto& points = object["children"];
            for (auto& point : points) {
                // Relies on the WayPoint being the first component of each point in the level
                // file.
                auto& links = point["components"][0]["ConnectedWayPoints"];
                for (auto& link : links) {
                    // Both directions are rerouted. With one of them left alone, workers could
                    // still walk straight between wp1 and wp2 on that leg. The chain becomes wp1,
                    // t1, t2, t3, wp2, and each new point below links back as well as forward.
                    if (point["name"] == "wp1" && link == "wp2") link = "t1";
                    if (point["name"] == "wp2" && link == "wp1") link = "t3";
                }
            }
            // Added after the loop over the points, since push_back may move the array and leave
            // the loop's references dangling. t1 and t3 name the Tunnel but t2 does not, which
            // gives the two waypoints the test expects on the tunnel.
            points.push_back(nlohmann::json::parse(R"({"name": "t1", "transform": {"position": [4, -1, 0]},
                "components": [{"type": "WayPoint", "ConnectedWayPoints": ["wp1", "t2"], "ConnectedGameObjects": ["Tunnel"]}]})"));
            points.push_back(nlohmann::json::parse(R"({"name": "t2", "transform": {"position": [4, -2, 0]},
                "components": [{"type": "WayPoint", "ConnectedWayPoints": ["t1", "t3"]}]})"));
            points.push_back(nlohmann::json::parse(R"({"name": "t3", "transform": {"position": [4, -3, 0]},
                "components": [{"type": "WayPoint", "ConnectedWayPoints": ["t2", "wp2"], "ConnectedGameObjects": ["Tunnel"]}]})"));
        }
        // The building's worker type and prefab change together, and the trees below get the same
        // type number, so the workers sent out match what the trees ask for.
        for (auto& component : object["components"]) {
            if (component["type"] == "WorkerBuilding") {
                component["WorkerType"] = 1;
                component["WorkerPrefab"] = "Dinosaur";
            }
        }
        // The contains checks matter because operator[] on a non-const document inserts a null for
        // a missing key. A child that has no WorkerType in its BalanceSettings is left as it was.
        if (object.contains("children")) {
            for (auto& child : object["children"]) {
                for (auto& component : child["components"]) {
                    if (component.contains("BalanceSettings") && component["BalanceSettings"].contains("WorkerType")) {
                        component["BalanceSettings"]["WorkerType"] = 1;
                    }
                }
            }
        }
    }
    // The tunnel stands at x = 6 while its waypoints are at x = 4: what ties them is the name in
    // ConnectedGameObjects, not the place.
    level["objects"].push_back(nlohmann::json::parse(R"({"name": "Tunnel", "transform": {"position": [6, 0, 0]},
        "components": [{"type": "ObjectContext"}, {"type": "TeleporterInstaller"},
                       {"type": "TeleporterMapEntity"}],
        "children": [
          {"name": "West", "transform": {"position": [-1, 0.5, 0]}, "components": [{"type": "TeleportState"}]},
          {"name": "East", "transform": {"position": [1, 0.5, 0]}, "components": [{"type": "TeleportState"}]}]})"));
    return level;
}

TEST(WorkerKindsInGameTest, DinosaursWorkTheFirstLevelThroughATunnelToItsWin) {
    game_test::LevelRoad road;
    road.Write("packs/levels/level_0.json", DinosaurFirstLevel().dump());
    // The steps depend on each other and && stops at the first that fails, so the printed level
    // state belongs to that step.
    ASSERT_TRUE(road.Boot() && road.ToMenu() && road.LoadLevel() && road.StartLevel()) << road.LevelState();
    SceneObject* tunnel = road.Level().FindObject("Tunnel");
    ASSERT_NE(tunnel, nullptr);
    ASSERT_EQ(tunnel->GetComponent<level::TeleporterMapEntity>()->GetWayPoints().size(), 2u);

    devtools::GameSimulationController& simulation = road.Simulate();
    std::vector<level::WorkerFacade*> dinos;
    bool hiddenInTunnel = false, shownAfterwards = false;
    int frames = 0;
    // At most 5400 frames, 90 s at 60 frames a second, so a level that gets stuck fails the
    // Victory check below instead of hanging the test.
    while (frames < 90 * 60 && !simulation.IsSimulationFinished()) {
        // One frame at a time, because a worker's passage through the tunnel has to be sampled
        // while it happens.
        road.SimulateUntilFinished(1);
        ++frames;
        // Looked up again each frame until workers exist. The first non-empty result is then kept
        // as plain pointers, so these workers must live to the end of the test.
        if (dinos.empty()) dinos = platform::engine::Object::FindObjectsOfType<level::WorkerFacade>();
        for (level::WorkerFacade* dino : dinos) {
            const auto& at = dino->transform().position();
            const bool visible = dino->GetWorkerView()->GetVisibility();
            // A box around t2 at (4, -2): y between -2.5 and -1.5, x within 0.1 of 4. One
            // invisible sample in it sets the flag for good.
            if (at.y < -1.5f && at.y > -2.5f && std::abs(at.x - 4.0f) < 0.1f) hiddenInTunnel = hiddenInTunnel || !visible;
            // Half a unit clear of the entrances at -1 and -3. A worker at y = -0.8 counts as
            // neither inside nor outside, so the exact frame of the switch does not matter.
            const bool outside = at.y > -0.5f || at.y < -3.5f;
            // Counts after a hidden sample and during Gameplay, so being visible before the tunnel
            // or after the win proves nothing.
            if (hiddenInTunnel && outside && visible && road.Game().GetCurrentState() == GameState::Gameplay) {
                shownAfterwards = true;
            }
        }
    }
    // A finished simulation need not be a won one, hence the check of the state itself.
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    ASSERT_FALSE(dinos.empty());
    for (level::WorkerFacade* dino : dinos) {
        EXPECT_NE(dynamic_cast<level::DinosaurController*>(dino->GetWorkerController()), nullptr);
        EXPECT_EQ(dino->GetWorkerType(), level::EWorkerType::Dinosaur);
    }
    EXPECT_TRUE(hiddenInTunnel);
    EXPECT_TRUE(shownAfterwards);
}

// West of the home's far neighbour (-4, 0): "Wait" at (-4, -3), "Resolve" at
// (-6, 0) and the boat's waypoint at (-8, 0); the flooded worker stands at
// (-4, 0). The boat is in its second state, the one it takes passengers in.
nlohmann::json FloodedFirstLevel() {
    std::ifstream in(test_support::ContentDir() / "packs/levels/level_0.json");
    nlohmann::json level = nlohmann::json::parse(in);
    for (auto& object : level["objects"]) {
        if (object["name"] != "WayPoints") continue;
        auto& points = object["children"];
        for (auto& point : points) {
            // Links are stored per direction, so wp4 gets its own entries for fw and fr besides
            // the ones those points hold. "fw" is a dead end back to wp4, while "fr" is the one
            // way on to the boat's point "fb".
            if (point["name"] == "wp4") {
                point["components"][0]["ConnectedWayPoints"].push_back("fw");
                point["components"][0]["ConnectedWayPoints"].push_back("fr");
            }
        }
        points.push_back(nlohmann::json::parse(R"({"name": "fw", "tag": "Wait", "transform": {"position": [-4, -3, 0]},
            "components": [{"type": "WayPoint", "ConnectedWayPoints": ["wp4"]}]})"));
        points.push_back(nlohmann::json::parse(R"({"name": "fr", "tag": "Resolve", "transform": {"position": [-6, 0, 0]},
            "components": [{"type": "WayPoint", "ConnectedWayPoints": ["wp4", "fb"]}]})"));
        points.push_back(nlohmann::json::parse(R"({"name": "fb", "transform": {"position": [-8, 0, 0]},
            "components": [{"type": "WayPoint", "ConnectedWayPoints": ["fr"], "ConnectedGameObjects": ["Boat"]}]})"));
    }
    // StartState counts from zero: 0 is Moored, 1 is Boarding.
    level["objects"].push_back(nlohmann::json::parse(R"({"name": "Boat", "transform": {"position": [-8, 0, 0]},
        "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
                       {"type": "ForwardStateController", "StartState": 1}, {"type": "BoxCollider2D", "size": [1, 1]}],
        "children": [{"name": "Moored", "components": [{"type": "BaseState", "Interactable": false}]},
                     {"name": "Boarding", "components": [{"type": "BaseState", "Interactable": false}]}]})"));
    std::ifstream workerIn(test_support::ContentDir() / "prefabs/Worker.json");
    // Copied by value, because the parsed prefab is a temporary that is gone after this statement.
    nlohmann::json worker = nlohmann::json::parse(workerIn)["objects"][0];
    worker["name"] = "Flooded";
    worker["transform"] = nlohmann::json::parse(R"({"position": [-4, 0, 0]})");
    // Replaces the prefab's whole component list, so none of its own root components stay beside
    // the flooded ones. Its children are kept.
    worker["components"] = nlohmann::json::parse(R"([{"type": "ObjectContext"},
        {"type": "FloodedInstaller", "Speed": 2, "NameSkin": "Pia"}, {"type": "WorkerFacade", "workerType": "Citizen"}])");
    // Must equal the event name in the goal the test adds, "event=flooded", for the rescue to
    // count.
    worker["children"][0]["components"][0]["GoalTag"] = "flooded";
    level["objects"].push_back(worker);
    return level;
}

TEST(WorkerKindsInGameTest, AFloodedWorkerLeavesByWaitAndResolveForTheBoatAndItsRescueCountsForTheWin) {
    game_test::LevelRoad road;
    road.Write("packs/levels/level_0.json", FloodedFirstLevel().dump());
    std::ifstream settingsIn(test_support::ContentDir() / "packs/levels/Level0Settings.json");
    nlohmann::json settings = nlohmann::json::parse(settingsIn);
    // Appended to the level's own goals, so the win needs those and one rescue.
    settings["GoalDefinitions"].push_back("type=event\nevent=flooded\ncount=1");
    road.Write("packs/levels/Level0Settings.json", settings.dump());
    // Stops short of StartLevel, so the worker can be given its boat before play begins.
    ASSERT_TRUE(road.Boot() && road.ToMenu() && road.LoadLevel()) << road.LevelState();
    SceneObject* flooded = road.Level().FindObject("Flooded");
    SceneObject* boat = road.Level().FindObject("Boat");
    ASSERT_NE(flooded, nullptr);
    ASSERT_NE(boat, nullptr);
    auto* controller = dynamic_cast<level::FloodedController*>(flooded->GetComponent<level::WorkerFacade>()->GetWorkerController());
    ASSERT_NE(controller, nullptr);
    // What a spawning state would set.
    controller->TargetController = boat->GetComponent<level::StateController>();
    ASSERT_TRUE(road.StartLevel()) << road.LevelState();

    // Followed through a reference that turns null when the worker is destroyed; the plain pointer
    // must not be used once the level runs.
    platform::engine::ObjectRef<SceneObject> worker(flooded);
    devtools::GameSimulationController& simulation = road.Simulate();
    bool passedResolve = false;
    int frames = 0;
    while (frames < 90 * 60 && !simulation.IsSimulationFinished()) {
        road.SimulateUntilFinished(1);
        ++frames;
        if (SceneObject* alive = worker.Get()) {
            const auto& at = alive->transform().position();
            // Within 0.2 of "fr" at (-6, 0) on both axes, such as x = -5.9. The flag stays set
            // after the worker is gone.
            passedResolve = passedResolve || (std::abs(at.x + 6.0f) < 0.2f && std::abs(at.y) < 0.2f);
        }
    }
    ASSERT_EQ(road.Game().GetCurrentState(), GameState::Victory) << "after " << frames << " frames";
    EXPECT_EQ(worker.Get(), nullptr);  // boarded and gone
    EXPECT_TRUE(passedResolve);
}

}  // namespace
