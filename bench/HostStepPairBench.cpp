// The host's frame against a hand-written frame loop. With 1,000 started
// behaviours (one per object): Host::Step against two loops over the same
// number of heap objects calling a virtual Update, then a virtual
// LateUpdate, on each active one. Empty: Host::Step against advancing the
// same clock and calling ten empty handler lists.

#include "PairRatio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Host.h"
#include "platform/engine/SceneObject.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench_pairs::PairTimer;

constexpr int kBehaviours = 1000;

class CountingBehaviour : public platform::engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

struct PlainBehaviour {
    virtual ~PlainBehaviour() = default;
    virtual void Update() { ++updates; }
    virtual void LateUpdate() {}
    bool active = true;
    int updates = 0;
};

struct PlainFrame {
    float deltaTime = 0.0f;
    double time = 0.0;
    int frameCount = 0;
    std::array<std::vector<std::function<void()>>, 10> phases;

    void Step(float dt, std::vector<std::unique_ptr<PlainBehaviour>>& behaviours) {
        ++frameCount;
        deltaTime = dt;
        time += dt;
        for (auto& phase : phases) {
            for (auto& handler : phase) handler();
        }
        for (auto& behaviour : behaviours) {
            if (behaviour->active) behaviour->Update();
        }
        for (auto& behaviour : behaviours) {
            if (behaviour->active) behaviour->LateUpdate();
        }
    }
};

void RunHost(benchmark::State& state, int behaviours, const char* pair) {
    platform::engine::Host host;
    CountingBehaviour* first = nullptr;
    for (int i = 0; i < behaviours; ++i) {
        auto& behaviour = platform::engine::SceneObject::Create("object").AddComponent<CountingBehaviour>();
        if (first == nullptr) first = &behaviour;
    }
    host.Step(1.0f / 60.0f);  // Start runs here
    PairTimer timer(state);
    for (auto _ : state) host.Step(1.0f / 60.0f);
    timer.Finish(pair, true);
    if (first != nullptr) benchmark::DoNotOptimize(first->updates);
}

void RunPlain(benchmark::State& state, int count, const char* pair) {
    std::vector<std::unique_ptr<PlainBehaviour>> behaviours;
    for (int i = 0; i < count; ++i) behaviours.push_back(std::make_unique<PlainBehaviour>());
    PlainFrame frame;
    PairTimer timer(state);
    for (auto _ : state) {
        frame.Step(1.0f / 60.0f, behaviours);
        benchmark::ClobberMemory();
    }
    timer.Finish(pair, false);
    benchmark::DoNotOptimize(frame.frameCount);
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
