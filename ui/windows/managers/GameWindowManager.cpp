/*
 * Adds to the base window manager a pair of announcements on the signal bus: this manager's
 * address once the base is initialized, and null once the base is disposed, on which
 * GameWindowManagerMirror drops its pointer.
 */
#include "ui/windows/managers/GameWindowManager.h"

#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/WindowRegisterSignals.h"

namespace ui {

GameWindowManager::GameWindowManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                                     app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager)
    : WindowManager(container, signalBus, gameManager, gamePauseManager) {
    SetPrimaryManager(false);
}

void GameWindowManager::Initialize() {
    WindowManager::Initialize();
    _signalBus.Fire(GameWindowRegisterSignal{this});
}

void GameWindowManager::Dispose() {
    WindowManager::Dispose();
    _signalBus.Fire(GameWindowRegisterSignal{nullptr});
}

}  // namespace ui
