// The event windows on the assembled game's menu: a frame of the open
// collect-item window with its countdown (the shown second unchanged, with
// its allocations), the five-streak map's SetParams for a new event of five
// levels (the atlas request included), and the floating chests'
// initialisation with three collect events and the resources chest.

#include "BenchAllocations.h"

#include "meta/events/EventKinds.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/IChestManager.h"
#include "platform/di/DiContainer.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/FakeEventManager.h"
#include "ui/menu/floating/FloatingChestsWindow.h"
#include "ui/menu/floating/FloatingChestsWindowInstaller.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

// Brings the game to its menu and returns the window manager. On either failure the run is marked
// as skipped and null comes back, so a caller must return at once and not enter its loop.
ui::MenuWindowManager* EventBenchMenu(game_test::LevelRoad& road, benchmark::State& state) {
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return nullptr;
    }
    // 240 frames let the menu's opening work pass before anything is measured.
    road.Step(240);
    ui::MenuWindowManager* menu = road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    if (menu == nullptr) state.SkipWithError("the menu has no window manager");
    return menu;
}

// A running collect event of a year from now.
std::shared_ptr<meta::EventCollectItemOnLevel> EventBenchCollect(const std::string& id) {
    auto event = std::make_shared<meta::EventCollectItemOnLevel>();
    event->Id = id;
    event->EventType = meta::EEventType::CollectItemOnLevel;
    event->EventState = meta::EEventState::Active;
    // Started a day ago, so the event is already running; the cast brings the system clock's finer
    // time down to milliseconds.
    event->StartDate = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() - 24h);
    event->ActivateDate = event->StartDate;
    // 365 days counted from yesterday leave about 364, so the countdown cannot run out during a
    // benchmark.
    event->TimeDuration = 24h * 365;
    event->CurrentCount = 3;
    event->TargetCount = 10;
    return event;
}

void BM_EventWindowFrameWithCountdown(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::MenuWindowManager* menu = EventBenchMenu(road, state);
    if (menu == nullptr) return;
    auto params = std::make_shared<ui::EventCollectWindow::WindowParams>();
    params->CurrentEvent = EventBenchCollect("bench_keys");
    // The any holds a shared pointer to WindowParams, and any_cast matches the exact type, so
    // passing the params in another form would not reach the window.
    menu->Show<ui::EventCollectWindow>({std::any(params)});
    // The window gets 60 frames to open, so the loop meets it in its steady state.
    road.Step(60);
    auto& window = menu->GetWindow<ui::EventCollectWindow>();
    // Only this window's Update runs, without a frame of the game around it.
    for (auto _ : state) window.Update();
    bench_pairs::CountAllocations(state, 1000, [&] { window.Update(); });
}
BENCHMARK(BM_EventWindowFrameWithCountdown);

void BM_Strike5MapSetParamsFiveButtons(benchmark::State& state) {
    game_test::LevelRoad road;
    ui::MenuWindowManager* menu = EventBenchMenu(road, state);
    if (menu == nullptr) return;
    auto& map = menu->GetWindow<ui::EventStrike5MapWindow>();
    for (auto _ : state) {
        state.PauseTiming();
        // A new event object for each pass, made with the timer stopped; its id stays the same, so
        // only the object tells one pass from the next.
        auto streak = std::make_shared<meta::EventStrikeFive>();
        streak->Id = "bench_streak";
        streak->LevelList = {1, 2, 3, 4, 5};
        streak->CurrentLevel = 2;
        state.ResumeTiming();
        map.SetParams({streak});
        // One frame runs untimed after each call, so work that was put off to the next frame
        // neither counts nor piles up.
        state.PauseTiming();
        road.Step(1);
        state.ResumeTiming();
    }
    // Reported so that a reader can check the time against the five levels in the list.
    state.counters["buttons"] = static_cast<double>(map.LevelButtons().size());
}
BENCHMARK(BM_Strike5MapSetParamsFiveButtons)->Unit(benchmark::kMicrosecond);

void BM_FloatingChestsInitialiseThreeEvents(benchmark::State& state) {
    game_test::LevelRoad road;
    if (EventBenchMenu(road, state) == nullptr) return;
    test_support::FakeEventManager events;
    events.SetCurrentEvents({EventBenchCollect("a"), EventBenchCollect("b"), EventBenchCollect("c")});
    // A child of the project's container: what is bound here takes precedence, and the rest is
    // looked up in the project. This puts the fake events in place without touching the game's own
    // bindings.
    platform::di::DiContainer overlay(&road.Project());
    overlay.Bind<meta::IEventManager>().FromInstance(events);
    // The game's own chest manager is bound again under its interface, so the resources chest
    // comes from the real one.
    overlay.Bind<meta::IChestManager>().FromInstance(road.Project().Resolve<meta::ChestManager>());
    overlay.Install<ui::FloatingChestsWindowInstaller>(ui::FloatingChestsWindowInstallerSettings{"ui/menu/FloatingChestsWindow"});
    overlay.Build();
    auto& window = overlay.Resolve<ui::FloatingChestsWindow>();
    // The same window is initialised again in each pass, so all but the first start from a window
    // that already has its widgets.
    for (auto _ : state) window.InitializeInternal();
    state.counters["widgets"] = static_cast<double>(window.Chests().size());
    // Disposed while the fake events and the road, which the overlay refers to, are still alive.
    overlay.Dispose();
}
BENCHMARK(BM_FloatingChestsInitialiseThreeEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
