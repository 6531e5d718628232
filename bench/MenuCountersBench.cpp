// The menu's counters, tabs and star chest on the assembled game's menu: the
// lives counter's per-frame refresh with its allocations (the values it shows
// unchanged), a switch between two bottom tabs (the page shown and both
// tabs' tweens started; the tweens completed untimed) and a star chest
// refresh without a flight, on a profile whose stars flag reads false.

#include "BenchAllocations.h"

#include "meta/economy/wallet/StarManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/menu/chests/UIStarChest.h"
#include "ui/menu/counters/HSLifesButton.h"
#include "ui/menu/tabs/UITabButtons.h"
#include "ui/windows/managers/WindowManager.h"

#include <benchmark/benchmark.h>

namespace {

bool ToCountersMenu(game_test::LevelRoad& road, benchmark::State& state) {
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return false;
    }
    road.Step(240);
    return true;
}

void BM_LivesCounterRefresh(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToCountersMenu(road, state)) return;
    auto* lives = platform::engine::Object::FindObjectOfType<ui::HSLifesButton>();
    if (lives == nullptr) {
        state.SkipWithError("the menu has no lives counter");
        return;
    }
    lives->UpdateState();
    for (auto _ : state) lives->UpdateState();
    bench_pairs::CountAllocations(state, 1000, [&] { lives->UpdateState(); });
}
BENCHMARK(BM_LivesCounterRefresh);

void BM_TabSwitchTwoTabs(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToCountersMenu(road, state)) return;
    auto* cup = platform::engine::Object::FindObjectOfType<ui::UICupButton>();
    auto* energy = platform::engine::Object::FindObjectOfType<ui::UIEnergyStorageButton>();
    if (cup == nullptr || energy == nullptr) {
        state.SkipWithError("the menu has no bottom tabs");
        return;
    }
    bool onCup = false;
    for (auto _ : state) {
        onCup = !onCup;
        (onCup ? static_cast<ui::UIButton*>(cup) : static_cast<ui::UIButton*>(energy))->Click();
        state.PauseTiming();
        platform::tween::KillAll(true);
        road.Step(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabSwitchTwoTabs)->Unit(benchmark::kMicrosecond);

void BM_StarChestRefresh(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToCountersMenu(road, state)) return;
    auto* shipped = platform::engine::Object::FindObjectOfType<ui::UIStarChest>(true);
    if (shipped == nullptr) {
        state.SkipWithError("the menu has no star chest");
        return;
    }
    // The shipped widget, injected again with the profile above.
    test_support::ProfileSaveManager saves;
    saves.profile.SetFirstStarEvent();
    saves.profile.SetStarCount(4);
    meta::StarManager stars(road.Project().Bus(), saves);
    ui::UIStarChest* chest = shipped;
    chest->SetStarsTestFlag([](const save::ISaveStorage&) { return false; });
    chest->Construct(stars, road.Project().Bus(), road.Project().Resolve<ui::WindowManager>(), nullptr, saves, nullptr,
                     nullptr);
    chest->UpdateState();
    for (auto _ : state) chest->UpdateState();
    if (chest->IsFlying()) state.SkipWithError("a flight started");
}
BENCHMARK(BM_StarChestRefresh);

}  // namespace
