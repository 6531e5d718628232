// The reward windows on the assembled game in the menu: one show of the
// daily rewards window (seven tiles read), one frame of the life storage
// window between two countdown redraws (no allocation), and the claim of a
// mail of six gifts.

#include "bench/BenchAllocations.h"
#include "online/community/InboxMessage.h"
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
    menu->Show<ui::LifeStorageWindow>();
    road.Step(60);
    auto& window = menu->GetWindow<ui::LifeStorageWindow>();
    for (auto _ : state) window.Update();
    bench_pairs::CountAllocations(state, 30, [&] { window.Update(); });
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
    for (auto _ : state) {
        state.PauseTiming();
        menu->Show<ui::InboxMessageWindow>({std::any(message)});
        road.Step(90);
        state.ResumeTiming();
        inbox.OnContinueClick();
        state.PauseTiming();
        road.Step(90);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InboxClaimSixGifts)->Unit(benchmark::kMicrosecond);

}  // namespace
