#pragma once
// Holds the loaded level paused until the player's first tap. Start lifts
// the game pause, reports the player's very first level start once ever
// (analytics, profile flag, save at the end of the frame) and marks ready.
// Tick changes to Gameplay when triggered: a press began this frame, not
// over the interface, and the level's PauseWindow is not showing (or there
// is no level window manager); or the level's TutorialWindow or
// ComicsBubbleWindow is showing. Either way only while the state is still
// PreGameplay, the scene manager is idle and the common LoadingLevelWindow
// is not showing. Without an input source there are no presses.

#include "app/flow/GameStateEntity.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "app/pause/GamePauseManager.h"
#include "app/input/IInputManager.h"
#include "app/scenes/SceneManager.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"

namespace app {

class GameManager;

class PreGameplayState : public GameStateEntity {
public:
    struct Settings {};
    class Factory : public platform::di::PlaceholderFactory<PreGameplayState> {};

    using Inject = platform::di::Inject<GameManager&, ui::WindowManager&, GamePauseManager&, IInputManager*,
                                        SceneManager*, ui::GameWindowManagerMirror&, save::ISaveManager&,
                                        analytics::IGameAnalyticsGroup&>;
    PreGameplayState(GameManager& gameManager, ui::WindowManager& windowManager, GamePauseManager& pauseManager,
                     IInputManager* inputManager, SceneManager* sceneManager,
                     ui::GameWindowManagerMirror& gameWindowManager, save::ISaveManager& saveManager,
                     analytics::IGameAnalyticsGroup& analytics)
        : _gameManager(gameManager), _windowManager(windowManager), _pauseManager(pauseManager),
          _inputManager(inputManager), _sceneManager(sceneManager), _gameWindowManager(gameWindowManager),
          _saveManager(saveManager), _analytics(analytics) {}

    void Start(const GameStateArgs& args) override;
    void Tick() override;
    // The tap that starts the level is happening (see the class comment).
    bool IsInputTriggered();

private:
    GameManager& _gameManager;
    ui::WindowManager& _windowManager;
    GamePauseManager& _pauseManager;
    IInputManager* _inputManager;
    SceneManager* _sceneManager;
    ui::GameWindowManagerMirror& _gameWindowManager;
    save::ISaveManager& _saveManager;
    analytics::IGameAnalyticsGroup& _analytics;
};

}  // namespace app
