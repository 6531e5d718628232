#pragma once
// Keeps the bonus panel's availability of the in-level bonuses. Stand-in until
// the economy is built: only the CancelTask bonus is followed, from the cancel
// manager, and re-checked whenever its stack changes (UpdateBonusSignal).

#include "level/tasks/cancel/ICancelAviability.h"
#include "meta/economy/BonusSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

class BonusAviabilityHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::ICancelAviability&>;
    BonusAviabilityHandler(platform::signals::SignalBus& signalBus, level::ICancelAviability& cancelAviability)
        : _signalBus(signalBus), _cancelAviability(cancelAviability) {
        _signalBus.Subscribe<UpdateBonusSignal>(this, &BonusAviabilityHandler::OnUpdateBonus);
    }

    void Dispose() override { _signalBus.TryUnsubscribe<UpdateBonusSignal>(this, &BonusAviabilityHandler::OnUpdateBonus); }

    bool IsCancelTaskAvailable() const { return _isCancelTaskAvailable; }

private:
    void OnUpdateBonus(const UpdateBonusSignal& signal) {
        if (signal.BonusType == core::BonusType::CancelTask) _isCancelTaskAvailable = _cancelAviability.IsAviability();
    }

    platform::signals::SignalBus& _signalBus;
    level::ICancelAviability& _cancelAviability;
    bool _isCancelTaskAvailable = false;
};

}  // namespace meta
