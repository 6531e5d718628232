// One frame of a level whose 300 interactables all tick a timed state:
// 75 producers (resource providers), 75 regrowing sources in their restore,
// 75 cooldowns and 75 production states, each on its own interactable with
// its sub-container, on a 10 x 10 walk graph. The limit: under 50 µs a frame
// and no allocation in the steady state ("allocs" per frame).

#include "bench/StillInput.h"
#include "bench/TapSignals.h"
#include "bench/BenchAllocations.h"
#include "fx/CancelTaskSignal.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/worker/WorkerComponents.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "tests/support/MapEffects.h"
#include "tests/support/FakeBonusManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"
#include "ui/hud/bars/timers/CooldownSignals.h"
#include "ui/hud/bars/producing/ProducingSignals.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Keeps the game state in a plain field, which ChangeGameState moves on, so the level can pass
// through the states before play.
class SettableState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::LevelLoading;
};

// Way points per side. That makes 100 in all, so the 300 interactables stand three to a point.
constexpr int kSide = 10;
constexpr int kPerFamily = 75;
constexpr float kFrame = 1.0f / 60.0f;

// Long enough that no state completes a cycle while the benchmark runs.
const char* const kFamilies[] = {
    R"({"objects": [{"name": "Farm", "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
        {"type": "StateController"}], "children": [{"name": "Producing", "components": [{"type": "ResourceProviderState",
        "BalanceSettings": {"Give": [{"ResourceType": 1, "ResourceCount": 1}], "FloatParam0": 1000000}}]}]}]})",
    R"({"objects": [{"name": "Bush", "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
        {"type": "StateController"}], "children": [{"name": "Regrowing", "components": [{"type": "RestoreableState",
        "Interactable": true, "BalanceSettings": {"FloatParam0": 1000000}}],
        "children": [{"name": "ready"}, {"name": "empty"}, {"name": "half"}, {"name": "grown"}]}]}]})",
    R"({"objects": [{"name": "Egg", "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
        {"type": "StateController"}], "children": [{"name": "Hatching", "components": [{"type": "CooldownState",
        "BalanceSettings": {"FloatParam0": 1000000}}]}]}]})",
    R"({"objects": [{"name": "Oven", "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"},
        {"type": "StateController"}], "children": [{"name": "Baking", "components": [{"type": "ProductionState",
        "BalanceSettings": {"FloatParam0": 1000000}}]}]}]})",
};

// Builds the walk graph, the container with its signals, and 75 interactables of each of four
// families, then brings them into play and starts the restore of the regrowing ones, so the frames
// after the constructor find all of them busy. Members are destroyed from the bottom up: the
// container goes before points, input and state, which its bindings were given, and the host goes
// last.
struct Level {
    Level() {
        platform::di::RegisterContextComponents(host.Components());
        level::RegisterWorkerComponents(host.Components());
        level::RegisterInteractableComponents(host.Components());
        fx::RegisterEffectComponents(host.Components());
        SceneObject& root = SceneObject::Create("Paths");
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                SceneObject& object = SceneObject::Create("wp");
                object.SetParent(&root);
                // Columns lie one unit apart and rows half a unit, running downwards: x = 3, y = 4
                // lands at (3, -2).
                object.transform().SetPosition(Vector3(static_cast<float>(x), static_cast<float>(-y) * 0.5f, 0));
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The same row-by-row order in which points was filled. Each pair of neighbours is
                // entered once, at its left or upper point: point 0 gets 1 and 10, point 9 gets
                // only 19, and point 99 gets none. The two checks keep the end of a row from
                // linking to the start of the next, and the last row from reading past the vector.
                int i = y * kSide + x;
                if (x + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + 1]);
                if (y + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + kSide]);
            }
        }
        tests::BindWorkerLevel(container, points, state, input);
        auto& c = container;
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
        c.DeclareSignal<ui::ProducingStartSignal>();
        c.DeclareSignal<ui::ProducingStopSignal>();
        c.DeclareSignal<ui::ProducingSpeedChangedSignal>();
        c.DeclareSignal<ui::RestoreableStartRestoreSignal>();
        c.DeclareSignal<ui::RestoreableStopRestoreSignal>();
        c.DeclareSignal<ui::RestoreableSpeedChangedSignal>();
        c.DeclareSignal<ui::CooldownStartSignal>();
        c.DeclareSignal<ui::CooldownStopSignal>();
        c.DeclareSignal<ui::CooldownUpdatedSignal>();
        c.DeclareSignal<level::TaskCreatedSignal>();
        c.DeclareSignal<level::TaskRemovedSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        // Nothing here resolves the manager, so NonLazy is what has it created with the container,
        // before the first interactable is made.
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        test_support::InstallMapEffects(c);
        test_support::InstallFakeBonusManager(c);
        container.Build();

        for (int family = 0; family < 4; ++family) {
            const auto prefab = platform::engine::Template::Parse(kFamilies[family], "bench state family");
            for (int i = 0; i < kPerFamily; ++i) {
                // Numbers the interactables across the families from 0 to 299; the remainder then
                // wraps them round the 100 way points. Family 2 with i = 30 is 180, which gives
                // point 80, at (0, -4).
                const int index = family * kPerFamily + i;
                Vector3 at = points[index % (kSide * kSide)]->transform().position();
                SceneObject& made = container.InstantiatePrefab(prefab, nullptr, at);
                controllers.push_back(made.GetComponent<level::StateController>());
            }
        }
        // Goes through the states one by one instead of jumping to Gameplay, so listeners get each
        // change: LevelLoading to BoosterApplying, then PreGameplay, then Gameplay.
        ChangeGameState(save::GameState::BoosterApplying);
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
        // The regrowing sources start their restore.
        for (level::StateController* controller : controllers) {
            // Picked by the type of the current state, not by index, so the order of kFamilies
            // does not matter here. For the other families the cast gives null and they are left
            // alone.
            if (dynamic_cast<level::RestoreableState*>(controller->CurrentState()) != nullptr) {
                controller->OnInteractionFinished(1);
            }
        }
        // Two untimed frames let first-frame work such as Start pass before the timing and the
        // allocation count.
        host.Step(kFrame);
        host.Step(kFrame);
    }

    void ChangeGameState(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        // The old state has to be read before the field is overwritten below. The field in turn is
        // set before Fire, so a listener that asks GetCurrentState gets the same new state that
        // the signal carries.
        signal->OldGameState = state.state;
        signal->NewGameState = next;
        state.state = next;
        container.Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    platform::engine::Host host;
    SettableState state;
    bench_pairs::StillInput input;
    std::vector<level::WayPoint*> points;
    platform::di::DiContainer container;
    std::vector<level::StateController*> controllers;
};

void BM_FrameOf300TickingStates(benchmark::State& state) {
    Level level;
    // Times the whole host frame, so the engine's own share is included along with the 300 states.
    for (auto _ : state) level.host.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * 4 * kPerFamily);
    // Another 100 frames after the timed loop, counted for allocations apart from the timing.
    bench_pairs::CountAllocations(state, 100, [&] { level.host.Step(kFrame); });
}
BENCHMARK(BM_FrameOf300TickingStates)->Unit(benchmark::kMicrosecond);

}  // namespace
