/*
 * Rebuilds the energy reminders from scratch each time the energy count changes. The handler first
 * fires cancels, then reads both managers and lets Plan turn a pair of text keys and a time into a
 * schedule signal. Initialize runs it once directly and subscribes it for later changes until
 * Dispose.
 */
#include "online/community/notifications/planners/EnergyNotificationHandler.h"

#include "core/text/ILocalizationSystem.h"
#include "core/time/LocalTime.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "platform/signals/SignalBus.h"

namespace online {

EnergyNotificationHandler::EnergyNotificationHandler(meta::EnergyManager& energyManager,
                                                     meta::IEnergyStorageManager& energyStorageManager,
                                                     core::ILocalizationSystem& localizationSystem,
                                                     platform::signals::SignalBus& signalBus)
    : _energyManager(energyManager),
      _energyStorageManager(energyStorageManager),
      _localizationSystem(localizationSystem),
      _signalBus(signalBus),
      _localClock(&core::DeviceLocalNow) {}

void EnergyNotificationHandler::Initialize() {
    _subscription = _signalBus.Subscribe<meta::EnergyCountChangedSignal>(
        [this](const meta::EnergyCountChangedSignal&) { OnEnergyCountChanged(); });
    OnEnergyCountChanged();
}

void EnergyNotificationHandler::Dispose() { _subscription.Reset(); }

void EnergyNotificationHandler::OnEnergyCountChanged() {
    // The cancels come before the early returns below; otherwise a reminder planned at low energy
    // would stay after a refill.
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationIdStorage});
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationIdRestoredFull});
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationIdRestoredPart});
    // Halving as a double keeps the fraction: with a maximum of 5 the limit is 2.5, so 2 plans a
    // reminder and 3 does not.
    const double half = static_cast<double>(_energyManager.GetMaximumEnergy()) * 0.5;
    if (static_cast<double>(_energyManager.GetCurrentEnergy()) > half) return;
    Plan(NotificationIdRestoredFull, "ui.notification.energyrestored.title", "ui.notification.energyrestored.text",
         _energyManager.GetRestoreTime());
    // A shortfall below 1 means a game can be started now, so the full reminder is enough.
    if (_energyManager.NotEnoughEnergyPerGame() < 1) return;
    if (_energyStorageManager.HasEnergy()) {
        // A stored pack does not depend on restoring, so the time is counted from the clock: 14:00
        // gives 14:05.
        Plan(NotificationIdStorage, "ui.notification.energyrestored_storage.title",
             "ui.notification.energyrestored_storage.text", _localClock() + kStorageDelay);
    } else {
        Plan(NotificationIdRestoredPart, "ui.notification.energyrestored_part.title",
             "ui.notification.energyrestored_part.text", _energyManager.GetRestoreTimeForOneRun());
    }
}

void EnergyNotificationHandler::Plan(const char* id, const char* titleKey, const char* textKey,
                                     std::chrono::system_clock::time_point time) {
    _signalBus.Fire(ScheduleLocalNotificationSignal{id, _localizationSystem._(titleKey), _localizationSystem._(textKey),
                                                    time});
}

}  // namespace online
