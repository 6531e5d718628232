#pragma once
// The looping aura on an interactable while the pre-level StartPack booster
// adds resources to what it gives: once the booster has reached the object
// (AppliedBoosterSignal), every check shows the aura when the object can be
// reached and its current yield holds one of the booster's resource types,
// and hides it when the path is lost or the state gives nothing. A yield
// without the booster's types leaves the aura as it is.
//
// Protocol: one per interactable, made with its sub-container. Initialize
// subscribes (path availability, finished interaction, state change, the
// level's path change, applied booster); Dispose ends them in that order.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include "core/enums/BoosterType.h"

namespace fx {
class FXBoosterAuraManager;
}
namespace meta {
class BoosterSceneHandler;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class AviabilityHandler;
class StateController;

class BoosterEffectHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        fx::FXBoosterAuraManager*, platform::di::Lazy<AviabilityHandler>,
                                        meta::BoosterSceneHandler*>;
    BoosterEffectHandler(platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> stateController,
                         fx::FXBoosterAuraManager* auraManager, platform::di::Lazy<AviabilityHandler> aviabilityHandler,
                         meta::BoosterSceneHandler* boosterSceneHandler);

    void Initialize() override;
    void Dispose() override;
    void OnAppliedBooster(core::BoosterType boosterType);
    void Check();

    bool IsBoosterStart() const { return _isBoosterStart; }

private:
    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _stateController;
    fx::FXBoosterAuraManager* _auraManager;
    platform::di::Lazy<AviabilityHandler> _aviabilityHandler;
    meta::BoosterSceneHandler* _boosterSceneHandler;
    HandlerSubscriptions _subscriptions;
    bool _isBoosterStart = false;
};

}  // namespace level
