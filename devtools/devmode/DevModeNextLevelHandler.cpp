/*
 * Moves the saved level on by one and picks the next game state from the result. The order is
 * save, pack check, window, state change.
 */
#include "devtools/devmode/DevModeNextLevelHandler.h"

#include "app/flow/GameManager.h"
#include "devtools/devmode/PauseWindowHider.h"
#include "online/packs/PackManager.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>

namespace devtools {

void DevModeNextLevelHandler::Initialize() {
    _listener.Listen(_signalBus, [this](const DevModeCommandSignal& signal) { OnDevModeCommand(signal); });
}

void DevModeNextLevelHandler::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != DevModeCommandSignal::ECommand::NextLevel) return;
    const int maxLevel = _gameManager.GetGameSettings().MaxLevel;
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without storage the level stays at maxLevel, so nothing is saved and the menu opens.
    int level = maxLevel;
    if (storage != nullptr) {
        // Pressed again at the end it stays one past the last level, where the menu stops.
        level = std::min(storage->GetCurrentLevel() + 1, maxLevel);
        storage->SetCurrentLevel(level);
    }
    // Asked after the new level is stored; having no pack manager counts as loaded.
    const bool packLoaded = _packManager == nullptr || _packManager->IsLoadedCurrentLevelPack(online::EPackType::Simple);
    HidePauseWindow(_windowManagerMirror);
    // With MaxLevel 50, a saved 48 becomes 49 and may load, while 49 becomes 50 and opens the
    // menu.
    _gameManager.ChangeState(level != maxLevel && packLoaded ? save::GameState::LevelLoading : save::GameState::Menu);
}

}  // namespace devtools
