/*
 * Makes a scene object follow the developer-mode flag. Start reads the flag from the manager once;
 * after that the signal itself carries the new value.
 */
#include "devtools/devmode/DevModeComponent.h"

#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace devtools {

void DevModeComponent::Construct(platform::signals::SignalBus& signalBus, DevModeManager* devModeManager) {
    _signalBus = &signalBus;
    _devModeManager = devModeManager;
    // Drops an earlier subscription first, so a repeated Construct never leaves two callbacks.
    _changed = {};
    if (_signalBus != nullptr && _signalBus->IsDeclared<DevModeChangedSignal>()) {
        _changed = _signalBus->Subscribe<DevModeChangedSignal>(
            [this](const DevModeChangedSignal& signal) { OnDevModeChanged(signal); });
    }
}

// Without a manager the flag counts as off and the object is hidden.
void DevModeComponent::Start() { gameObject().SetActive(_devModeManager != nullptr && _devModeManager->DevModeFlag); }

void DevModeComponent::OnDestroy() { _changed = {}; }

void DevModeComponent::OnDevModeChanged(const DevModeChangedSignal& signal) {
    if (IsBeingDestroyed()) return;
    gameObject().SetActive(signal.Flag);
}

}  // namespace devtools
