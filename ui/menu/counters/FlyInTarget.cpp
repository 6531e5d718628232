/*
 * Announces a landing place on the signal bus and withdraws it again; the stored bus and
 * parameters mark a live registration.
 */
#include "ui/menu/counters/FlyInTarget.h"

#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "platform/signals/SignalBus.h"

namespace ui {

// Sends no signal: the owner calls Unregister itself.
FlyInTarget::~FlyInTarget() = default;

void FlyInTarget::Register(platform::signals::SignalBus* signalBus, const platform::engine::Vector3& position,
                           std::function<void()> onComplete) {
    // Registering again first withdraws the earlier entry, even when the new bus is null.
    Unregister();
    if (signalBus == nullptr) return;
    _signalBus = signalBus;
    _params = std::make_shared<fx::UIDisplayEffectParams>();
    _params->Position = position;
    _params->OnComplete = std::move(onComplete);
    _signalBus->TryFire(fx::UIDisplayEffectRegisterSignal{_type, _params});
}

void FlyInTarget::Unregister() {
    if (_signalBus != nullptr && _params) _signalBus->TryFire(fx::UIDisplayEffectUnregisterSignal{_type});
    _params.reset();
    _signalBus = nullptr;
}

}  // namespace ui
