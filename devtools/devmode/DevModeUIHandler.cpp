/*
 * Hides the level's interface on command and shows it again through ShowUI, with both paths going
 * through SetHidden.
 */
#include "devtools/devmode/DevModeUIHandler.h"

#include "devtools/DevHideUISignal.h"
#include "devtools/devmode/PauseWindowHider.h"

namespace devtools {

void DevModeUIHandler::Initialize() {
    _listener.Listen(&_signalBus, [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeUIHandler::ShowUI() {
    if (_uiHided) SetHidden(false);
}

void DevModeUIHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != DevModeCommandSignal::ECommand::HideUI) return;
    SetHidden(true);
    HidePauseWindow(_windowManagerMirror);
}

void DevModeUIHandler::SetHidden(bool hide) {
    // Stored before the signal goes out, so a listener that asks IsUIHidden gets the new value.
    _uiHided = hide;
    _signalBus.TryFire(DevHideUISignal{hide});
}

}  // namespace devtools
