#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Waits.h"

#include <benchmark/benchmark.h>

namespace routines_bench {
namespace {

using platform::routines::NextFrame;
using platform::routines::Routine;

Routine CountFrames(long& resumptions) {
    for (;;) {
        co_await NextFrame();
        ++resumptions;
    }
}

// One routine resumption (a routine waiting for the next frame), measured as
// a frame of 1,000 such routines on one runner divided by 1,000; the frame
// cost of an empty host is included. Resuming allocates nothing.
void BM_RoutineResume(benchmark::State& state) {
    using namespace platform::engine;
    Host host;
    auto& runner = SceneObject::Create("AsyncManager").AddComponent<platform::routines::RoutineRunner>();
    long resumptions = 0;
    for (int i = 0; i < 1000; ++i) runner.StartRoutine(CountFrames(resumptions));
    host.Step(1.0f / 60.0f);
    for (auto _ : state) host.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(resumptions);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RoutineResume);

}  // namespace
}  // namespace routines_bench
