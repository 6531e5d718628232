#pragma once
// The state-families level plus what the moving states need: linked
// waypoints, movers composed by the moving-enemy installer (the controller
// as movement provider, a worker view among the children) and a recorder of
// PathChangedSignal.

#include "level/interactables/installers/EnemyMovingInstaller.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/WorkerView.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/level/interactables/states/StatesFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace moving_test {

using interactables_test::SceneObject;
using interactables_test::Vector3;
using level::eDirection;
using level::WayPoint;

class MovingFixture : public states_test::StatesFixture {
protected:
    // Neighbours both ways (call before the level is built).
    static void Link(WayPoint& a, WayPoint& b) {
        a.ConnectedWayPoints.emplace_back(&b);
        b.ConnectedWayPoints.emplace_back(&a);
    }

    // As MakeInteractable, composed by the moving-enemy installer, with a
    // worker view child ("view" with its three projections).
    template <class TController>
    TController& MakeMover(const std::string& name, const Vector3& position,
                           std::vector<std::function<level::BaseState&(SceneObject&)>> states,
                           const std::function<void(TController&)>& configure = {}) {
        auto& root = SceneObject::Create(name);
        root.SetActive(false);
        root.transform().SetPosition(position);
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<level::EnemyMovingInstaller>();
        auto& controller = root.AddComponent<TController>();
        int index = 0;
        for (auto& make : states) {
            auto& child = SceneObject::Create(name + "_state" + std::to_string(index++));
            child.transform().SetParent(&root.transform());
            child.transform().SetPosition(position);
            make(child);
        }
        auto& view = SceneObject::Create("view");
        view.transform().SetParent(&root.transform());
        for (const char* projection : {"up_right", "down_right", "down"}) {
            auto& part = SceneObject::Create(projection);
            part.transform().SetParent(&view.transform());
            part.AddComponent<platform::engine::MeshRenderer>();
        }
        view.AddComponent<level::WorkerView>();
        if (configure) configure(controller);
        root.SetActive(true);
        scene->InjectGameObject(root);
        return controller;
    }

    static level::WorkerView& ViewOf(level::StateController& controller) {
        return *controller.gameObject().GetComponentInChildren<level::WorkerView>(true);
    }

    std::shared_ptr<int> CountPathChanges() {
        auto count = std::make_shared<int>(0);
        tokens.push_back(LevelBus().Subscribe<level::PathChangedSignal>([count] { ++*count; }));
        return count;
    }

    static Vector3 Planar(const Vector3& v) { return {v.x, v.y, 0}; }
};

}  // namespace moving_test
