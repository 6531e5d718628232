/*
 * Turns the HideUI command into a stored flag and sends DevHideUISignal on each change; the
 * command can only hide and ShowUI can only show.
 */
#include "devtools/DevModeUIHandler.h"

#include "devtools/DevHideUISignal.h"
#include "devtools/DevModeCommandSignal.h"
#include "platform/signals/SignalBus.h"

namespace devtools {

void DevModeUIHandler::Initialize() {
    // Without a declared command signal the handler stays unsubscribed, so nothing can hide the
    // interface.
    if (!_signalBus.IsDeclared<DevModeCommandSignal>()) return;
    _command = _signalBus.Subscribe<DevModeCommandSignal>(
        [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeUIHandler::Dispose() { _command = {}; }

void DevModeUIHandler::ShowUI() {
    if (_hidden) SetHidden(false);
}

void DevModeUIHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command == DevModeCommandSignal::ECommand::HideUI && !_hidden) SetHidden(true);
}

void DevModeUIHandler::SetHidden(bool hidden) {
    // Set before the signal goes out, so a listener asking IsUIHidden already gets the new state.
    _hidden = hidden;
    _signalBus.TryFire(DevHideUISignal{hidden});
}

}  // namespace devtools
