#pragma once
// A small level on the headless host: the scene tasks_level.json (a walk
// graph, a home, a tree, a bush, a rock on the way to a house, and a well that
// takes dropped workers), the level context with the real stock, cancel
// manager and task manager, and test workers standing at the home. The task
// manager's worker registry is a double that chooses by path length.

#include "tests/level/tasks/support/TaskDoubles.h"

#include "app/flow/IGameStateSource.h"
#include "tests/support/AudioRig.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/PathGraph.h"
#include "platform/di/DiContainer.h"
#include "tests/support/HostFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tasks_test {

class FakeHome : public FakeTarget, public level::IWorkerProviderBuilding {
public:
    using FakeTarget::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override { return gameObject(); }
    bool IsProvideWorkers() const override { return true; }
    level::EWorkerType GetProvidedWorkerType() const override { return level::EWorkerType::Worker; }
    void WorkerEnter(level::IWorker&) override {}
    void WorkerExit(level::IWorker&) override {}
    int WorkerCount() const override { return 0; }
    int WorkerInBuildingCount() const override { return 0; }
    level::WorkerSkinType GetWorkerSkinType() const override { return level::WorkerSkinType{}; }
};

class FixedGameState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

// Chooses the candidate nearest by path from the target; a busy worker counts
// only within the prediction window, with its remaining time added.
class PathTaskWorkers : public level::ITaskWorkers {
public:
    explicit PathTaskWorkers(level::IPathGraph& graph) : _graph(graph) {}

    std::vector<FakeWorker*> workers;
    bool refuseChoice = false;

    std::vector<level::IWorker*> GetAllWorkers(level::ESubLevelType subLevel) const override;
    level::IWorker* GetWorker(level::EWorkerType type) const override;
    level::IWorker* GetNearestWorker(level::EWorkerType type, const platform::engine::Vector3& position) const override;
    level::IWorker* GetAnyNearestWorker(level::EWorkerType type,
                                        const platform::engine::Vector3& position) const override;
    level::IWorker* GetPriorityWorker(level::EWorkerType type, float predictionTime, level::ITaskTarget* target,
                                      const std::vector<level::IWorker*>& candidates) const override;

private:
    level::IWorker* Nearest(level::EWorkerType type, const platform::engine::Vector3& position, bool anyState) const;
    level::IPathGraph& _graph;
};

class TaskLevelFixture : public test_support::HostFixture {
public:
    // With a project-wide parent context, built by the test before Start; the
    // game state then comes from what the parent binds.
    explicit TaskLevelFixture(bool withProject = false);
    ~TaskLevelFixture() override;

    // Builds the level context; call once the test set its mode and workers.
    void Start(float predictionTime = 1.0f);
    FakeWorker& AddWorker(level::EWorkerType type = level::EWorkerType::Worker);

    level::TaskManager& Tasks() { return container.Resolve<level::TaskManager>(); }
    level::ResourceManager& Stock() { return container.Resolve<level::ResourceManager>(); }
    platform::signals::SignalBus& Bus() { return container.Bus(); }
    level::PathGraph& Graph() { return *graph; }
    FakeTarget& Target(const std::string& name) { return *targets.at(name); }
    int Wood() { return Stock().GetResourceCount(level::EResourceType::Wood); }

    // Every signal of the task system, by name, in order.
    std::vector<std::string> events;

    FixedGameState gameState;
    test_support::AudioRig audio;
    level::BuildingManager buildings;
    std::unique_ptr<level::PathGraph> graph;
    std::unique_ptr<PathTaskWorkers> taskWorkers;
    std::map<std::string, FakeTarget*> targets;
    FakeBlocker* rock = nullptr;
    std::unique_ptr<platform::di::DiContainer> project;
    platform::di::DiContainer container;
    std::vector<platform::signals::SubscriptionToken> tokens;
    bool started = false;
};

}  // namespace tasks_test
