// A frame of the level's effects in a level scene that the game's own
// installers make from the shipped templates: the project's reward effects
// (ProjectEffectsInstaller) and the level's (EffectsInstaller), stepped by
// the whole host frame (particles, tweens, routines, ticks, late updates).
// On screen: 30 effects of the effect player (24 work loops and 6 bursts),
// 45 reward icons in flight, 20 outlines shown again each frame by their
// handlers, 8 failed-task markers, 6 cancel signs and a blocked path's arrow
// and knobs. Each kind joins through one Add... call of LevelEffectsScene.
//
// Every 25 frames, with the clock stopped, the icons are sent off again, the
// bursts played again and the taps that make markers repeated, so each
// timed frame has the whole set on screen, and markers, bursts, signs and
// knobs expire (back to their pools) inside timed frames.

#include "BenchAllocations.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevHideUISignal.h"
#include "fx/CancelTaskSignal.h"
#include "fx/effects/EffectsInstaller.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/outline/FXOutlineManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/project/ProjectEffectsInstaller.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/signs/FXCancelTaskManager.h"
#include "fx/effects/tasks/FXTaskMarkerFailedManager.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/paths/Path.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StubOutlineProvider.h"
#include "tests/support/StubTaskTarget.h"
#include "tests/support/StubWorker.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/locators/UIIconLocatorResource.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

constexpr float kLevelFxDt = 1.0f / 60.0f;
constexpr int kLevelFxCycle = 25;

struct LevelEffectsScene {
    LevelEffectsScene() {
        platform::ui::RegisterComponents(harness.host().Components());
        fx::RegisterEffectComponents(harness.host().Components());
        runner = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();

        auto& p = project;
        p.DeclareSignal<devtools::DevHideUISignal>();
        p.DeclareSignal<app::GameStateChangedSignalPtr>();
        p.Bind<app::AsyncManager>().FromInstance(*runner);
        p.Bind<ui::IUIIconLocator>().To<ui::UIIconLocatorResource>().AsSingle();
        p.Install<fx::ProjectEffectsInstaller>();
        p.Build();

        // The level canvas's effect parents, as the HUD canvas has them.
        SceneObject& canvas = SceneObject::Create("GameCanvas");
        for (const char* child :
             {"FXHammer", "FXArrow", "FXCancelTasks", "FXBoosters", "FXFlyingGoals", "FXDroppableResources",
              "FXFloatingResources"}) {
            SceneObject::Create(child).transform().SetParent(&canvas.transform());
        }
        auto& c = level;
        c.DeclareSignal<level::TaskCreatedSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughWorkersSignal>();
        c.DeclareSignal<level::TaskCreationFailedPathBlockedSignal>();
        c.DeclareSignal<level::OutlineShowSignal>();
        c.DeclareSignal<level::InteractableCreatedSignal>();
        c.DeclareSignal<level::InteractableDestroyedSignal>();
        c.Bind<ui::UIGameCanvas>().FromInstance(canvas.AddComponent<ui::UIGameCanvas>());
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        c.Install<fx::EffectsInstaller>();
        c.Build();
        Step(1);
    }
    ~LevelEffectsScene() {
        level.Dispose();
        project.Dispose();
    }

    // `loops` work effects held until stopped and `bursts` one-shot effects
    // (played again each cycle), spread over the map.
    void AddEffects(int loops, int bursts) {
        auto& player = level.Resolve<fx::FXPlayer>();
        for (int i = 0; i < loops; ++i) player.Play("SparkleSphere", Vector3(static_cast<float>(i), 0, 0), -1);
        burstCount = bursts;
        PlayBursts();
    }
    // `count` reward icons, to be flown by FlyIcons.
    void AddIcons(int count) { icons = project.Resolve<fx::FXDroppableItemManager>().SpawnItem({}, count, {}, true); }
    // `count` outlined objects, shown again each frame as their handlers do.
    void AddOutlines(int count) {
        outlines = &level.Resolve<fx::FXOutlineManager>();
        for (int i = 0; i < count; ++i) {
            outlined.push_back(std::make_unique<test_support::StubOutlineProvider>(Vector3(float(i), 2, 0)));
        }
    }
    // Failed taps on `markers` targets, cancelled tasks of `cancels` workers,
    // and one tap whose way is blocked `knobs` waypoints from its target.
    void AddMarkers(int markers, int cancels, int knobs) {
        for (int i = 0; i < markers; ++i) {
            targets.push_back(std::make_unique<test_support::ObjectTaskTarget>(SceneObject::Create("Target")));
        }
        for (int i = 0; i < cancels; ++i) {
            walkers.push_back(std::make_unique<test_support::ObjectWorker>(SceneObject::Create("Walker")));
        }
        std::vector<level::WayPoint*> points;
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        for (int i = 0; i <= knobs; ++i) {
            SceneObject& point = SceneObject::Create("WayPoint");
            point.transform().SetPosition(Vector3(static_cast<float>(i), -3, 0));
            points.push_back(&point.AddComponent<level::WayPoint>());
        }
        if (points.size() >= 2) points[points.size() - 2]->ConnectedGameObjects.emplace_back(&obstacle);
        blocked = std::make_shared<const level::Path>(level::Path::EPathStatus::Blocked, std::move(points));
        Tap();
    }

    // What the stopped clock does each cycle.
    void Refresh() {
        towardsRight = !towardsRight;
        project.Resolve<fx::FXDroppableItemManager>().MoveItem(icons, Vector3(towardsRight ? 1000.0f : 0.0f, 500, 0));
        PlayBursts();
        Tap();
        Step(10);  // every icon under way
    }
    // One frame of the level: the outline handlers' shows, then the host frame.
    void Frame() {
        for (auto& o : outlined) outlines->Show(*o, fx::EOutlineType::Green);
        harness.Step(1, kLevelFxDt);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    int Effects() {
        int playing = 0;
        for (const auto& effect : level.Resolve<fx::FXPlayer>().Playables()) {
            playing += effect.Get() != nullptr ? 1 : 0;
        }
        return playing;
    }

    test_support::HostHarness harness;
    app::AsyncManager* runner = nullptr;
    platform::di::DiContainer project;
    platform::di::DiContainer level{&project};
    std::vector<fx::FXDroppableItem*> icons;
    fx::FXOutlineManager* outlines = nullptr;
    std::vector<std::unique_ptr<test_support::StubOutlineProvider>> outlined;
    std::vector<std::unique_ptr<test_support::ObjectTaskTarget>> targets;
    std::vector<std::unique_ptr<test_support::ObjectWorker>> walkers;
    std::shared_ptr<const level::Path> blocked;
    int burstCount = 0;
    bool towardsRight = false;

private:
    void PlayBursts() {
        auto& player = level.Resolve<fx::FXPlayer>();
        for (int i = 0; i < burstCount; ++i) {
            player.Play(i % 2 == 0 ? "SparkleUp" : "TimeIncrease", Vector3(static_cast<float>(i), 1, 0), 0.4f);
        }
    }
    void Tap() {
        auto& bus = level.Bus();
        for (auto& target : targets) {
            bus.Fire(level::TaskCreationFailedNotEnoughWorkersSignal{target.get(), level::EWorkerType{}});
        }
        for (auto& walker : walkers) bus.Fire(fx::CancelTaskSignal{walker.get()});
        if (blocked) bus.Fire(level::TaskCreationFailedPathBlockedSignal{nullptr, blocked});
    }
};

// One frame with the whole set on screen: CPU time per frame; allocations
// per frame over two cycles once the pools are warm; and what a frame shows
// on average over two more.
void BM_LevelEffectsFrame(benchmark::State& state) {
    LevelEffectsScene scene;
    scene.AddEffects(24, 6);
    scene.AddIcons(45);
    scene.AddOutlines(20);
    scene.AddMarkers(8, 6, 5);
    // Pools, their lists and particle buffers warm: the markers come back
    // every 3 cycles and the blocked path every 4, so 24 cycles see every
    // overlap of the pattern.
    for (int cycle = 0; cycle < 24; ++cycle) {
        scene.Refresh();
        scene.Step(kLevelFxCycle);
    }
    scene.Refresh();
    int frames = 0;
    for (auto _ : state) {
        if (frames == kLevelFxCycle) {
            state.PauseTiming();
            scene.Refresh();
            frames = 0;
            state.ResumeTiming();
        }
        scene.Frame();
        ++frames;
    }
    scene.Step(kLevelFxCycle - frames);  // the cycle ends as the others do
    long allocations = 0;
    for (int cycle = 0; cycle < 2; ++cycle) {
        scene.Refresh();
        bench_pairs::CountAllocations(state, kLevelFxCycle, [&] { scene.Frame(); });
        allocations += std::lround(state.counters["allocs"] * kLevelFxCycle);
    }
    state.counters["allocs"] = static_cast<double>(allocations) / (2 * kLevelFxCycle);
    double effects = 0, icons = 0, markers = 0;
    for (int cycle = 0; cycle < 2; ++cycle) {
        scene.Refresh();
        for (int i = 0; i < kLevelFxCycle; ++i) {
            scene.Frame();
            effects += scene.Effects();
            icons += scene.project.Resolve<fx::FXDroppableItemManager>().AliveCount();
            markers += static_cast<double>(scene.level.Resolve<fx::FXTaskMarkerFailedManager>().Count() +
                                           scene.level.Resolve<fx::FXCancelTaskManager>().Count());
        }
    }
    state.counters["effects"] = effects / (2 * kLevelFxCycle);
    state.counters["icons"] = icons / (2 * kLevelFxCycle);
    state.counters["outlines"] = static_cast<double>(scene.outlines->Count());
    state.counters["markers"] = markers / (2 * kLevelFxCycle);
}
BENCHMARK(BM_LevelEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
