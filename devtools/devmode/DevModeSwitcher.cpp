/*
 * Links a check box to the developer-mode signal in both directions. Construct copies the
 * manager's flag to the box, and Announce sends the box's value to the bus, from Awake and on
 * clicks.
 */
#include "devtools/devmode/DevModeSwitcher.h"

#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/controls/UICheckbox.h"

namespace devtools {

void DevModeSwitcher::Construct(platform::signals::SignalBus& signalBus, DevModeManager* devModeManager) {
    _signalBus = &signalBus;
    _devModeManager = devModeManager;
    // Set before Awake announces, so that announcement repeats the manager's flag instead of the
    // box's own initial value.
    if (ui::UICheckbox* toggle = _toggle.Get(); toggle != nullptr && _devModeManager != nullptr) {
        toggle->SetIsChecked(_devModeManager->DevModeFlag);
    }
    if (_devModeManager != nullptr && !_devModeManager->IsShowDevModeSwitcher()) gameObject().SetActive(false);
}

void DevModeSwitcher::Awake() {
    // A null bus means Construct has not run yet, so there is nothing to announce to.
    if (_signalBus != nullptr) Announce();
}

void DevModeSwitcher::Start() {
    if (ui::UICheckbox* toggle = _toggle.Get()) _toggleChanged = toggle->onClick().Add([this] { Announce(); });
}

void DevModeSwitcher::OnDestroy() { _toggleChanged = {}; }

// Reads the value from the box at the moment of sending; without a box or a bus it does nothing.
void DevModeSwitcher::Announce() {
    const ui::UICheckbox* toggle = _toggle.Get();
    if (toggle == nullptr || _signalBus == nullptr) return;
    _signalBus->TryFire(DevModeChangedSignal{toggle->IsChecked()});
}

void DevModeSwitcher::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_toggle", _toggle);
}

}  // namespace devtools
