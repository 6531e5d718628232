/*
 * Sets up the level in two phases. The constructor registers the test components, loads the scene,
 * and builds the walk graph with the map objects attached to it; Start then binds these objects
 * into the container, installs the managers and begins to record signals. Between the two a test
 * adds workers and adjusts targets. The worker registry double lives here as well: it answers the
 * task manager's questions by searching the same graph the fixture attached its objects to.
 */
#include "tests/level/tasks/support/TaskLevelFixture.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "fx/CancelTaskSignal.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/records/EWorkerStateExtention.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/scene/Scenes.h"
#include "tests/support/Paths.h"

#include <limits>
#include <stdexcept>

namespace tasks_test {

namespace {

// Looks at the scene's root objects only and returns the first match. A missing name throws, so a
// scene that lacks an object fails during set-up and not later on a null pointer.
platform::engine::SceneObject* Root(const std::string& name) {
    for (auto* object : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        if (object->name() == name) return object;
    }
    throw std::runtime_error("tasks_level.json has no object " + name);
}

// Keeps the real installer and replaces two of its binding steps. The workers are held by
// reference, so the fixture's registry has to outlive the container.
class TestTaskManagerInstaller : public level::TaskManagerInstaller {
public:
    TestTaskManagerInstaller(float predictionTime, level::ITaskWorkers& workers)
        : TaskManagerInstaller(level::TaskManagerInstallerSettings{predictionTime}), _workers(workers) {}

protected:
    void BindTaskWorkers() override { Container().Bind<level::ITaskWorkers>().FromInstance(_workers); }
    // Presses on empty ground are the input's tests.
    void BindEmptyInputHandler() override {}

private:
    level::ITaskWorkers& _workers;
};

// A name already in the registry keeps its earlier registration, whatever type that was made for.
template <class T>
void RegisterOnce(platform::engine::ComponentRegistry& registry, const char* name) {
    if (!registry.Contains(name)) registry.Register<T>(name);
}

}  // namespace

// Filters by sublevel alone; type and state play no part. The result keeps the order in which the
// workers were added.
std::vector<level::IWorker*> PathTaskWorkers::GetAllWorkers(level::ESubLevelType subLevel) const {
    std::vector<level::IWorker*> result;
    for (FakeWorker* worker : workers) {
        if (worker->GetSubLevelType() == subLevel) result.push_back(worker);
    }
    return result;
}

// Gives the first worker added of that type, busy or not, or null when there is none.
level::IWorker* PathTaskWorkers::GetWorker(level::EWorkerType type) const {
    for (FakeWorker* worker : workers) {
        if (worker->GetWorkerType() == type) return worker;
    }
    return nullptr;
}

// Shared search of the two nearest-worker queries, which differ only in whether busy workers
// count. Gives null when no worker qualifies.
level::IWorker* PathTaskWorkers::Nearest(level::EWorkerType type, const platform::engine::Vector3& position,
                                         bool anyState) const {
    level::IWorker* best = nullptr;
    float bestLength = std::numeric_limits<float>::max();
    for (FakeWorker* worker : workers) {
        if (worker->GetWorkerType() != type) continue;
        if (!anyState && level::EWorkerStateExtention::IsBusy(worker->GetWorkerState())) continue;
        const auto path = _graph.SearchPath(worker->transform().position(), position);
        // Only a path that was not found rules the worker out; one with another status still
        // competes by its length. GetPriorityWorker is stricter and demands Ok.
        if (path->PathStatus == level::Path::EPathStatus::NotFound) continue;
        // The strict comparison leaves a tie with the worker added earlier.
        if (path->Length() < bestLength) {
            bestLength = path->Length();
            best = worker;
        }
    }
    return best;
}

level::IWorker* PathTaskWorkers::GetNearestWorker(level::EWorkerType type,
                                                  const platform::engine::Vector3& position) const {
    return Nearest(type, position, false);
}

level::IWorker* PathTaskWorkers::GetAnyNearestWorker(level::EWorkerType type,
                                                     const platform::engine::Vector3& position) const {
    return Nearest(type, position, true);
}

// Compares arrival times, not distances, and looks only at the given candidates. Say the
// prediction time is 1 and both workers have speed 2: a free one 6 away needs 3.0, a busy one 4
// away with 0.5 left needs 2.0 + 0.5 = 2.5 and wins. With 1.5 left the busy one would be skipped
// and the free one chosen. Null means nobody qualifies, there is no target, or the test set
// refuseChoice.
level::IWorker* PathTaskWorkers::GetPriorityWorker(level::EWorkerType type, float predictionTime,
                                                   level::ITaskTarget* target,
                                                   const std::vector<level::IWorker*>& candidates) const {
    if (refuseChoice || target == nullptr) return nullptr;
    const int from = _graph.GetWayPointIndex(target->GetGameObject());
    level::IWorker* best = nullptr;
    float bestTime = std::numeric_limits<float>::max();
    for (level::IWorker* worker : candidates) {
        if (worker->GetWorkerType() != type) continue;
        level::WayPoint* at = _graph.GetWayPoint(worker->GetGameObject().transform().position());
        const int to = _graph.GetWayPointIndex(at);
        // A negative index stands for no place on the graph. If the target itself has none, every
        // candidate is skipped and the result is null.
        if (from < 0 || to < 0) continue;
        const auto path = _graph.SearchPath(from, to);
        if (path->PathStatus != level::Path::EPathStatus::Ok) continue;
        // A speed of 0 yields infinity or NaN, and neither passes the comparison below, so such a
        // worker is not chosen.
        float time = path->Length() / worker->GetSpeed();
        if (level::EWorkerStateExtention::IsBusy(worker->GetWorkerState())) {
            // A remaining time equal to the window still counts; only a longer one rules the
            // worker out.
            if (worker->GetLastTimeCurrentTask() > predictionTime) continue;
            time += worker->GetLastTimeCurrentTask();
        }
        if (time < bestTime) {
            bestTime = time;
            best = worker;
        }
    }
    return best;
}

// The container takes the project as its parent, so the project has to be constructed first; the
// member order in the class sees to that, and it also destroys the container before its parent.
TaskLevelFixture::TaskLevelFixture(bool withProject)
    : project(withProject ? std::make_unique<platform::di::DiContainer>() : nullptr), container(project.get()) {
    auto& registry = host().Components();
    RegisterOnce<level::WayPoint>(registry, "WayPoint");
    RegisterOnce<FakeTarget>(registry, "TasksTestTarget");
    RegisterOnce<FakeHome>(registry, "TasksTestHome");
    RegisterOnce<FakeBlocker>(registry, "TasksTestBlocker");
    RegisterOnce<FakeDropTarget>(registry, "TasksTestDropTarget");
    // The scene names its components by the strings registered above, so loading has to come after
    // the registrations.
    platform::engine::Scenes::LoadSceneFromFile(test_support::FixtureDir("level") / "tasks_level.json");

    container.DeclareSignal<level::PathChangedSignal>();
    container.DeclareSignal<level::ResourceChangedSignal>();
    container.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
    container.DeclareSignal<level::LevelSettingsInitializedSignal>();
    container.DeclareSignal<level::WorkerFreeSignal>();
    container.DeclareSignal<meta::UpdateBonusSignal>();
    container.DeclareSignal<meta::StartBonusSignal>();
    container.DeclareSignal<meta::StopBonusSignal>();
    container.DeclareSignal<meta::AchievementEventSignal>();
    container.DeclareSignal<fx::CancelTaskSignal>();

    auto* paths = Root("Paths");
    std::vector<level::WayPoint*> points = paths->GetComponentsInChildren<level::WayPoint>(true);
    // The graph works on the container's bus, long before the container is built. That is why the
    // path signal is declared ahead of this line.
    graph = std::make_unique<level::PathGraph>(points, container.Bus());
    taskWorkers = std::make_unique<PathTaskWorkers>(*graph);

    for (const char* name : {"Home", "Tree", "Bush", "House", "Well"}) {
        auto* object = Root(name);
        targets[name] = object->GetComponent<FakeTarget>();
        // Attaches the object to the way point the graph finds for its position. GetPriorityWorker
        // depends on this when it asks for the index of the target's object.
        graph->ToggleGameObjectAttachment(graph->GetWayPoint(object->transform().position()), object, true);
    }
    // The rock carries a blocker and not a target, so it stays out of the targets map, but it is
    // attached to the graph in the same way.
    auto* rockObject = Root("Rock");
    rock = rockObject->GetComponent<FakeBlocker>();
    graph->ToggleGameObjectAttachment(graph->GetWayPoint(rockObject->transform().position()), rockObject, true);
    // The cast is unchecked: the scene's "Home" has to carry the TasksTestHome component, since
    // only FakeHome is a building that provides workers.
    buildings.RegisterBuilding(*static_cast<FakeHome*>(targets["Home"]));
}

TaskLevelFixture::~TaskLevelFixture() {
    // Runs in the destructor body, while the graph, the workers and the other bound instances
    // still exist. Without a completed Start there is nothing built to dispose of.
    if (started) container.Dispose();
}

FakeWorker& TaskLevelFixture::AddWorker(level::EWorkerType type) {
    // The current count makes the name: worker0, then worker1 and so on. The scene object owns the
    // component; the registry keeps only a pointer.
    auto& object = platform::engine::SceneObject::Create("worker" + std::to_string(taskWorkers->workers.size()));
    object.transform().SetPosition(targets["Home"]->transform().position());
    auto& worker = object.AddComponent<FakeWorker>();
    worker.type = type;
    taskWorkers->workers.push_back(&worker);
    return worker;
}

void TaskLevelFixture::Start(float predictionTime) {
    container.Bind<level::IPathGraph>().FromInstance(*graph);
    container.Bind<level::BuildingManager>().FromInstance(buildings);
    // With a project the state source is left to the parent, so a binding here would hide the one
    // the test made there.
    if (!project) container.Bind<app::IGameStateSource>().FromInstance(gameState);
    container.Bind<fx::AudioManager>().FromInstance(audio.Manager());
    container.Bind<level::LevelSettingsManager>().AsSingle();
    container.Install<level::ResourceManagerInstaller>();
    container.Install<level::CancelManagerInstaller>();
    container.Install<TestTaskManagerInstaller>(predictionTime, *taskWorkers);
    container.Build();
    started = true;
    auto& bus = container.Bus();
    // Returns a handler with its own copies of this and the name pointer, so it outlives the local
    // record. The names are string literals and stay valid.
    const auto record = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
    // Subscribing waits until the installers have run: of the signals recorded here, the fixture's
    // constructor declares only the one for missing resources.
    tokens.push_back(bus.Subscribe<level::TaskCreatedSignal>(record("created")));
    tokens.push_back(bus.Subscribe<level::TaskRemovedSignal>(record("removed")));
    tokens.push_back(bus.Subscribe<level::TaskFirstWorkerAssignedSignal>(record("first worker")));
    tokens.push_back(bus.Subscribe<level::TaskResourcesBorrowedSignal>(record("borrowed")));
    tokens.push_back(bus.Subscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(record("no workers")));
    tokens.push_back(bus.Subscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(record("no free workers")));
    tokens.push_back(bus.Subscribe<level::TaskCreationFailedPathBlockedSignal>(record("path blocked")));
    tokens.push_back(bus.Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(record("no resources")));
}

}  // namespace tasks_test
