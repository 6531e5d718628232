#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

class TrivialBehaviour : public platform::engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// One frame over 1,000 started behaviours (one per object) and no other work;
// the path allocates nothing per frame.
void BM_HostStepEmpty1000Components(benchmark::State& state) {
    using namespace platform::engine;
    Host host;
    TrivialBehaviour* first = nullptr;
    for (int i = 0; i < 1000; ++i) {
        auto& behaviour = SceneObject::Create("object").AddComponent<TrivialBehaviour>();
        if (first == nullptr) first = &behaviour;
    }
    host.Step(1.0f / 60.0f);  // Start runs here
    for (auto _ : state) host.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(first->updates);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HostStepEmpty1000Components);

}  // namespace
