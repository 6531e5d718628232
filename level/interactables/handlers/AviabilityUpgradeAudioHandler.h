#pragma once
// A worker building's upgrade cue: when the building becomes available on
// every count (resources, path, not frozen, light) and it is not yet in its
// last state, the current state's Special1 clip plays once.
//
// Protocol: single in a worker building's sub-container; Initialize
// subscribes to the object's AviabilityChangedSignal, Dispose ends it.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

namespace fx {
class AudioManager;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class AviabilityHandler;
class StateController;

class AviabilityUpgradeAudioHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        AviabilityHandler&, fx::AudioManager*>;
    AviabilityUpgradeAudioHandler(platform::signals::SignalBus& signalBus,
                                  platform::di::Lazy<StateController> stateController,
                                  AviabilityHandler& aviabilityHandler, fx::AudioManager* audioManager)
        : _signalBus(signalBus),
          _stateController(stateController),
          _aviabilityHandler(aviabilityHandler),
          _audioManager(audioManager) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnAviabilityChanged();

    platform::signals::SignalBus& _signalBus;
    platform::di::Lazy<StateController> _stateController;
    AviabilityHandler& _aviabilityHandler;
    fx::AudioManager* _audioManager;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
