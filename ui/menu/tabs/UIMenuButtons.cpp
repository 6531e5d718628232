/*
 * Opens the developer menu or the settings window from a corner button, and shows or hides the
 * developer button as developer mode changes. The click wiring comes from UIButton, so these
 * classes add what a click does and, for the developer button, one more subscription.
 */
#include "ui/menu/tabs/UIMenuButtons.h"

#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "devtools/devmode/DevMenuWindow.h"

namespace ui {

void UIDevMenuButton::Construct(devtools::DevModeManager* devModeManager) {
    const bool on = devModeManager != nullptr && devModeManager->DevModeFlag;
    // The bus is stored by the base Construct, so that one has to run first.
    if (_bus != nullptr && _bus->IsDeclared<devtools::DevModeChangedSignal>()) {
        _devModeChanged = _bus->Subscribe<devtools::DevModeChangedSignal>(
            [this](const devtools::DevModeChangedSignal& signal) { gameObject().SetActive(signal.Flag); });
    }
    // The signal reports changes, so the starting state is set here; without a manager the button
    // starts hidden.
    gameObject().SetActive(on);
}

void UIDevMenuButton::OnButtonClick() {
    // A player's build has no developer menu to show.
    if (_windowManager != nullptr && _windowManager->IsRegistered<devtools::DevMenuWindow>()) {
        _windowManager->Show<devtools::DevMenuWindow>();
    }
}

void UIDevMenuButton::OnDestroyed() {
    UIButton::OnDestroyed();
    // The callback switches this object, so it must not outlive it.
    _devModeChanged = {};
}

void UISettingsButton::OnButtonClick() {
    if (_windowManager != nullptr) _windowManager->Show<SettingsWindow>();
}

void DownPanelTabController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_buttons", _buttons);
}

}  // namespace ui
