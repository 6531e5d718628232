// The chests' draws (limits: a level or ad chest at its worst case, 100
// redraws over four sets, 50 µs; one without redraw 5 µs, each with the
// game's unpredictable generator), the daily reward's frame tick between
// its 5-second checks (limit 20 ns, no allocation) and the menu's level-chest
// list of 10 with 50 opened levels (limit 10 µs).

#include "bench/BenchAllocations.h"
#include "devtools/DevModeChangedSignal.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using core::ChestSetItemType;
using meta::ChestSet;
using meta::ChestSetItem;

// Hands out a reference to its own field, so FourSets can fill in the chest sets after the rig is
// built.
struct ChestsBenchEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// A ChestManager given boosters, saves, completed levels, economy and bus, with null for its other
// arguments. Member order matters: completed takes saves and bus when constructed, so they stand
// above it, and chests comes last so that it is destroyed before what it was given.
struct ChestsRig {
    ChestsRig() {
        meta::BoosterSettings locked;
        locked.PlayerSettings.Type = core::BoosterType::Acceleration;
        locked.BalanceSettings.UnlockLevel = 1000;
        boosters.boosters.emplace_back(locked);
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<save::ResetProgressSignal>();
        bus.DeclareSignal<devtools::DevModeChangedSignal>();
        completed.Initialize();
        chests = std::make_unique<meta::ChestManager>(nullptr, &boosters, saves, nullptr, &completed, nullptr, nullptr,
                                                      economy, nullptr, bus, nullptr, nullptr);
    }
    // Runs before any member is destroyed, so the bus and the saves still stand.
    ~ChestsRig() { completed.Dispose(); }
    // Four sets of four lines each; `locked` puts the locked booster in every line of the first set.
    void FourSets(bool locked) {
        // Indexed by set. With `locked` only set 0 changes, to four booster lines, so Coin drops
        // out and the other three kinds stay.
        const ChestSetItemType kinds[] = {ChestSetItemType::Coin, ChestSetItemType::Medal, ChestSetItemType::LifeRestore,
                                          ChestSetItemType::LifeInfinity};
        meta::ChestSetContainer container;
        for (int set = 0; set < 4; ++set) {
            ChestSet lines;
            for (int line = 0; line < 4; ++line) {
                const ChestSetItemType kind = locked && set == 0 ? ChestSetItemType::AccelerationBooster : kinds[set];
                lines.ChestItems.push_back(ChestSetItem{kind, 10 + line, 1 + line});
            }
            container.Items.push_back(lines);
        }
        // Replaces the whole list, so a second call does not add to the first.
        economy.economy.ChestSetSettings.AdChestSets = {container};
    }

    test_support::HostHarness host;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    ChestsBenchEconomy economy;
    test_support::FakeBoosterManager boosters;
    level::LevelCompletedManager completed{saves, bus};
    std::unique_ptr<meta::ChestManager> chests;
};

// The first set holds nothing but the locked booster, which is what forces the redraws. The rig is
// built outside the timed loop.
void BM_ChestDrawWorstCase(benchmark::State& state) {
    ChestsRig rig;
    rig.FourSets(true);
    for (auto _ : state) benchmark::DoNotOptimize(rig.chests->GetAdChest(0));
}
BENCHMARK(BM_ChestDrawWorstCase);

// Same rig and set sizes without the locked booster, so the gap to the worst case is the price of
// redrawing.
void BM_ChestDrawNoRedraw(benchmark::State& state) {
    ChestsRig rig;
    rig.FourSets(false);
    for (auto _ : state) benchmark::DoNotOptimize(rig.chests->GetAdChest(0));
}
BENCHMARK(BM_ChestDrawNoRedraw);

// Chests are marked opened at 10, 20 and so on to 500, and completions cover levels 0 to 499. Both
// are written before the loop, so only the list query is timed.
void BM_LevelChestLevels10With50Opened(benchmark::State& state) {
    ChestsRig rig;
    for (int level = 1; level <= 50; ++level) rig.saves.profile.SetLevelOpenChest(level * 10);
    for (int level = 0; level < 500; ++level) rig.completed.LevelCompleted(level, false, false);
    for (auto _ : state) benchmark::DoNotOptimize(rig.chests->GetLevelChestLevels(10));
}
BENCHMARK(BM_LevelChestLevels10With50Opened);

// Answers with an already resolved promise and a fixed time, so the clock needs no network.
struct ChestsBenchClock final : online::IServiceTimeBackend {
    platform::promise::Promise<std::string> GetNtpTime() override {
        return platform::promise::Promise<std::string>::Resolved(R"({"data":{"response":{"data":"1700000000000"}}})");
    }
};

void BM_DailyRewardsTick(benchmark::State& state) {
    test_support::HostHarness host;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<app::ApplicationPauseSignal>();
    bus.DeclareSignal<app::GameStateChangedSignalPtr>();
    bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
    ChestsBenchClock backend;
    online::NetworkTimeManager clock(bus, nullptr, nullptr, backend);
    clock.Initialize();
    meta::DailyRewardsManager daily(bus, saves, clock, 14);
    // The host is not stepped again, so this frame time holds for every tick; 5 seconds would be
    // five billion such frames.
    host.Step(1, 1e-9f);  // a frame time that keeps the check far away
    for (auto _ : state) daily.Tick();
    bench_pairs::CountAllocations(state, 1000, [&] { daily.Tick(); });
    // Reverse order of set-up: daily was given the clock, so it is disposed first.
    daily.Dispose();
    clock.Dispose();
}
BENCHMARK(BM_DailyRewardsTick);

}  // namespace
