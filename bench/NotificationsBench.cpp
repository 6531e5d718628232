// The local reminders: a trip to the background with 9 queued reminders
// (summary, drop, withdrawal, nine posts) and one re-plan of the live events'
// planner into the queue.

#include "analytics/core/AnalyticsSignals.h"
#include "core/runtime/ApplicationSignals.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/DevModeCommandSignal.h"
#include "meta/events/EventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/notifications/AndroidLocalNotificationSystem.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "online/community/notifications/planners/EventNotificationHandler.h"
#include "platform/log/Debug.h"
#include "platform/notify/ILocalNotificationService.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeEventManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>

namespace {

using namespace std::chrono_literals;

// Drives the Android reminder system through its signal bus and measures two jobs: handing the
// queue to the OS when the game pauses, and planning reminders for live events. The world object
// owns the bus, the system and a service that only tallies what it receives. Schedule signals fill
// the system's queue, whether a benchmark fires them or the planner does. The clocks read this one
// fixed noon, so no reminder falls due during a run, however long it takes. Both benchmarks check
// the queue's length after the loop.
const std::chrono::system_clock::time_point kNotifyBenchNow =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours(12);

class NotifyBenchQuiet final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// The OS side keeps nothing: a counter of what it was handed.
class NotifyBenchService final : public platform::notify::ILocalNotificationService {
public:
    void RegisterChannel(const platform::notify::NotificationChannel&) override {}
    void CancelAllNotifications() override { ++withdrawals; }
    void SendNotification(const platform::notify::LocalNotification& notification, const std::string&) override {
        posts += notification.IntentData.size();
    }
    void SetReceivedCallback(ReceivedCallback) override {}
    std::size_t withdrawals = 0;
    // The sum of the intent data sizes, not the number of notifications. Reading it after each
    // pause keeps the posting work observable to the compiler.
    std::size_t posts = 0;
};

class NotifyBenchTexts final : public core::ILocalizationSystem {
public:
    // Returns the key as its own text, so no language table is needed and the timing leaves out
    // real lookups.
    std::string _(std::string_view key) const override { return std::string(key); }
    std::string _(std::string_view key, std::span<const std::string>) const override { return std::string(key); }
};

class NotifyBenchClock final : public online::INetworkTimeManager {
public:
    // The same instant as the system's local clock, so planner and queue agree on what lies in the
    // future.
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return kNotifyBenchNow; }
    double GetTotalSeconds() const override { return 0; }
    bool IsTimeLoaded() const override { return true; }
};

class NotifyBenchEvent final : public test_support::StubEvent {
public:
    NotifyBenchEvent(meta::EEventType kind, std::string eventId) : StubEvent(kind, meta::EEventState::Active) {
        // The id belongs to the base class, so it is assigned in the body and cannot go into the
        // initializer list.
        id = std::move(eventId);
    }
    meta::EventSpan GetLastTime(core::DateTime now) const override {
        // The end is fixed at 15:00 and the span is measured from the caller's time: three hours
        // at noon, two at 13:00.
        return std::chrono::time_point_cast<std::chrono::milliseconds>(kNotifyBenchNow + 3h) - now;
    }
    std::string GetPushReturnTextId() const override { return "push.event.return.text"; }
    std::string GetPushReturnTitleId() const override { return "push.event.return.title"; }
};

struct NotifyBenchWorld {
    NotifyBenchWorld() {
        bus.DeclareSignal<online::ScheduleLocalNotificationSignal>();
        bus.DeclareSignal<online::CancelLocalNotificationSignal>();
        bus.DeclareSignal<online::LocalNotificationReceived>();
        bus.DeclareSignal<core::ApplicationPauseSignal>();
        bus.DeclareSignal<devtools::DevModeCommandSignal>();
        bus.DeclareSignal<meta::EventUpdatedSignal>();
        // Built after the signals are declared, because it is given the bus here.
        system = std::make_unique<online::AndroidLocalNotificationSystem>(false, nullptr, wire.Group(), 20, 10, bus,
                                                                          nullptr, wire.saves, service);
        system->SetLocalClock([] { return kNotifyBenchNow; });
    }
    std::shared_ptr<NotifyBenchQuiet> quiet = std::make_shared<NotifyBenchQuiet>();
    // Log output is silenced before the members below are created and until after they are
    // destroyed. It must follow the handler it is initialized from.
    platform::log::ScopedLogHandler scope{quiet};
    platform::signals::SignalBus bus;
    test_support::AnalyticsWire wire;
    NotifyBenchService service;
    // The last member, so it is destroyed first, while the bus, the saves and the service it was
    // given still exist.
    std::unique_ptr<online::AndroidLocalNotificationSystem> system;
};

void BM_NotificationsToTheBackgroundWithNineQueued(benchmark::State& state) {
    NotifyBenchWorld world;
    const char* ids[] = {"dailyreward",          "dailyreward_plus_24", "energyrestored",
                         "energyrestored_part",  "energyrestored_storage", "strike_5_start",
                         "strike_5_return",      "24_hour_start",       "24_hour_return"};
    // The due times step by one hour, from 13:00 for the first id to 21:00 for the ninth, so they
    // are distinct and all lie after the fixed noon.
    int hour = 1;
    for (const char* id : ids) {
        world.bus.Fire(online::ScheduleLocalNotificationSignal{id, "ui.notification.title", "ui.notification.text",
                                                               kNotifyBenchNow + std::chrono::hours(hour++)});
    }
    for (auto _ : state) {
        // Only the pause is fired, with no resume in between, so one iteration is one trip to the
        // background.
        world.bus.Fire(core::ApplicationPauseSignal{true});
        benchmark::DoNotOptimize(world.service.posts);
    }
    // The queue must survive being posted. If a pause emptied it, later iterations would post
    // nothing and the average would look far too fast.
    if (world.system->Queue().size() != 9) state.SkipWithError("the queue lost entries");
}
BENCHMARK(BM_NotificationsToTheBackgroundWithNineQueued);

void BM_NotificationsEventPlannerReplan(benchmark::State& state) {
    NotifyBenchWorld world;
    test_support::FakeEventManager events;
    events.current = std::make_shared<test_support::FakeEventManager::Events>(test_support::FakeEventManager::Events{
        std::make_shared<NotifyBenchEvent>(meta::EEventType::StrikeFive, "streak"),
        std::make_shared<NotifyBenchEvent>(meta::EEventType::CollectItemOnLevel, "keys"),
        std::make_shared<NotifyBenchEvent>(meta::EEventType::Halloween, "ghosts")});
    NotifyBenchTexts texts;
    NotifyBenchClock clock;
    // Planner and system meet only on the bus: the planner is not given the system, so its
    // reminders reach the queue as signals.
    online::EventNotificationHandler planner{events, texts, world.bus, clock, nullptr};
    // Must come before the first event update, so that the planner is already listening when the
    // loop starts.
    planner.Initialize();
    for (auto _ : state) {
        world.bus.Fire(meta::EventUpdatedSignal{});
        benchmark::DoNotOptimize(world.system->Queue().size());
    }
    // Three active events lead to two queued reminders. The count is still two after many updates,
    // which shows that a new plan replaces the old one and does not pile up on it.
    if (world.system->Queue().size() != 2) state.SkipWithError("the planner planned something else");
    // Ends the planner's work while the event list, the texts and the bus it refers to are still
    // alive.
    planner.Dispose();
}
BENCHMARK(BM_NotificationsEventPlannerReplan);

}  // namespace
