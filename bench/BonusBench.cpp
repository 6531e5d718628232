// The project-wide economy's per-frame work: one Tick of the bonus manager
// with the acceleration bonus running in play, and one Tick of the booster
// manager with the three boosters on infinite time. Limits: under 0.5 µs
// each, no allocation.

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

}  // namespace
