#pragma once
// A booster applied at a level start is the fact BoosterUsed with the
// booster's name. Subscribes in its constructor, unsubscribes in Dispose.

#include "core/text/EnumInfo.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

class BoosterAchievementHandler final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit BoosterAchievementHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {
        _token = _signalBus.Subscribe<BoosterAppliedSignal>([this](const BoosterAppliedSignal& signal) {
            _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::BoosterUsed, 1,
                                                      {core::EnumToString(signal.BoosterType)}});
        });
    }
    void Dispose() override { _token.Reset(); }

private:
    platform::signals::SignalBus& _signalBus;
    platform::signals::SubscriptionToken _token;
};

}  // namespace meta
