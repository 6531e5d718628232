#pragma once
// Runs the hammer bonus on one interactable. Start (hammer only): listen to
// updates; unless the object is being struck, a target that ignores the
// hammer only counts as active, an available one shows the hammer, wobbles
// and arms its input handler with the apply step. Apply: stop the wobble,
// mark the strike, play it, then fire StopBonusSignal (every other object
// drops its hammer; this one keeps it because it is applying). When the
// strike has ended: clear the marks and effects, fire HammerBonusApplied,
// hammer the controller with the bonus's multiplier, fire BonusAppliedSignal
// and UpdateBonusSignal. Stop or cancel ends an active run that is not
// striking; an update re-arms objects that became targets and disarms those
// that no longer are.
//
// Protocol: one per interactable, made with its sub-container; it subscribes
// at construction and Dispose ends every subscription. A strike that ends
// after the handler is gone is dropped.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <memory>

namespace fx {
class FXHammerManager;
}
namespace meta {
class IBonusManager;
}
namespace platform::signals {
class SignalBus;
}
namespace core {
enum class BonusType : int;
}

namespace level {

class IInputHandler;
class StateController;

class InteractableBonusHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        platform::di::Lazy<IInputHandler>, meta::IBonusManager*, fx::FXHammerManager*>;
    InteractableBonusHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> controller,
                             platform::di::Lazy<IInputHandler> inputHandler, meta::IBonusManager* bonusManager,
                             fx::FXHammerManager* hammerManager);
    ~InteractableBonusHandler() override;

    void Dispose() override;

    bool IsActiveHammerBonus() const { return _isActiveHammerBonus; }
    bool IsApplyingHammerBonus() const { return _isApplyingHammerBonus; }
    bool IsListen() const { return _isListen; }

private:
    void OnStartBonus(core::BonusType bonusType);
    void OnStopBonus(core::BonusType bonusType);
    void OnUpdateBonus(core::BonusType bonusType);
    void Listen();
    void Unlisten();
    void Apply();
    void OnStrikeEnded();
    void StopEffects();

    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _controller;
    platform::di::Lazy<IInputHandler> _inputHandler;
    meta::IBonusManager* _bonusManager;
    fx::FXHammerManager* _hammerManager;
    HandlerSubscriptions _subscriptions;
    HandlerSubscriptions _updateSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    bool _isActiveHammerBonus = false;
    bool _isApplyingHammerBonus = false;
    bool _isListen = false;
};

}  // namespace level
