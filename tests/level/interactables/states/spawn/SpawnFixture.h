#pragma once
// The real-workers level plus worker templates of the kinds the spawning
// states make (plain, citizen, flooded, runner), each with a goal tag, and a
// worker home on the main sub-level.

#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/workers/kinds/citizen/CitizenController.h"
#include "level/workers/kinds/flooded/FloodedController.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include <string>

namespace spawn_test {

using interactables_test::ProbeState;
using kinds_test::SceneObject;
using kinds_test::Vector3;
using level::EWorkerType;
using level::WayPoint;

class SpawnFixture : public kinds_test::RealWorkersFixture {
protected:
    // The original of a worker template with that installer and type.
    SceneObject& Original(const std::string& installer, EWorkerType type, const std::string& goalTag = "") {
        if (prefabs == nullptr) {
            prefabs = &SceneObject::Create("Prefabs");
            prefabs->SetActive(false);
        }
        const std::string text = R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": ")" + installer + R"(", "Speed": 2},
                           {"type": "WorkerFacade", "workerType": )" + std::to_string(static_cast<int>(type)) + R"(},
                           {"type": "BoxCollider2D"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView", "GoalTag": ")" + goalTag + R"("}], "children": [
                {"name": "up_right", "components": [{"type": "MeshRenderer"}]},
                {"name": "down_right", "components": [{"type": "MeshRenderer"}]},
                {"name": "down", "components": [{"type": "MeshRenderer"}]}]}]}]})";
        return platform::engine::Object::Instantiate(platform::engine::Template::Parse(text, installer), prefabs);
    }

    level::WorkerBuilding& Home(const Vector3& position = {-5, 0, 0}) {
        return MakeInteractable<level::WorkerBuilding>("Home", position, {State<ProbeState>()});
    }

    std::shared_ptr<int> CountPathChanges() {
        auto count = std::make_shared<int>(0);
        tokens.push_back(LevelBus().Subscribe<level::PathChangedSignal>([count] { ++*count; }));
        return count;
    }

    // The workers made so far, newest last (the registry holds only registered ones).
    std::vector<level::WorkerFacade*> Made() const {
        std::vector<level::WorkerFacade*> made;
        for (auto* facade : platform::engine::Object::FindObjectsOfType<level::WorkerFacade>()) {
            if (facade->gameObject().activeInHierarchy()) made.push_back(facade);
        }
        return made;
    }

    template <class T>
    static T* ControllerOf(level::WorkerFacade& worker) {
        return dynamic_cast<T*>(worker.GetWorkerController());
    }

    static void Link(WayPoint& a, WayPoint& b) {
        a.ConnectedWayPoints.emplace_back(&b);
        b.ConnectedWayPoints.emplace_back(&a);
    }
};

}  // namespace spawn_test
