#include "apps/game/GameStateLog.h"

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
    std::string line = "[game] game state: " + core::EnumToString(signal->NewGameState);
    if (signal->OldGameState != signal->NewGameState) line += " (was " + core::EnumToString(signal->OldGameState) + ")";
    platform::log::Debug::Log(line);
}

void GameStateLog::OnSceneLoaded(const app::SceneLoadedSignal& signal) {
    if (signal.Scene != app::EScene::Menu) return;
    platform::log::Debug::Log(
        "[game] idle in the menu: no level is played and nothing asks for input; stop with Ctrl+C (or SIGTERM)");
}

}  // namespace apps::game
