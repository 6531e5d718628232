/*
 * Decides the starting developer-mode flag and then keeps it in step with the bus between
 * Initialize and Dispose.
 */
#include "devtools/devmode/DevModeManager.h"

#include "devtools/DevModeChangedSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/engine/host/Application.h"
#include "platform/signals/SignalBus.h"

namespace devtools {

DevModeManager::DevModeManager(platform::signals::SignalBus* signalBus, bool showDevModeSwitcher,
                               core::GameVersion gameVersion)
    : _signalBus(signalBus), _showDevModeSwitcher(showDevModeSwitcher) {
    // A Prod version in the editor starts on in a developer build; a QA version outside one starts
    // off.
    DevModeFlag = IsDeveloperBuild() &&
                  (platform::engine::Application::isEditor() || gameVersion.VersionType == core::GameVersionType::QA);
}

void DevModeManager::Initialize() {
    if (_signalBus == nullptr || !_signalBus->IsDeclared<DevModeChangedSignal>()) return;
    _changed = _signalBus->Subscribe<DevModeChangedSignal>(
        [this](const DevModeChangedSignal& signal) { OnDevModeChanged(signal); });
    // Fired after subscribing, so this manager's own callback is among the listeners.
    _signalBus->Fire(DevModeChangedSignal{DevModeFlag});
}

void DevModeManager::Dispose() { _changed = {}; }

void DevModeManager::OnDevModeChanged(const DevModeChangedSignal& signal) {
    // Only switching on is refused; a false signal is stored in every build.
    if (signal.Flag && !IsDeveloperBuild()) return;
    DevModeFlag = signal.Flag;
}

}  // namespace devtools
