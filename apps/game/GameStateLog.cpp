/*
 * Logs each game state change as its signal arrives, and once the menu has settled, a line that
 * the game idles there. The idle line takes two steps: the report of the menu scene sets
 * _menuShown, then Tick polls until the menu's state entity is ready. A state change clears the
 * flag, so a wait begun in one visit does not carry over.
 */
#include "apps/game/GameStateLog.h"

#include "app/flow/GameManager.h"
#include "app/flow/GameStateEntity.h"
#include "core/text/EnumExtensions.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

namespace apps::game {

void GameStateLog::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &GameStateLog::OnGameStateChanged);
    if (_signalBus.IsDeclared<app::SceneLoadedSignal>()) {
        _signalBus.Subscribe<app::SceneLoadedSignal>(this, &GameStateLog::OnSceneLoaded);
    }
}

void GameStateLog::Dispose() {
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &GameStateLog::OnGameStateChanged);
    _signalBus.TryUnsubscribe<app::SceneLoadedSignal>(this, &GameStateLog::OnSceneLoaded);
}

void GameStateLog::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // A new state is a new visit: an earlier menu's report no longer counts.
    _menuShown = false;
    std::string line = "[game] game state: " + core::EnumToString(signal->NewGameState);
    if (signal->OldGameState != signal->NewGameState) line += " (was " + core::EnumToString(signal->OldGameState) + ")";
    platform::log::Debug::Log(line);
}

// The manager pointer may be null; the answer is then false, which also keeps Tick from using it.
bool GameStateLog::InMenu() const {
    return _gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::Menu;
}

void GameStateLog::OnSceneLoaded(const app::SceneLoadedSignal& signal) {
    if (signal.Scene == app::EScene::Menu && InMenu()) _menuShown = true;
}

void GameStateLog::Tick() {
    if (!_menuShown || !InMenu()) return;
    const app::GameStateEntity* menu = _gameManager->GetCurrentStateEntity();
    if (menu == nullptr || !menu->IsReady()) return;
    // Cleared only once the line is due: until the menu is ready the flag stays set and the next
    // tick asks again.
    _menuShown = false;
    platform::log::Debug::Log(
        "[game] idle in the menu: its play button opens the next level's briefing; stop with Ctrl+C (or SIGTERM)");
}

}  // namespace apps::game
