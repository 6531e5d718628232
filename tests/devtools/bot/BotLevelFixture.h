#pragma once
// A small hand-made level for the bot's rules: the interactable kinds level
// with real workers and the task manager, a worker home on the main floor
// and waypoints that objects are attached to. An object attached to a
// waypoint joined to the home's is reachable; one on a loose waypoint is
// not.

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
    // `linked` waypoints joined to the home's at x = 0, and `loose`
    // ones below them that no path reaches.
    void BuildBotLevel(int linked = 4, int loose = 2,
                       const std::function<void(platform::di::DiContainer&)>& more = {}) {
        for (int i = 0; i < linked; ++i) line.push_back(&AddWayPoint({static_cast<float>(2 * i), 0, 0}));
        // Spokes of the home's waypoint: no object stands on another's way home.
        for (int i = 1; i < linked; ++i) {
            line[0]->ConnectedWayPoints.emplace_back(line[i]);
            line[i]->ConnectedWayPoints.emplace_back(line[0]);
        }
        for (int i = 0; i < loose; ++i) cutOff.push_back(&AddWayPoint({static_cast<float>(2 * i), 6, 0}));
        BuildWorkersLevelWithTasks([more](platform::di::DiContainer& c) {
            c.DeclareSignal<level::SubLevelChangedSignal>();
            c.DeclareSignal<level::DroppableTargetCreatedSignal>();
            c.DeclareSignal<level::TaskResourcesBorrowedSignal>();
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
    worker_test::Home* home = nullptr;
};

}  // namespace bot_test
