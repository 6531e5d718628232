#pragma once
// The local reminders: the planners queue them by id during play; going to
// the background withdraws every notification posted before and posts the
// queue to the OS service, coming back withdraws them again. Each planned
// fire time is moved into the allowed hours of the day, whole hours only,
// so nothing fires at night.
//
// Protocol: one project-wide instance made when the context is built
// (LocalNotificationSystemInstaller). Construction withdraws everything an
// earlier run left at the OS service, registers the channel, attaches the
// received callback and subscribes to the schedule, cancel, pause and
// developer-command signals; Dispose saves the summary and lets all of it go.
// The queue lives in memory only: the planners plan again at every start.
// Entries due within 10 seconds of a pause or return are dropped there and
// never posted. Times are local wall-clock values (core/time/LocalTime.h);
// "now" is the local clock, the device's unless a test sets one. Main thread
// only.

#include "core/runtime/ApplicationSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/notify/ILocalNotificationService.h"
#include "platform/notify/LocalNotification.h"
#include "platform/notify/NotificationChannel.h"
#include "platform/signals/SubscriptionToken.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace core {
class LogSystem;
}
namespace analytics {
class IGameAnalyticsGroup;
}
namespace save {
class ISaveManager;
}

namespace online {

class IABTestManager;

class AndroidLocalNotificationSystem final : public platform::di::IDisposable {
public:
    using Time = std::chrono::system_clock::time_point;
    using LocalClock = std::function<Time()>;

    static constexpr const char* kChannelId = "default_channel_id";
    static constexpr const char* kSmallIcon = "notification";
    static constexpr const char* kLargeIcon = "notification_large";
    // Entries not later than now plus this are dropped at a pause or return.
    static constexpr std::chrono::seconds kDropMargin{10};
    // The developer reschedule: the first entry after 20 s, then 10 s apart.
    static constexpr std::chrono::seconds kRescheduleFirst{20};
    static constexpr std::chrono::seconds kRescheduleStep{10};

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::di::Id<"IsLogging", bool>, core::LogSystem*,
                                        analytics::IGameAnalyticsGroup&, platform::di::Id<"MaxHour", std::int32_t>,
                                        platform::di::Id<"MinHour", std::int32_t>, platform::signals::SignalBus&,
                                        IABTestManager*, save::ISaveManager&,
                                        platform::notify::ILocalNotificationService&>;
    AndroidLocalNotificationSystem(bool isLogging, core::LogSystem* logSystem,
                                   analytics::IGameAnalyticsGroup& gameAnalyticsGroup, std::int32_t maxHour,
                                   std::int32_t minHour, platform::signals::SignalBus& signalBus,
                                   IABTestManager* abTestManager, save::ISaveManager& saveManager,
                                   platform::notify::ILocalNotificationService& service);
    ~AndroidLocalNotificationSystem() override;
    AndroidLocalNotificationSystem(const AndroidLocalNotificationSystem&) = delete;
    AndroidLocalNotificationSystem& operator=(const AndroidLocalNotificationSystem&) = delete;

    // The same as the signals, for direct callers.
    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& text, Time fireTime);
    void CancelNotification(const std::string& id);
    void Dispose() override;

    // "id | intent data" of each entry in queue order, joined by ", ".
    std::string BuildSummary() const;
    // The fire time moved into the allowed hours of its day or the next.
    Time MoveIntoAllowedHours(Time fireTime) const;
    // "MM/dd/yyyy HH:mm" of a local wall-clock time: the log lines' form.
    static std::string ShortDateTime(Time time);

    const std::map<std::string, platform::notify::LocalNotification>& Queue() const { return _notificationsByGroup; }
    const platform::notify::NotificationChannel& Channel() const { return _channel; }
    // Tests: the local wall clock that "now" reads.
    void SetLocalClock(LocalClock clock) { _localClock = std::move(clock); }

private:
    void OnSchedule(const ScheduleLocalNotificationSignal& signal);
    void OnCancel(const CancelLocalNotificationSignal& signal);
    void OnApplicationPause(const core::ApplicationPauseSignal& signal);
    void OnDevModeCommand(const devtools::DevModeCommandSignal& signal);
    void OnNotificationReceived(const std::string& intentData);
    void SyncInBackground();
    void SyncOnReturn();
    void DropOld();
    void SaveSummary();
    void Reschedule();
    void Trace(const std::string& line);

    platform::notify::NotificationChannel _channel;
    bool _debug;
    core::LogSystem* _logSystem;
    analytics::IGameAnalyticsGroup& _gameAnalyticsGroup;
    std::int32_t _maxHour;
    std::int32_t _minHour;
    platform::signals::SignalBus& _signalBus;
    [[maybe_unused]] IABTestManager* _abTestManager;
    save::ISaveManager& _saveManager;
    std::map<std::string, platform::notify::LocalNotification> _notificationsByGroup;
    platform::notify::ILocalNotificationService& _service;
    LocalClock _localClock;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    bool _disposed = false;
};

}  // namespace online
