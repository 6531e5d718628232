// The map effects' share of a frame of a big level: 20 outlines shown again
// by their handlers (same colour: a position and a scale update each), 8
// failed-task markers and 6 cancel signs counting down, then one whole host
// frame (the effects' ticks among everything else). Frames of no time keep
// the markers and signs alive for the whole run. The limit is part of the
// level effects' 40 µs frame; no allocation ("allocs" per frame).

#include "bench/BenchAllocations.h"
#include "fx/CancelTaskSignal.h"
#include "fx/effects/outline/FXOutlineManager.h"
#include "fx/effects/tasks/FXTaskMarkerFailedInstaller.h"
#include "fx/effects/tasks/FXTaskMarkerFailedManager.h"
#include "level/interactables/providers/IOutlineProvider.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "tests/support/MapEffects.h"
#include "level/workers/worker/EWorkerType.h"
#include "tests/support/Paths.h"
#include "tests/support/StubOutlineProvider.h"
#include "tests/support/StubTaskTarget.h"
#include "tests/support/StubWorker.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

struct MapEffectsLevel {
    MapEffectsLevel() : host(Options()) {
        auto& c = container;
        c.DeclareSignal<level::TaskCreatedSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        c.DeclareSignal<level::TaskCreationFailedNotEnoughWorkersSignal>();
        c.DeclareSignal<level::TaskCreationFailedPathBlockedSignal>();
        c.DeclareSignal<level::OutlineShowSignal>();
        test_support::InstallMapEffects(c);
        c.Install<fx::FXTaskMarkerFailedInstaller>(platform::engine::Template::Load("fx/FXTaskMarkerFailed"));
        c.Build();
        for (int i = 0; i < 20; ++i) {
            outlined.push_back(std::make_unique<test_support::StubOutlineProvider>(Vector3(float(i), 0, 0)));
        }
        for (int i = 0; i < 8; ++i) {
            targets.push_back(std::make_unique<test_support::ObjectTaskTarget>(SceneObject::Create("Target")));
            c.Bus().Fire(level::TaskCreationFailedNotEnoughWorkersSignal{targets.back().get(), level::EWorkerType{}});
        }
        for (int i = 0; i < 6; ++i) {
            walkers.push_back(std::make_unique<test_support::ObjectWorker>(SceneObject::Create("Walker")));
            c.Bus().Fire(fx::CancelTaskSignal{walkers.back().get()});
        }
        outlines = &c.Resolve<fx::FXOutlineManager>();
        for (auto& o : outlined) outlines->Show(*o, fx::EOutlineType::Green);
        host.Step(1.0f / 60.0f);
    }

    static platform::engine::HostOptions Options() {
        platform::engine::HostOptions options;
        options.contentPath = test_support::ContentDir();
        return options;
    }

    void Frame() {
        for (auto& o : outlined) outlines->Show(*o, fx::EOutlineType::Green);
        host.Step(0.0f);
    }
    bool Ready() {
        return outlines->Count() == 20 && container.Resolve<fx::FXTaskMarkerFailedManager>().Count() == 8;
    }

    platform::engine::Host host;
    platform::di::DiContainer container;
    fx::FXOutlineManager* outlines = nullptr;
    std::vector<std::unique_ptr<test_support::StubOutlineProvider>> outlined;
    std::vector<std::unique_ptr<test_support::ObjectTaskTarget>> targets;
    std::vector<std::unique_ptr<test_support::ObjectWorker>> walkers;
};

void BM_MapEffectsFrame(benchmark::State& state) {
    MapEffectsLevel level;
    if (!level.Ready()) state.SkipWithError("not 20 outlines and 8 markers shown");
    for (auto _ : state) level.Frame();
    bench_pairs::CountAllocations(state, 100, [&] { level.Frame(); });
}
BENCHMARK(BM_MapEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
