#pragma once
// A check box placed in a scene that switches developer mode. Construct (the
// scene context injects it) shows the current flag on the box (setting it
// from code raises no click) and hides the switcher's object when the
// developer-mode installer says switchers are not shown. Awake, when the bus
// is already there, announces the box's value; every click announces the
// box's new value (DevModeChangedSignal). It listens to the box from Start,
// after every Construct of the scene, because the box's own Construct makes
// a fresh click list; it stops when destroyed.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::signals {
class SignalBus;
}
namespace ui {
class UICheckbox;
}

namespace devtools {

class DevModeManager;

class DevModeSwitcher : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, DevModeManager* devModeManager);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Announce();

    platform::signals::SignalBus* _signalBus = nullptr;
    DevModeManager* _devModeManager = nullptr;
    platform::engine::ObjectRef<ui::UICheckbox> _toggle;
    platform::engine::CallbackToken _toggleChanged;
};

}  // namespace devtools
