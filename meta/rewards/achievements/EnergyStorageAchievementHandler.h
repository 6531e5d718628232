#pragma once
// Any change of the life storage: a full storage is the fact
// EnergyStorageIsFull, an empty one EnergyStorageIsEmpty, anything between
// nothing. Subscribes in its constructor, unsubscribes in Dispose.

#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

class EnergyStorageAchievementHandler final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, EnergyStorageManager&>;
    EnergyStorageAchievementHandler(platform::signals::SignalBus& signalBus, EnergyStorageManager& storage)
        : _signalBus(signalBus), _storage(storage) {
        _token = _signalBus.Subscribe<EnergyStorageUpdatedSignal>([this] { OnUpdated(); });
    }
    void Dispose() override { _token.Reset(); }

private:
    void OnUpdated() {
        if (_storage.IsFull()) {
            _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::EnergyStorageIsFull, 1, {}});
        } else if (!_storage.HasEnergy()) {
            _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::EnergyStorageIsEmpty, 1, {}});
        }
    }

    platform::signals::SignalBus& _signalBus;
    EnergyStorageManager& _storage;
    platform::signals::SubscriptionToken _token;
};

}  // namespace meta
