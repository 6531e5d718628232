// One frame of a level where 50 walkers are each on a leg of the waypoint
// graph (a MovingState of a MovingStateController, legs long enough that
// none ends while the benchmark runs) and 20 straight movers wait for their
// path (DirectMovingStates holding two waypoints each blocked). The limit:
// under 40 µs a frame, and no PathChangedSignal at rest ("path_changes" per
// frame must read 0).

#include "bench/StillInput.h"
#include "bench/TapSignals.h"
#include "fx/CancelTaskSignal.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/movers/MovingStateController.h"
#include "level/interactables/states/moving/DirectMovingState.h"
#include "level/interactables/states/moving/MovingState.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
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

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace moving_states_bench {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Builds a complete small level in one constructor and then times nothing but host steps. The
// level holds a 10 by 10 waypoint grid for the walkers, a separate row of moorings for the rafts,
// and a container that creates both kinds of mover from JSON templates. The order is fixed:
// register components, lay out waypoints, bind and build the container, bring the game state to
// gameplay, create the movers, then step twice to settle. Path changes are counted only from that
// point, so the counter shows what a resting level fires.
class SettableState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    // Starts at level loading, so the first state change reports that as its old state.
    save::GameState state = save::GameState::LevelLoading;
};

// A straight mover whose interactable the workers cannot reach: it waits.
class ClosedDirectMovingState : public level::DirectMovingState {
public:
    bool IsPathAvailable() override { return false; }
};

constexpr int kSide = 10;
// Equal to half the grid's 100 points, so the walkers start on 50 different points. Any more would
// wrap round and share starts.
constexpr int kWalkers = 50;
constexpr int kWaiting = 20;
// A fixed step, so the simulated time per frame does not depend on how fast the machine runs.
constexpr float kFrame = 1.0f / 60.0f;

// The very low speed keeps the legs unfinished. A walker that arrived would enter its last state,
// and its frame would no longer include the cost of moving.
const char* const kWalker = R"({"objects": [{"name": "Walker", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "MovingStateController"}], "children": [
    {"name": "idle", "components": [{"type": "BaseState"}]},
    {"name": "walking", "components": [{"type": "MovingState", "Speed": 0.001}]},
    {"name": "arrived", "components": [{"type": "BaseState"}]}]}]})";

// The drifting state must be the current one right after creation, because the level's constructor
// casts the controller's current state to a direct mover and writes the blocked waypoints into it.
const char* const kWaiter = R"({"objects": [{"name": "Raft", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "StateController"}], "children": [
    {"name": "drifting", "components": [{"type": "ClosedDirectMovingState", "_targetPoint": {"x": 3, "y": 0}}]},
    {"name": "moored", "components": [{"type": "BaseState"}]}]}]})";

struct Level {
    Level() {
        // Components are registered before any template is instantiated, since the templates refer
        // to them by type name.
        platform::di::RegisterContextComponents(host.Components());
        level::RegisterWorkerComponents(host.Components());
        level::RegisterInteractableComponents(host.Components());
        fx::RegisterEffectComponents(host.Components());
        // The name must match the type written in the raft's template.
        platform::di::RegisterComponent<ClosedDirectMovingState>(host.Components(), "ClosedDirectMovingState");
        SceneObject& root = SceneObject::Create("Paths");
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                SceneObject& object = SceneObject::Create("wp");
                object.SetParent(&root);
                // Row by row, so point (x, y) has index y * 10 + x. Point (3, 2) is index 23 and
                // stands at (3, -1), as rows are half a unit apart and go downwards.
                object.transform().SetPosition(Vector3(static_cast<float>(x), static_cast<float>(-y) * 0.5f, 0));
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        // A second pass, because a point links to its right and lower neighbours, which must
        // already exist.
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                int i = y * kSide + x;
                // Without the column check, index 9 at the end of the first row would be linked to
                // index 10 at the start of the second.
                if (x + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + 1]);
                if (y + 1 < kSide) points[i]->ConnectedWayPoints.emplace_back(points[i + kSide]);
            }
        }
        // The moorings the rafts hold, off the walkers' grid.
        for (int i = 0; i < 2 * kWaiting; ++i) {
            SceneObject& object = SceneObject::Create("mooring");
            object.SetParent(&root);
            // The moorings get no links, so blocking them closes no route on the grid.
            object.transform().SetPosition(Vector3(static_cast<float>(i), 20.0f, 0));
            moorings.push_back(&object.AddComponent<level::WayPoint>());
        }
        // A joined copy for the binding; the grid list stays separate because the index arithmetic
        // for starts and targets counts on it holding grid points alone.
        std::vector<level::WayPoint*> all = points;
        all.insert(all.end(), moorings.begin(), moorings.end());
        tests::BindWorkerLevel(container, all, state, input);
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
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        // Created during Build and not on first use, so it exists before the state changes and
        // before any mover is made.
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        test_support::InstallMapEffects(c);
        test_support::InstallFakeBonusManager(c);
        container.Build();

        // Goes through the states one at a time, so listeners get a signal for each transition and
        // not one jump from loading to gameplay.
        ChangeGameState(save::GameState::BoosterApplying);
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);

        const auto walker = platform::engine::Template::Parse(kWalker, "bench walker");
        for (int i = 0; i < kWalkers; ++i) {
            // From a point of the top rows to the opposite corner: legs of up to 18 waypoints.
            level::WayPoint* from = points[i % (kSide * kSide / 2)];
            // Targets run along the bottom row from right to left. Walker 0 goes from point 0 to
            // point 99, 9 + 9 = 18 links; walker 12 goes from (2, 1) to point 97 at (7, 9), 5 + 8
            // = 13 links.
            level::WayPoint* to = points[kSide * kSide - 1 - i % kSide];
            SceneObject& made = container.InstantiatePrefab(walker, nullptr, from->transform().position());
            auto* mover = made.GetComponent<level::MovingStateController>();
            // Set before the interaction is finished, because that call starts the leg and needs
            // its target.
            mover->_wayPoints = {to};
            mover->OnInteractionFinished(1);  // into the walking state: the leg starts
        }
        const auto waiter = platform::engine::Template::Parse(kWaiter, "bench raft");
        for (int i = 0; i < kWaiting; ++i) {
            SceneObject& made = container.InstantiatePrefab(waiter, nullptr, Vector3(static_cast<float>(i), 30.0f, 0));
            auto* controller = made.GetComponent<level::StateController>();
            auto* raft = dynamic_cast<level::DirectMovingState*>(controller->CurrentState());
            // Raft 3 holds moorings 6 and 7. No two rafts share one, and the 20 rafts use up all
            // 40.
            raft->_blockWayPointWhileMoving = {moorings[2 * i], moorings[2 * i + 1]};
        }
        // The first ticks block the moorings; from then on the level is at rest.
        host.Step(kFrame);
        host.Step(kFrame);
        // Subscribed after the settling steps, so the changes caused by blocking the moorings are
        // not counted. The handler captures this level's address, so the level must stay where it
        // was built.
        pathChanged = container.Bus().Subscribe<level::PathChangedSignal>([this] { ++pathChanges; });
    }

    // The old state is read before it is overwritten, and the new one is stored before the signal
    // fires, so a handler that asks for the current state gets the same answer as the signal
    // carries.
    void ChangeGameState(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = state.state;
        signal->NewGameState = next;
        state.state = next;
        container.Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    // Declared first and so destroyed last, after the container and the objects it made. The state
    // and the input also stand above the container, which is bound to them.
    platform::engine::Host host;
    SettableState state;
    bench_pairs::StillInput input;
    std::vector<level::WayPoint*> points;
    std::vector<level::WayPoint*> moorings;
    platform::di::DiContainer container;
    platform::signals::SubscriptionToken pathChanged;
    long long pathChanges = 0;
};

void BM_FrameOf50LegsAnd20WaitingDirectMovers(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.host.Step(kFrame);
    // Counts 70 movers per frame, so the reported rate is movers per second, not frames.
    state.SetItemsProcessed(state.iterations() * (kWalkers + kWaiting));
    // An average: one stray signal in 1,000 frames reads 0.001, so even a rare path change shows
    // up as something other than 0.
    state.counters["path_changes"] =
        benchmark::Counter(static_cast<double>(level.pathChanges) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameOf50LegsAnd20WaitingDirectMovers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace moving_states_bench
