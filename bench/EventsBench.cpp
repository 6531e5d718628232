// The live events: an actualisation over 50 events of which 10 are current
// (limit 50 µs), the parse of an event file of 20 collect events with
// probability entries and custom rewards (limit 2 ms), and a collect event's
// probability lookup (limit 100 ns, no allocation).

#include "app/async/AsyncManager.h"
#include "app/version/UpdateManager.h"
#include "bench/BenchAllocations.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "platform/log/Debug.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/events/EventManager.h"
#include "meta/events/EventSaveTypes.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

struct EventsBenchClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        // Always noon on 2 June 2025, so whether an event is current does not depend on the day of
        // the run.
        return std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} + 12h;
    }
};
// With no config on the server and, below, no network, the manager works from the profile and the
// given text alone.
struct EventsBenchConfigs final : online::IAvailableConfigsManager {
    bool IsLoaded() const override { return false; }
    bool IsConfigAvailableOnServer(std::string_view) const override { return false; }
};
struct EventsBenchNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return false; }
};
struct EventsBenchEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    // The same name as the reward group in TwentyEventsFile; the two must be changed together.
    EventsBenchEconomy() { economy.Name = "current"; }
    meta::Economy economy;
};

// The shipped game's log: lines below its limit are dropped, nothing is printed.
struct EventsNullHandler final : platform::log::ILogHandler {
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        // Keeps the compiler from dropping the message, so a line that gets this far still costs
        // its building.
        benchmark::DoNotOptimize(message.data());
    }
    void LogException(const std::exception&, std::string_view) override {}
};

// The order of the members matters. The quiet log handler comes first, so it is in place before
// the others are built and is removed after they are gone; the event manager comes last, since it
// is given nearly everything above it.
struct EventsRig {
    platform::log::ScopedLogHandler scope{std::make_shared<EventsNullHandler>()};
    core::BaseLogHandler logHandler;
    core::LogSystem logSystem{core::GameVersion{"1.0.0.1", core::GameVersionType::Prod}, core::ELogType::Trace,
                              core::ELogType::Info, logHandler};

    EventsRig() {
        bus.DeclareSignal<meta::EventUpdatedSignal>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        // The body runs after all members are built, so the harness already has a host for this
        // object although it is declared further down.
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        downloads = std::make_unique<online::CacheableDownloadHandler>(saves, *async, nullptr, bus);
        meta::EventSkin skin;
        skin.NameSkin = "keys_skin";
        // Both the file's target and the events of the actualisation name this skin, so it has to
        // be in the settings that the manager gets.
        settings.EventSkins = {skin};
        // Level 5 lies inside the file's range of 0 to 500 and below the minimum of 100 that keeps
        // forty events out of the actualisation.
        saves.profile.SetCurrentLevel(5);
        saves.profile.Set<bool>("event_version_1_0_reset", true);
        events = std::make_unique<meta::EventManager>(saves, *async, urls, bus, clock, core::GameVersion{"1.0.0.1"},
                                                      nullptr, *downloads, configs, network, economy, nullptr, nullptr,
                                                      settings);
    }
    ~EventsRig() {
        // The manager goes first because it refers to the downloads. The scenes go last because
        // they own the AsyncManager that both were given.
        events.reset();
        downloads->Dispose();
        harness.DestroyScenes();
    }

    test_support::HostHarness harness;
    platform::signals::SignalBus bus;
    app::AsyncManager* async = nullptr;
    test_support::ProfileSaveManager saves;
    std::unique_ptr<online::CacheableDownloadHandler> downloads;
    online::UrlSettings urls;
    EventsBenchClock clock;
    EventsBenchConfigs configs;
    EventsBenchNetwork network;
    EventsBenchEconomy economy;
    meta::EventManagerSettings settings;
    std::unique_ptr<meta::EventManager> events;
};

// 20 collect events of one week each, none overlapping, custom rewards and
// three probability entries each.
std::string TwentyEventsFile() {
    std::string events;
    for (int i = 0; i < 20; ++i) {
        if (i > 0) events += ",";
        char date[16];
        // Four events a month on days 1, 8, 15 and 22, over five months: i = 6 gives day 1 + 2 * 7
        // = 15 and month 1 + 1 = 2, so "15-02-2026". The ten characters and the closing zero fit
        // in the 16 bytes.
        std::snprintf(date, sizeof date, "%02d-%02d-2026", 1 + (i % 4) * 7, 1 + i / 4);
        // 160 hours is 6 days and 16 hours, less than the 7 days or more between two starts, so
        // each event ends before the next begins, also across the end of February.
        events += R"({"id": "e)" + std::to_string(i) + R"(", "coverage": 50, "start_date": ")" + date +
                  R"(", "duration_h": 160, "is_custom_reward": true, "open_type": "Window", "target": "keys",
                     "event_rewards": {"complete_reward": "done", "consolation_reward": [{"progress": 5, "rewards": "small"},
                                       {"progress": 10, "rewards": "small"}]}})";
    }
    // The parts are tied together by name: every event's target is "keys", and its rewards "done"
    // and "small" are found in the group "current". A name changed in one place has to be changed
    // in the other.
    return R"({"version": "1", "common": {"player_level": {"min": 0, "max": 500},
        "push_data": [{"type": "OnStart", "title_id": "t", "text_id": "x"}]},
      "events": [)" + events + R"(],
      "targets": [{"name": "keys", "skin": "keys_skin", "item_type": "Key", "count": 40, "probablitity": [
          {"condition": "energy >= 3 && count < 10", "probability": 2.5},
          {"condition": "count < 30", "probability": 1.5},
          {"condition": "", "probability": 1}]}],
      "reward_groups": [{"group": "current", "rewards": [
          {"name": "done", "coins": 300, "energy_m": 30,
           "pre_level_boosters": [{"type": "Acceleration", "count": 1, "time_m": 0}],
           "in_level_boosters": [{"type": "QuickResources", "count": 2}]},
          {"name": "small", "coins": 20, "energy_m": 0, "pre_level_boosters": [], "in_level_boosters": []}]}]})";
}

void BM_EventActualize50Events10Current(benchmark::State& state) {
    EventsRig rig;
    std::vector<std::shared_ptr<meta::IEvent>> list;
    for (int i = 0; i < 50; ++i) {
        auto event = std::make_shared<meta::EventCollectItemOnLevel>();
        event->Id = "e" + std::to_string(i);
        event->SkinName = "keys_skin";
        event->EventType = meta::EEventType::CollectItemOnLevel;
        event->Coverage = 100;
        event->StartDate = core::DateTime{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1}};
        // 240 hours from 1 June end on 11 June, and the rig's clock stands at 2 June, so all fifty
        // events are within their time. Only the state and the minimum level below set the ten
        // apart.
        event->TimeDuration = 240h;
        // Ten running, the others planned for players of higher levels.
        if (i < 10) event->EventState = meta::EEventState::Active;
        else event->MinLevel = 100;
        list.push_back(event);
    }
    // The list reaches the manager by way of the profile: it is stored there first, and Reload
    // then reads it, as at a start of the game.
    rig.saves.profile.SetRunningEvent(list);
    rig.events->Reload();
    // With any other number the time would belong to a different load. The error is set before the
    // loop, so the loop does not run.
    if (rig.events->GetCurrentEvents()->size() != 10) state.SkipWithError("expected 10 current events");
    for (auto _ : state) {
        rig.events->ActualizeEvent(false);
        benchmark::DoNotOptimize(rig.events->GetCurrentEvents());
    }
}
BENCHMARK(BM_EventActualize50Events10Current)->Unit(benchmark::kMicrosecond);

void BM_EventParseFileOf20Events(benchmark::State& state) {
    EventsRig rig;
    const std::string text = TwentyEventsFile();
    for (auto _ : state) {
        // Both steps are timed, the reading of the text and the making of the events from it; the
        // text itself is built once before the loop.
        const auto root = platform::json::Parse(text, "events");
        auto parsed = rig.events->ParseCollectItemOnLevel(root);
        // An event dropped by the parser would make the run look faster, so the number is checked
        // in each pass.
        if (parsed.size() != 20) state.SkipWithError("expected 20 events");
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_EventParseFileOf20Events)->Unit(benchmark::kMicrosecond);

void BM_EventGetProbability(benchmark::State& state) {
    meta::EventCollectItemOnLevel event;
    for (const char* condition : {"energy >= 3 && count < 10", "energy < 3 && count < 20", "count < 30", ""}) {
        // The conditions are parsed here, once, so the loop times only their evaluation.
        event.ProbabilityEvents.push_back(meta::ConditionProbabilityPair{condition, 1.5f}.Parse());
    }
    // 25 fails count < 10 and count < 20 but meets count < 30, so neither of the first two
    // conditions can hold, whatever the energy.
    event.CurrentCount = 25;
    int energy = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(event.GetProbability(energy));
        // Runs through 0 to 7 and back, as (7 + 1) & 7 is 0. Values on both sides of 3 occur, so
        // each of the two energy tests is sometimes true and sometimes false.
        energy = (energy + 1) & 7;
    }
    // Counted apart from the timed loop, with the energy left at the loop's last value.
    bench_pairs::CountAllocations(state, 1000, [&] { benchmark::DoNotOptimize(event.GetProbability(energy)); });
}
BENCHMARK(BM_EventGetProbability);

}  // namespace
