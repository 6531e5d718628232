// The interactables of a level: composing 300 of them (each in its own
// sub-container with states, controller and handlers), and one change of
// the stock reaching the availability and outline handlers of 300 of them
// with 20 workers on a 100-waypoint walk graph (a 10 x 10 grid).

#include "bench/StillInput.h"
#include "bench/TapSignals.h"
#include "fx/CancelTaskSignal.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/InjectionDeps.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/workers/worker/WorkerComponents.h"
#include "level/workers/worker/WorkerFacade.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "tests/support/MapEffects.h"
#include "tests/support/FakeBonusManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace interactables_bench {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// A game-state source whose value the bench writes directly. Assigning the field announces
// nothing; listeners on the bus hear of a change through Level::ChangeGameState, which sets the
// field and fires the signal together. It starts at LevelLoading, so the container is built and
// the first frame runs in that state.
class SettableState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::LevelLoading;
};

constexpr int kSide = 10;
constexpr int kWorkers = 20;
constexpr int kInteractables = 300;

// Builds the whole level in its constructor, in an order that matters: component types first, then
// the waypoint graph, then the bindings and Build, and last the home and the workers, which are
// instantiated through the built container.
struct Level {
    Level() {
        // The templates below name their components by string, so the types are registered before
        // the first template is instantiated.
        platform::di::RegisterContextComponents(host.Components());
        level::RegisterWorkerComponents(host.Components());
        level::RegisterInteractableComponents(host.Components());
        fx::RegisterEffectComponents(host.Components());
        SceneObject& root = SceneObject::Create("Paths");
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                SceneObject& object = SceneObject::Create("wp");
                object.SetParent(&root);
                // Columns are one unit apart and rows half a unit, going down: the waypoint at x =
                // 3, y = 4 sits at (3, -2, 0).
                object.transform().SetPosition(Vector3(static_cast<float>(x), static_cast<float>(-y) * 0.5f, 0));
                // The push order makes the list row-major, and the linking pass, the workers and
                // Compose all index it that way.
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Linking needs its own pass, because a waypoint points to neighbours made after
                // it. For x = 3, y = 4 the index is 43, and it links to 44, 53, 42 and 33.
                int i = y * kSide + x;
                // Links go one way, but each neighbour adds its own link back, so every edge can
                // be walked both ways. The bounds checks leave corners with two links, border
                // waypoints with three and inner ones with four.
                if (x + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + 1]);
                if (y + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + kSide]);
                if (x > 0) points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
                if (y > 0) points[i]->ConnectedWayPoints.emplace_back(points[i - kSide]);
            }
        }
        auto& c = container;
        // The task signals come with the task installer; the graph hears the game
        // state as the level's path service binds it, so changes made while loading
        // are announced once.
        tests::BindWorkerLevel(c, points, state, input, {.declareTaskStatus = false, .graphHearsGameState = true});
        c.DeclareSignal<level::SubLevelChangedSignal>();  // the sub-level manager's, on game-state changes
        bench_pairs::DeclareTapSignals(c);
        c.DeclareSignal<level::FrozenStateChangedSignal>();
        c.DeclareSignal<fx::OutlineUpdatedSignal>();
        c.DeclareSignal<fx::CancelTaskSignal>();
        c.DeclareSignal<meta::StartBonusSignal>();
        c.DeclareSignal<meta::StopBonusSignal>();
        c.DeclareSignal<meta::CancelBonusSignal>();
        c.DeclareSignal<meta::UpdateBonusSignal>();
        c.DeclareSignal<meta::BonusAppliedSignal>();
        c.DeclareSignal<meta::AchievementEventSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        c.Install<level::CancelManagerInstaller>();
        // Installed as an object because it carries settings; the cancel installer above is
        // installed by type alone.
        c.Install(tasks);
        test_support::InstallMapEffects(c);
        test_support::InstallFakeBonusManager(c);
        container.Build();

        // The home takes waypoint 0, the one that Compose leaves free.
        home = &Make(R"({"objects": [{"name": "Home", "components": [{"type": "ObjectContext"},
            {"type": "InteractableInstaller"}, {"type": "WorkerBuilding"}],
            "children": [{"name": "Built", "components": [{"type": "BaseState"}]}]}]})",
                     points[0]->transform().position());
        platform::engine::Template worker = platform::engine::Template::Parse(R"({"objects": [{"name": "Worker",
            "components": [{"type": "ObjectContext"}, {"type": "WorkerInstaller"}, {"type": "WorkerFacade"}],
            "children": [{"name": "view", "components": [{"type": "WorkerView"}]}]}]})",
                                                                              "bench worker");
        auto& workers = container.Resolve<level::WorkerManager>();
        for (int w = 0; w < kWorkers; ++w) {
            // 53 shares no factor with 100, so the 20 workers start on 20 different waypoints: 7,
            // 60, 13, 66 and so on. None of them starts on the home's waypoint 0.
            Vector3 at = points[(w * 53 + 7) % (kSide * kSide)]->transform().position();
            SceneObject& made = container.InstantiatePrefab(worker, nullptr, at);
            // These workers are made straight from a template, so they are registered with the
            // manager by hand. The dereference relies on the template's root object carrying a
            // WorkerFacade.
            workers.RegisterWorker(*made.GetComponent<level::WorkerFacade>());
        }
        // One frame runs here, so the home's and the workers' first frame falls outside the
        // measured loops.
        host.Step(1.0f / 60.0f);
    }

    SceneObject& Make(const char* document, const Vector3& at) {
        auto prefab = platform::engine::Template::Parse(document, "bench interactable");
        return container.InstantiatePrefab(prefab, nullptr, at);
    }

    // Interactables on every waypoint but the home's, round the grid.
    std::vector<SceneObject*> Compose(int count) {
        // Parsed on the first call and then shared by every Level, so later calls pay for
        // instantiation alone.
        static const platform::engine::Template tree = platform::engine::Template::Parse(
            R"({"objects": [{"name": "Tree", "components": [{"type": "ObjectContext"},
            {"type": "InteractableInstaller"}, {"type": "ForwardStateController"}],
            "children": [
              {"name": "Grown", "components": [{"type": "BaseState", "BalanceSettings": {
                "Cost": [{"ResourceType": 1, "ResourceCount": 2}], "Give": [{"ResourceType": 0, "ResourceCount": 1}],
                "InteractionTime": 2, "WorkerCount": 1}}]},
              {"name": "Stump", "components": [{"type": "BaseState", "Interactable": false}]}]}]})",
            "bench tree");
        std::vector<SceneObject*> made;
        made.reserve(count);
        for (int i = 0; i < count; ++i) {
            // The remainder runs from 0 to 98, so the index runs from 1 to 99 and then starts
            // again: i = 98 gives 99, i = 99 gives 1. With 300 trees, waypoints 1 to 3 hold four
            // each and the others three.
            Vector3 at = points[1 + i % (kSide * kSide - 1)]->transform().position();
            made.push_back(&container.InstantiatePrefab(tree, nullptr, at));
        }
        return made;
    }

    // Keeps the state source and the signal in step. The old state is copied before the field is
    // overwritten, and the field is set before the signal fires, so a handler that asks the source
    // already gets the new state.
    void ChangeGameState(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = state.state;
        signal->NewGameState = next;
        state.state = next;
        container.Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    // Members are destroyed in reverse order, so the container goes first, while the installer,
    // waypoint list, input, state and host it was built with still exist.
    platform::engine::Host host;
    SettableState state;
    bench_pairs::StillInput input;
    std::vector<level::WayPoint*> points;
    level::TaskManagerInstaller tasks{level::TaskManagerInstallerSettings{1.0f}};
    platform::di::DiContainer container;
    SceneObject* home = nullptr;
};

void BM_Compose300Interactables(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        auto made = level.Compose(kInteractables);
        state.PauseTiming();
        // Destroyed at once and untimed, so each pass starts from the same level with the home and
        // workers only, and the trees do not pile up.
        for (SceneObject* object : made) platform::engine::Object::DestroyImmediate(object);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInteractables);
}
BENCHMARK(BM_Compose300Interactables)->Unit(benchmark::kMillisecond);

void BM_ResourceChangedReaches300Interactables(benchmark::State& state) {
    Level level;
    level.Compose(kInteractables);
    // The level is walked from LevelLoading to Gameplay one state at a time, so listeners hear
    // each step with its matching old state. The trees are composed before this and hear all three
    // changes.
    level.ChangeGameState(save::GameState::BoosterApplying);
    level.ChangeGameState(save::GameState::PreGameplay);
    level.ChangeGameState(save::GameState::Gameplay);
    auto& bus = level.container.Bus();
    // The loop fires the signal alone and changes no stock amount itself.
    for (auto _ : state) bus.Fire(level::ResourceChangedSignal{});
    state.SetItemsProcessed(state.iterations() * kInteractables);
}
BENCHMARK(BM_ResourceChangedReaches300Interactables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace interactables_bench
