// The project-wide economy's per-frame work: one Tick of the bonus manager
// with the acceleration bonus running in play, and one Tick of the booster
// manager with the three boosters on infinite time. Limits: under 0.5 µs
// each, no allocation. And the fireworks strike's target choice on a level
// as busy as the busiest shipped one: 300 map objects on a 50 x 40 walk
// graph (2,000 waypoints), every one a rocket target. Limit: under 1 ms.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "bench/BenchAllocations.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/bonuses/BonusManager.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/economy/boosters/BoosterManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "tests/meta/fireworks/StrikeLevel.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

namespace {

class InPlay final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return save::GameState::Gameplay; }
};

meta::BoosterManagerInstallerSettings Asset() {
    meta::SettingsByGroup row;
    meta::BonusSettings acceleration;
    acceleration.PlayerSettings = {1000, core::BonusType::Acceleration, meta::BonusState::Disable};
    acceleration.BalanceSettings.Time = 1e9f;
    row.BonusSettings = {acceleration};
    for (const core::BoosterType type : {core::BoosterType::QuickResources, core::BoosterType::ProductionVan,
                                         core::BoosterType::FireworksStrikeBooster}) {
        meta::BoosterSettings booster;
        booster.PlayerSettings = {type, 3, 1e9f, 0};
        row.BoosterSetting.push_back(booster);
    }
    meta::BoosterManagerInstallerSettings asset;
    asset.BonusesBoostersSettings = {row};
    return asset;
}

// The economy of a run, as the booster installer binds it.
struct Economy {
    Economy() {
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.DeclareSignal<app::GamePauseChangedSignal>();
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<app::IGameStateSource>().FromInstance(state);
        container.Bind<app::GamePauseManager>().AsSingle();
        container.Install<meta::BoosterManagerInstaller>(Asset());
        container.Build();
    }
    platform::engine::Host host;
    test_support::ProfileSaveManager saves;
    InPlay state;
    platform::di::DiContainer container;
};

void BM_BonusManagerTickRunningBonus(benchmark::State& state) {
    Economy economy;
    auto& bonuses = economy.container.Resolve<meta::BonusManager>();
    economy.container.Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    for (auto _ : state) bonuses.Tick();
    bench_pairs::CountAllocations(state, 1000, [&] { bonuses.Tick(); });
}
BENCHMARK(BM_BonusManagerTickRunningBonus);

void BM_BoosterManagerTickInfiniteBoosters(benchmark::State& state) {
    Economy economy;
    auto& boosters = economy.container.Resolve<meta::BoosterManager>();
    for (auto _ : state) boosters.Tick();
    bench_pairs::CountAllocations(state, 1000, [&] { boosters.Tick(); });
}
BENCHMARK(BM_BoosterManagerTickInfiniteBoosters);

// Obstacles and givers in turn, spread over the grid; the home in a corner.
// The host goes first, as in the tests: the objects leave while the level's
// services still stand.
struct BusyStrikeLevel {
    explicit BusyStrikeLevel(int rocketTargets)
        : _host(std::make_unique<platform::engine::Host>()),
          _level(std::make_unique<meta_test::StrikeLevel>(*_host, 50, 40)),
          level(*_level) {
        level.strike.RocketTargets = rocketTargets;
        level.Place(meta_test::StrikeLevel::Home(), 0);
        for (int i = 0; i < 300; ++i) {
            const std::string name = "Object" + std::to_string(i);
            const int point = 7 + i * 6;
            level.Place(i % 2 == 0 ? meta_test::StrikeLevel::Obstacle(name) : meta_test::StrikeLevel::Giver(name), point);
        }
        level.Build();
    }
    ~BusyStrikeLevel() { _host.reset(); }

private:
    std::unique_ptr<platform::engine::Host> _host;
    std::unique_ptr<meta_test::StrikeLevel> _level;

public:
    meta_test::StrikeLevel& level;
};

void BM_FireworksTargetChoice300Interactables(benchmark::State& state) {
    BusyStrikeLevel busy(static_cast<int>(state.range(0)));
    auto& strike = busy.level.Strike();
    std::size_t chosen = 0;
    for (auto _ : state) {
        auto targets = strike.ChooseBonusTargets();
        chosen = targets.size();
        benchmark::DoNotOptimize(targets);
    }
    state.counters["chosen"] = static_cast<double>(chosen);
    int targets = 0;
    for (level::IInteractableTarget* target : busy.level.container.Resolve<level::InteractableManager>().GetInteractableTargets()) {
        auto* controller = dynamic_cast<level::StateController*>(target);
        if (controller != nullptr && controller->CanBeFireworkRocketTarget()) ++targets;
    }
    state.counters["targets"] = targets;
    state.counters["registered"] = static_cast<double>(busy.level.container.Resolve<level::InteractableManager>().GetInteractableTargets().size());
}
BENCHMARK(BM_FireworksTargetChoice300Interactables)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same right after an attachment change, so no search is cached.
void BM_FireworksTargetChoiceAfterGraphChange(benchmark::State& state) {
    BusyStrikeLevel busy(3);
    auto& strike = busy.level.Strike();
    auto& graph = busy.level.container.Resolve<level::IPathGraph>();
    platform::engine::SceneObject& marker = platform::engine::SceneObject::Create("marker");
    level::WayPoint* corner = busy.level.points.back();
    bool attached = false;
    for (auto _ : state) {
        state.PauseTiming();
        attached = !attached;
        graph.ToggleGameObjectAttachment(corner, &marker, attached);
        state.ResumeTiming();
        benchmark::DoNotOptimize(strike.ChooseBonusTargets());
    }
}
BENCHMARK(BM_FireworksTargetChoiceAfterGraphChange)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
