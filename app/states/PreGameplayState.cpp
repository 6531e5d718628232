/*
 * Keeps a loaded level waiting until something sets it going. After the one-off work in Start,
 * each Tick asks IsInputTriggered afresh, and no tap is stored between ticks.
 */
#include "app/states/PreGameplayState.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "app/input/IInputManager.h"
#include "app/scenes/SceneManager.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/base/ITutorialWindow.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

namespace app {

void PreGameplayState::Start(const GameStateArgs&) {
    _pauseManager.SetGamePaused(false);
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // The flag is set before Save so that the written profile carries it and the event is not
    // reported again. Without an active profile nothing is reported.
    if (profile != nullptr && !profile->GetFirstEventLevelStarted()) {
        _analytics.FirstInteractionLevelStarted();
        profile->SetFirstEventLevelStarted();
        _saveManager.Save(false);
    }
    _isReady = true;
}

void PreGameplayState::Tick() {
    if (IsInputTriggered()) _gameManager.ChangeState(save::GameState::Gameplay);
}

bool PreGameplayState::IsInputTriggered() {
    ui::GameWindowManager* level = _gameWindowManager.GetManager();
    const bool tapped = _inputManager != nullptr && _inputManager->IsPointerDown() && !_inputManager->IsPointerOverUI() &&
                        (level == nullptr || !level->IsShowingWindow<ui::PauseWindow>());
    // An open PauseWindow blocks only the tap, not this path. A tap made while the loading window
    // shows is lost, but a tutorial still showing once that window is gone triggers on a later
    // tick.
    const bool shownByLevel =
        level != nullptr && (ui::ITutorialWindow::IsShowingIn(*level) || level->IsShowingWindow<story::ComicsBubbleWindow>());
    if (!tapped && !shownByLevel) return false;
    if (_gameManager.GetCurrentState() != save::GameState::PreGameplay) return false;
    if (_sceneManager != nullptr && !_sceneManager->IsReady()) return false;
    return !_windowManager.IsShowingWindow<ui::LoadingLevelWindow>();
}

}  // namespace app
