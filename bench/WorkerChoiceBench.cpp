// The worker choice as the task manager runs it each frame: 50 open tasks,
// each asking WorkerManager::GetPriorityWorker over the same 20 candidate
// workers on a 100-waypoint walk graph (a 10 x 10 grid). One iteration is
// the 50 choices of one frame.

#include "bench/StillInput.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "save/ISaveManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerComponents.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"
#include "tests/support/StubTaskTarget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace worker_choice_bench {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Answers gameplay on each call, so the state the level is bound to cannot change between
// iterations.
class FixedState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return save::GameState::Gameplay; }
};

// Target, balance provider and task state provider in one component. Its own answers are constants
// and the balance stays at its defaults, so the 50 tasks differ only in where they stand.
class BenchTarget : public platform::engine::Behaviour,
                    public test_support::StubTaskTarget,
                    public level::IBalanceSettingsProvider,
                    public level::ITaskStateProvider {
public:
    std::shared_ptr<level::BalanceSettings> balance = std::make_shared<level::BalanceSettings>();
    SceneObject* GetGameObject() override { return &gameObject(); }
    std::shared_ptr<const level::BalanceSettings> GetBalanceSettings() override { return balance; }
    bool IsAllWorkersAtOnce() override { return true; }
    level::ECancelCommandType GetCancelType() override { return level::ECancelCommandType::Task; }
    bool IsCheckPathToTarget() override { return true; }
    bool IsCheckCustomAbilityCreateTask() override { return false; }
    bool CheckCustomAbilityCreateTask() override { return true; }
};

constexpr int kSide = 10;
constexpr int kWorkers = 20;
constexpr int kTasks = 50;

// The constructor builds in a fixed order: component types, waypoints, links and targets, then the
// container, and last the workers, which are made through that container. Targets and candidates
// are raw pointers to components of scene objects and do not own them.
struct Level {
    Level() {
        platform::di::RegisterContextComponents(host.Components());
        level::RegisterWorkerComponents(host.Components());
        SceneObject& root = SceneObject::Create("Paths");
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                SceneObject& object = SceneObject::Create("wp");
                object.SetParent(&root);
                object.transform().SetPosition(Vector3(static_cast<float>(x), static_cast<float>(-y) * 0.5f, 0));
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                int i = y * kSide + x;
                // Each pair of neighbours is listed once, on the left or upper point, which gives
                // 90 links across and 90 down. The bounds tests keep a row's last point from
                // linking to the start of the next row.
                if (x + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + 1]);
                if (y + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + kSide]);
            }
        }
        for (int t = 0; t < kTasks; ++t) {
            // 37 shares no factor with 100, so the 50 tasks land on different points: 11, 48, 85,
            // then 122 wraps to 22. Another kSide needs this checked again.
            int at = (t * 37 + 11) % (kSide * kSide);
            SceneObject& object = SceneObject::Create("target");
            object.transform().SetPosition(points[at]->transform().position());
            points[at]->ConnectedGameObjects.emplace_back(&object);
            targets.push_back(&object.AddComponent<BenchTarget>());
        }
        tests::BindWorkerLevel(container, points, state, input);
        container.Build();
        platform::engine::Template worker = platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller"}, {"type": "WorkerFacade"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}]}]}]})",
                                                                              "bench worker");
        for (int w = 0; w < kWorkers; ++w) {
            // Step 53 likewise gives 20 different points: 7, 60, 13, 66 and so on. A worker may
            // share a target's point: task 8 is at 307 % 100 = 7, where worker 0 starts.
            Vector3 at = points[(w * 53 + 7) % (kSide * kSide)]->transform().position();
            SceneObject& made = container.InstantiatePrefab(worker, nullptr, at);
            candidates.push_back(made.GetComponent<level::WorkerFacade>());
        }
        // One frame runs before the timing, so the new objects' first-frame work stays out of the
        // result.
        host.Step(1.0f / 60.0f);
    }
    // Members are destroyed in reverse order, so the host, declared first, outlives the container,
    // and so do the state and input that were passed to the bindings.
    platform::engine::Host host;
    FixedState state;
    bench_pairs::StillInput input;
    std::vector<level::WayPoint*> points;
    std::vector<BenchTarget*> targets;
    platform::di::DiContainer container;
    std::vector<level::IWorker*> candidates;
};

void BM_WorkerChoice20Workers50Tasks(benchmark::State& state) {
    Level level;
    auto& manager = level.container.Resolve<level::WorkerManager>();
    for (auto _ : state) {
        for (BenchTarget* target : level.targets) {
            // The loop only asks and gives the chosen worker no task, so the arguments are the
            // same in each iteration.
            benchmark::DoNotOptimize(manager.GetPriorityWorker(level::EWorkerType::Worker, 1.0f, target, level.candidates));
        }
    }
    // The reported time covers 50 choices, while the items rate counts single ones: 1,000
    // iterations are 50,000 items.
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_WorkerChoice20Workers50Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace worker_choice_bench
