#pragma once
// On an object that exists for developers only: the object is active
// exactly while developer mode is on. Start applies the flag; every
// DevModeChangedSignal then sets the object active to its Flag. It listens
// from its Construct (the scene context injects it) until it is destroyed,
// so a change never reaches a destroyed object.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}

namespace devtools {

class DevModeManager;
struct DevModeChangedSignal;

class DevModeComponent : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, DevModeManager* devModeManager);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDevModeChanged(const DevModeChangedSignal& signal);

    platform::signals::SignalBus* _signalBus = nullptr;
    DevModeManager* _devModeManager = nullptr;
    platform::signals::SubscriptionToken _changed;
};

}  // namespace devtools
