/*
 * Sets up the notification system with its collaborators and lets a test drive it through signals.
 * A test calls Make first, then Schedule and Pause, which fire on the bus the system was given.
 * Results are read from the recording service, with PostedIds reducing posts to their ids. The
 * system asks the world for the time, so a test moves the clock by assigning `now`.
 */
#pragma once
// The notification system's world for its tests: a bus with the signals it
// hears and fires, the analytics wire and its profile, the recording OS
// service, and a fixed local clock (independent of the machine's zone).

#include "analytics/core/AnalyticsSignals.h"
#include "core/runtime/ApplicationSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "online/community/notifications/AndroidLocalNotificationSystem.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "platform/notify/RecordingLocalNotificationService.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/AnalyticsWire.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace notification_test {

using Time = std::chrono::system_clock::time_point;

// A local wall-clock date and time.
inline Time LocalAt(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0) {
    using namespace std::chrono;
    // The fields go straight into a time point with no zone conversion, so hour 12 stays 12 on any
    // machine.
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute} + seconds{second};
}

// The id is read from the post's IntentData; order and duplicates are kept.
inline std::vector<std::string> PostedIds(const std::vector<platform::notify::RecordingLocalNotificationService::Post>& posts) {
    std::vector<std::string> ids;
    for (const auto& post : posts) ids.push_back(post.Notification.IntentData);
    return ids;
}

struct NotificationWorld {
    NotificationWorld() {
        bus.DeclareSignal<online::ScheduleLocalNotificationSignal>();
        bus.DeclareSignal<online::CancelLocalNotificationSignal>();
        bus.DeclareSignal<online::LocalNotificationReceived>();
        bus.DeclareSignal<core::ApplicationPauseSignal>();
        bus.DeclareSignal<devtools::DevModeCommandSignal>();
    }

    // The constructor takes maxHour before minHour, the reverse of this method's order. A second
    // call replaces the system, so references from an earlier call end there.
    online::AndroidLocalNotificationSystem& Make(bool debug = false, int minHour = 10, int maxHour = 20) {
        system = std::make_unique<online::AndroidLocalNotificationSystem>(debug, nullptr, wire.Group(), maxHour, minHour,
                                                                          bus, nullptr, wire.saves, service);
        // Reads `now` at each call. The lambda holds `this`, so the world must stay where it was
        // built.
        system->SetLocalClock([this] { return now; });
        return *system;
    }
    void Schedule(const std::string& id, Time time, const std::string& title = "title") {
        bus.Fire(online::ScheduleLocalNotificationSignal{id, title, id + " text", time});
    }
    void Pause(bool flag) { bus.Fire(core::ApplicationPauseSignal{flag}); }

    platform::signals::SignalBus bus;
    test_support::AnalyticsWire wire;
    platform::notify::RecordingLocalNotificationService service;
    Time now = LocalAt(2026, 3, 10, 12);
    // Declared last and so destroyed first, while the bus, wire and service it refers to still
    // exist.
    std::unique_ptr<online::AndroidLocalNotificationSystem> system;
};

}  // namespace notification_test
