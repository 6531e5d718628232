#pragma once
// Plans the lives' reminders on every EnergyCountChangedSignal: all three are
// withdrawn; above half of the maximum nothing more (exactly half plans);
// otherwise "energyrestored" at the time all lives are back and, when one
// game needs more lives than are left, a reminder of the life storage five
// minutes from now when it holds a pack, else "energyrestored_part" at the
// time the lives suffice for a game. Texts are localised when planned.
//
// Protocol: bound next to EnergyManager, made when the context is built;
// Initialize subscribes and plans once, Dispose unsubscribes. "Now" is the
// local wall clock (the device's unless a test sets one); a storage reminder
// is computed when planned, so a pause more than five minutes later drops it.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <chrono>
#include <functional>

namespace platform::signals {
class SignalBus;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class EnergyManager;
class IEnergyStorageManager;
}  // namespace meta

namespace online {

class EnergyNotificationHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* NotificationIdRestoredFull = "energyrestored";
    static constexpr const char* NotificationIdRestoredPart = "energyrestored_part";
    static constexpr const char* NotificationIdStorage = "energyrestored_storage";
    static constexpr std::chrono::minutes kStorageDelay{5};

    using LocalClock = std::function<std::chrono::system_clock::time_point()>;
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<meta::EnergyManager&, meta::IEnergyStorageManager&,
                                        core::ILocalizationSystem&, platform::signals::SignalBus&>;
    EnergyNotificationHandler(meta::EnergyManager& energyManager, meta::IEnergyStorageManager& energyStorageManager,
                              core::ILocalizationSystem& localizationSystem, platform::signals::SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override;
    void OnEnergyCountChanged();
    void SetLocalClock(LocalClock clock) { _localClock = std::move(clock); }

private:
    void Plan(const char* id, const char* titleKey, const char* textKey, std::chrono::system_clock::time_point time);

    meta::EnergyManager& _energyManager;
    meta::IEnergyStorageManager& _energyStorageManager;
    core::ILocalizationSystem& _localizationSystem;
    platform::signals::SignalBus& _signalBus;
    LocalClock _localClock;
    platform::signals::SubscriptionToken _subscription;
};

}  // namespace online
