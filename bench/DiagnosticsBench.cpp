// The visual debugging markers of one path search on a 448-waypoint walk
// graph (a 28 x 16 grid): the search with its debug flag set, drawing a
// label per waypoint, the ends and the path through the pooled markers
// (markers), beside the same search without them (search). Each iteration
// asks a pair not asked before: a cached answer draws nothing.

#include "bench/BenchAllocations.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/VisualDebugComponents.h"
#include "devtools/devmode/VisualDebugManager.h"
#include "devtools/devmode/VisualDebugManagerInstaller.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kDiagnosticsColumns = 28;
constexpr int kDiagnosticsRows = 16;  // 448 waypoints

struct DiagnosticsWorld {
    test_support::HostHarness harness;
    devtools::DevModeManager devMode;
    platform::di::DiContainer container;
    platform::signals::SignalBus bus;
    std::vector<level::WayPoint*> points;
    std::unique_ptr<level::PathGraph> graph;
    int next = 0;

    explicit DiagnosticsWorld(bool markers) {
        devtools::RegisterVisualDebugComponents(harness.host().Components());
        devMode.DevModeFlag = markers;
        container.Bind<devtools::DevModeManager>().FromInstance(devMode);
        container.Install<devtools::VisualDebugManagerInstaller>();
        container.Build();
        bus.DeclareSignal<level::PathChangedSignal>();
        for (int r = 0; r < kDiagnosticsRows; ++r) {
            for (int c = 0; c < kDiagnosticsColumns; ++c) {
                auto& object = platform::engine::SceneObject::Create("wp");
                object.transform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0});
                points.push_back(&object.AddComponent<level::WayPoint>());
            }
        }
        auto at = [](int r, int c) { return r * kDiagnosticsColumns + c; };
        for (int r = 0; r < kDiagnosticsRows; ++r) {
            for (int c = 0; c < kDiagnosticsColumns; ++c) {
                if (c + 1 < kDiagnosticsColumns) {
                    points[at(r, c)]->ConnectedWayPoints.emplace_back(points[at(r, c + 1)]);
                    points[at(r, c + 1)]->ConnectedWayPoints.emplace_back(points[at(r, c)]);
                }
                if (r + 1 < kDiagnosticsRows) {
                    points[at(r, c)]->ConnectedWayPoints.emplace_back(points[at(r + 1, c)]);
                    points[at(r + 1, c)]->ConnectedWayPoints.emplace_back(points[at(r, c)]);
                }
            }
        }
        graph = std::make_unique<level::PathGraph>(points, bus, container.TryResolve<devtools::IVisualDebugManager>());
    }
    ~DiagnosticsWorld() { container.Dispose(); }

    // A pair never asked before: corner to corner-ish, walking the starts.
    void Search() {
        const int count = static_cast<int>(points.size());
        const int start = next % count;
        const int end = (count - 1 - next / count - start + count) % count;
        ++next;
        benchmark::DoNotOptimize(graph->SearchPath(start, end == start ? (end + 1) % count : end, true));
    }
};

void BM_DiagnosticsDebugSearch(benchmark::State& state) {
    DiagnosticsWorld world(state.range(0) != 0);
    world.Search();  // the pools warm
    for (auto _ : state) world.Search();
    bench_pairs::CountAllocations(state, 20, [&] { world.Search(); });
}
BENCHMARK(BM_DiagnosticsDebugSearch)->ArgName("markers")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
