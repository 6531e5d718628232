// One frame of the task manager's hand-out in play: 50 pending tap tasks on 50
// map objects of a 10 x 10 walk graph and 20 workers, all busy beyond the
// prediction window, so that every frame walks the whole queue (worker choice,
// the path check of every worker, the queue scan) and hands nothing out. The
// worker choice is a plain scan, so the figure is the task manager's own.

#include "app/flow/IGameStateSource.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/ITaskWorkers.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/StubTaskTarget.h"
#include "tests/support/StubWorker.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace level_tasks_bench {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// The sizes depend on each other. Targets take grid points from index 2 * kSide on, here 20 to 69
// of 100, and workers take the first kWorkers points, 0 to 19. With this side, a kTasks above 80
// would index past the end of the grid.
constexpr int kSide = 10;
constexpr int kTasks = 50;
constexpr int kWorkers = 20;

class BenchWorker : public platform::engine::Behaviour, public test_support::StubWorker {
public:
    level::EWorkerState GetWorkerState() const override { return level::EWorkerState::Busy; }
    // Throwing turns a hand-out into a loud failure, since a pass that gave work away would no
    // longer measure the full queue.
    void RunTask(const std::shared_ptr<level::Task>&) override { throw std::logic_error("busy workers take no task"); }
    // GetPriorityWorker compares this with its predictionTime. It has to stay above the window in
    // use, or a worker becomes a candidate for a task and RunTask throws.
    float GetLastTimeCurrentTask() const override { return 30.0f; }
    SceneObject& GetGameObject() const override { return gameObject(); }
};

class BenchTarget : public platform::engine::Behaviour, public test_support::StubTaskTarget {
public:
    SceneObject* GetGameObject() override { return &gameObject(); }
};

// The first candidate within the window: with every worker busy beyond it, none.
class ScanWorkers : public level::ITaskWorkers {
public:
    std::vector<level::IWorker*> workers;
    // Returned by value, so a call made during a tick also pays for copying the pointer list.
    std::vector<level::IWorker*> GetAllWorkers(level::ESubLevelType) const override { return workers; }
    // front() needs a filled list, so the workers are added before the task manager is built.
    level::IWorker* GetWorker(level::EWorkerType) const override { return workers.front(); }
    level::IWorker* GetNearestWorker(level::EWorkerType, const Vector3&) const override { return nullptr; }
    level::IWorker* GetAnyNearestWorker(level::EWorkerType, const Vector3&) const override { return workers.front(); }
    level::IWorker* GetPriorityWorker(level::EWorkerType, float predictionTime, level::ITaskTarget*,
                                      const std::vector<level::IWorker*>& candidates) const override {
        // No candidate passes the test, so the scan reads the whole list before giving null: for a
        // window of 1, 30 <= 1 fails for all 20 workers.
        for (level::IWorker* worker : candidates) {
            if (worker->GetLastTimeCurrentTask() <= predictionTime) return worker;
        }
        return nullptr;
    }
};

class StateInPlay : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return save::GameState::Gameplay; }
};

void BM_TaskPass50Tasks20Workers(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the host and the bus, declared first, outlive the
    // graph, stock and task manager built on them below.
    platform::engine::Host host;
    platform::signals::SignalBus bus;
    // The settings, stock, cancel factory, graph and task manager are all handed this bus, so its
    // signals are declared before the first of them is made.
    bus.DeclareSignal<level::PathChangedSignal>();
    bus.DeclareSignal<level::ResourceChangedSignal>();
    bus.DeclareSignal<level::TaskCreatedSignal>();
    bus.DeclareSignal<level::TaskRemovedSignal>();
    bus.DeclareSignal<level::TaskStatusChangedSignal>();
    bus.DeclareSignal<level::TaskResourcesBorrowedSignal>();
    bus.DeclareSignal<level::CancelCommandCreatedSignal>();

    SceneObject& root = SceneObject::Create("Paths");
    std::vector<level::WayPoint*> points;
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            SceneObject& object = SceneObject::Create("wp");
            object.SetParent(&root);
            // Point r * kSide + c stands at (2c, 2r): index 23 is row 2, column 3, at (6, 4).
            object.transform().SetPosition(Vector3(2.0f * c, 2.0f * r, 0.0f));
            points.push_back(&object.AddComponent<level::WayPoint>());
        }
    }
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            // Each neighbouring pair is linked once, from the lower index to the higher: 23 links
            // to 24 and to 33. The two bounds checks leave out links past the last column and row,
            // which gives 180 links.
            if (c + 1 < kSide) points[r * kSide + c]->ConnectedWayPoints.emplace_back(points[r * kSide + c + 1]);
            if (r + 1 < kSide) points[r * kSide + c]->ConnectedWayPoints.emplace_back(points[(r + 1) * kSide + c]);
        }
    }
    ScanWorkers workers;
    for (int i = 0; i < kWorkers; ++i) {
        SceneObject& object = SceneObject::Create("worker");
        object.transform().SetPosition(points[i]->transform().position());
        // The scene object owns the component and the list keeps a bare pointer. The 20 workers
        // fill rows 0 and 1, clear of the rows used by targets.
        workers.workers.push_back(&object.AddComponent<BenchWorker>());
    }
    level::BuildingManager buildings;
    StateInPlay gameState;
    level::LevelSettingsManager settings(bus);
    level::ResourceManager stock(bus, settings);
    // The callback throws because nothing in this run should ask for the cancel control.
    level::CancelCommandFactory cancels(bus, []() -> level::ITaskCancelControl& { throw std::logic_error("unused"); });
    // Each target stands on a waypoint of its own beside a grid waypoint of rows 2 to 6.
    std::vector<level::WayPoint*> leaves;
    for (int i = 0; i < kTasks; ++i) {
        SceneObject& object = SceneObject::Create("leaf");
        object.SetParent(&root);
        // Leaf 0 sits beside point 20, at (0.5, 4.5), and leaf 49 beside point 69, at (18.5,
        // 12.5).
        object.transform().SetPosition(points[2 * kSide + i]->transform().position() + Vector3(0.5f, 0.5f, 0.0f));
        auto& leaf = object.AddComponent<level::WayPoint>();
        leaf.ConnectedWayPoints.emplace_back(points[2 * kSide + i]);
        leaves.push_back(&leaf);
    }
    std::vector<level::WayPoint*> all = points;
    all.insert(all.end(), leaves.begin(), leaves.end());
    // Built after all links are in place, over the 100 grid points and the 50 leaves together.
    level::PathGraph graph(all, bus);
    level::TaskManager tasks(workers, graph, buildings, bus, cancels, gameState, stock, 1.0f);
    tasks.Initialize();
    for (int i = 0; i < kTasks; ++i) {
        SceneObject& object = SceneObject::Create("target");
        object.transform().SetPosition(leaves[i]->transform().position());
        // The target is attached to its leaf before its task is pushed, so the graph already knows
        // where it stands when the manager first sees it.
        graph.ToggleGameObjectAttachment(leaves[i], &object, true);
        auto& target = object.AddComponent<BenchTarget>();
        // A refused push would leave a shorter queue and a flattering figure, so it stops the run.
        if (!tasks.TryPushTask(target, level::ETaskPriority::Low, false)) throw std::logic_error("push refused");
    }
    for (auto _ : state) {
        tasks.Tick();
        // Using the list's data pointer keeps the compiler from treating the tick's result as
        // unused.
        benchmark::DoNotOptimize(tasks.GetTasks().data());
    }
    // Checked once after the loop, outside the timing: a task lost on the way would have made the
    // later ticks cheaper than the first.
    if (tasks.GetTasks().size() != static_cast<std::size_t>(kTasks)) state.SkipWithError("the queue changed");
    tasks.Dispose();
}
BENCHMARK(BM_TaskPass50Tasks20Workers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace level_tasks_bench
