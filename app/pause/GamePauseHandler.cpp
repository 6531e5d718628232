/*
 * Answers the application's pause signal with the pause window, subscribed by the constructor and
 * released once by Dispose.
 */
#include "app/pause/GamePauseHandler.h"

#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "ui/windows/level/PauseWindow.h"

namespace app {

GamePauseHandler::GamePauseHandler(platform::signals::SignalBus& signalBus, GameManager& gameManager,
                                   ui::WindowManager& gameWindowManager)
    : _signalBus(signalBus), _gameManager(gameManager), _gameWindowManager(gameWindowManager) {
    _signalBus.Subscribe<ApplicationPauseSignal>(this, &GamePauseHandler::OnApplicationPause);
    _subscribed = true;
}

void GamePauseHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<ApplicationPauseSignal>(this, &GamePauseHandler::OnApplicationPause);
}

void GamePauseHandler::OnApplicationPause(const ApplicationPauseSignal& signal) {
    if (signal.Flag) return;
    // PreGameplay is left out here, although the back key opens the same window in that state.
    if (_gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    // An open PauseWindow counts too, so coming back repeatedly does not open another.
    if (_gameWindowManager.IsShowingAny()) return;
    _gameWindowManager.Show<ui::PauseWindow>();
}

}  // namespace app
