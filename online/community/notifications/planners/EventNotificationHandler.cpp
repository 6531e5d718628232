/*
 * Schedules a return reminder for running events through the signal bus. Each update withdraws the
 * old reminders, walks the current event list and lets an event through only if it is active, has
 * both text keys, has enough time left and is of a known kind. The text keys come from the event,
 * the time from the network clock.
 */
#include "online/community/notifications/planners/EventNotificationHandler.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/events/EventManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace online {

EventNotificationHandler::EventNotificationHandler(meta::IEventManager& eventManager,
                                                   core::ILocalizationSystem& localizationSystem,
                                                   platform::signals::SignalBus& signalBus,
                                                   INetworkTimeManager& networkTimeManager, core::LogSystem* logSystem)
    : _eventManager(eventManager),
      _localizationSystem(localizationSystem),
      _signalBus(signalBus),
      _networkTimeManager(networkTimeManager),
      _logSystem(logSystem) {}

void EventNotificationHandler::Initialize() {
    _subscription =
        _signalBus.Subscribe<meta::EventUpdatedSignal>([this](const meta::EventUpdatedSignal&) { OnEventUpdated(); });
    OnEventUpdated();
}

void EventNotificationHandler::Dispose() { _subscription.Reset(); }

void EventNotificationHandler::OnEventUpdated() {
    // Done before the list is read, so a null or empty list ends with none of the four reminders
    // planned.
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationIdStrike5Start});
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationIdStrike5Return});
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationId24HourStart});
    _signalBus.Fire(CancelLocalNotificationSignal{NotificationId24HourReturn});
    const auto events = _eventManager.GetCurrentEvents();
    if (!events) return;
    for (const auto& event : *events) {
        if (!event || event->GetEventState() != meta::EEventState::Active) continue;
        const std::string textKey = event->GetPushReturnTextId();
        const std::string titleKey = event->GetPushReturnTitleId();
        if (textKey.empty() || titleKey.empty()) {
            const std::string line = "[Notification] Event ReturnTextId Or ReturnTitleId Null! " + event->GetId() + " " +
                                     core::EnumToString(event->GetEventType());
            // The logger may be null; the static call then still reports the event.
            if (_logSystem != nullptr) {
                _logSystem->LogError(line);
            } else {
                core::LogSystem::Error(line);
            }
            continue;
        }
        const auto now = _networkTimeManager.GetUTCDateTimeWithTimeZone();
        // The clock's value is cut to milliseconds, the precision handed to GetLastTime.
        const auto left = event->GetLastTime(std::chrono::time_point_cast<std::chrono::milliseconds>(now));
        // A reminder at or after the event's end would be useless: exactly 5:00 minutes left is
        // skipped, 5:01 is planned.
        if (left <= kReturnDelay) continue;
        const char* id = nullptr;
        switch (event->GetEventType()) {
            case meta::EEventType::StrikeFive: id = NotificationIdStrike5Return; break;
            case meta::EEventType::CollectItemOnLevel: id = NotificationId24HourReturn; break;
            // Here continue acts on the for loop, so an event of another kind is passed over and
            // id is not null at the Fire below.
            default: continue;
        }
        _signalBus.Fire(ScheduleLocalNotificationSignal{id, _localizationSystem._(titleKey),
                                                        _localizationSystem._(textKey),
                                                        _networkTimeManager.GetUTCDateTimeWithTimeZone() + kReturnDelay});
    }
}

}  // namespace online
