/*
 * Keeps the planned reminders in a map by id and hands them to the notification service only while
 * the app is in the background. Signals and direct calls meet in ScheduleNotification and
 * CancelNotification, which change the map alone. OnApplicationPause then brings the service in
 * line: near entries are dropped, everything posted is cancelled and, on a pause, the rest is
 * sent. Entries stay in the map after posting, so the next pause can post them again.
 */
#include "online/community/notifications/AndroidLocalNotificationSystem.h"
#include "devtools/devmode/DeveloperBuild.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/time/LocalTime.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <cstdio>

namespace online {

namespace {

platform::notify::NotificationChannel DefaultNotificationChannel() {
    platform::notify::NotificationChannel channel;
    channel.Id = AndroidLocalNotificationSystem::kChannelId;
    channel.Name = "Default Channel";
    channel.Description = "Generic notifications";
    channel.Importance = platform::notify::NotificationChannel::ImportanceHigh;
    channel.LockScreenVisibility = platform::notify::NotificationChannel::LockScreenPrivate;
    return channel;
}

}  // namespace

AndroidLocalNotificationSystem::AndroidLocalNotificationSystem(
    bool isLogging, core::LogSystem* logSystem, analytics::IGameAnalyticsGroup& gameAnalyticsGroup,
    std::int32_t maxHour, std::int32_t minHour, platform::signals::SignalBus& signalBus,
    IABTestManager* abTestManager, save::ISaveManager& saveManager, platform::notify::ILocalNotificationService& service)
    : _channel(DefaultNotificationChannel()),
      _debug(isLogging),
      _logSystem(logSystem),
      _gameAnalyticsGroup(gameAnalyticsGroup),
      _maxHour(maxHour),
      _minHour(minHour),
      _signalBus(signalBus),
      _abTestManager(abTestManager),
      _saveManager(saveManager),
      _service(service),
      _localClock(&core::DeviceLocalNow) {
    // Nothing posted by an earlier run stays: the planners plan again.
    _service.CancelAllNotifications();
    // Comes before any send, because SendNotification names this channel by kChannelId and Android
    // shows nothing for an unknown channel.
    _service.RegisterChannel(_channel);
    // This callback and the subscriptions below capture this, so Dispose has to release them
    // before the object goes.
    _service.SetReceivedCallback([this](const std::string& intentData) { OnNotificationReceived(intentData); });
    _subscriptions.push_back(_signalBus.Subscribe<ScheduleLocalNotificationSignal>(
        [this](const ScheduleLocalNotificationSignal& signal) { OnSchedule(signal); }));
    _subscriptions.push_back(_signalBus.Subscribe<CancelLocalNotificationSignal>(
        [this](const CancelLocalNotificationSignal& signal) { OnCancel(signal); }));
    _subscriptions.push_back(_signalBus.Subscribe<core::ApplicationPauseSignal>(
        [this](const core::ApplicationPauseSignal& signal) { OnApplicationPause(signal); }));
    if (devtools::IsDeveloperBuild()) {
        _subscriptions.push_back(_signalBus.Subscribe<devtools::DevModeCommandSignal>(
            [this](const devtools::DevModeCommandSignal& signal) { OnDevModeCommand(signal); }));
    }
}

// Covers an owner that never called Dispose; after an explicit call the _disposed flag makes this
// one do nothing.
AndroidLocalNotificationSystem::~AndroidLocalNotificationSystem() { Dispose(); }

void AndroidLocalNotificationSystem::ScheduleNotification(const std::string& id, const std::string& title,
                                                          const std::string& text, Time fireTime) {
    // The assignment at the end would replace the old entry anyway; cancelling first also puts the
    // replacement in the debug log.
    CancelNotification(id);
    platform::notify::LocalNotification notification;
    notification.Title = title;
    notification.Text = text;
    notification.SmallIcon = kSmallIcon;
    notification.LargeIcon = kLargeIcon;
    // The id travels as intent data, so OnNotificationReceived can report which reminder it was.
    notification.IntentData = id;
    notification.FireTime = MoveIntoAllowedHours(fireTime);
    if (_debug) {
        Trace("[Notification] Schedule notification: " + id + " on time: " + ShortDateTime(notification.FireTime));
    }
    _notificationsByGroup[id] = std::move(notification);
}

void AndroidLocalNotificationSystem::CancelNotification(const std::string& id) {
    const auto found = _notificationsByGroup.find(id);
    if (found == _notificationsByGroup.end()) return;
    if (_debug) Trace("[Notification] Cancel notification: " + id);
    _notificationsByGroup.erase(found);
}

void AndroidLocalNotificationSystem::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Needs the save manager, which therefore has to outlive this object.
    SaveSummary();
    _service.SetReceivedCallback({});
    _subscriptions.clear();
}

// Shifts by whole hours, so the minutes survive. With MinHour 10 and MaxHour 20, 07:45 becomes
// 10:45 and 22:15 moves by 10 - 22 + 24 = 12 hours to 10:15 the next day. 20:59 stays, because the
// whole of the last hour is allowed. The result is within the range only if MinHour is not after
// MaxHour, which the installer checks.
AndroidLocalNotificationSystem::Time AndroidLocalNotificationSystem::MoveIntoAllowedHours(Time fireTime) const {
    using namespace std::chrono;
    // The time already holds local wall-clock fields, so cutting it at whole days gives the local
    // midnight without a time zone conversion.
    const auto sinceMidnight = fireTime - floor<days>(fireTime);
    const auto hour = static_cast<std::int32_t>(floor<hours>(sinceMidnight).count());
    if (hour < _minHour) return fireTime + hours(_minHour - hour);
    if (hour > _maxHour) return fireTime + hours(_minHour - hour + 24);
    return fireTime;
}

std::string AndroidLocalNotificationSystem::ShortDateTime(Time time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    // Seconds are cut, not rounded: 09:05:59 prints as 09:05.
    const hh_mm_ss clock{floor<minutes>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
    return text;
}

// The map iterates in id order, not in the order of planning: scheduling "b" and then "a" gives "a
// | a, b | b".
std::string AndroidLocalNotificationSystem::BuildSummary() const {
    std::string summary;
    for (const auto& [id, notification] : _notificationsByGroup) {
        if (!summary.empty()) summary += ", ";
        summary += id + " | " + notification.IntentData;
    }
    return summary;
}

void AndroidLocalNotificationSystem::OnSchedule(const ScheduleLocalNotificationSignal& signal) {
    ScheduleNotification(signal.NotificationId, signal.Title, signal.Text, signal.Time);
}

void AndroidLocalNotificationSystem::OnCancel(const CancelLocalNotificationSignal& signal) {
    CancelNotification(signal.NotificationId);
}

void AndroidLocalNotificationSystem::OnApplicationPause(const core::ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        SyncInBackground();
    } else {
        SyncOnReturn();
    }
}

void AndroidLocalNotificationSystem::OnDevModeCommand(const devtools::DevModeCommandSignal& signal) {
    if (signal.Command == devtools::DevModeCommandSignal::ECommand::RescheduleNotifications) Reschedule();
}

void AndroidLocalNotificationSystem::OnNotificationReceived(const std::string& intentData) {
    _gameAnalyticsGroup.PushNotificationClick(intentData);
    _signalBus.Fire(LocalNotificationReceived{intentData});
}

void AndroidLocalNotificationSystem::SyncInBackground() {
    Trace("[Notification] Sync notifications in background.");
    // Saved before DropOld, so the summary still names the entries about to be dropped.
    SaveSummary();
    DropOld();
    // Clears what an earlier pause posted; without it, entries still in the map would be posted
    // twice.
    _service.CancelAllNotifications();
    for (const auto& [id, notification] : _notificationsByGroup) {
        if (_debug) {
            Trace("[Notification] Post notification: " + id + " on time: " + ShortDateTime(notification.FireTime));
        }
        _service.SendNotification(notification, kChannelId);
    }
}

// DropOld removes the entries that came due while the app was away as well as those about to. The
// cancel then withdraws the remaining posts, which stay planned in the map until the next pause.
void AndroidLocalNotificationSystem::SyncOnReturn() {
    DropOld();
    _service.CancelAllNotifications();
}

void AndroidLocalNotificationSystem::DropOld() {
    const Time limit = _localClock() + kDropMargin;
    // The limit itself counts as too late: at 12:00:00 an entry for 12:00:10 goes and one for
    // 12:00:11 stays.
    std::erase_if(_notificationsByGroup, [limit](const auto& entry) { return entry.second.FireTime <= limit; });
}

void AndroidLocalNotificationSystem::SaveSummary() {
    // With an empty queue nothing is written, so the storage keeps the summary it had. Without an
    // active storage the save is skipped.
    if (_notificationsByGroup.empty()) return;
    if (save::ISaveStorage* storage = _saveManager.GetActiveStorage()) storage->SetPlannedNotifications(BuildSummary());
}

// Sets the times directly, bypassing MoveIntoAllowedHours, so the reminders can be tried at any
// hour. Three entries get now plus 20, 30 and 40 seconds, in id order. Only the map changes; the
// next pause posts them, and one that comes 10 seconds or more later already drops the first.
void AndroidLocalNotificationSystem::Reschedule() {
    const Time now = _localClock();
    std::int64_t position = 0;
    for (auto& [id, notification] : _notificationsByGroup) {
        notification.FireTime = now + kRescheduleFirst + kRescheduleStep * position;
        ++position;
    }
}

void AndroidLocalNotificationSystem::Trace(const std::string& line) {
    if (_logSystem != nullptr) {
        _logSystem->LogTrace(line);
    } else {
        core::LogSystem::Trace(line);
    }
}

}  // namespace online
