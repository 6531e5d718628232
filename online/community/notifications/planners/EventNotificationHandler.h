#pragma once
// Plans the live events' come-back reminders on every EventUpdatedSignal:
// the start and return ids of both kinds are withdrawn; then each active
// event of the current list with more than five minutes left plans its
// kind's return reminder ("strike_5_return" for the five-level streak,
// "24_hour_return" for the collect-items event) five minutes from the server
// clock in local time, titled and worded by its return keys. An active event
// without those keys is logged and skipped. Two events of one kind leave the
// later one's plan; start reminders are never planned.
//
// Protocol: bound next to EventManager, made when the context is built;
// Initialize subscribes and plans once, Dispose unsubscribes. No state.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <chrono>

namespace platform::signals {
class SignalBus;
}
namespace core {
class ILocalizationSystem;
class LogSystem;
}  // namespace core
namespace meta {
class IEventManager;
}

namespace online {

class INetworkTimeManager;

class EventNotificationHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* NotificationIdStrike5Start = "strike_5_start";
    static constexpr const char* NotificationIdStrike5Return = "strike_5_return";
    static constexpr const char* NotificationId24HourStart = "24_hour_start";
    static constexpr const char* NotificationId24HourReturn = "24_hour_return";
    static constexpr std::chrono::minutes kReturnDelay{5};

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<meta::IEventManager&, core::ILocalizationSystem&,
                                        platform::signals::SignalBus&, INetworkTimeManager&, core::LogSystem*>;
    EventNotificationHandler(meta::IEventManager& eventManager, core::ILocalizationSystem& localizationSystem,
                             platform::signals::SignalBus& signalBus, INetworkTimeManager& networkTimeManager,
                             core::LogSystem* logSystem);

    void Initialize() override;
    void Dispose() override;
    void OnEventUpdated();

private:
    meta::IEventManager& _eventManager;
    core::ILocalizationSystem& _localizationSystem;
    platform::signals::SignalBus& _signalBus;
    INetworkTimeManager& _networkTimeManager;
    core::LogSystem* _logSystem;
    platform::signals::SubscriptionToken _subscription;
};

}  // namespace online
