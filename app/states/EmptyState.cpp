/*
 * Seeds a profile's first values, then polls on each tick until the scene manager and the ad
 * system let the menu open.
 */
#include "app/states/EmptyState.h"

#include "app/flow/GameManager.h"
#include "app/scenes/SceneManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "meta/store/IAdSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

namespace app {

void EmptyState::Start(const GameStateArgs&) {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Without an active profile nothing is seeded; Tick does not depend on it.
    if (profile == nullptr) return;
    // One clock reading serves both time values, so a fresh profile starts with them equal.
    const double now = _networkTimeManager.GetTotalSeconds();
    profile->InitializeCurrentLevel(0);
    profile->InitializeLastPlayingTime(now);
    profile->InitializeLastGameState(save::GameState::Empty);
    meta::EnergyManager::GameSettings lives;
    lives.LastRestoreTime = now;
    profile->InitializeEnergyManagerSettings<meta::EnergyManager::GameSettings>(lives);
}

void EmptyState::Tick() {
    if (_isReady) return;
    if (_sceneManager == nullptr || !_sceneManager->IsReady() || !_sceneManager->IsInitialized()) return;
    if (!_adSystem.IsSystemReady()) return;
    // Set before the change, so a later Tick returns at once and does not ask for the menu again.
    _isReady = true;
    _gameManager.ChangeState(save::GameState::Menu);
}

}  // namespace app
