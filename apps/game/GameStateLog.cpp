#include "apps/game/GameStateLog.h"

#include "core/text/EnumExtensions.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"

namespace apps::game {

void GameStateLog::Initialize() {
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &GameStateLog::OnGameStateChanged);
}

void GameStateLog::Dispose() {
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &GameStateLog::OnGameStateChanged);
}

void GameStateLog::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    platform::log::Debug::Log("[game] game state: " + core::EnumToString(signal->NewGameState) + " (was " +
                              core::EnumToString(signal->OldGameState) + ")");
}

}  // namespace apps::game
