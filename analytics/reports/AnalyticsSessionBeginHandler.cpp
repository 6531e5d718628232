/*
 * Runs two independent routines on the AsyncManager: one waits briefly and reports how the session
 * was opened, the other closes the previous numbered session and opens the next. Signal handlers
 * fill the notification fields, which the first routine reads and clears after its wait. Both
 * routines hold a shared alive flag that Dispose turns false, and they test it after their wait
 * before touching the handler again.
 */
#include "analytics/reports/AnalyticsSessionBeginHandler.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <chrono>
#include <cmath>

namespace analytics {

namespace {

// 1900-01-01 00:00 UTC plus `seconds`.
core::DateTime SinceNineteenHundred(double seconds) {
    using namespace std::chrono;
    constexpr sys_days epoch = year{1900} / January / 1;
    // NaN and infinity become 0, that is the epoch itself, because converting them to an integer
    // is undefined. Finite values are floored to milliseconds: 1.2345 s gives 1234 ms.
    const double whole = std::isfinite(seconds) ? seconds : 0.0;
    return time_point_cast<milliseconds>(sys_time<milliseconds>(epoch) +
                                         milliseconds(static_cast<long long>(std::floor(whole * 1000.0))));
}

}  // namespace

AnalyticsSessionBeginHandler::AnalyticsSessionBeginHandler(IGameAnalyticsGroup& analyticsSystems,
                                                           app::AsyncManager& asyncManager,
                                                           platform::signals::SignalBus& signalBus,
                                                           save::ISaveManager& saveManager,
                                                           online::INetworkTimeManager& networkTimeManager)
    : _analyticsSystems(analyticsSystems),
      _asyncManager(asyncManager),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _networkTimeManager(networkTimeManager) {
    _signalBus.Subscribe<LocalNotificationReceived>(this, &AnalyticsSessionBeginHandler::OnLocalNotificationReceived);
    _signalBus.Subscribe<RemoteMessageReceived>(this, &AnalyticsSessionBeginHandler::OnRemoteMessageReceived);
    _signalBus.Subscribe<core::ApplicationPauseSignal>(this, &AnalyticsSessionBeginHandler::OnApplicationPause);
}

// Dispose may already have run; its guard makes this second call harmless.
AnalyticsSessionBeginHandler::~AnalyticsSessionBeginHandler() { Dispose(); }

void AnalyticsSessionBeginHandler::Initialize() {
    StartWaitingSession();
    SendAnalytics();
}

void AnalyticsSessionBeginHandler::Dispose() {
    if (_disposed) return;
    // The flag below is shared with the running routines. Each holds its own shared_ptr copy, so
    // it can still be read after this object is destroyed.
    _disposed = true;
    *_alive = false;
    _signalBus.TryUnsubscribe<LocalNotificationReceived>(this,
                                                         &AnalyticsSessionBeginHandler::OnLocalNotificationReceived);
    _signalBus.TryUnsubscribe<RemoteMessageReceived>(this, &AnalyticsSessionBeginHandler::OnRemoteMessageReceived);
    _signalBus.TryUnsubscribe<core::ApplicationPauseSignal>(this, &AnalyticsSessionBeginHandler::OnApplicationPause);
}

// Each call starts a further wait; one already running is not cancelled.
void AnalyticsSessionBeginHandler::StartWaitingSession() { _asyncManager.StartRoutine(WaitSessionBegin(_alive)); }

void AnalyticsSessionBeginHandler::SendAnalytics() { _asyncManager.StartRoutine(ReportSessions(_alive)); }

void AnalyticsSessionBeginHandler::OnLocalNotificationReceived(const LocalNotificationReceived& signal) {
    // A local notification carries just an id here, so it serves as both data and tag.
    _notificationData = signal.NotificationId;
    _notificationTag = signal.NotificationId;
    _isNotificationOpened = true;
}

void AnalyticsSessionBeginHandler::OnRemoteMessageReceived(const RemoteMessageReceived& signal) {
    // A message that merely arrived, without being opened by the user, must not mark the session
    // as Push.
    if (!signal.NotificationOpened) return;
    _notificationData = signal.NotificationData;
    _notificationTag = signal.NotificationTag;
    _isNotificationOpened = true;
}

void AnalyticsSessionBeginHandler::OnApplicationPause(const core::ApplicationPauseSignal& signal) {
    // Going to the background drops an unreported notification, so that it cannot be credited to
    // the next return.
    if (signal.Flag) {
        _isNotificationOpened = false;
        _notificationData.clear();
        _notificationTag.clear();
        return;
    }
    StartWaitingSession();
}

platform::routines::Routine AnalyticsSessionBeginHandler::WaitSessionBegin(std::shared_ptr<bool> alive) {
    // The fields are read after the wait, so a notification signal that arrives during these 3
    // seconds still counts.
    co_await platform::routines::WaitForSeconds(3.0f);
    // Must come before any member access, since the handler may be gone by now.
    if (!*alive) co_return;
    if (_isNotificationOpened) {
        _analyticsSystems.SessionBegin(EAnalyticsSessionBeginType::Push, _notificationTag, _notificationData);
    } else {
        _analyticsSystems.SessionBegin(EAnalyticsSessionBeginType::Empty, std::string(), std::string());
    }
    // Consumed by this report; left set, it would make the next session begin look like Push too.
    _isNotificationOpened = false;
    _notificationData.clear();
    _notificationTag.clear();
}

platform::routines::Routine AnalyticsSessionBeginHandler::ReportSessions(std::shared_ptr<bool> alive) {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) co_return;
    // Read and reported before the wait below, during which a switch to the background can
    // overwrite the exit time.
    const double exit = storage->GetLastExitTime();
    // The default of -1 makes the first run session 0. The second run reads 0, sends no end and
    // becomes 1; the third ends session 1 and starts 2.
    int sessionNumber = storage->GetSessionNumber(-1);
    if (sessionNumber >= 1) _analyticsSystems.EndSession(SinceNineteenHundred(exit), sessionNumber);
    // Also true once the handler is disposed, so the routine can finish. The alive test stands
    // first to keep the clock from being called after that, and the lambda captures the clock's
    // address rather than this.
    auto timeLoaded = [alive, clock = &_networkTimeManager] { return !*alive || clock->IsTimeLoaded(); };
    co_await platform::routines::WaitUntil(timeLoaded);
    if (!*alive) co_return;
    // The profile may have been replaced meanwhile (a cloud save).
    storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) co_return;
    ++sessionNumber;
    storage->SetSessionNumber(sessionNumber);
    _analyticsSystems.StartSession(SinceNineteenHundred(_networkTimeManager.GetTotalSeconds()), sessionNumber);
    const std::string planned = storage->GetPlannedNotifications();
    if (!planned.empty()) {
        _analyticsSystems.PushNotificationPlanned(planned);
        // Cleared once sent, so the same plan is not reported again on the next run.
        storage->SetPlannedNotifications(std::string());
    }
}

}  // namespace analytics
