// Routine resumption against bare coroutine resumption: a frame of 1,000
// routines waiting NextFrame on one runner (the host's step included)
// against 1,000 minimal coroutines resumed in a loop over their handles.

#include "PairRatio.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Waits.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

namespace routine_pair_bench {
namespace {

using bench_pairs::PairTimer;

// Used by both sides and by the item count, so the two report the same number of resumptions per
// iteration.
constexpr int kRoutines = 1000;

// Never returns, and writes through a reference, so the counter has to outlive the routine. The
// count rises only after a wait ends, so reaching the first wait adds nothing.
platform::routines::Routine CountFrames(long& resumptions) {
    for (;;) {
        co_await platform::routines::NextFrame();
        ++resumptions;
    }
}

// The least coroutine: suspends at every step, owned by whoever holds its handle.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Creating the coroutine runs none of its body; the first resume does.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    // A plain handle with no destructor: dropping a Bare leaves the frame alive, and copies of the
    // handle refer to the same frame. Whoever keeps it must call destroy exactly once.
    std::coroutine_handle<promise_type> handle;
};

Bare BareCounter(long& resumptions) {
    for (;;) {
        co_await std::suspend_always{};
        ++resumptions;
    }
}

// The counter is declared outside both branches, so it is still there when the host, and the
// routines with it, are torn down at the end of the first branch.
void BM_RoutineResume1000(benchmark::State& state, bool ours) {
    long resumptions = 0;
    if (ours) {
        platform::engine::Host host;
        auto& runner = platform::engine::SceneObject::Create("AsyncManager")
                           .AddComponent<platform::routines::RoutineRunner>();
        for (int i = 0; i < kRoutines; ++i) runner.StartRoutine(CountFrames(resumptions));
        // An untimed first frame keeps the routines' start out of the measurement.
        host.Step(1.0f / 60.0f);
        PairTimer timer(state);
        for (auto _ : state) host.Step(1.0f / 60.0f);
        timer.Finish("RoutineResume1000", true);
    } else {
        std::vector<std::coroutine_handle<>> handles;
        for (int i = 0; i < kRoutines; ++i) {
            handles.push_back(BareCounter(resumptions).handle);
            // Moves the coroutine from its initial suspension to the wait inside its loop without
            // counting. From then on each resume is exactly one increment, 1,000 per iteration.
            handles.back().resume();
        }
        PairTimer timer(state);
        for (auto _ : state) {
            for (auto handle : handles) handle.resume();
        }
        timer.Finish("RoutineResume1000", false);
        // The loops never finish, so the frames would leak without this. Destroying is allowed
        // because each coroutine is suspended at its wait.
        for (auto handle : handles) handle.destroy();
    }
    benchmark::DoNotOptimize(resumptions);
    // Turns the frame time into a rate per single resumption: 10 iterations count as 10,000 items.
    state.SetItemsProcessed(state.iterations() * kRoutines);
}

BENCHMARK_CAPTURE(BM_RoutineResume1000, ours, true);
BENCHMARK_CAPTURE(BM_RoutineResume1000, peer, false);

}  // namespace
}  // namespace routine_pair_bench
