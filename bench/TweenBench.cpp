#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>

namespace {

// One Tweens-phase pass over 1,000 playing moves, one per object (endless,
// so they keep running): the tween runner's work alone, without the frame.
void BM_Tween1000Moves(benchmark::State& state) {
    using namespace platform::engine;
    using namespace platform::tween;
    constexpr float dt = 1.0f / 60.0f;
    Host host;
    TweenManager& manager = TweenManager::For(host);
    for (int i = 0; i < 1000; ++i) {
        Transform& transform = SceneObject::Create("mover").transform();
        DOMove(transform, Vector3(static_cast<float>(i), 10.0f, 0.0f), 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    manager.Update(dt, dt);  // the first pass reads the start values
    for (auto _ : state) manager.Update(dt, dt);
    benchmark::DoNotOptimize(manager.TotalPlayingTweens());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Tween1000Moves);

}  // namespace
