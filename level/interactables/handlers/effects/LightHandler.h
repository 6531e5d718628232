#pragma once
// Turns the level's light changes into the interactable's own
// LightChangedSignal: on every LightSystemUpdated it asks the light system
// whether the current state's position is lit and fires the verdict on the
// object's bus, changed or not (the listeners compare).
//
// Protocol: one per interactable, made with its sub-container; it subscribes
// at construction and Dispose ends the subscription. Without a light system
// in the level it never hears an update. An interactable without states
// (bad level data) logs an error naming the object and fires nothing.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

namespace fx {
class LightSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class StateController;

class LightHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, fx::LightSystem*,
                                        platform::di::Lazy<StateController>>;
    LightHandler(platform::signals::SignalBus& signalBus, fx::LightSystem* lightSystem,
                 platform::di::Lazy<StateController> stateController);

    void Dispose() override;
    void OnLightSystemUpdated();

private:
    platform::signals::SignalBus& _signalBus;
    fx::LightSystem* _lightSystem;
    platform::di::Lazy<StateController> _stateController;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
