// The host's frame against a hand-written frame loop over the same
// behaviours. With 1,000 started behaviours (one per object): Host::Step
// against advancing the same clock, calling ten empty handler lists and two
// loops over those very heap objects calling their virtual Update, then
// LateUpdate, on each enabled one. Empty: Host::Step against the clock and
// the ten empty lists.

#include "PairRatio.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using bench_pairs::PairTimer;

constexpr int kBehaviours = 1000;

// Update and LateUpdate are public so the peer's loop can call the same
// virtual functions the host calls.
class CountingBehaviour : public platform::engine::Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override {}
};

struct PlainFrame {
    float deltaTime = 0.0f;
    double time = 0.0;
    int frameCount = 0;
    std::array<std::vector<std::function<void()>>, 10> phases;

    void Step(float dt, const std::vector<CountingBehaviour*>& behaviours) {
        ++frameCount;
        deltaTime = dt;
        time += dt;
        for (auto& phase : phases) {
            for (auto& handler : phase) handler();
        }
        // Through the vtable, as the host calls them: the compiler sees the
        // final type here and would otherwise inline Update and drop LateUpdate.
        void (CountingBehaviour::*update)() = &CountingBehaviour::Update;
        void (CountingBehaviour::*lateUpdate)() = &CountingBehaviour::LateUpdate;
        benchmark::DoNotOptimize(update);
        benchmark::DoNotOptimize(lateUpdate);
        for (CountingBehaviour* behaviour : behaviours) {
            if (behaviour->enabled()) (behaviour->*update)();
        }
        for (CountingBehaviour* behaviour : behaviours) {
            if (behaviour->enabled()) (behaviour->*lateUpdate)();
        }
    }
};

std::vector<CountingBehaviour*> MakeBehaviours(int count) {
    std::vector<CountingBehaviour*> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(&platform::engine::SceneObject::Create("object").AddComponent<CountingBehaviour>());
    }
    return made;
}

void RunHost(benchmark::State& state, int count, const char* pair) {
    platform::engine::Host host;
    std::vector<CountingBehaviour*> behaviours = MakeBehaviours(count);
    host.Step(1.0f / 60.0f);  // Start runs here
    PairTimer timer(state);
    for (auto _ : state) host.Step(1.0f / 60.0f);
    timer.Finish(pair, true);
    if (!behaviours.empty()) benchmark::DoNotOptimize(behaviours.front()->updates);
}

// The same behaviours, made and started by a host in the same way; the
// loop calls them itself.
void RunPlain(benchmark::State& state, int count, const char* pair) {
    platform::engine::Host host;
    std::vector<CountingBehaviour*> behaviours = MakeBehaviours(count);
    host.Step(1.0f / 60.0f);
    PlainFrame frame;
    PairTimer timer(state);
    for (auto _ : state) {
        frame.Step(1.0f / 60.0f, behaviours);
        benchmark::ClobberMemory();
    }
    timer.Finish(pair, false);
    benchmark::DoNotOptimize(frame.frameCount);
    if (!behaviours.empty()) benchmark::DoNotOptimize(behaviours.front()->updates);
}

void BM_HostStep1000Behaviours(benchmark::State& state, bool ours) {
    if (ours) {
        RunHost(state, kBehaviours, "HostStep1000Behaviours");
    } else {
        RunPlain(state, kBehaviours, "HostStep1000Behaviours");
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}

void BM_HostStepEmpty(benchmark::State& state, bool ours) {
    if (ours) {
        RunHost(state, 0, "HostStepEmpty");
    } else {
        RunPlain(state, 0, "HostStepEmpty");
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_HostStep1000Behaviours, ours, true);
BENCHMARK_CAPTURE(BM_HostStep1000Behaviours, peer, false);
BENCHMARK_CAPTURE(BM_HostStepEmpty, ours, true);
BENCHMARK_CAPTURE(BM_HostStepEmpty, peer, false);
