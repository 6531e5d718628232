#pragma once
// Plans the daily reward's reminders from DailyRewardsManager on every
// DailyRewardsUpdatedSignal: nothing before the reward is unlocked; while the
// day's reward waits only "dailyreward" is withdrawn ("dailyreward_plus_24"
// stays as planned); otherwise both are planned from the next opening, the
// second a day later. Texts are localised when planned.
//
// Protocol: bound next to DailyRewardsManager, made when the context is
// built; Initialize subscribes and plans once, Dispose unsubscribes. It keeps
// no state: every update rebuilds its reminders.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class DailyRewardsManager;
}

namespace online {

class DailyRewardNotificationHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* NotificationIdDaily = "dailyreward";
    static constexpr const char* NotificationIdDailyPlus24 = "dailyreward_plus_24";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<meta::DailyRewardsManager&, core::ILocalizationSystem&,
                                        platform::signals::SignalBus&>;
    DailyRewardNotificationHandler(meta::DailyRewardsManager& dailyRewardsManager,
                                   core::ILocalizationSystem& localizationSystem,
                                   platform::signals::SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override;
    void OnDailyRewardsUpdated();

private:
    meta::DailyRewardsManager& _dailyRewardsManager;
    core::ILocalizationSystem& _localizationSystem;
    platform::signals::SignalBus& _signalBus;
    platform::signals::SubscriptionToken _subscription;
};

}  // namespace online
