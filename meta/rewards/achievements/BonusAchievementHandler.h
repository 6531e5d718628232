#pragma once
// A bonus started in a level is the fact BonusUsed with the bonus's name.
// Subscribes in its constructor, unsubscribes in Dispose.

#include "core/text/EnumInfo.h"
#include "meta/economy/BonusSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

class BonusAchievementHandler final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit BonusAchievementHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {
        _token = _signalBus.Subscribe<StartBonusSignal>([this](const StartBonusSignal& signal) {
            _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::BonusUsed, 1,
                                                      {core::EnumToString(signal.BonusType)}});
        });
    }
    void Dispose() override { _token.Reset(); }

private:
    platform::signals::SignalBus& _signalBus;
    platform::signals::SubscriptionToken _token;
};

}  // namespace meta
