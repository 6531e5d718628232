// Developer mode's hot paths: one developer command through every handler
// of the project and a level (none of them acts on it), the developer
// menu's order of 30 cheats, one row spawned from the warm pool and given
// back, and a developer-mode change heard by 30 developer-only objects.

#include "BenchAllocations.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"  // the menu's bindings name it
#include "devtools/DevModeChangedSignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/DevHideUISignal.h"
#include "devtools/devmode/CheatOrder.h"
#include "devtools/devmode/DevMenuListItem.h"
#include "devtools/devmode/DevModeBonusesHandler.h"
#include "devtools/devmode/DevModeComponent.h"
#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/DevModeNextLevelHandler.h"
#include "devtools/devmode/DevModeResourcesHandler.h"
#include "devtools/devmode/DevModeRestartHandler.h"
#include "devtools/devmode/DevModeSpeedUpHandler.h"
#include "devtools/devmode/DevModeUIHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using devtools::DevModeCommandSignal;

// Times four developer-mode paths: a command fired at six handlers, a menu sort, a pooled row's
// round trip and a signal heard by many components. Each benchmark builds its objects first, runs
// the timed loop, then passes the same work to CountAllocations with 1000 and adds its counters.
// Signals are declared before the objects that use them are made, and what subscribes is disposed
// while its bus is still alive. The handlers take null for several dependencies, which is enough
// because none of them acts on the AutoReset command.
void BM_DevModeCommandThroughEveryHandler(benchmark::State& state) {
    platform::engine::Host host;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<DevModeCommandSignal>();
    bus.DeclareSignal<devtools::DevHideUISignal>();
    test_support::ProfileSaveManager saves;
    ui_test::LevelGroupsRig levels(bus, saves, 100);
    devtools::DevModeBonusesHandler bonuses(&bus, nullptr, nullptr, nullptr);
    devtools::DevModeResourcesHandler resources(&bus, nullptr, nullptr);
    devtools::DevModeUIHandler hideUI(bus);
    devtools::DevModeNextLevelHandler nextLevel(*levels.game, &bus, nullptr, &saves, nullptr);
    devtools::DevModeRestartHandler restart(nullptr, *levels.game, &bus, nullptr);
    devtools::DevModeSpeedUpHandler speedUp(&bus);
    std::vector<platform::di::IInitializable*> handlers{&bonuses, &resources, &hideUI, &nextLevel, &restart, &speedUp};
    for (auto* handler : handlers) handler->Initialize();
    const DevModeCommandSignal command{DevModeCommandSignal::ECommand::AutoReset, {}};
    for (auto _ : state) bus.Fire(command);
    bench_pairs::CountAllocations(state, 1000, [&] { bus.Fire(command); });
    state.counters["handlers"] = static_cast<double>(handlers.size());
    for (auto* handler : {static_cast<platform::di::IDisposable*>(&bonuses), static_cast<platform::di::IDisposable*>(&resources),
                          static_cast<platform::di::IDisposable*>(&hideUI), static_cast<platform::di::IDisposable*>(&nextLevel),
                          static_cast<platform::di::IDisposable*>(&restart), static_cast<platform::di::IDisposable*>(&speedUp)}) {
        handler->Dispose();
    }
}
BENCHMARK(BM_DevModeCommandThroughEveryHandler);

// 30 cheats as the game registers them: the fixed seven, switches and
// buttons, in a scrambled order.
std::vector<devtools::Cheat> DevModeBenchCheats() {
    // These seven ids plus the 23 generated below make the 30 cheats.
    const char* fixed[] = {"time_offset", "booster_reset_count", "booster_increase_time", "booster_increase_count",
                           "lifes_switch", "coins_modify", "language_switch"};
    std::vector<devtools::Cheat> cheats;
    for (const char* id : fixed) {
        devtools::Cheat cheat;
        cheat.Id = id;
        cheat.Switchable = true;
        cheats.push_back(cheat);
    }
    for (int i = 0; i < 23; ++i) {
        devtools::Cheat cheat;
        // 7 and 23 share no factor, so each number from 0 to 22 comes up once, in the order 0, 7,
        // 14, 21, 5 and so on. The ids have at least 22 characters, more than libstdc++ keeps
        // inside a string, so a sort that copied them would show up in the allocation count.
        cheat.Id = "cheat_" + std::to_string((i * 7) % 23) + "_long_enough_id";
        // True for i = 0, 3, up to 21, eight cheats; with the fixed seven that gives 15 switches
        // and 15 buttons.
        cheat.Switchable = i % 3 == 0;
        cheats.push_back(cheat);
    }
    return cheats;
}

void BM_DevMenuCheatListSort30(benchmark::State& state) {
    const std::vector<devtools::Cheat> cheats = DevModeBenchCheats();
    std::vector<const devtools::Cheat*> scrambled;
    // The sort works on pointers into cheats, so that vector must stay unchanged and alive for the
    // whole benchmark.
    for (const devtools::Cheat& cheat : cheats) scrambled.push_back(&cheat);
    std::vector<const devtools::Cheat*> order;
    // Room is reserved once, so refilling the list does not allocate and the allocation count
    // shows the sort alone.
    order.reserve(scrambled.size());
    auto sortOnce = [&] {
        // Every run starts again from the scrambled order; without the refill, the second run
        // onwards would sort a list already in order.
        order.assign(scrambled.begin(), scrambled.end());
        devtools::SortCheatsForMenu(order);
        benchmark::DoNotOptimize(order.data());
    };
    for (auto _ : state) sortOnce();
    bench_pairs::CountAllocations(state, 1000, sortOnce);
    state.counters["cheats"] = static_cast<double>(cheats.size());
}
BENCHMARK(BM_DevMenuCheatListSort30);

// The shipped row template in a pool warmed with 8 rows, under a content object.
struct DevModeBenchRows {
    DevModeBenchRows() {
        // The content path is set before the row template is loaded by its relative name, and the
        // component types are registered before it too.
        host.Application().streamingAssetsPath = test_support::ContentDir();
        platform::ui::RegisterComponents(host.Components());
        ui::RegisterWindowComponents(host.Components());
        parent = &platform::engine::SceneObject::Create("Rows");
        content = &platform::engine::SceneObject::Create("Content");
        container.DeclareSignal<app::InputUIBlockedSignal>();
        container.DeclareSignal<app::InputUIUnblockedSignal>();
        container.Bind<core::LogSystem>().FromInstance(logSystem);
        container.BindMemoryPool<devtools::DevMenuListItem::Pool>()
            .WithInitialSize(8)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/DevMenuListItem"))
            .UnderTransform(*parent);
        container.Build();
        // The container owns the pool, so this pointer is good only until the destructor disposes
        // the container.
        pool = &container.Resolve<devtools::DevMenuListItem::Pool>();
    }
    // A destructor's body runs before any member is destroyed, so the host and the log system
    // still exist while the container lets go of its rows.
    ~DevModeBenchRows() { container.Dispose(); }

    platform::engine::Host host;
    // The log system takes this handler and the container takes the log system, so the three are
    // declared in that order and destroyed in reverse.
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem{core::GameVersion{"1.0.0.1", core::GameVersionType::QA}, core::ELogType::Trace,
                              core::ELogType::Info, logHandler};
    platform::di::DiContainer container;
    // The pool is set up under parent, while content is the object a spawned row is given in its
    // parameters.
    platform::engine::SceneObject* parent = nullptr;
    platform::engine::SceneObject* content = nullptr;
    devtools::DevMenuListItem::Pool* pool = nullptr;
};

void BM_DevMenuRowSpawnFromWarmPool(benchmark::State& state) {
    DevModeBenchRows rows;
    // Runs parallel to OptionsText below: entry 1 is the value 1000 and its label is "1000". A
    // change to one list needs the same change in the other. Rows get a pointer to this vector, so
    // it is declared outside the spawning lambda.
    const std::vector<std::any> choices{std::any(100), std::any(1000), std::any(-100)};
    // Made once and shared by every spawn, so its own allocations stay out of the figures.
    auto switchParams = std::make_shared<devtools::DevMenuListItem::SwitchStateParams>();
    switchParams->LabelTextLocKey = "ui.windows.dev_menu.cheat.coins.modify";
    switchParams->OptionsText = {"100", "1000", "-100"};
    const devtools::DevMenuListItem::ButtonParams params{rows.content, devtools::DevMenuListItem::ItemType::Switch,
                                                        switchParams};
    const devtools::DevMenuListItem::PerformAction action = [](int index) { return index >= 0; };
    // Each spawn is paired with a despawn, so at most one row is out at a time and the 8 pooled
    // rows are enough without growing.
    auto spawnAndReturn = [&] {
        devtools::DevMenuListItem* row = rows.pool->Spawn(action, params, &choices);
        benchmark::DoNotOptimize(row);
        rows.pool->Despawn(row);
    };
    // Ten rounds exceed the 8 rows, so even a pool that hands them out in turn has used each one
    // before timing starts.
    for (int i = 0; i < 10; ++i) spawnAndReturn();
    for (auto _ : state) spawnAndReturn();
    bench_pairs::CountAllocations(state, 1000, spawnAndReturn);
}
BENCHMARK(BM_DevMenuRowSpawnFromWarmPool)->Unit(benchmark::kMicrosecond);

void BM_DevModeChangedTo30DeveloperWidgets(benchmark::State& state) {
    platform::engine::Host host;
    platform::di::DiContainer container;
    container.DeclareSignal<devtools::DevModeChangedSignal>();
    devtools::DevModeManager manager(nullptr, true, core::GameVersion{"1.0.0.1", core::GameVersionType::QA});
    container.Bind<devtools::DevModeManager>().FromInstance(manager);
    container.Build();
    for (int i = 0; i < 30; ++i) {
        auto& object = platform::engine::SceneObject::Create("Developer" + std::to_string(i));
        // Created through the container so that the component gets its dependencies injected.
        container.InstantiateComponent<devtools::DevModeComponent>(object);
    }
    // One frame runs before the first change, which keeps start-up work of the new components out
    // of the timing.
    host.Step(1.0f / 60.0f);
    bool flag = false;
    // The signal goes straight to the bus, not through the manager. The flag flips after every
    // call, so no two signals in a row carry the same value, and the allocation count carries on
    // the same alternation.
    auto change = [&] {
        container.Bus().Fire(devtools::DevModeChangedSignal{flag});
        flag = !flag;
    };
    for (auto _ : state) change();
    bench_pairs::CountAllocations(state, 1000, change);
    // Must match the loop count above, as it is written out by hand.
    state.counters["widgets"] = 30;
    // The manager is declared after the container and so is destroyed before it; disposing here
    // releases the bindings and components while the manager still exists.
    container.Dispose();
}
BENCHMARK(BM_DevModeChangedTo30DeveloperWidgets);

}  // namespace
