#pragma once
// What the reminder planners fire, as lines in order ("cancel <id>",
// "plan <id> | <title> | <text>" with the time kept apart), over a bus that
// declares the two signals, and a localisation whose text of a key is
// "<key> in en".

#include "core/text/ILocalizationSystem.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "platform/signals/SignalBus.h"

#include <chrono>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace notification_test {

class PlannerTexts final : public core::ILocalizationSystem {
public:
    std::string _(std::string_view key) const override { return std::string(key) + " in en"; }
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};

class PlannerRecord {
public:
    explicit PlannerRecord(platform::signals::SignalBus& bus) {
        if (!bus.IsDeclared<online::ScheduleLocalNotificationSignal>()) bus.DeclareSignal<online::ScheduleLocalNotificationSignal>();
        if (!bus.IsDeclared<online::CancelLocalNotificationSignal>()) bus.DeclareSignal<online::CancelLocalNotificationSignal>();
        _plans = bus.Subscribe<online::ScheduleLocalNotificationSignal>([this](const online::ScheduleLocalNotificationSignal& s) {
            lines.push_back("plan " + s.NotificationId + " | " + s.Title + " | " + s.Text);
            times[s.NotificationId] = s.Time;
        });
        _cancels = bus.Subscribe<online::CancelLocalNotificationSignal>(
            [this](const online::CancelLocalNotificationSignal& s) { lines.push_back("cancel " + s.NotificationId); });
    }
    // The plans only.
    std::vector<std::string> Plans() const {
        std::vector<std::string> plans;
        for (const std::string& line : lines) {
            if (line.starts_with("plan ")) plans.push_back(line);
        }
        return plans;
    }
    void Clear() {
        lines.clear();
        times.clear();
    }

    std::vector<std::string> lines;
    std::map<std::string, std::chrono::system_clock::time_point> times;

private:
    platform::signals::SubscriptionToken _plans;
    platform::signals::SubscriptionToken _cancels;
};

}  // namespace notification_test
