// The live events' level part and menu chest: the candidate choice on a
// level as busy as the busiest shipped one (300 flagged interactables on a
// 50 x 40 walk graph, 2,000 waypoints; limit 1 ms), one item drop (path,
// creation, sequences, flight; limit 100 µs) and one frame of the menu's
// event chest while its second stays (limit 1 µs, no allocation).

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/version/UpdateManager.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "save/SaveSignals.h"
#include "bench/BenchAllocations.h"
#include "core/runtime/GameVersion.h"
#include "devtools/ICheatSystem.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "level/tasks/goals/IGoal.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/events/EventKinds.h"
#include "meta/events/EventLevelHandler.h"
#include "meta/events/EventManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/UiComponents.h"
#include "tests/meta/fireworks/StrikeLevel.h"
#include "tests/support/FakeEventManager.h"
#include "tests/support/FixedLives.h"
#include "tests/support/TargetsGoal.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

// Stands still at midnight UTC on 2 June 2025, so the time left of an event does not change while
// a benchmark runs.
struct ItemsClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        return std::chrono::sys_days{std::chrono::year{2025} / 6 / 2};
    }
};
// Reports no configs as loaded and, with the offline network below, lets the event manager be
// built without a server.
struct ItemsConfigs final : online::IAvailableConfigsManager {
    bool IsLoaded() const override { return false; }
    bool IsConfigAvailableOnServer(std::string_view) const override { return false; }
};
struct ItemsNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return false; }
};
// Holds a default economy and returns it by reference, so this object must outlive its users.
struct ItemsEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// The name is pasted into the JSON as it is, so it must hold no quotes or backslashes; the callers
// pass Rock0 to Rock299. The rock has a blocking state that costs 3 of resource type 0 and takes
// one worker, and a cleared state with no balance. The flag on its controller marks it for the
// event items.
std::string FlaggedRock(const std::string& name) {
    return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ObjectContext"},
        {"type": "InteractableInstaller"}, {"type": "ForwardStateController", "IsItemEventTargetObject": true}], "children": [
        {"name": "Blocking", "components": [{"type": "BaseState", "BalanceSettings": {
          "Cost": [{"ResourceType": 0, "ResourceCount": 3}], "InteractionTime": 1, "WorkerCount": 1}}]},
        {"name": "Cleared", "components": [{"type": "BaseState"}]}]}]})";
}
platform::engine::Template ItemTemplate() {
    return platform::engine::Template::Parse(R"({"objects": [{"name": "EventItem", "components": [{"type": "ObjectContext"},
        {"type": "InteractableInstaller"}, {"type": "EventItemTap"}],
        "children": [{"name": "tap_state", "components": [{"type": "ResourceTapState"}]}]}]})",
                                             "bench event item");
}

// The signals the event manager and its downloads hear, declared before they are made.
struct EventsBus {
    EventsBus() {
        bus.DeclareSignal<meta::EventUpdatedSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        bus.DeclareSignal<online::LoadedLevelPackSignal>();
    }
    platform::signals::SignalBus bus;
};

// The busy level with the live events' level part; the host goes first.
struct BusyEventLevel {
    // Members are initialised in the order they are declared, not in the order of this list. The
    // host must come first because the async manager is a scene object, and the event manager must
    // follow the downloads, clock, configs, network, economy and settings passed to it.
    BusyEventLevel()
        : host(std::make_unique<platform::engine::Host>()),
          async(&platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>()),
          downloads(saves, *async, nullptr, bus),
          events(saves, *async, urls, bus, clock, core::GameVersion{"1.0.0.1"}, nullptr, downloads, configs, network,
                 economy, nullptr, static_cast<online::IPackCollector*>(nullptr), settings),
          level(std::make_unique<meta_test::StrikeLevel>(*host, 50, 40)) {
        level->Place(meta_test::StrikeLevel::Home(), 0);
        for (int i = 0; i < 300; ++i) {
            // The rocks take every sixth index from 7: 7, 13, 19, up to 7 + 299 * 6 = 1801. That
            // stays below the 2,000 points of the 50 x 40 grid and never meets the 0 used for the
            // home.
            rocks.push_back(&level->Place(FlaggedRock("Rock" + std::to_string(i)), 7 + i * 6));
        }
        // The templates are set before Build, so they are there when the container is made.
        level->eventItemTemplates.emplace(ItemTemplate(), ItemTemplate());
        // These instances are members of this struct and are declared before the level, so they
        // are still alive when the level and its container are destroyed.
        level->Build([this](platform::di::DiContainer& c) {
            c.Bind<meta::EventManager>().FromInstance(events);
            c.Bind<meta::IEnergyManager>().FromInstance(static_cast<meta::IEnergyManager&>(lives));
            c.Bind<save::ISaveManager>().FromInstance(static_cast<save::ISaveManager&>(saves));
        });
    }
    // As the first member, the host would otherwise be destroyed last. The explicit reset removes
    // the scene while the managers, the bus and the level's container still exist, and the
    // downloads are disposed while their bus is alive.
    ~BusyEventLevel() {
        host.reset();
        downloads.Dispose();
    }
    // Resolves from the level's container, so it can be called only after the constructor has
    // built it.
    meta::EventLevelHandler& Handler() { return level->container.Resolve<meta::EventLevelHandler>(); }

    std::unique_ptr<platform::engine::Host> host;
    test_support::ProfileSaveManager saves;
    EventsBus declared;
    // Refers to the bus inside the member above, whose constructor has already declared the
    // signals by the time the downloads and the event manager receive it.
    platform::signals::SignalBus& bus = declared.bus;
    // Not owned: the component belongs to its scene object, which the host's scene holds.
    app::AsyncManager* async;
    online::CacheableDownloadHandler downloads;
    online::UrlSettings urls;
    ItemsClock clock;
    ItemsConfigs configs;
    ItemsNetwork network;
    ItemsEconomy economy;
    test_support::FixedLives lives;
    meta::EventManagerSettings settings;
    meta::EventManager events;
    std::unique_ptr<meta_test::StrikeLevel> level;
    std::vector<platform::engine::SceneObject*> rocks;
};

void BM_EventItemCandidates300Interactables(benchmark::State& state) {
    BusyEventLevel busy;
    auto& handler = busy.Handler();
    // The goal of the far corner: its path home crosses the map.
    test_support::TargetsGoal far({busy.rocks.back()->GetComponent<level::StateController>()});
    const std::vector<level::IGoal*> goals{&far};
    const std::vector<level::IGoal*> none;
    // Argument 1 passes the far goal and 0 an empty goal list, which leads to the fallback.
    const bool fromGoals = state.range(0) == 1;
    std::size_t found = 0;
    for (auto _ : state) {
        auto candidates = handler.CollectCandidates(fromGoals ? goals : none);
        found = candidates.size();
        benchmark::DoNotOptimize(candidates);
    }
    // The count from the last pass is shown with the time, so a quick result that found no
    // candidates can be recognised.
    state.counters["candidates"] = static_cast<double>(found);
}
// 1: the flagged objects on the far goal's path home; 0: the fallback over the registry.
BENCHMARK(BM_EventItemCandidates300Interactables)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_EventItemDrop(benchmark::State& state) {
    BusyEventLevel busy;
    auto& handler = busy.Handler();
    // Rock 150 is placed at 7 + 150 * 6 = 907, near the middle of the 2,000 indices, so the drops
    // do not start from an edge of the range.
    auto& source = *busy.rocks[150]->GetComponent<level::StateController>();
    int dropped = 0;
    for (auto _ : state) {
        handler.DropItem(source, false);
        // The items go in batches, outside the timing, so few stand at once.
        if (++dropped % 32 != 0) continue;
        // Reached on drops 32, 64, 96 and so on, so at most 32 items stand at once and a late drop
        // is not measured against a scene full of earlier ones.
        state.PauseTiming();
        for (auto* item : platform::engine::Object::FindObjectsOfType<level::EventItemTap>()) {
            platform::engine::Object::DestroyImmediate(&item->gameObject());
        }
        busy.host->Step(1.0f / 60.0f);  // the frame that retires the gone items' tweens
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EventItemDrop)->Unit(benchmark::kMicrosecond);

// One frame of the menu's event chest whose countdown text stays the same second.
void BM_EventChestFrame(benchmark::State& state) {
    platform::engine::Host host;
    // The component types are registered before the template is instantiated, since its JSON
    // refers to them by name.
    platform::ui::RegisterComponents(host.Components());
    ui::RegisterWindowComponents(host.Components());
    ui::RegisterMenuComponents(host.Components());
    platform::signals::SignalBus bus;
    test_support::FakeEventManager events;
    test_support::ProfileSaveManager saves;
    ItemsClock clock;
    auto keys = std::make_shared<meta::EventCollectItemOnLevel>();
    keys->EventState = meta::EEventState::Active;
    // The event starts on 1 June at midnight and the clock stands at 2 June, so 24 of its 30 hours
    // are gone and 6 are left. It is therefore still running, with a countdown to show.
    keys->StartDate = keys->ActivateDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
    keys->TimeDuration = 30h;
    keys->TargetCount = 12;
    events.SetCurrentEvents({keys});
    // RemainingTime finds the text by its path, so renaming the root or the child means changing
    // Chest/Time as well.
    const auto prefab = platform::engine::Template::Parse(R"({"objects": [{"name": "Chest",
      "components": [{"type": "RectTransform"}, {"type": "UIEventChest", "RemainingTime": "Chest/Time"}],
      "children": [{"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})",
                                                          "bench event chest");
    auto& chest = *platform::engine::Object::Instantiate(prefab).GetComponent<ui::UIEventChest>();
    // The event was set on the fake manager above, so the chest already has one to show when
    // Construct and then Initialize run.
    chest.Construct(bus, nullptr, nullptr, events, nullptr, &saves, nullptr, nullptr, nullptr, &clock);
    chest.Initialize();
    // The timed loop and the allocation count share this call. With the clock standing still, it
    // meets the same remaining time on each pass.
    auto frame = [&] { chest.RefreshCountdown(); };
    for (auto _ : state) frame();
    bench_pairs::CountAllocations(state, 1000, frame);
}
// No unit is set, so the time is in nanoseconds, and the 1 µs limit reads as 1,000.
BENCHMARK(BM_EventChestFrame);

}  // namespace
