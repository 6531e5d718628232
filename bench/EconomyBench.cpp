// The lives' frame tick (limit 50 ns, no allocation), their load with the
// catch-up and both migrations (limit 20 µs) and one coin purchase: test,
// report, take, save request (limit 5 µs).

#include "analytics/core/IGameAnalyticsGroup.h"
#include "bench/BenchAllocations.h"
#include "devtools/devmode/DevModeManager.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "meta/economy/wallet/CoinManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "meta/economy/wallet/EconomicSystem.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The backend's clock answered at once, always the same instant.
struct FixedTimeBackend final : online::IServiceTimeBackend {
    // The promise is already resolved when it is handed out, so the clock needs no frame and no
    // network round trip to get its answer.
    platform::promise::Promise<std::string> GetNtpTime() override {
        return platform::promise::Promise<std::string>::Resolved(
            R"({"status":200,"data":{"response":{"data":"1700000000000"},"success":true}})");
    }
};

// The clock and the lives keep working on the bus, the saves and the backend, so those are
// declared above them and outlive them. The lives are built here but not initialised: each
// benchmark calls Initialize itself, once the profile it wants is in place.
struct LivesRig {
    LivesRig() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<meta::EnergyCountChangedSignal>();
        clock = std::make_unique<online::NetworkTimeManager>(bus, &devMode, &saves, backend);
        // The clock is initialised before the lives are given it, because the profiles are stamped
        // with its seconds.
        clock->Initialize();
        // A rest time no frame run reaches: the countdown runs, no life comes.
        lives = std::make_unique<meta::EnergyManager>(bus, saves, meta::EnergyManager::BalanceSettings{1, 5, 1e6f}, *clock);
    }
    ~LivesRig() {
        // The reverse of the building order: the lives were given the clock, so they are disposed
        // while it still works.
        lives->Dispose();
        clock->Dispose();
    }
    // A record 70 minutes behind at 2 of its own maximum 50, from version 1.0.
    void OldProfile() {
        auto& profile = saves.profile;
        // With both marks gone the profile looks as if neither migration had run, so every timed
        // load has the same work to do.
        profile.Remove("custom:energy_migrated_from_1_0");
        profile.Remove("custom:migrated_from_energy_to_life");
        profile.Set<std::string>("analytics_start_version", "1.0.3");
        // The stamp is 70 * 60 = 4,200 seconds before the clock's present reading, which is the
        // gap that the catch-up has to cover.
        profile.SetEnergyManagerSettings<meta::EnergyManager::GameSettings>(
            {46, 50, 0, 0, clock->GetTotalSeconds() - 70 * 60});
    }

    test_support::HostHarness harness;
    platform::signals::SignalBus bus;
    devtools::DevModeManager devMode;
    test_support::ProfileSaveManager saves;
    FixedTimeBackend backend;
    std::unique_ptr<online::NetworkTimeManager> clock;
    std::unique_ptr<meta::EnergyManager> lives;
};

void BM_EnergyManagerTick(benchmark::State& state) {
    LivesRig rig;
    // Written before Initialize and stamped with the present second, so the run starts with no
    // lost time to catch up on.
    rig.saves.profile.SetEnergyManagerSettings<meta::EnergyManager::GameSettings>(
        {2, 5, 0, 0, rig.clock->GetTotalSeconds()});
    rig.lives->Initialize();
    rig.harness.Step(1, 1.0f / 60.0f);
    // The loop calls Tick directly and steps no frame, so each pass sees the frame time left by
    // the single step above.
    for (auto _ : state) {
        rig.lives->Tick();
        benchmark::DoNotOptimize(rig.lives->TimeToRestore());
    }
    bench_pairs::CountAllocations(state, 1000, [&] { rig.lives->Tick(); });
}
BENCHMARK(BM_EnergyManagerTick);

void BM_EnergyManagerLoadWithMigrations(benchmark::State& state) {
    LivesRig rig;
    // Initialised once, outside the loop; after that each load is started by firing the time
    // signal, not by calling the lives.
    rig.lives->Initialize();
    for (auto _ : state) {
        state.PauseTiming();
        rig.OldProfile();
        // The recorded saves are dropped while the timer is stopped, so they do not pile up over
        // the iterations.
        rig.saves.saves.clear();
        state.ResumeTiming();
        rig.bus.Fire(online::NetworkTimeReloadedSignal{});
        benchmark::DoNotOptimize(rig.lives->GetCurrentEnergy());
    }
}
BENCHMARK(BM_EnergyManagerLoadWithMigrations);

void BM_CoinPurchase(benchmark::State& state) {
    test_support::HostHarness harness;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
    bus.DeclareSignal<meta::CoinsSaveSignal>();
    test_support::ProfileSaveManager saves;
    meta::Economy table;
    table.CoinSettings.CoinBoosterProducts = {{core::BoosterType::Acceleration, 3, 1}};
    // The same table fills five of the slots, so whichever of them the economy picks, the booster
    // is sold on the same terms.
    meta::EconomicSystem economy(bus, saves, {table, table, table, table, table, {}});
    meta::CoinManager coins(bus, saves, economy);
    coins.Initialize();
    // A balance this large keeps the coins from running out during the run, so the timed path
    // stays that of a purchase that succeeds.
    coins.SetCoins(1'000'000'000);
    test_support::AnalyticsWire analytics;
    meta::CoinMarket market(coins, economy, nullptr, &analytics.Group());
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(market.PurchaseBooster(core::BoosterType::Acceleration));
        // The recorded saves and reports would grow with every purchase. They are emptied once in
        // 4,096 passes with the timer running, which spreads that cost thinly and avoids a pause
        // in each pass.
        if (++n == 4096) {
            n = 0;
            saves.saves.clear();
            analytics.Clear();
        }
    }
    coins.Dispose();
}
BENCHMARK(BM_CoinPurchase);

}  // namespace
