// The level reports' hot paths: the progress estimate on the busiest shipped
// level, the context's bookkeeping of one task signal, one finished
// interaction heard by 20 designer measurements, and the "level_won" map
// with its records.

#include "../BenchAllocations.h"
#include "../BenchLevelRoad.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/GenericAnalyticsSystem.h"
#include "analytics/reports/CustomLevelAnalytics.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "tests/analytics/core/LevelAnalyticsRig.h"
#include "tests/apps/game/LevelRoad.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace level_reports_bench {

// Measures on a real level brought to gameplay. If the road does not get there, the function
// returns before the context is resolved, because there may be no level container to ask.
void BM_LevelProgressOnLevel2(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!bench_road::ToGameplay(state, road, 2)) return;
    auto& context = road.LevelContainer()->Resolve<analytics::AnalyticsLevelContext>();
    for (auto _ : state) benchmark::DoNotOptimize(context.GetCurrentSpentProgress());
    // The allocation count makes its own calls after the timed loop, so counting cannot slow the
    // measured ones.
    bench_pairs::CountAllocations(state, 1000, [&] { benchmark::DoNotOptimize(context.GetCurrentSpentProgress()); });
    // The level's totals are reported beside the time, so a slower result can be told from a level
    // whose content has grown.
    state.counters["consumed_total"] = context.GetTotalResources();
    state.counters["blockers"] = context.GetBlockedTotal();
}
BENCHMARK(BM_LevelProgressOnLevel2)->Unit(benchmark::kNanosecond);

// A finished task: the bus hands it to the context, which counts it.
void BM_TaskSignalBookkeeping(benchmark::State& state) {
    // The host is declared before the rig, so it exists when the rig builds its objects and is
    // still there when the rig is destroyed.
    platform::engine::Host host;
    analytics_test::LevelAnalyticsRig rig;
    rig.Build();
    auto& target = rig.Create({{100, level::EResourceType::Wood}}, false, {{3, level::EResourceType::Wood}});
    // The signal is built once, outside the loop, so only its delivery is timed. Each pass reports
    // the same task as finished again.
    const level::TaskStatusChangedSignal finished{rig.TaskOn(target), level::ETaskStatus::Finished};
    for (auto _ : state) rig.Bus().Fire(finished);
    bench_pairs::CountAllocations(state, 1000, [&] { rig.Bus().Fire(finished); });
}
BENCHMARK(BM_TaskSignalBookkeeping)->Unit(benchmark::kNanosecond);

// A task created and cancelled on a consumer: the stacks committed and
// taken back (the consumer hands its stacks out by value).
void BM_TaskCreatedAndCancelled(benchmark::State& state) {
    platform::engine::Host host;
    analytics_test::LevelAnalyticsRig rig;
    rig.Build();
    auto& target = rig.Create({{100, level::EResourceType::Wood}}, false, {{3, level::EResourceType::Wood}});
    const auto task = rig.TaskOn(target);
    const level::TaskCreatedSignal created{task};
    const level::TaskStatusChangedSignal cancelled{task, level::ETaskStatus::Cancelled};
    for (auto _ : state) {
        // The two signals belong together in this order: the cancel takes back what the creation
        // committed, so the committed stacks do not pile up over the iterations.
        rig.Bus().Fire(created);
        rig.Bus().Fire(cancelled);
    }
    // Each iteration fires two signals, so the items rate is per signal while the time is for the
    // pair.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TaskCreatedAndCancelled)->Unit(benchmark::kNanosecond);

// 20 measurements of every interaction kind over 10 map objects; one
// finished interaction on one of them.
void BM_InteractionFinishedWith20Measurements(benchmark::State& state) {
    platform::engine::Host host;
    analytics_test::LevelAnalyticsRig rig;
    rig.AddMetricsServices();
    rig.Build();
    std::vector<level::StateController*> controllers;
    std::vector<level::BaseState*> states;
    for (int i = 0; i < 10; ++i) {
        auto& root = platform::engine::SceneObject::Create("Object" + std::to_string(i));
        // The root is switched off before its components are added and stays off here, so the
        // state's balance and the controller's state list are filled in on an inactive object.
        root.SetActive(false);
        auto& child = platform::engine::SceneObject::Create("State");
        child.transform().SetParent(&root.transform());
        auto& controller = root.AddComponent<level::StateController>();
        auto& baseState = child.AddComponent<level::BaseState>();
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->Give = {{2, level::EResourceType::Wood}};
        baseState.BalanceSettings = balance;
        controller.States = {&baseState};
        controllers.push_back(&controller);
        states.push_back(&baseState);
    }
    // Taken in turn by i % 6, the six kinds cover 20 events unevenly: the first two come up four
    // times, the other four three times.
    const analytics::EAnalyticsAction actions[] = {
        analytics::EAnalyticsAction::InteractionFinishTime, analytics::EAnalyticsAction::CollectedResourcesCount,
        analytics::EAnalyticsAction::DestroyedEnemiesCount, analytics::EAnalyticsAction::StateUseCount,
        analytics::EAnalyticsAction::ControllerInteractionFinishTime, analytics::EAnalyticsAction::ManyObjectsUseCount};
    std::vector<analytics::AnalyticsEvent> events;
    for (int i = 0; i < 20; ++i) {
        analytics::AnalyticsEvent event;
        event.Action = actions[i % 6];
        event.EventID = "m" + std::to_string(i);
        // With 10 objects and 20 events, each object is the single target of two events, i and i +
        // 10. The lists add a neighbour, so an object also appears in events that do not have it
        // as their single target.
        event.TargetState = states[i % 10];
        event.TargetStateController = controllers[i % 10];
        event.TargetStates = {states[(i + 1) % 10], states[i % 10]};
        event.TargetStateControllers = {controllers[(i + 3) % 10], controllers[i % 10]};
        events.push_back(std::move(event));
    }
    auto& object = platform::engine::SceneObject::Create("LevelAnalytics");
    auto& custom = object.AddComponent<analytics::CustomLevelAnalytics>();
    // The events are moved in before Construct passes the bus and the managers, so the component
    // is never constructed with an empty list.
    custom.Events() = std::move(events);
    custom.Construct(rig.Bus(), rig.container->Resolve<level::TimeManager>(),
                     rig.container->Resolve<level::InteractableManager>(),
                     rig.container->Resolve<level::ResourceManager>());
    // Controller 4 is the single target of events 4 and 14, and it is in the controller lists of
    // events 1, 4, 11 and 14, since (1 + 3) % 10 = 4. The remaining events name other controllers,
    // so the signal meets both matching and unrelated measurements.
    const level::InteractionFinishedGlobalSignal finished{controllers[4]};
    for (auto _ : state) rig.Bus().Fire(finished);
    bench_pairs::CountAllocations(state, 1000, [&] { rig.Bus().Fire(finished); });
    // The component lives on a scene object, while the bus belongs to the rig, which is destroyed
    // before the host. Disposing here lets the component finish while the bus still exists.
    custom.Dispose();
}
BENCHMARK(BM_InteractionFinishedWith20Measurements)->Unit(benchmark::kNanosecond);

// The "level_won" map of a level with boosters, time boosters and bonuses used.
void BM_LevelWonParameters(benchmark::State& state) {
    // The three info values are built before the loop and the other arguments are constants, so
    // their lists are not rebuilt in the timing and each pass gets the same input.
    const analytics::BoosterUsedInfo boosters{{core::BoosterType::Acceleration, core::BoosterType::StartPack}, 200};
    const analytics::TimeBoosterUsedInfo timed{{core::BoosterType::SuperWorker}};
    const analytics::BonusUsedInfo bonuses{
        {{core::BonusType::MultifunctionalHammer, 3}, {core::BonusType::CancelTask, 1}, {core::BonusType::SuperWorker, 2}},
        150};
    for (auto _ : state) {
        benchmark::DoNotOptimize(analytics::GenericAnalyticsSystem::LevelWonParameters(
            12, boosters, bonuses, 1, 30, 240, 25, 1, 2, 80, false, 2, 200, 190, 0.25f, 12, 2, 6, 9, true, false,
            timed, 40, 3, 12, 7, true));
    }
}
BENCHMARK(BM_LevelWonParameters)->Unit(benchmark::kNanosecond);

}  // namespace level_reports_bench
