// The reward windows on the assembled game in the menu: one show of the
// daily rewards window (seven tiles read), one frame of the life storage
// window with its countdown shown (no allocation while the second stays),
// and the claim of a mail of six gifts without their icons.

#include "bench/BenchAllocations.h"
#include "online/community/InboxMessage.h"
#include "meta/economy/lives/EnergyManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/rewards/LifeStorageWindow.h"

#include <benchmark/benchmark.h>

namespace {

ui::MenuWindowManager* RewardMenu(game_test::LevelRoad& road, benchmark::State& state) {
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return nullptr;
    }
    road.Step(120);
    ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    if (menu == nullptr) state.SkipWithError("no menu window manager");
    return menu;
}

void BM_DailyRewardsWindowShow(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::MenuWindowManager* menu = RewardMenu(road, state);
    if (menu == nullptr) return;
    for (auto _ : state) {
        menu->Show<ui::DailyRewardsWindow>();
        state.PauseTiming();
        menu->Hide<ui::DailyRewardsWindow>();
        road.Step(40);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DailyRewardsWindowShow)->Unit(benchmark::kMicrosecond);

void BM_LifeStorageWindowFrame(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::MenuWindowManager* menu = RewardMenu(road, state);
    if (menu == nullptr) return;
    road.Profile().SetCurrentLevel(3);
    // A life missing: the restore tab counts down to the next one.
    auto& lives = road.Project().Resolve<meta::EnergyManager>();
    lives.SpendEnergy();
    menu->Show<ui::LifeStorageWindow>();
    road.Step(60);
    auto& window = menu->GetWindow<ui::LifeStorageWindow>();
    platform::engine::SceneObject* countdown = window.RestoringContent();
    if (lives.IsFull() || countdown == nullptr || !countdown->activeInHierarchy()) {
        state.SkipWithError("the life storage window shows no countdown");
        return;
    }
    for (auto _ : state) window.Update();
    // Frames of one second: the redraw at the change of second is counted
    // apart from the frames while the second stays.
    const int framesPerSecond = static_cast<int>(1.0f / platform::engine::Time::unscaledDeltaTime() + 0.5f);
    long redrawAllocations = 0;
    long stayAllocations = 0;
    int redraws = 0;
    const int frames = framesPerSecond * 10;
    for (int i = 0; i < frames; ++i) {
        const long start = bench_pairs::g_allocations.load();
        bench_pairs::g_countingAllocations = true;
        const float rest = window.SecondsToRedraw();
        window.Update();
        bench_pairs::g_countingAllocations = false;
        const bool redrawn = window.SecondsToRedraw() > rest;  // rearmed
        const long spent = bench_pairs::g_allocations.load() - start;
        if (redrawn) {
            ++redraws;
            redrawAllocations += spent;
        } else {
            stayAllocations += spent;
        }
    }
    state.counters["allocs"] = static_cast<double>(stayAllocations) / (frames - redraws);
    state.counters["allocs_per_redraw"] = redraws > 0 ? static_cast<double>(redrawAllocations) / redraws : 0.0;
    state.counters["redraws"] = redraws;
}
BENCHMARK(BM_LifeStorageWindowFrame)->Unit(benchmark::kNanosecond);

void BM_InboxClaimSixGifts(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::MenuWindowManager* menu = RewardMenu(road, state);
    if (menu == nullptr) return;
    auto& inbox = menu->GetWindow<ui::InboxMessageWindow>();
    online::InboxMessage message;
    message.Title = "Gifts";
    for (auto type : {core::ChestSetItemType::Coin, core::ChestSetItemType::LifeInfinity,
                      core::ChestSetItemType::AccelerationBooster, core::ChestSetItemType::SuperWorkerBonus,
                      core::ChestSetItemType::QuickResourcesBoosterInfinity, core::ChestSetItemType::LifeIncreaseMax}) {
        online::InboxMessageGift gift;
        gift.Type = type;
        gift.Count = 1;
        message.Gifts.push_back(gift);
    }
    auto claimOnce = [&](bool timed) {
        if (timed) state.PauseTiming();
        menu->Show<ui::InboxMessageWindow>({std::any(message)});
        road.Step(90);
        if (timed) state.ResumeTiming();
        inbox.Claim();
        if (timed) state.PauseTiming();
        // The icons and the hide are not the claim's.
        inbox.FlyClaimedIcons();
        menu->Hide<ui::InboxMessageWindow>();
        road.Step(90);
        if (timed) state.ResumeTiming();
    };
    claimOnce(false);
    for (auto _ : state) claimOnce(true);
    state.counters["gifts"] = static_cast<double>(message.Gifts.size());
}
BENCHMARK(BM_InboxClaimSixGifts)->Unit(benchmark::kMicrosecond);

}  // namespace
