// The autoplay bot on the busy level (level_2 of the shipped packs, driven as
// the end-to-end tests drive it): one bot step in play (the filters over
// every active interactable, the selection, the tap), with a host frame
// between steps outside the timing; and the default selector's ordering of
// all the level's candidates. Allocations are counted over steps after the
// first, which sizes the reused buffers.

#include "BenchAllocations.h"
#include "BenchLevelRoad.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/DefaultSelector.h"
#include "devtools/bot/GameplayBotBehaviour.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/apps/game/LevelRoad.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using save::GameState;

// A fresh game in Gameplay on `level`; nullptr (and the benchmark skipped) when it does not get there.
std::unique_ptr<game_test::LevelRoad> BotBenchLevel(benchmark::State& state, int level) {
    auto road = bench_road::InGameplay(state, level);
    if (road == nullptr) return nullptr;
    // Not within 0.1 of 1, so the bot leaves it: the level must not be won during the run.
    platform::engine::Time::SetTimeScale(2.0f);
    return road;
}

std::vector<level::IInteractableTarget*> BotBenchCandidates(platform::di::DiContainer& level) {
    std::vector<level::IInteractableTarget*> active;
    for (level::IInteractableTarget* target : level.Resolve<level::InteractableManager>().GetInteractableTargets()) {
        if (target->GetGameObject() != nullptr && target->GetGameObject()->activeSelf()) active.push_back(target);
    }
    return active;
}

void BM_BotStepOnBusyLevel(benchmark::State& state) {
    auto road = BotBenchLevel(state, 2);
    if (!road) return;
    auto& bot = road->Project().Resolve<devtools::BotController>();
    state.counters["candidates"] = static_cast<double>(BotBenchCandidates(*road->LevelContainer()).size());
    bot.Step();
    road->Step();
    for (auto _ : state) {
        bot.Step();
        state.PauseTiming();
        road->Step();
        state.ResumeTiming();
    }
    long allocations = 0;
    const int steps = 300;
    for (int i = 0; i < steps; ++i) {
        bench_pairs::g_allocations = 0;
        bench_pairs::g_countingAllocations = true;
        bot.Step();
        bench_pairs::g_countingAllocations = false;
        allocations += bench_pairs::g_allocations.load();
        bench_pairs::FileCountedStacks(1);
        road->Step();
    }
    state.counters["allocs"] = static_cast<double>(allocations) / steps;
    if (road->Game().GetCurrentState() != GameState::Gameplay) state.SkipWithError("the level left Gameplay");
}
BENCHMARK(BM_BotStepOnBusyLevel)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_BotDefaultSelectorOrder(benchmark::State& state) {
    auto road = BotBenchLevel(state, 2);
    if (!road) return;
    platform::di::DiContainer& level = *road->LevelContainer();
    const std::vector<level::IInteractableTarget*> candidates = BotBenchCandidates(level);
    state.counters["candidates"] = static_cast<double>(candidates.size());
    devtools::DefaultSelector selector;
    std::vector<level::IInteractableTarget*> ordered;
    selector.Order(level, candidates, ordered);
    for (auto _ : state) {
        selector.Order(level, candidates, ordered);
        benchmark::DoNotOptimize(ordered.data());
    }
    bench_pairs::CountAllocations(state, 100, [&] { selector.Order(level, candidates, ordered); });
}
BENCHMARK(BM_BotDefaultSelectorOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
