/*
 * Moves the game on to Gameplay once the scene manager is ready and the loading window is gone;
 * until then a step does nothing.
 */
#include "devtools/bot/PreGameplayBotBehaviour.h"

#include "app/flow/GameManager.h"
#include "app/scenes/SceneManager.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/managers/WindowManager.h"

namespace devtools {

void PreGameplayBotBehaviour::Step() {
    if (!_sceneManager.IsReady() || _windowManager.IsShowingWindow<ui::LoadingLevelWindow>()) return;
    _gameManager.ChangeState(save::GameState::Gameplay);
}

}  // namespace devtools
