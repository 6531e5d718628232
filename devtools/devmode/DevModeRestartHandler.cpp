/*
 * Answers the Restart command by sending the game back to the LevelLoading state.
 */
#include "devtools/devmode/DevModeRestartHandler.h"

#include "app/flow/GameManager.h"
#include "devtools/devmode/PauseWindowHider.h"

namespace devtools {

void DevModeRestartHandler::Initialize() {
    _listener.Listen(_signalBus, [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeRestartHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != DevModeCommandSignal::ECommand::Restart) return;
    // The window is closed before the state change, so loading does not begin with the pause
    // window still asked to be open.
    HidePauseWindow(_windowManagerMirror);
    _gameManager.ChangeState(save::GameState::LevelLoading);
}

}  // namespace devtools
