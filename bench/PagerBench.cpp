// The bottom pager on the assembled game's menu: a page switch through the
// tabs manager (the buttons switched, the open page hidden, the strip's
// slide started, the page shown; the tweens completed untimed) and a swipe
// answered, each with its allocations once warm.

#include "BenchAllocations.h"

#include "app/input/SwipeSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"

#include <benchmark/benchmark.h>

namespace {

ui::TabsManager* ToPagerMenu(game_test::LevelRoad& road, benchmark::State& state) {
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return nullptr;
    }
    road.Step(240);
    ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    if (menu == nullptr) {
        state.SkipWithError("the menu has no window manager");
        return nullptr;
    }
    return &menu->GetTabsManager();
}

void BM_PagerPageSwitch(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::TabsManager* tabs = ToPagerMenu(road, state);
    if (tabs == nullptr) return;
    ui::IWindow* pages[] = {&tabs->GetWindow<ui::HomeTabWindow>(), &tabs->GetWindow<ui::EnergyStorageWindow>()};
    int at = 0;
    auto next = [&] {
        at = 1 - at;
        tabs->Show(*pages[at]);
    };
    for (int i = 0; i < 4; ++i) next();  // warm
    for (auto _ : state) {
        next();
        state.PauseTiming();
        platform::tween::KillAll(true);
        state.ResumeTiming();
    }
    bench_pairs::CountAllocations(state, 200, [&] {
        next();
        platform::tween::KillAll(true);
    });
}
BENCHMARK(BM_PagerPageSwitch)->Unit(benchmark::kMicrosecond);

// Left from the home page and back right: each swipe finds its neighbour and opens it.
void BM_PagerSwipe(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::TabsManager* tabs = ToPagerMenu(road, state);
    if (tabs == nullptr) return;
    tabs->Show<ui::HomeTabWindow>();
    platform::signals::SignalBus& bus = road.Project().Bus();
    bool left = false;
    auto swipe = [&] {
        left = !left;
        bus.Fire(app::InputSwipeSignal{left ? app::ESwipe::Left : app::ESwipe::Right});
    };
    for (int i = 0; i < 4; ++i) swipe();
    for (auto _ : state) {
        swipe();
        state.PauseTiming();
        platform::tween::KillAll(true);
        state.ResumeTiming();
    }
    bench_pairs::CountAllocations(state, 200, [&] {
        swipe();
        platform::tween::KillAll(true);
    });
}
BENCHMARK(BM_PagerSwipe)->Unit(benchmark::kMicrosecond);

}  // namespace
