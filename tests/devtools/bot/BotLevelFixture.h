#pragma once
// A small hand-made level for the bot's rules: the interactable kinds level
// with real workers and the task manager, a worker home on the main floor
// and waypoints that objects are attached to. An object attached to a
// waypoint joined to the home's is reachable; one on a loose waypoint is
// not. A waypoint behind another is reached only through it, so an object
// on the one in front stands on the other's way home.

#include "fx/CancelTaskSignal.h"
#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace bot_test {

using kinds_test::ProbeState;
using level::IInteractableTarget;
using platform::engine::SceneObject;
using platform::engine::Vector3;

class BotLevelFixture : public kinds_test::RealWorkersFixture {
protected:
    // `linked` waypoints joined to the home's at x = 0, `loose` ones below
    // them that no path reaches, and `behindCount` ones above, the k-th joined
    // only to linked waypoint k + 1.
    void BuildBotLevel(int linked = 4, int loose = 2,
                       const std::function<void(platform::di::DiContainer&)>& more = {}, int behindCount = 0) {
        for (int i = 0; i < linked; ++i) line.push_back(&AddWayPoint({static_cast<float>(2 * i), 0, 0}));
        // Spokes of the home's waypoint: no object stands on another's way home.
        for (int i = 1; i < linked; ++i) {
            line[0]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[0]);
        }
        for (int i = 0; i < loose; ++i) cutOff.push_back(&AddWayPoint({static_cast<float>(2 * i), 6, 0}));
        for (int i = 0; i < behindCount && i + 1 < linked; ++i) {
            level::WayPoint& back = AddWayPoint({static_cast<float>(2 * (i + 1)), 3, 0});
            back.ConnectedWayPoints.emplace_back(line[i + 1]);
            line[i + 1]->ConnectedWayPoints.emplace_back(&back);
            behind.push_back(&back);
        }
        BuildWorkersLevelWithTasks([more](platform::di::DiContainer& c) {
            c.DeclareSignal<level::SubLevelChangedSignal>();
            c.DeclareSignal<level::DroppableTargetCreatedSignal>();
            c.DeclareSignal<level::TaskResourcesBorrowedSignal>();
            c.DeclareSignal<fx::CancelTaskSignal>();  // a cancelled task lets its worker go
            if (more) more(c);
        });
        home = &SceneObject::Create("Home").AddComponent<worker_test::Home>();
        Attach(*line[0], home->gameObject());
        Buildings().RegisterBuilding(*home);
    }

    void Attach(level::WayPoint& at, SceneObject& object) {
        object.transform().SetPosition(at.transform().position());
        scene->Resolve<level::PathGraph>().ToggleGameObjectAttachment(&at, &object, true);
    }

    // A controller of two probe states attached to the waypoint.
    template <class TController = level::StateController>
    TController& Object(const std::string& name, level::WayPoint& at, int workers = 1,
                        const std::function<void(TController&, SceneObject&)>& configure = {}) {
        auto balance = Balance();
        balance->WorkerCount = workers;
        auto& made = MakeInteractable<TController>(name, at.transform().position(),
                                                   {WithBalance<ProbeState>(balance), WithBalance<ProbeState>(balance)},
                                                   configure);
        Attach(at, made.gameObject());
        return made;
    }

    // Idle workers in the home.
    void FreeWorkers(int count) {
        for (int i = 0; i < count; ++i) {
            level::WorkerFacade& worker = NewWorker(0);
            Workers().RegisterWorker(worker);
            home->WorkerEnter(worker);
        }
    }

    // A task on the target, as a player's tap queues it (a free worker must reach it).
    bool QueueTask(level::ITaskTarget& target) {
        return scene->Resolve<level::TaskManager>().TryPushTask(target, level::ETaskPriority::Low, false);
    }

    static bool Keeps(const std::vector<IInteractableTarget*>& result, IInteractableTarget* target) {
        return std::find(result.begin(), result.end(), target) != result.end();
    }

    std::vector<level::WayPoint*> line;
    std::vector<level::WayPoint*> cutOff;
    std::vector<level::WayPoint*> behind;
    worker_test::Home* home = nullptr;
};

}  // namespace bot_test
