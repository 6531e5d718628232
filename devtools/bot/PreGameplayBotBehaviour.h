#pragma once
// Starts play as soon as the level is loaded (no loading window, no scene
// switch pending) instead of waiting for the player's first tap.

#include "devtools/bot/IBotBehaviour.h"
#include "platform/di/Inject.h"

namespace app {
class GameManager;
class SceneManager;
}  // namespace app
namespace ui {
class WindowManager;
}

namespace devtools {

class PreGameplayBotBehaviour final : public IBotBehaviour {
public:
    using Interfaces = platform::di::Interfaces<IBotBehaviour>;
    using Inject = platform::di::Inject<app::GameManager&, app::SceneManager&, ui::WindowManager&>;
    PreGameplayBotBehaviour(app::GameManager& gameManager, app::SceneManager& sceneManager, ui::WindowManager& windowManager)
        : _gameManager(gameManager), _sceneManager(sceneManager), _windowManager(windowManager) {}

    bool IsAllowedToRun(save::GameState state) override { return state == save::GameState::PreGameplay; }
    void Step() override;

private:
    app::GameManager& _gameManager;
    app::SceneManager& _sceneManager;
    ui::WindowManager& _windowManager;
};

}  // namespace devtools
