// The progress bars' share of a frame: 60 shown bars of every kind (7
// producing, 6 worker producing, 7 round, 6 restore, 7 cooldown, 7
// interaction, 5 droppable, 5 several-worker, 5 tap count, 5 multiplier)
// over interactables of a level container, one Tick of each bar manager.
// The limit: under 15 µs and no allocation ("allocs" per frame).

#include "bench/StillInput.h"
#include "bench/TapSignals.h"
#include "bench/BenchAllocations.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/InteractableComponents.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/restoreable/RestoreableState.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "meta/economy/BonusSignals.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/worker/WorkerComponents.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/level/workers/worker/WorkerLevelBindings.h"
#include "tests/support/Paths.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/hud/bars/common/BarComponents.h"
#include "ui/hud/bars/timers/CooldownBarInstaller.h"
#include "ui/hud/bars/timers/CooldownBarManager.h"
#include "ui/hud/bars/workers/DroppableBarInstaller.h"
#include "ui/hud/bars/workers/DroppableBarManager.h"
#include "ui/hud/bars/workers/InteractionBarInstaller.h"
#include "ui/hud/bars/workers/InteractionBarManager.h"
#include "ui/hud/bars/workers/MultiplyBarInstaller.h"
#include "ui/hud/bars/workers/MultiplyBarManager.h"
#include "ui/hud/bars/producing/ProducingBarInstaller.h"
#include "ui/hud/bars/producing/ProducingBarManager.h"
#include "ui/hud/bars/timers/RestoreableBarInstaller.h"
#include "ui/hud/bars/timers/RestoreableBarManager.h"
#include "ui/hud/bars/timers/RoundBarInstaller.h"
#include "ui/hud/bars/timers/RoundBarManager.h"
#include "ui/hud/bars/workers/TapableBarInstaller.h"
#include "ui/hud/bars/workers/TapableBarManager.h"
#include "ui/hud/bars/producing/WorkerProducingBarInstaller.h"
#include "ui/hud/bars/producing/WorkerProducingBarManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// Reports Gameplay at any time, so whatever asks for the game state sees a level in play.
class PlayingState : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return save::GameState::Gameplay; }
};

// The object behind every bar kind except restore: an interactable with a single BaseState child,
// which its StateController hands out as the current state.
constexpr const char* kPlain = R"({"objects": [{"name": "Hut", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "StateController"}], "children": [{"name": "Idle",
    "components": [{"type": "BaseState", "BalanceSettings": {"InteractionTime": 1000000}}]}]}]})";
// Restore bars need a prefab of their own, because their start signal is fired with a
// RestoreableState, which a plain hut does not have.
constexpr const char* kRegrowing = R"({"objects": [{"name": "Bush", "components": [{"type": "ObjectContext"},
    {"type": "InteractableInstaller"}, {"type": "StateController"}], "children": [{"name": "Regrowing",
    "components": [{"type": "RestoreableState", "BalanceSettings": {"FloatParam0": 1000000}}],
    "children": [{"name": "ready"}, {"name": "empty"}]}]}]})";

// Builds a level container with nine bar managers, raises 60 bars by firing start signals, and
// keeps pointers to the managers that Frame ticks. Member order matters: the host comes first and
// so is destroyed last, and state, input and points are handed to the container's bindings, so
// they are declared before it and outlive it.
struct BarsLevel {
    BarsLevel() : host(Options()) {
        // Registered before any prefab is instantiated, since the templates name their components
        // only by text, such as StateController.
        platform::di::RegisterContextComponents(host.Components());
        level::RegisterWorkerComponents(host.Components());
        level::RegisterInteractableComponents(host.Components());
        platform::ui::RegisterComponents(host.Components());
        ui::RegisterBarComponents(host.Components());
        SceneObject& canvasObject = SceneObject::Create("GameCanvas");
        ui::UIGameCanvas& canvas = canvasObject.AddComponent<ui::UIGameCanvas>();
        // One child of the canvas for each bar kind with a manager. The several-worker bars have
        // neither an object nor a manager of their own here.
        for (const char* name : {"ProducingBar", "WorkerProducingBar", "RoundBar", "RestoreableBar", "CooldownBar",
                                 "InteractionBar", "DroppableBar", "TapableBar", "MultiplyBar"}) {
            SceneObject::Create(name).SetParent(&canvasObject);
        }
        SceneObject& wayPoint = SceneObject::Create("wp");
        points.push_back(&wayPoint.AddComponent<level::WayPoint>());
        tests::BindWorkerLevel(container, points, state, input);
        auto& c = container;
        // Signals, bindings and installers all go in before Build; resolving, firing and
        // instantiating come after it.
        c.DeclareSignal<level::SubLevelChangedSignal>();
        bench_pairs::DeclareTapSignals(c);
        c.DeclareSignal<meta::UpdateBonusSignal>();
        c.DeclareSignal<meta::CancelBonusSignal>();
        c.DeclareSignal<level::TaskRemovedSignal>();
        c.Bind<ui::UIGameCanvas>().FromInstance(canvas);
        c.Install<ui::ProducingBarInstaller>();
        c.Install<ui::WorkerProducingBarInstaller>();
        c.Install<ui::RoundBarInstaller>();
        c.Install<ui::RestoreableBarInstaller>();
        c.Install<ui::CooldownBarInstaller>();
        c.Install<ui::InteractionBarInstaller>();
        c.Install<ui::DroppableBarInstaller>();
        c.Install<ui::TapableBarInstaller>();
        c.Install<ui::MultiplyBarInstaller>();
        container.Build();

        const auto plain = platform::engine::Template::Parse(kPlain, "bench hut");
        const auto regrowing = platform::engine::Template::Parse(kRegrowing, "bench bush");
        auto& bus = container.Bus();
        // The bounds in the chain below are running totals, so each kind's count is the difference
        // between two neighbours: 7, 6, 7, 7, 7, 5, 5, 5 and 5, which makes 54. For example, i =
        // 12 is the last worker producing bar and i = 13 the first round one. The six restore bars
        // of the next loop bring the sum to 60, so a changed bound also changes what the
        // benchmark's check must expect.
        for (int i = 0; i < 54; ++i) {
            SceneObject& made = container.InstantiatePrefab(plain, nullptr, Vector3(static_cast<float>(i), 0, 0));
            auto* controller = made.GetComponent<level::StateController>();
            auto* s = dynamic_cast<level::BaseState*>(controller->CurrentState());
            // The large values of 1e6f keep the timed bars from running out during the
            // measurement.
            if (i < 7) bus.Fire(ui::ProducingStartSignal{s, 1, 1e6f});
            else if (i < 13) bus.Fire(ui::WorkerProducingStartSignal{s, 1e6f, 1});
            else if (i < 20) bus.Fire(ui::RoundBarStartSignal{s, {}, 1e6f, 1e6f, 1});
            else if (i < 27) bus.Fire(ui::CooldownStartSignal{s, 1e6f, 1e6f});
            else if (i < 34) {
                // The interaction bars are raised by no bar signal: they follow a task reported as
                // Running, so a real task is made on the controller.
                auto task = std::make_shared<level::Task>(*controller, level::ResourceStacks{}, 0.0f,
                                                          level::ETaskPriority::Low, false, level::ETaskType::Async);
                // Held for the life of the level, so the tasks do not end with the signals that
                // carry them.
                tasks.push_back(task);
                bus.Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Running});
            } else if (i < 39) bus.Fire(ui::DroppableProducingStartSignal{s, 1, 1e6f, 1});
            else if (i < 44) bus.Fire(ui::SeveralWorkerInteractStartSignal{s, 2, 1e6f, 1, 1.5f});
            else if (i < 49) bus.Fire(ui::TapableBarStartedSignal{s, 1, 5});
            else bus.Fire(ui::MultiplyStartSignal{s, 2, 1});
        }
        for (int i = 0; i < 6; ++i) {
            SceneObject& made = container.InstantiatePrefab(regrowing, nullptr, Vector3(static_cast<float>(i), 5, 0));
            auto* s = dynamic_cast<level::RestoreableState*>(made.GetComponent<level::StateController>()->CurrentState());
            bus.Fire(ui::RestoreableStartRestoreSignal{s, {}, 1e6f, 1e6f, 1});
        }
        // One host frame before measuring, so first-frame work such as Start stays out of the
        // timed loop.
        host.Step(1.0f / 60.0f);
        // Eight pointers for nine managers: the tap manager is counted in Shown but is not in this
        // list, so Frame does not tick it. The pointers own nothing and are good only as long as
        // the container.
        ticks = {&container.Resolve<ui::ProducingBarManager>(), &container.Resolve<ui::WorkerProducingBarManager>(),
                 &container.Resolve<ui::RoundBarManager>(),     &container.Resolve<ui::RestoreableBarManager>(),
                 &container.Resolve<ui::CooldownBarManager>(),  &container.Resolve<ui::InteractionBarManager>(),
                 &container.Resolve<ui::DroppableBarManager>(), &container.Resolve<ui::MultiplyBarManager>()};
    }

    static platform::engine::HostOptions Options() {
        platform::engine::HostOptions options;
        options.contentPath = test_support::ContentDir();
        return options;
    }

    // Sums the bars of all nine managers, tap bars included, so a start signal that raised no bar
    // shows up as a total below 60.
    std::size_t Shown() {
        auto& c = container;
        return c.Resolve<ui::ProducingBarManager>().BarCount() + c.Resolve<ui::WorkerProducingBarManager>().BarCount() +
               c.Resolve<ui::RoundBarManager>().BarCount() + c.Resolve<ui::RestoreableBarManager>().BarCount() +
               c.Resolve<ui::CooldownBarManager>().BarCount() + c.Resolve<ui::InteractionBarManager>().BarCount() +
               c.Resolve<ui::DroppableBarManager>().BarCount() + c.Resolve<ui::TapableBarManager>().BarCount() +
               c.Resolve<ui::MultiplyBarManager>().BarCount();
    }

    // Ticks the managers directly and does not step the host, so the interactables' own updates
    // are not part of the measured time.
    void Frame() {
        for (platform::di::ITickable* tickable : ticks) tickable->Tick();
    }

    platform::engine::Host host;
    PlayingState state;
    bench_pairs::StillInput input;
    std::vector<level::WayPoint*> points;
    platform::di::DiContainer container;
    std::vector<std::shared_ptr<level::Task>> tasks;
    std::vector<platform::di::ITickable*> ticks;
};

void BM_HudBarsFrameOf60Bars(benchmark::State& state) {
    BarsLevel level;
    // With fewer bars the frame would look cheaper than it is. Called before the loop,
    // SkipWithError makes the loop below run zero times.
    if (level.Shown() != 60) state.SkipWithError("not 60 bars shown");
    for (auto _ : state) level.Frame();
    state.SetItemsProcessed(state.iterations() * 60);
    // A separate pass of 100 frames after the timed loop, so the counting does not touch the
    // timing.
    bench_pairs::CountAllocations(state, 100, [&] { level.Frame(); });
}
BENCHMARK(BM_HudBarsFrameOf60Bars)->Unit(benchmark::kMicrosecond);

}  // namespace
