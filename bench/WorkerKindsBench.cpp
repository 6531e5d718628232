// The worker kinds' and the map's hot paths: the depth sorting's late tick
// over a level-sized list of map objects of which a few moved.

#include "bench/BenchAllocations.h"
#include "level/decoration/AlignManager.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <benchmark/benchmark.h>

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

}  // namespace
