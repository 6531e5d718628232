// The consumer choice of a custom-return state (CustomReturnState::
// FindConsumer): 300 interactables on a 50 x 40 walk graph (2,000
// waypoints), 10 of which ask for what the state gives, so 10 path searches
// pick the nearest. The limit: under 0.5 ms a choice. The first asks again
// with the graph unchanged (the graph's search cache answers); the second
// changes an attachment before every choice, so each search runs.

#include "bench/StillInput.h"
#include "bench/TapSignals.h"
#include "fx/CancelTaskSignal.h"
#include "fx/FXLevelStandInInstaller.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/customreturn/CustomReturnState.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/workers/worker/WorkerComponents.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "tests/support/FakeBonusManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Builds a whole level in memory and times one call on it, FindConsumer. The Level constructor
// does the setup in a fixed order: waypoint grid, container bindings, interactables parsed from
// inline JSON, then the state changes that lead to gameplay. Both benchmarks make their Level
// before the loop and reach the measured state through its state_ pointer. The game state source
// is shared: the bindings receive it, and ChangeGameState writes it before firing the matching
// signal.
class SettableState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::LevelLoading;
};

// A waypoint's index is y * kWidth + x, so the grid's indices run from 0 to 1999.
constexpr int kWidth = 50;
constexpr int kHeight = 40;
// Counts consumers and others together; the home building and the source come on top. Keep it a
// multiple of kConsumers: with 16 consumers the step would be 18 and the loop would place 17 of
// them.
constexpr int kInteractables = 300;
constexpr int kConsumers = 10;

// The Cost names resource type 1, the type kSource gives, which is what makes this one a
// candidate.
const char* const kConsumer = R"({"objects": [{"name": "Consumer", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "ForwardStateController"}], "children": [{"name": "Wants",
    "components": [{"type": "BaseState", "BalanceSettings": {
    "Cost": [{"ResourceType": 1, "ResourceCount": 3}], "InteractionTime": 1, "WorkerCount": 1}}]}]}]})";
// Differs from kConsumer in its resource type, 0 instead of 1, so it adds to the targets to look
// through without becoming a candidate.
const char* const kOther = R"({"objects": [{"name": "Other", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "ForwardStateController"}], "children": [{"name": "Wants",
    "components": [{"type": "BaseState", "BalanceSettings": {
    "Cost": [{"ResourceType": 0, "ResourceCount": 3}], "InteractionTime": 1, "WorkerCount": 1}}]}]}]})";
// Delivering has to be the current state once the level has started, because the constructor casts
// the current state to CustomReturnState and throws if that fails.
const char* const kSource = R"({"objects": [{"name": "Mine", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "ForwardStateController"}], "children": [{"name": "Delivering",
    "components": [{"type": "CustomReturnState", "BalanceSettings": {
    "Give": [{"ResourceType": 1, "ResourceCount": 2}], "InteractionTime": 1, "WorkerCount": 1}}]},
    {"name": "Done", "components": [{"type": "BaseState"}]}]}]})";

struct Level {
    Level() {
        // The templates refer to components by type name, so the types are registered before the
        // first template is parsed.
        platform::di::RegisterContextComponents(host.Components());
        level::RegisterWorkerComponents(host.Components());
        level::RegisterInteractableComponents(host.Components());
        fx::RegisterEffectComponents(host.Components());
        SceneObject& root = SceneObject::Create("Paths");
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                SceneObject& object = SceneObject::Create("wp");
                object.SetParent(&root);
                object.transform().SetPosition(Vector3(static_cast<float>(x), static_cast<float>(y), 0));
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        // Links need a second pass: a waypoint points to its right and next-row neighbours, which
        // the first pass would not have created yet.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int i = y * kWidth + x;
                // The edge checks stop a row from running into the next: without this one, index
                // 49 would link to 50, the start of row 1. An inner point such as (3, 2), index
                // 103, links to 104, 153, 102 and 53. Each neighbour adds the link back, so paths
                // run both ways.
                if (x + 1 < kWidth) points[i]->ConnectedWayPoints.emplace_back(points[i + 1]);
                if (y + 1 < kHeight) points[i]->ConnectedWayPoints.emplace_back(points[i + kWidth]);
                if (x > 0) points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
                if (y > 0) points[i]->ConnectedWayPoints.emplace_back(points[i - kWidth]);
            }
        }
        auto& c = container;
        tests::BindWorkerLevel(c, points, state, input, {.declareTaskStatus = false});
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
        c.DeclareSignal<level::SubLevelChangedSignal>();
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        c.Install<level::CancelManagerInstaller>();
        c.Install(tasks);
        c.Install<fx::FXLevelStandInInstaller>();
        c.Install<fx::FXOutlineInstaller>(platform::engine::Template::Load("fx/FXOutline"));
        test_support::InstallFakeBonusManager(c);
        container.Build();

        Make(R"({"objects": [{"name": "Home", "components": [{"type": "ObjectContext"},
            {"type": "InteractableInstaller"}, {"type": "WorkerBuilding"}],
            "children": [{"name": "Built", "components": [{"type": "BaseState"}]}]}]})",
             0);
        // The consumers spread over the graph, the others in between.
        const int step = kInteractables / kConsumers;
        // The step is 30, so i = 15, 45, up to 285 become consumers, ten in all. Positions are six
        // indices apart: i = 15 lands on 91, which is (41, 1), and the last, i = 299, on 1795, so
        // none wraps round.
        for (int i = 0; i < kInteractables; ++i) Make(i % step == step / 2 ? kConsumer : kOther, 1 + i * 6);
        // Index 1025, the point (25, 20), which no other interactable occupies. By grid steps the
        // nearest consumer is i = 195 at (21, 23), seven links away.
        source = Make(kSource, kWidth * (kHeight / 2) + kWidth / 2).GetComponent<level::StateController>();
        // The changes are fired after every interactable exists, so that they can all hear them,
        // and one frame is stepped before the current state is read.
        ChangeGameState(save::GameState::BoosterApplying);
        ChangeGameState(save::GameState::PreGameplay);
        ChangeGameState(save::GameState::Gameplay);
        host.Step(1.0f / 60.0f);
        state_ = dynamic_cast<level::CustomReturnState*>(source->CurrentState());
        // Only the error text uses this count; it helps tell a level with no usable paths from one
        // where the choice itself failed.
        int reachable = 0;
        for (level::IInteractableTarget* target : container.Resolve<level::InteractableManager>().GetInteractableTargets()) {
            auto* controller = dynamic_cast<level::StateController*>(target);
            if (controller != nullptr && controller->IsPathAvailable()) ++reachable;
        }
        // Stops the run rather than timing a choice that finds nothing. The call also does a first
        // full choice, so the searches for the unchanged graph have been made before timing
        // starts.
        if (state_ == nullptr || state_->FindConsumer() == nullptr) {
            throw std::runtime_error("no consumer found; reachable: " + std::to_string(reachable));
        }
    }

    // Needs the waypoints and a built container. The modulo keeps a too large index on the grid,
    // where it would share a point with another object.
    SceneObject& Make(const char* document, int point) {
        auto prefab = platform::engine::Template::Parse(document, "bench interactable");
        return container.InstantiatePrefab(prefab, nullptr, points[point % (kWidth * kHeight)]->transform().position());
    }

    void ChangeGameState(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        // The old state is read before it is overwritten, and the new one is stored before the
        // signal fires, so a listener that asks the source gets the value the signal carries.
        signal->OldGameState = state.state;
        signal->NewGameState = next;
        state.state = next;
        container.Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }

    // Member order matters: the container comes after the host, state, input, waypoint list and
    // installer it works with, so it is destroyed before them.
    platform::engine::Host host;
    SettableState state;
    bench_pairs::StillInput input;
    std::vector<level::WayPoint*> points;
    level::TaskManagerInstaller tasks{level::TaskManagerInstallerSettings{1.0f}};
    platform::di::DiContainer container;
    // Both pointers are borrowed from the scene's objects and are set by the constructor.
    level::StateController* source = nullptr;
    level::CustomReturnState* state_ = nullptr;
};

void BM_ConsumerChoice300Interactables10Candidates(benchmark::State& state) {
    Level level;
    for (auto _ : state) benchmark::DoNotOptimize(level.state_->FindConsumer());
}
// In this unit the 0.5 ms limit reads as 500.
BENCHMARK(BM_ConsumerChoice300Interactables10Candidates)->Unit(benchmark::kMicrosecond);

void BM_ConsumerChoiceAfterGraphChange(benchmark::State& state) {
    Level level;
    auto& graph = level.container.Resolve<level::IPathGraph>();
    SceneObject& marker = SceneObject::Create("marker");
    // The last waypoint, index 1999 at (49, 39), has no interactable on it, so the marker changes
    // the graph without touching a candidate's point.
    level::WayPoint* corner = level.points.back();
    bool attached = false;
    for (auto _ : state) {
        // The toggle is kept out of the measured time. Flipping the flag attaches and detaches the
        // marker in turn, so every toggle is a real change.
        state.PauseTiming();
        attached = !attached;
        graph.ToggleGameObjectAttachment(corner, &marker, attached);
        state.ResumeTiming();
        benchmark::DoNotOptimize(level.state_->FindConsumer());
    }
}
// The count is fixed because the library otherwise picks it from measured time alone, and the
// paused toggles would not count towards it. 200 choices make 100 attachments and 100 detachments.
BENCHMARK(BM_ConsumerChoiceAfterGraphChange)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
