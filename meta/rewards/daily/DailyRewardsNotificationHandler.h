#pragma once
// The daily reward's local notification in its least form, until the
// notifications are built: on every DailyRewardsUpdatedSignal it works out
// what it would plan (a notification at the restore time while the reward
// is unlocked and closed, none otherwise) and records it in Planned.

#include "meta/rewards/daily/DailyRewardsManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <chrono>
#include <optional>
#include <vector>

namespace meta {

class DailyRewardsNotificationHandler final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, DailyRewardsManager&>;
    DailyRewardsNotificationHandler(platform::signals::SignalBus& signalBus, DailyRewardsManager& manager)
        : _manager(manager), _token(signalBus.Subscribe<DailyRewardsUpdatedSignal>([this](const DailyRewardsUpdatedSignal&) {
              Plan();
          })) {}

    void Dispose() override { _token.Reset(); }

    // One entry per update: the time it would notify at, or none.
    std::vector<std::optional<std::chrono::system_clock::time_point>> Planned;

private:
    void Plan() {
        if (_manager.IsUnlocked() && !_manager.IsOpen()) {
            Planned.emplace_back(_manager.GetRestoreTime());
        } else {
            Planned.emplace_back(std::nullopt);
        }
    }

    DailyRewardsManager& _manager;
    platform::signals::SubscriptionToken _token;
};

}  // namespace meta
