#pragma once
// Small walk graphs built in code: waypoints as children of one root object,
// linked by index, and a level bus with PathChangedSignal declared.

#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace paths_test {

using platform::engine::SceneObject;
using platform::engine::Vector3;

class PathFixture : public test_support::HostFixture {
protected:
    PathFixture() {
        bus.DeclareSignal<level::PathChangedSignal>();
        token = bus.Subscribe<level::PathChangedSignal>([this] { ++changes; });
    }

    level::WayPoint& Add(Vector3 position, level::EWayPointType type = level::EWayPointType::Main) {
        if (root == nullptr) root = &SceneObject::Create("Paths");
        SceneObject& object = SceneObject::Create("wp" + std::to_string(points.size()));
        object.SetParent(root);
        object.transform().SetPosition(position);
        auto& wp = object.AddComponent<level::WayPoint>();
        wp.Type = type;
        points.push_back(&wp);
        return wp;
    }
    // Designer link from a to b only; the graph adds the way back.
    void Link(int a, int b) { points[a]->ConnectedWayPoints.emplace_back(points[b]); }
    void Chain(std::initializer_list<int> indices) {
        const int* prev = nullptr;
        for (const int& i : indices) {
            if (prev != nullptr) Link(*prev, i);
            prev = &i;
        }
    }
    SceneObject& Put(int index, const std::string& name = "obj") {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(points[index]->transform().position());
        points[index]->ConnectedGameObjects.emplace_back(&object);
        return object;
    }
    // `count` waypoints spread at random over `spread` units, twice as many
    // random links and four objects; the graph is built.
    void BuildRandomGraph(std::mt19937& random, float spread, int count) {
        points.clear();
        root = nullptr;
        std::uniform_real_distribution<float> coordinate(0.0f, spread);
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int i = 0; i < count; ++i) Add({coordinate(random), coordinate(random)});
        for (int e = 0; e < count * 2; ++e) Link(pick(random), pick(random));
        for (int k = 0; k < 4; ++k) Put(pick(random));
        Build();
    }
    // `steps` attachment changes on the built graph: rocks put on random
    // waypoints, every third step the last one taken off; `check` after each.
    void ChangeAttachments(std::mt19937& random, int steps, const std::function<void(const std::string&)>& check) {
        std::uniform_int_distribution<int> pick(0, static_cast<int>(points.size()) - 1);
        std::vector<SceneObject*> rocks;
        for (int step = 0; step < steps; ++step) {
            if (!rocks.empty() && step % 3 == 2) {
                SceneObject* rock = rocks.back();
                rocks.pop_back();
                graph->ToggleGameObjectAttachment(graph->GetWayPoint(rock), rock, false);
            } else {
                rocks.push_back(&SceneObject::Create("rock"));
                graph->ToggleGameObjectAttachment(points[pick(random)], rocks.back(), true);
            }
            check("step " + std::to_string(step));
        }
    }
    // A 10 x 6 grid of unit links with an object on waypoint 33; built.
    void BuildGridWithObject() {
        for (int i = 0; i < 60; ++i) Add({static_cast<float>(i % 10), static_cast<float>(i / 10)});
        for (int i = 0; i < 60; ++i) {
            if (i % 10 != 9) Link(i, i + 1);
            if (i + 10 < 60) Link(i, i + 10);
        }
        Put(33);
        Build();
    }
    level::PathGraph& Build(devtools::IVisualDebugManager* debug = nullptr) {
        graph = std::make_unique<level::PathGraph>(points, bus, debug);
        return *graph;
    }
    std::vector<int> Indices(const level::Path& path) const {
        std::vector<int> out;
        for (const level::WayPoint* wp : path.WayPoints) out.push_back(graph->GetWayPointIndex(wp));
        return out;
    }

    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    int changes = 0;
    SceneObject* root = nullptr;
    std::vector<level::WayPoint*> points;
    std::unique_ptr<level::PathGraph> graph;
};

}  // namespace paths_test
