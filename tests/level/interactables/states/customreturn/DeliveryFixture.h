#pragma once
// A level for deliveries: real workers with the task system, the profile
// (level group A: loads go home, so deliveries happen), the stock and the
// rising-icons recorder. The walk graph is a road of waypoints 1 apart
// along x from 0 to 20 with a stub at (x, 1) beside each inner one, where
// the interactables stand (so none blocks the road), a branch down from
// (20, 0) to (20, -12) into the first lower sub-level, and one lone
// waypoint at (0, 8) that nothing reaches. The workers' home stands at
// (0, 0); "Mine" (the delivering interactable, a forward controller) at
// (4, 1) gives 2 wood in 0.5 s.

#include "app/input/InputSignals.h"
#include "core/enums/GameLevelGroup.h"
#include "tests/support/ResourceEffectsRig.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/worker/WorkerController.h"
#include "tests/level/interactables/kinds/RealWorkersFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace delivery_test {

using kinds_test::ProbeState;
using level::EResourceType;
using level::ResourceStack;
using level::ResourceStacks;
using platform::engine::SceneObject;
using platform::engine::Vector3;

class DeliveryFixture : public kinds_test::RealWorkersFixture {
protected:
    DeliveryFixture() { saveManager.profile.SetLevelGroup(core::GameLevelGroup::A); }

    // Builds the graph, the level and the home; `source` sets up Mine's
    // delivering state (its kind chosen by the test).
    template <class TState = level::CustomReturnState>
    void BuildDeliveryLevel(const std::type_identity_t<std::function<void(TState&)>>& source = {}) {
        std::vector<level::WayPoint*> line;
        for (int i = 0; i <= 20; ++i) line.push_back(&AddWayPoint({static_cast<float>(i), 0, 0}));
        Link(line);
        for (int i = 1; i < 20; ++i) Link({line[i], &AddWayPoint({static_cast<float>(i), 1, 0})});
        std::vector<level::WayPoint*> down{line.back()};
        for (int i = 1; i <= 12; ++i) down.push_back(&AddWayPoint({20, -static_cast<float>(i), 0}));
        Link(down);
        AddWayPoint({0, 8, 0});
        BuildWorkersLevelWithTasks([this](platform::di::DiContainer& c) {
            auto& bus = c.Bus();
            bus.DeclareSignal<level::TaskResourcesBorrowedSignal>();
            bus.DeclareSignal<level::SubLevelChangedSignal>();
            c.Bind<save::ISaveManager>().FromInstance(saveManager);
            resourceEffects.Install(c);
        });
        if (withHome) {
            auto& homeObject = SceneObject::Create("home");
            homeObject.transform().SetPosition({0, 0, 0});
            home = &homeObject.AddComponent<worker_test::Home>();
            Buildings().RegisterBuilding(*home);
            // The task system finds a home by the waypoint it stands on.
            auto& graph = scene->Resolve<level::IPathGraph>();
            graph.ToggleGameObjectAttachment(graph.GetWayPoint(Vector3(0, 0, 0)), &homeObject, true);
        }
        auto gives = Costing({}, {ResourceStack(2, EResourceType::Wood)});
        gives->InteractionTime = 0.5f;
        gives->InteractionType = level::EInteractionType::Axe;
        gives->WorkerCount = 1;
        mine = &MakeInteractable<level::ForwardStateController>(
            "Mine", {4, 1, 0},
            {State<TState>([gives, source](TState& s) {
                 s.BalanceSettings = gives;
                 if (source) source(s);
             }),
             State<ProbeState>(), State<ProbeState>(), State<ProbeState>()});
        state = dynamic_cast<TState*>(mine->CurrentState());
    }

    static void Link(const std::vector<level::WayPoint*>& points) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            points[i - 1]->ConnectedWayPoints.emplace_back(points[i]);
            points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        }
    }

    // Starts play: path and resource flags are worked out on PreGameplay.
    void Play() {
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
    }

    // A consumer: a forward controller whose first state costs `cost` and works `time` s.
    template <class TState = ProbeState>
    level::ForwardStateController& Consumer(const std::string& name, float x, ResourceStacks cost, float time = 0.5f,
                                            const std::type_identity_t<std::function<void(TState&)>>& setup = {},
                                            float y = 1) {
        auto balance = Costing(std::move(cost));
        balance->InteractionTime = time;
        balance->WorkerCount = 1;
        return MakeInteractable<level::ForwardStateController>(
            name, {x, y, 0},
            {State<TState>([balance, setup](TState& s) {
                 s.BalanceSettings = balance;
                 if (setup) setup(s);
             }),
             State<ProbeState>(), State<ProbeState>()});
    }

    level::WorkerFacade& MakeWorker(float x = 1) {
        auto& made = scene->InstantiatePrefab(WorkerOriginal());
        made.transform().SetPosition({x, 0, 0});
        auto& worker = *made.GetComponent<level::WorkerFacade>();
        Workers().RegisterWorker(worker);
        if (home != nullptr) {
            home->WorkerEnter(worker);
            made.transform().SetPosition({x, 0, 0});
        }
        return worker;
    }

    // Sends a worker to work at Mine (as the task system does after a tap).
    level::WorkerFacade& Deliver(float workerAt = 1) {
        auto& worker = MakeWorker(workerAt);
        task = std::make_shared<level::Task>(*mine, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
        task->AssignWorker(worker);
        worker.RunTask(task);
        return worker;
    }

    // Steps 0.02 s frames until `done` holds (at most `limit` frames); answers the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 1500) {
        int frames = 0;
        while (frames < limit && !done()) {
            Step(1, 0.02f);
            ++frames;
        }
        return frames;
    }

    // Steps until Mine has moved on: the worker finished its work there and its delivery is planned.
    void StepUntilPlanned() { StepUntil([this] { return mine->GetCurrentStateIndex() != 0; }); }

    int Stock(EResourceType type) { return scene->Resolve<level::ResourceManager>().GetResourceCount(type); }
    level::TaskManager& Tasks() { return scene->Resolve<level::TaskManager>(); }
    static ResourceStacks Carried(level::WorkerFacade& worker) {
        return worker.GetWorkerController()->GetContainsResources();
    }
    static ResourceStacks Wood(int count) { return {ResourceStack(count, EResourceType::Wood)}; }

    test_support::ProfileSaveManager saveManager;
    test_support::ResourceEffectsRig resourceEffects;
    const test_support::ResourceEffectsJournal& floating = resourceEffects;
    bool withHome = true;
    worker_test::Home* home = nullptr;
    level::ForwardStateController* mine = nullptr;
    level::BaseState* state = nullptr;
    std::shared_ptr<level::Task> task;
};

}  // namespace delivery_test
