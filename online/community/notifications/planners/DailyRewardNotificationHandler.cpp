/*
 * Keeps two local notifications in step with the daily reward by firing schedule and cancel
 * signals on the shared bus. Initialize and each later update signal lead to the same handler,
 * which reads the reward manager afresh. Handling therefore starts with Initialize and goes on
 * until Dispose drops the subscription.
 */
#include "online/community/notifications/planners/DailyRewardNotificationHandler.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "platform/signals/SignalBus.h"

#include <chrono>

namespace online {

DailyRewardNotificationHandler::DailyRewardNotificationHandler(meta::DailyRewardsManager& dailyRewardsManager,
                                                               core::ILocalizationSystem& localizationSystem,
                                                               platform::signals::SignalBus& signalBus)
    : _dailyRewardsManager(dailyRewardsManager), _localizationSystem(localizationSystem), _signalBus(signalBus) {}

void DailyRewardNotificationHandler::Initialize() {
    _subscription = _signalBus.Subscribe<meta::DailyRewardsUpdatedSignal>(
        [this](const meta::DailyRewardsUpdatedSignal&) { OnDailyRewardsUpdated(); });
    // The signal tells of later changes, so the state at start needs this direct call.
    OnDailyRewardsUpdated();
}

void DailyRewardNotificationHandler::Dispose() { _subscription.Reset(); }

void DailyRewardNotificationHandler::OnDailyRewardsUpdated() {
    // This return precedes the cancel as well, so a locked reward leaves earlier plans alone.
    if (!_dailyRewardsManager.IsUnlocked()) return;
    if (_dailyRewardsManager.IsOpen()) {
        _signalBus.Fire(CancelLocalNotificationSignal{NotificationIdDaily});
        return;
    }
    _signalBus.Fire(ScheduleLocalNotificationSignal{NotificationIdDaily,
                                                    _localizationSystem._("ui.notification.dailyreward.title"),
                                                    _localizationSystem._("ui.notification.dailyreward.text"),
                                                    _dailyRewardsManager.GetRestoreTime()});
    // With a restore time of Tuesday 09:00 this one is set for Wednesday 09:00.
    _signalBus.Fire(ScheduleLocalNotificationSignal{
        NotificationIdDailyPlus24, _localizationSystem._("ui.notification.dailyreward_plus_24.title"),
        _localizationSystem._("ui.notification.dailyreward_plus_24.text"),
        _dailyRewardsManager.GetRestoreTime() + std::chrono::hours(24)});
}

}  // namespace online
