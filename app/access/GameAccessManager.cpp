/*
 * Keeps an access type in memory in step with the active profile by toggling between two values.
 * The settings signal leads to a comparison with the profile, and a mismatch leads to the same
 * public toggle that other callers can use.
 */
#include "app/access/GameAccessManager.h"

#include "online/remote/RemoteSettingsSignals.h"
#include "save/ISaveManager.h"

namespace app {

GameAccessManager::GameAccessManager(save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus)
    : _saveManager(saveManager), _signalBus(signalBus) {
    _signalBus.Subscribe<online::ABTestSettingsChangedSignal>(this, &GameAccessManager::OnABTestSettingsChanged);
    _subscribed = true;
}

void GameAccessManager::Dispose() {
    // The flag makes a second Dispose do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<online::ABTestSettingsChangedSignal>(this, &GameAccessManager::OnABTestSettingsChanged);
}

void GameAccessManager::ChangeGameAccess() {
    _currentGameAccessType =
        _currentGameAccessType == EGameAccessType::Energy ? EGameAccessType::Lifes : EGameAccessType::Energy;
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage(); profile != nullptr) {
        profile->SetCurrentGameAccess(_currentGameAccessType);
    }
    // Fired after both writes, so a handler that reads the manager or the profile finds the new
    // type; it also fires when there is no profile.
    _signalBus.Fire(GameAccessTypeChangedSignal{_currentGameAccessType});
}

void GameAccessManager::OnABTestSettingsChanged() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    // With Energy here and Lifes in the profile, the toggle lands on Lifes and stores the value
    // the profile already had.
    if (profile->GetCurrentGameAccess() != _currentGameAccessType) ChangeGameAccess();
}

}  // namespace app
