// The worker kinds' and the map's hot paths: the depth sorting's late tick
// over a level-sized list of map objects of which a few moved, and the
// flooded worker's planning of its way down six floors.

#include "bench/BenchAllocations.h"
#include "level/decoration/depth/AlignManager.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/kinds/flooded/FloodedRoute.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// 2,000 registered map objects; each iteration moves 50 of them (a different
// 50 each time; the 50 moves are timed too) and runs one late tick.
void BM_AlignLateTick2000Objects50Moved(benchmark::State& state) {
    test_support::HostHarness harness;
    level::SubLevelManager subLevels;
    level::AlignManager align;
    std::vector<level::MapEntity*> entities;
    entities.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        SceneObject& object = SceneObject::Create("entity");
        object.transform().SetPosition(Vector3(static_cast<float>(i % 50), static_cast<float>(i / 50), 0));
        auto& entity = object.AddComponent<level::MapEntity>();
        entity.Construct(subLevels, &align);
        entity.Initialize();
        entities.push_back(&entity);
    }
    align.LateTick();
    int next = 0;
    auto frame = [&] {
        for (int k = 0; k < 50; ++k) {
            level::MapEntity& entity = *entities[static_cast<std::size_t>((next + k * 40) % 2000)];
            Vector3 at = entity.transform().position();
            at.x += 0.01f;
            entity.transform().SetPosition(at);
        }
        next = (next + 1) % 2000;
        align.LateTick();
    };
    for (auto _ : state) frame();
    bench_pairs::CountAllocations(state, 100, frame);
    harness.DestroyScenes();
}
BENCHMARK(BM_AlignLateTick2000Objects50Moved)->Unit(benchmark::kMicrosecond);

// The planning of a flooded worker's way out (FloodedRoute, with the
// lookup of the tagged points) on a jittered 50 x 40 grid of 2,000
// waypoints, links both ways, a diagonal in every third cell and 40 objects
// standing on it, whose rows 2.5 apart span six floors (Main to SubDown4):
// two "Wait" and two "Resolve" points on every floor, the worker on the top
// row. The path cache is cleared before each planning (untimed), as a new
// worker meets the graph after the change that let it go.
void BM_FloodedPlanSixFloors(benchmark::State& state) {
    test_support::HostHarness harness;
    constexpr int kColumns = 50;
    constexpr int kRows = 40;
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    SceneObject& root = SceneObject::Create("Paths");
    std::vector<level::WayPoint*> points;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            SceneObject& object = SceneObject::Create("wp");
            object.SetParent(&root);
            object.transform().SetPosition(Vector3(c + jitter(random), -2.5f * r + jitter(random), 0));
            points.push_back(&object.AddComponent<level::WayPoint>());
        }
    }
    auto link = [&](int a, int b) {
        points[a]->ConnectedWayPoints.emplace_back(points[b]);
        points[b]->ConnectedWayPoints.emplace_back(points[a]);
    };
    auto at = [](int r, int c) { return r * kColumns + c; };
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c + 1 < kColumns) link(at(r, c), at(r, c + 1));
            if (r + 1 < kRows) link(at(r, c), at(r + 1, c));
            if (r + 1 < kRows && c + 1 < kColumns && (r + c) % 3 == 0) link(at(r, c), at(r + 1, c + 1));
        }
    }
    std::uniform_int_distribution<int> pick(0, kRows * kColumns - 1);
    for (int i = 0; i < 40; ++i) points[pick(random)]->ConnectedGameObjects.emplace_back(&SceneObject::Create("rock"));
    // Floor f holds rows whose y lies in its 18-unit band: Main rows 0-3, then 7 or 8 rows each.
    std::uniform_int_distribution<int> column(0, kColumns - 1);
    for (int floor = 0; floor < 6; ++floor) {
        std::vector<int> rows;
        for (int r = 0; r < kRows; ++r) {
            if (static_cast<int>(level::SubLevelManager::SubLevelTypeForHeight(-2.5f * r)) == floor) rows.push_back(r);
        }
        std::uniform_int_distribution<std::size_t> row(1, rows.size() - 2);
        for (const char* tag : {"Wait", "Wait", "Resolve", "Resolve"}) {
            points[at(rows[row(random)], column(random))]->gameObject().SetTag(tag);
        }
    }
    platform::signals::SignalBus bus;
    bus.DeclareSignal<level::PathChangedSignal>();
    level::PathGraph graph(points, bus);
    level::SubLevelManager subLevels;
    SceneObject& pebble = SceneObject::Create("pebble");
    const Vector3 worker = points[at(0, kColumns / 2)]->transform().position();
    std::size_t chosen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        graph.ToggleGameObjectAttachment(points[0], &pebble, true);
        graph.ToggleGameObjectAttachment(points[0], &pebble, false);
        state.ResumeTiming();
        const level::FloodedRoute route =
            level::FloodedRoute::Plan(graph, &subLevels, worker, level::ESubLevelType::Main,
                                      level::FindTaggedObjects("Wait"), level::FindTaggedObjects("Resolve"));
        chosen += route.Waits.size();
        benchmark::DoNotOptimize(route);
    }
    if (chosen != 6 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("not six floors planned");
    harness.DestroyScenes();
}
BENCHMARK(BM_FloodedPlanSixFloors)->Unit(benchmark::kMicrosecond);

}  // namespace
