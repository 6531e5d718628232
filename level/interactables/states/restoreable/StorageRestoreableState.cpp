/*
 * Drops the looks once the base has initialised and starts a restore on entry during Gameplay, so
 * the storage begins empty.
 */
#include "level/interactables/states/restoreable/StorageRestoreableState.h"

#include "app/flow/IGameStateSource.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

namespace level {

void StorageRestoreableState::Construct(app::IGameStateSource* gameManager) { _gameManager = gameManager; }

void StorageRestoreableState::Init() {
    RestoreableState::Init();
    _childGameObjects.clear();
}

void StorageRestoreableState::Enter() {
    RestoreableState::Enter();
    // In another game state, or without a game manager, the cycle stays as the base's Enter left
    // it.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::Gameplay) SetRestore();
}

void StorageRestoreableState::Exit() {
    RestoreableState::Exit();
    if (_signalBus != nullptr) _signalBus->TryFire(ui::RestoreableStopRestoreSignal{this});
}

}  // namespace level
